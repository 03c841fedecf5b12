#pragma once
// The settings dialog and the program's settings store: every setting is a
// control of this form, found by its component name, and the settings file
// mirrors the controls (shell/settings_file.cpp). The members below point
// into the control tree; they are the typed way in, the tree stays the one
// store.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/text.h"
#include "core/time_text.h"
#include "platform/controls.h"
#include "settings/builtin_tables.h"

class TAdvStringGrid;

class TSetupForm : public TForm {
 public:
  TSetupForm();
  ~TSetupForm() override;

  // --- reading a setting by its control's name (false, 0, empty when the
  // name is no such control)
  bool IsTicked(const std::string& name) const;
  int SpinValue(const std::string& name) const;
  std::string EditText(const std::string& name) const;
  std::vector<std::string> MemoLines(const std::string& name) const;
  // Exact names are found first (painting asks for one per cell); a file's
  // section name may differ in case.
  TRadioButton* Skin(std::string_view name) const;
  // The transliteration grid's rows with a source letter.
  std::vector<TranslitRow> TranslitTable() const;

  // Settings the program reads often.
  bool AutoRecalcOn() const { return AutoRecalc->Checked(); }
  int HistoryLength() const { return HistroyLength->Value(); }

  // --- controls, in the dialog's order
  TCheckBox* IsChanged = nullptr;
  TPageControl* SetupPages = nullptr;
  TTabSheet *MainParams = nullptr, *ListParams = nullptr, *ListParams2 = nullptr, *ColorParams = nullptr,
            *ScoresParams = nullptr, *HiddenSheet = nullptr, *TemplatesSheet = nullptr, *LangSheet = nullptr,
            *TranslitSheet = nullptr, *Reports = nullptr, *Internet = nullptr;

  TCheckBox *AutoReload = nullptr, *AutoDic = nullptr, *ShowDoubleYachts = nullptr, *AutoRecalc = nullptr;
  TAdvSpinEdit* HistroyLength = nullptr;
  TCheckBox *AutoResort = nullptr, *MultiLineTable = nullptr, *AlwaysAdvEdit = nullptr, *GoCrewFirst = nullptr,
            *AlwaysEditor = nullptr, *EditOnlySailNumber = nullptr, *TimerOnAllRows = nullptr,
            *NotCheckIsProtocol = nullptr, *PaintSailorToFleetColor = nullptr, *PaintProtocolToFleetColor = nullptr;

  TMemo *RzrRusMemo = nullptr, *RzrEngMemo = nullptr, *CountryesMemo = nullptr, *CvalMemo = nullptr,
        *RoleMemo = nullptr, *YachtTypesMemo = nullptr, *ClassTypesRusMemo = nullptr, *ClassTypesEngMemo = nullptr;
  TLabel *MemoLabel = nullptr, *MemoLabel2 = nullptr;
  TButton *MemoSortButton = nullptr, *MemoDefaultButton = nullptr, *MemoSortButton2 = nullptr,
          *MemoDefaultButton2 = nullptr;

  TCheckBox* NotUseSkins = nullptr;
  TAdvSpinEdit* RowsPadding = nullptr;
  TCheckBox *NoActiveCellColumnsShow = nullptr, *UseSystemFont = nullptr;
  TGroupBox* SkinGroup = nullptr;
  // The skin elements in the order of SkinElementDefaults().
  std::array<TRadioButton*, SKIN_ELEMENT_COUNT> Skins{};
  TButton *FontButton = nullptr, *BackgroundButton = nullptr, *NoBackgroundButton = nullptr,
          *DefaultButton = nullptr, *FontForAllButton = nullptr;

  TAdvStringGrid* ScoresGrid = nullptr;
  TCheckBox* OwnMaxMinSortOrder = nullptr;

  TAdvSpinEdit* ColsPadding = nullptr;
  TRadioGroup* RadioGroup1 = nullptr;
  TRadioButton *SystemDatFormat = nullptr, *DDMMYYYY = nullptr, *DDmmmYYYY = nullptr, *DDmmmmYYYY = nullptr,
               *DDMM = nullptr;
  TCheckBox* UseMyTmpDir = nullptr;

  TAdvStringGrid* TemplatesGrid = nullptr;
  TButton *AddButton = nullptr, *DeleteButton = nullptr;

  TEdit* NewLang = nullptr;
  TButton *AddLang = nullptr, *DelLang = nullptr, *ResetLang = nullptr;
  TAdvStringGrid* LangGrid = nullptr;

  TAdvStringGrid* TranslitGrid = nullptr;
  TButton* TranslitButton = nullptr;

  TLabel *ReportFont = nullptr, *DefaultReportFont = nullptr;
  TButton *ReportFontButton = nullptr, *DefaultFont = nullptr;

  TEdit *ORCUrl = nullptr, *VFPS_Username = nullptr, *VFPS_Password = nullptr;
  // The federation service's base address (https); empty until it is known.
  TEdit* VfpsServiceBase = nullptr;
  TCheckBox* UseProxy = nullptr;
  TEdit *ProxyServer = nullptr, *ProxyPort = nullptr, *ProxyUsername = nullptr, *ProxyPassword = nullptr;
  // Says where the two passwords are kept.
  TLabel* SecretNote = nullptr;

  TButton *Applay = nullptr, *ButtonOk = nullptr, *CancelButton = nullptr;

  // --- dialog state (not stored)
  TRadioButton* CurrentSkin = nullptr;
  int CurrentList = 0;  // 1..8 as ListMemo numbers them; 0 none yet
  TAdvStringGrid* CurrentGrid = nullptr;

  // --- the settings file's lines as the program last read or wrote it
  // A saved regatta and its recovery copy carry the file's report sections;
  // they are taken from here, so that no save waits for the disk. The file
  // changes only when the program writes it, which sets them anew.
  const std::vector<std::string>& FileLines() const { return fileLines_; }
  void SetFileLines(std::vector<std::string> lines) { fileLines_ = std::move(lines); }

  // The memo of list number 1..8 (nullptr otherwise) and its display name.
  TMemo* ListMemo(int number) const;
  std::string ListName(int number) const;

  // --- handlers (settings/setup_form_handlers.cpp)
  void FormShow();
  void ApplayClick();
  void ParamChanged() { IsChanged->SetChecked(true); }
  // Whether the dialog may close with the result; asks before changes are
  // thrown away.
  bool FormCloseQuery(int modalResult);
  void MemoEnter(TMemo* memo);
  void MemoSortButtonClick();
  void MemoDefaultButtonClick();
  void ScoresGridGetEditorType(int col);
  void LineAddClick();
  void LineInsertClick();
  void LineDeleteClick();
  void TemplatesGridEllipsClick(int row, int col);
  // Sizes the templates' columns to their texts, then spreads the name and
  // path columns over the table's width.
  void TemplatesGridResize();
  void NoBackgroundButtonClick();
  void DefaultFontClick();
  // The font and colour dialogs of the look buttons; the Qt face installs
  // them. Nothing chosen (or no dialog) changes nothing.
  std::function<std::optional<TFont>(const TFont& start)> ChooseFont;
  std::function<std::optional<TColor>(TColor start)> ChooseColour;
  void FontButtonClick();
  void BackgroundButtonClick();
  void FontForAllButtonClick();
  void ReportFontButtonClick();
  // The password fields' note, from where the passwords are kept.
  void UpdateSecretNote(bool persistent);

  // --- built-in tables (settings/setup_tables.cpp)
  void SkinClick(TComponent* sender);
  void SetFontParams() { SkinClick(this); }
  void DefaultButtonClick();
  void ApplyFontToOthers();
  void TranslitButtonClick();
  void FillDefaultLanguage(bool keepExisting);
  void NewLangChange();
  void AddLangClick();
  void DelLangClick();
  void ResetLangClick();
  // Numbers the own scoring table's first two rows when its first cell is blank.
  void NumberScoresGrid();
  // The design rows of the templates grid.
  void FillDesignTemplates();

 private:
  void CreateControls();
  void CreateListPages();
  void CreateLookPages();
  void CreateTablePages();
  void CreateInternetPage();
  void BindHandlers();

  std::vector<std::string> fileLines_;
};

// The program's settings store, through which everything reads settings:
// the last one constructed (the application's, or a test's own), else a
// default store made on first use. A change made in the settings dialog is
// seen by the next read.
TSetupForm& Settings();

// The open regatta's part of the time-text settings (elapsed-time digits,
// English month names); the document installs it, the store adds the date
// format.
void SetRegattaTimeTextFiller(std::function<void(TimeTextSettings&)> filler);

// Empties a grid to one blank data row below its fixed rows.
void ClearToOneDataRow(TAdvStringGrid& grid);
