// The yacht dialog's controls, its check, its crew grid and its confirmation.
#include "participants/yacht_form.h"

#include <algorithm>

#include "core/colours.h"
#include "core/constants.h"
#include "core/cp1251.h"
#include "core/default_lists.h"
#include "core/keywords.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "dictionaries/dictionaries_state.h"
#include "participants/participants_regatta.h"
#include "document/participant_index.h"
#include "document/yacht.h"
#include "participants/crew_grid_rows.h"
#include "participants/dialog_marks.h"
#include "platform/form_build.h"
#include "platform/grid_editing.h"
#include "platform/key_codes.h"
#include "platform/window_layout.h"
#include "races/rating_certificates.h"
#include "settings/setup_form.h"

namespace {
constexpr int kYachtDialogWidth = 834, kYachtDialogHeight = 594;

// A label and its field in the next two cells of a grid row.
template <class T>
T* Field(TComponent* parent, TLabel*& label, const std::string& name, const std::string& caption, int row, int col,
         int span = 1) {
  // The label goes into the given cell and the field starts one column later. YachtName, with col
  // 0 and span 3, puts its label in column 0 and its field over columns 1 to 3, so the next label
  // may start at column 4.
  label = parent->Add<TLabel>(name + "Label", caption);
  label->PlaceAt(row, col);
  T* field = parent->Add<T>(name);
  field->PlaceAt(row, col + 1, 1, span);
  return field;
}

// Group names of the warning: escaped, blanks kept together.
std::string WarningNames(const std::vector<std::string>& names) {
  // The names are escaped before their blanks are replaced; the other way round the ampersand of
  // the inserted entity would itself be escaped. The blank after each separating comma stays an
  // ordinary one, so a long list can still break between names.
  std::string text;
  for (const std::string& name : names)
    text += (text.empty() ? "" : ", ") + ReplaceAll(EscapeHtml(name), " ", "&nbsp;");
  return text;
}
}  // namespace

// The order counts here: the controls are built first, then the handlers that dereference them are
// bound, and one ParamsChange at the end brings colours, enabled states and the button into line
// with the still empty fields.
TAddYachtForm::TAddYachtForm(TMainForm& main) : TForm("AddYachtForm"), regatta_(main) {
  Caption = "Добавление яхты";
  // Sized at once because Entry indexes all the crew columns, whether or not AppendClick has
  // filled them.
  CrewTexts.assign(kYachtCrewColumns, "");
  BuildParams();
  PanelBody = Add<TPanel>("PanelBody");
  PanelBody->Layout.Kind = TLayoutKind::Splitter;
  PanelBody->Place.Stretch = 1;
  PanelLeft = PanelBody->Add<TPanel>("PanelLeft");
  PanelLeft->Layout.Kind = TLayoutKind::VSplitter;
  PanelLeft->Place.Stretch = 3;
  BuildCrew(PanelLeft);
  PanelLeftBottom = PanelLeft->Add<TPanel>("PanelLeftBottom");
  PanelLeftBottom->Place.Stretch = 1;
  BuildRatingGrids(PanelLeftBottom);
  BuildRight(PanelBody);
  StatusBar = Add<TStatusBar>("StatusBar");
  StatusBar->AddPanel();
  // ParamsChange replaces this caption with the duplicate-yacht error and needs the original text
  // to put back.
  ParamsCaption = ParamsGroupBox->Caption;
  // When the country stands for the name, YachtChange writes the yacht's name into this field, so
  // it is closed to typing.
  YachtCountry->Enabled = !regatta_.CountryAsName();
  FillDefaultYachtTypes(YachtType->Items);
  std::sort(YachtType->Items.begin(), YachtType->Items.end());
  // The dictionary may be absent, and then no lists are loaded. They are read once here, so the
  // crew lookup works on the entries as they were when the dialog was created.
  if (TSailorDictionary* dic = SailorDictionary()) {
    dic->GetNames(&dicNames_);
    dic->GetIds(&dicIds_);
    dic->GetYears(&dicYears_);
    dic->GetQualifications(&dicQualifications_);
  }
  BindHandlers();
  BindRatingHandlers();
  OnCloseQuery = [this](int) { return FormCloseQuery(); };
  // The window keeps its size and the widths the scorer gave the crew and
  // rating columns.
  KeepsLayout = true;
  LayoutGrids = {ORCGrid, RS2000Grid, YachtCrewGrid};
  // Until the scorer has left it at a size of their own the window opens at
  // the size it is laid out for (cut to the screen): left to the toolkit it
  // would open at its narrowest, the crew and ORC columns scrolled away.
  if (!LayoutRegistry().HasSection(Name)) {
    ShowWidth = kYachtDialogWidth;
    ShowHeight = kYachtDialogHeight;
  }
  ActiveControl = YachtName;
  // Passing the form as sender runs the whole check without the recasing step, which is meant for
  // typing in YachtName.
  ParamsChange(this);
}

// A borrowed pointer that may be null; the dictionaries form keeps ownership. It is fetched anew
// on each call, so callers test it and don't store it.
TSailorDictionary* TAddYachtForm::SailorDictionary() const { return regatta_.Dictionaries().SailorsForm().Dic.get(); }

TYachtDictionary* TAddYachtForm::YachtDictionary() const { return regatta_.Dictionaries().YachtForm().Dic.get(); }

void TAddYachtForm::BuildParams() {
  ParamsGroupBox = Add<TGroupBox>("ParamsGroupBox", "Параметры яхты");
  TGroupBox* box = ParamsGroupBox;
  box->Layout.Kind = TLayoutKind::Grid;
  // Label columns have stretch 0 and keep their own width; the four field columns share the
  // remaining width as 2:1:1:1.
  box->Layout.ColStretch = {0, 2, 0, 1, 0, 1, 0, 1};
  // A scratch variable for the labels that the check does not recolour; those it does recolour are
  // kept in members.
  TLabel* label = nullptr;
  YachtName = Field<TAdvEdit>(box, YachtNameLabel, "YachtName", "Название", 0, 0, 3);
  YachtName->SizeHint.MinChars = 24;
  YachtSail = Field<TAdvEdit>(box, YachtSailLabel, "YachtSail", "№ паруса", 0, 4);
  YachtCountry = Field<TComboBox>(box, YachtCountryLabel, "YachtCountry", "Страна", 0, 6);
  YachtSail->SizeHint.PreferredChars = 10;
  YachtType = Field<TComboBox>(box, label, "YachtType", "Тип", 1, 0);
  YachtYear = Field<TEdit>(box, label, "YachtYear", "Год постройки", 1, 2);
  YachtYear->SizeHint.PreferredChars = 8;
  YachtBodyYear = Field<TEdit>(box, label, "YachtBodyYear", "Дата корпуса", 1, 4);
  YachtBodyYear->SizeHint.PreferredChars = 10;
  YachtMerilka = Field<TEdit>(box, label, "YachtMerilka", "Мерилка / Номер серт.ORC ", 1, 6);
  YachtMerilka->SizeHint.PreferredChars = 12;
  FoundButton = box->Add<TButton>("FoundButton", "Из справочника...");
  FoundButton->Hint = "Выбрать из справочника";
  FoundButton->PlaceAt(2, 0, 1, 2);
  YachtTown = Field<TAdvEdit>(box, YachtTownLabel, "YachtTown", "Город", 2, 2, 2);
  YachtTeam = Field<TAdvEdit>(box, YachtTeamLabel, "YachtTeam", "Команда", 2, 5, 3);
}

void TAddYachtForm::BuildCrew(TComponent* parent) {
  CrewPanel = parent->Add<TGroupBox>("CrewPanel", "Экипаж");
  CrewPanel->Place.Stretch = 1;
  YachtCrewGrid = CrewPanel->Add<TAdvStringGrid>("YachtCrewGrid", kYachtCrewColumns, 6);
  TAdvStringGrid& g = *YachtCrewGrid;
  g.SetFixedRows(1);
  g.SetFixedCols(0);
  g.SetCol(0);
  SetHeaders(g, 0, {"ФИО или ID", "ДатаР", "Пол", "Разряд", "Квал.", "Должность", "ID ВФПС"});
  const int widths[kYachtCrewColumns] = {200, 70, 40, 70, 60, 90, 80};
  for (int c = 0; c < kYachtCrewColumns; ++c) g.SetColWidths(c, widths[c]);
  g.EditInPlace = true;
  g.Navigation.CursorWalkEditor = true;
  g.Navigation.AdvanceOnEnter = true;
  for (int c = 0; c < kYachtCrewColumns; ++c) g.SetColumnEditor(c, edNormal);
  // Relies on the sex, rank, qualification and role columns standing next to each other in the
  // column constants. These are starting values: YachtCrewGridGetEditorType chooses the editor for
  // a cell again.
  for (int c = ycrSex; c <= ycrRole; ++c) g.SetColumnEditor(c, edComboEdit);
  g.SizeHint.VisibleRows = 3;
  g.SizeHint.MinChars = 60;
  BuildCrewMenu();
}

void TAddYachtForm::BuildCrewMenu() {
  YachtCrewGridMenu = std::make_unique<TMenuItem>("YachtCrewGridMenu");
  YachtCrewGridInsertRow = YachtCrewGridMenu->Add<TMenuItem>("YachtCrewGridInsertRow", "Вставить строку");
  YachtCrewGridInsertRow->OnClick = [this](TMenuItem&) { YachtCrewGridInsertRowClick(); };
  YachtCrewGridCopyRow = YachtCrewGridMenu->Add<TMenuItem>("YachtCrewGridCopyRow", "Повторить строку");
  YachtCrewGridCopyRow->OnClick = [this](TMenuItem&) { YachtCrewGridCopyRowClick(); };
  YachtCrewGridDeleteRow = YachtCrewGridMenu->Add<TMenuItem>("YachtCrewGridDeleteRow", "Удалить строку");
  YachtCrewGridDeleteRow->OnClick = [this](TMenuItem&) { YachtCrewGridDeleteRowClick(); };
  // The grid gets a plain pointer while the form's unique_ptr owns the menu, so the menu must not
  // be reset while the grid may still open it.
  YachtCrewGrid->PopupMenu = YachtCrewGridMenu.get();
}

void TAddYachtForm::BuildCoefficients(TComponent* parent) {
  PanelLeftCenter = parent->Add<TPanel>("PanelLeftCenter");
  // The boxes stand one under another below the group list whose ticks
  // enable them: in a row above the rating pages they would make the
  // dialog wider and taller than a 1024x700 screen.
  PanelLeftCenter->Layout.Kind = TLayoutKind::Column;
  const auto box = [this](const std::string& name, const std::string& caption) {
    TGroupBox* group = PanelLeftCenter->Add<TGroupBox>(name, caption);
    group->Layout.Kind = TLayoutKind::Grid;
    return group;
  };
  // Each label and edit pair takes two columns: pair n stands in columns 2n and 2n+1, so R0 with
  // col 2 lands in columns 4 and 5.
  const auto edit = [](TGroupBox* group, const std::string& name, const std::string& caption, int col) {
    TLabel* label = group->Add<TLabel>(name + "Label", caption);
    label->PlaceAt(0, col * 2);
    TEdit* e = group->Add<TEdit>(name);
    e->SizeHint.PreferredChars = 6;
    e->PlaceAt(0, col * 2 + 1);
    return e;
  };
  TOTDGroupBox = box("TOTDGroupBox", "IOR-TOTD");
  TOTD_A = edit(TOTDGroupBox, "TOTD_A", "A", 0);
  TOTD_B = edit(TOTDGroupBox, "TOTD_B", "B", 1);
  UPOGroupBox = box("UPOGroupBox", "УПО-TOTD");
  UPO_A = edit(UPOGroupBox, "UPO_A", "A", 0);
  UPO_B = edit(UPOGroupBox, "UPO_B", "B", 1);
  TODGroupBox = box("TODGroupBox", "TOD");
  TOD_B = edit(TODGroupBox, "TOD_B", "RoundMain или коэф B", 0);
  TMFGroupBox = box("TMFGroupBox", "TMF");
  TMF_A = edit(TMFGroupBox, "TMF_A", "A", 0);
  TMF_R = edit(TMFGroupBox, "TMF_R", "R", 1);
  TMF_R0 = edit(TMFGroupBox, "TMF_R0", "R0", 2);
}

void TAddYachtForm::BuildRight(TComponent* parent) {
  PanelRight = parent->Add<TPanel>("PanelRight");
  PanelRight->Place.Stretch = 1;
  GroupsGroupBox = PanelRight->Add<TGroupBox>("GroupsGroupBox", "Яхта заявлена в зачетные группы");
  YachtGroups = GroupsGroupBox->Add<TCheckListBox>("YachtGroups");
  YachtGroups->SizeHint.PreferredChars = 24;
  YachtGroups->SizeHint.VisibleRows = 6;
  // Both hidden lists run parallel to YachtGroups by index: this one holds the earlier ticks that
  // BuildWarning compares with, the next one the calculation method of each group as its item
  // text. Adding, removing or sorting groups must be done in all three.
  YachtGroupsBefore = Hidden(GroupsGroupBox->Add<TCheckListBox>("YachtGroupsBefore"));
  YachtGroupsCalcType = Hidden(GroupsGroupBox->Add<TCheckListBox>("YachtGroupsCalcType"));
  BuildCoefficients(PanelRight);
  WarningText = PanelRight->Add<TLabel>("WarningText");
  WarningText->Place.Stretch = 1;
  Append = PanelRight->Add<TButton>("Append", "Добавить эту яхту");
  Append->OnClick = [this](TComponent&) { AppendClick(); };
  Exit = PanelRight->Add<TButton>("Exit", "Отмена");
  Exit->ModalResult = mrCancel;
  // A hidden flag kept as a check box; NeedRecalcResults ticks it when a coefficient or a group
  // tick changes.
  ResultsToRecalc = Hidden(PanelRight->Add<TCheckBox>("ResultsToRecalc", "результаты надо пересчитать"));
  ResultsToRecalc->Enabled = false;
}

void TAddYachtForm::BindHandlers() {
  // The element type is spelled out because these controls are of different classes, and a plain
  // braced list of mixed pointers would not compile. The eight coefficient edits below share one
  // type and need no such help.
  for (TComponent* control : std::initializer_list<TComponent*>{YachtSail, YachtName, YachtCountry})
    control->OnChange = [this](TComponent& sender) { YachtChange(&sender); };
  // Town and team only run the check; they don't reset the marks as the sail, name and country
  // fields do through YachtChange.
  for (TComponent* control : std::initializer_list<TComponent*>{YachtTown, YachtTeam})
    control->OnChange = [this](TComponent& sender) { ParamsChange(&sender); };
  for (TEdit* edit : {TOTD_A, TOTD_B, UPO_A, UPO_B, TOD_B, TMF_A, TMF_R, TMF_R0})
    edit->OnChange = [this](TComponent& sender) { NeedRecalcResults(&sender); };
  YachtGroups->OnClickCheck = [this](TCheckListBox& sender, int) { NeedRecalcResults(&sender); };
  YachtMerilka->OnChange = [this](TComponent&) { YachtMerilkaChange(); };
  FoundButton->OnClick = [this](TComponent&) { FoundButtonClick(); };
  // The lookup index counts entries from 0, while FillFromDictionary takes a grid row: with a
  // first data row of 1, entry 0 becomes row 1. Without a dictionary it is given -1.
  YachtName->OnLookupSelect = [this](TComponent&, int index, const std::string&) {
    FillFromDictionary(YachtDictionary() ? index + YachtDictionary()->YachtsGrid.FirstDataRow() : -1);
  };
  // Sharing the handler means the sail lookup must list the yachts in the same order as the name
  // lookup, or the index would pick another yacht.
  YachtSail->OnLookupSelect = YachtName->OnLookupSelect;
  TAdvStringGrid& g = *YachtCrewGrid;
  g.OnGetEditorType = [this](TAdvStringGrid*, int col, int row, TEditorType& type) {
    YachtCrewGridGetEditorType(col, row, type);
  };
  g.OnCellValidate = [this](TAdvStringGrid*, int col, int row, std::string& value, bool& valid, std::string& message) {
    YachtCrewGridCellValidate(col, row, value, valid, message);
  };
  g.OnEditingDone = [this](TAdvStringGrid*, int, int) { CrewChanged(); };
  g.OnKeyDown = [this](TAdvStringGrid*, int& key, TShiftState shift) { YachtCrewGridKeyDown(key, shift); };
  g.OnRightClickCell = [this](TAdvStringGrid*, int row, int col) { YachtCrewGridRightClickCell(row, col); };
  // A scorer who asked for it types into a crew cell as soon as it is
  // entered.
  g.Navigation.EditOnEntry = Settings().AlwaysEditor->Checked();
  for (TAdvStringGrid* rating : {RS2000Grid, ORCGrid, RPOGrid})
    rating->OnKeyDown = [this](TAdvStringGrid*, int& key, TShiftState shift) { RatingGridKeyDown(key, shift); };
  YachtName->OnEnter = [this](TComponent&) { YachtNameEnter(); };
  YachtSail->OnEnter = [this](TComponent&) { YachtSailEnter(); };
  YachtTown->OnEnter = [this](TComponent&) { YachtTownEnter(); };
  YachtTeam->OnEnter = [this](TComponent&) { YachtTeamEnter(); };
  OnKeyDown = [this](int& key, int shift) { FormKeyDown(key, shift); };
}

// --- the check

void TAddYachtForm::YachtChange(TComponent* sender) {
  // All marks go back to the normal look first; the check started at the end then paints again
  // what still fails.
  for (TComponent* c : std::initializer_list<TComponent*>{YachtNameLabel, YachtSailLabel, TOTDGroupBox, UPOGroupBox,
                                                          TODGroupBox, TMFGroupBox, Page_RS2000, Page_ORC, Page_RPO}) {
    c->Font.Color = clWindowText;
    c->Font.Style = 0;
  }
  // A blank name leaves the country as it was, so the field keeps the last name that was not
  // blank.
  if (!IsBlank(YachtName->Text()) && regatta_.CountryAsName()) YachtCountry->SetText(Trim(YachtName->Text()));
  ParamsChange(sender);
}

// The flag is only set here: typing the old value back does not clear it.
void TAddYachtForm::NeedRecalcResults(TComponent* sender) {
  ResultsToRecalc->SetChecked(true);
  ParamsChange(sender);
}

// The central check, run after nearly every change. The name and sail marks, the coefficient
// boxes, the rating pages and the duplicate test each may clear ok and append their text to
// status; the result decides whether Append can be pressed and what the status bar says.
void TAddYachtForm::ParamsChange(TComponent* sender) {
  if (suspended_) return;
  // Only typing in the name field recases it. SetText can raise OnChange again, so suspended_
  // turns that nested call away, and the caret is put back so that typing in the middle of a name
  // goes on where it was.
  if (sender == YachtName && regatta_.YachtsNamesUpper()) {
    const int caret = YachtName->SelStart;
    const std::string recased = CapitalizeWords(Cp1251LowerCase(YachtName->Text()), "-");
    if (recased != YachtName->Text()) {
      suspended_ = true;
      YachtName->SetText(recased);
      suspended_ = false;
      YachtName->SelStart = caret;
    }
  }
  bool ok = true;
  std::string status;
  // Colours the label and, on failure, also clears ok and adds the text, so one call keeps the
  // mark and the status message in step.
  const auto mark = [&](TLabel* label, bool good, const char* text) {
    label->Font.Color = good ? clWindowText : clRed;
    Repaint(label);
    if (!good) {
      ok = false;
      status += text;
    }
  };
  mark(YachtNameLabel, !IsBlank(YachtName->Text()), "Не задано название яхты, ");
  mark(YachtSailLabel, !IsBlank(YachtSail->Text()), "Не задан номер паруса, ");

  // Kept apart from ok: with no group ticked the button is disabled, but no text is added to the
  // status for it.
  bool chosen = false;
  std::vector<std::string> methods;
  for (int i = 0; i < YachtGroups->Count(); ++i) {
    if (!YachtGroups->Item(i).Checked) continue;
    chosen = true;
    if (i < YachtGroupsCalcType->Count()) methods.push_back(YachtGroupsCalcType->Item(i).Text);
  }
  // With no methods collected neither call finds anything needed, so all boxes and pages are
  // disabled and raise no complaint.
  CheckBoxes(methods, ok, status);
  CheckPages(methods, ok, status);
  BuildWarning();

  // The probe carries only country and sail number, so the name plays no part in this test. A
  // negative result means the yacht is not yet listed.
  const clYacht probe("", YachtCountry->Text(), YachtSail->Text(), "");
  if (regatta_.IsYacht(probe) < 0) {
    ParamsGroupBox->Caption = ParamsCaption;
    // Taking over the form's own font undoes both the red colour and the bold style of an earlier
    // duplicate error.
    ParamsGroupBox->Font = Font;
  } else {
    ok = false;
    const std::string yacht = YachtCountry->Text() + " " + YachtSail->Text();
    ParamsGroupBox->Caption = "Ошибка: яхта <" + yacht + "> уже есть в списке участников";
    ParamsGroupBox->Font.Color = clRed;
    ParamsGroupBox->Font.Style = fsBold;
    status += "яхта <" + yacht + "> уже есть в списке участников, ";
  }
  Repaint(ParamsGroupBox);

  const bool enabled = ok && chosen;
  // Enter in a field confirms the yacht, but never one that leaves a group:
  // that takes a deliberate press of the button.
  Append->Default = enabled && !removes_;
  ShowConfirmable(Append, StatusBar, enabled, status);
}

namespace {
// Gives false for an empty list, so without a ticked group no method needs anything.
bool Needs(const std::vector<std::string>& methods, bool (*test)(std::string_view)) {
  return std::any_of(methods.begin(), methods.end(), [test](const std::string& m) { return test(m); });
}
}  // namespace

void TAddYachtForm::CheckBoxes(const std::vector<std::string>& methods, bool& ok, std::string& status) {
  // One TOD_B field serves both TOD methods. The TOD-RS caption shows only when that method is
  // needed alone; if both are, the plain TOD caption and messages win.
  const bool tod = Needs(methods, IsCalcTypeTod), todRs = Needs(methods, IsCalcTypeTodRs);
  TODGroupBox->Caption = todRs && !tod ? "TOD-RS" : "TOD";
  struct Box {
    TGroupBox* box;
    bool needed;
    std::vector<TEdit*> edits;
    const char* missing;
    const char* wrong;
  };
  const Box boxes[] = {
      {TOTDGroupBox, Needs(methods, IsCalcTypeTotd), {TOTD_A, TOTD_B}, "Заданы НЕ все коэффициенты TOTD, ",
       "Неверные коэффициенты TOTD, "},
      {UPOGroupBox, Needs(methods, IsCalcTypeUpo), {UPO_A, UPO_B}, "Заданы НЕ все коэффициенты UPO, ",
       "Неверные коэффициенты UPO, "},
      {TODGroupBox, tod || todRs, {TOD_B},
       tod ? "Не задан коэффициент TOD, " : "Не задан коэффициент TOD-RS2000 RoundMain, ",
       tod ? "Неверный коэффициент TOD, " : "Неверный коэффициент TOD-RS2000 RoundMain, "},
      {TMFGroupBox, Needs(methods, IsCalcTypeTmf), {TMF_A, TMF_R, TMF_R0}, "Заданы НЕ все коэффициенты TMF, ",
       "Неверные коэффициенты TMF, "},
  };
  for (const Box& b : boxes) {
    b.box->Enabled = b.needed;
    // Blank and wrong are tracked separately, so a box can report both: with A empty and B
    // unreadable, both messages go into the status.
    bool blank = false, wrong = false;
    for (TEdit* e : b.edits) {
      e->Enabled = b.needed;
      const bool isBlank = IsBlank(e->Text());
      const bool isBad = !isBlank && IsBadCoefficient(e->Text());
      blank = blank || isBlank;
      wrong = wrong || isBad;
      // A field turns red only for a bad value. An empty one keeps the window colour, and the red
      // box title alone shows that something is missing.
      e->Color = !b.needed ? clBtnFace : (isBad ? clRed : clWindow);
      Repaint(e);
    }
    // A box that no ticked group needs cannot block the yacht, whatever is left in its fields.
    if (!b.needed) {
      b.box->Font.Color = clInactiveCaption;
      b.box->Font.Style = 0;
    } else if (blank || wrong) {
      b.box->Font.Color = clRed;
      ok = false;
      if (blank) status += b.missing;
      if (wrong) status += b.wrong;
    } else {
      b.box->Font.Color = clWindowText;
    }
    Repaint(b.box);
  }
}

void TAddYachtForm::CheckPages(const std::vector<std::string>& methods, bool& ok, std::string& status) {
  const bool rs = Needs(methods, IsCalcTypeRs2000), rpo = Needs(methods, IsCalcTypeRpo);
  const bool byPlot = Needs(methods, IsCalcTypeOrcByPlot);
  // The by-plot method also counts as ORC: it uses the same page and grid, and only the list of
  // cells to be filled in differs.
  const bool orc = byPlot || Needs(methods, IsCalcTypeOrc);
  // Rebuilt from nothing on each check, so a corrected cell or a page no longer needed leaves no
  // entry behind.
  badCells_.clear();
  struct Page {
    TTabSheet* page;
    TAdvStringGrid* grid;
    // Active means that neither of the other two kinds is needed. With RS2000 and ORC both ticked
    // no page is active, so the scorer stays on the page they opened.
    bool needed, active;
    std::vector<std::pair<int, int>> cells;
    const char* missing;
    const char* wrong;
  };
  const Page pages[] = {
      {Page_RS2000, RS2000Grid, rs, !orc && !rpo, Rs2000Cells(), "Заданы НЕ все коэффициенты RS, ",
       "Неверные коэффициенты RS, "},
      {Page_ORC, ORCGrid, orc, !rs && !rpo, OrcCells(byPlot), "Заданы НЕ все коэффициенты ORC, ",
       "Неверные коэффициенты ORC, "},
      {Page_RPO, RPOGrid, rpo, !rs && !orc, RpoCells(), "Заданы НЕ все коэффициенты РПО, ",
       "Неверные коэффициенты РПО, "},
  };
  for (const Page& p : pages) {
    p.page->Enabled = p.needed;
    p.grid->Enabled = p.needed;
    p.grid->Font.Color = p.needed ? clWindowText : clGrayText;
    if (!p.needed) {
      p.page->Font.Color = clGrayText;
      Repaint(p.page);
      continue;
    }
    if (p.active) OtherPageControl->SetActivePage(p.page);
    bool blank = false, wrong = false;
    for (const auto& [col, row] : p.cells) {
      const std::string text = p.grid->Cells(col, row);
      if (IsBlank(text)) {
        blank = true;
      } else if (IsBadCoefficient(text)) {
        wrong = true;
        // Only filled cells with a bad value are recorded, as column and then row; blank ones just
        // make the page title red.
        badCells_.push_back({p.grid, {col, row}});
      }
    }
    p.page->Font.Color = blank || wrong ? clRed : clWindowText;
    if (blank || wrong) ok = false;
    if (blank) status += p.missing;
    if (wrong) status += p.wrong;
    Repaint(p.page);
    p.grid->OnModelChanged();
  }
}

void TAddYachtForm::BuildWarning() {
  std::vector<std::string> added, removed;
  // Stops at the shorter list, so when YachtGroupsBefore is empty there is nothing to compare and
  // no warning. A group whose tick is the same in both lists is not mentioned.
  for (int i = 0; i < YachtGroups->Count() && i < YachtGroupsBefore->Count(); ++i) {
    const bool now = YachtGroups->Item(i).Checked, before = YachtGroupsBefore->Item(i).Checked;
    if (now && !before) added.push_back(YachtGroups->Item(i).Text);
    if (before && !now) removed.push_back(YachtGroups->Item(i).Text);
  }
  std::string html;
  if (!added.empty())
    html = "<font color=\"clGreen\">Яхта будет добавлена в группы: " + WarningNames(added) + "</font>";
  if (!removed.empty()) {
    if (!html.empty()) html += "<br>";
    html += "<font color=\"clRed\" bgcolor=\"clYellow\">Яхта и все ее данные будут удалены из групп : " +
            WarningNames(removed) + "</font>";
  }
  // ParamsChange reads this straight after the call to decide whether Enter may confirm, so
  // BuildWarning has to run before the button's default state is set.
  removes_ = !removed.empty();
  if (WarningText->Caption != html) {
    WarningText->Caption = html;
    Repaint(WarningText);
  }
}

// --- confirmation and keys

std::string TAddYachtForm::JoinCrewColumn(int col) const { return CrewCellText(*YachtCrewGrid, col); }

// Closing the cell editor comes first, so that text still being typed is in the grid before the
// check runs and the crew columns are joined.
void TAddYachtForm::AppendClick() {
  YachtCrewGrid->HideInplaceEdit();
  // Ctrl+Enter and a script reach here too: a yacht the check refuses is
  // never confirmed.
  ParamsChange(this);
  if (!Append->Enabled) return;
  // The crew texts are taken here, at confirmation; Entry reads this copy and not the grid.
  for (int c = 0; c < kYachtCrewColumns; ++c) CrewTexts[static_cast<size_t>(c)] = JoinCrewColumn(c);
  ModalResult = mrOk;
}

void TAddYachtForm::FormShow() {
  std::vector<std::string> countries;
  // The default countries come first, then those already used by participants, trimmed and without
  // blanks or exact repeats.
  FillDefaultCountries(countries);
  for (const std::string& country : regatta_.Index().LookupCountries)
    if (!IsBlank(country) && std::find(countries.begin(), countries.end(), Trim(country)) == countries.end())
      countries.push_back(Trim(country));
  YachtCountry->Items = countries;
  YachtCrewGrid->AutoSizeColumns(false, 10);
}

// While a crew cell is being edited, the first attempt to close only ends the editing and returns
// the focus to the grid; the next one closes the dialog. AppendClick hides the editor beforehand,
// so confirming is not held up.
bool TAddYachtForm::FormCloseQuery() {
  if (!YachtCrewGrid->EditorVisible()) return true;
  YachtCrewGrid->HideInplaceEdit();
  YachtCrewGrid->SetFocus();
  return false;
}

void TAddYachtForm::FormKeyDown(int& key, int shift) {
  const bool ctrl = (shift & ssCtrl) != 0;
  if (key == kKeyEnter && ctrl) {
    // Zeroing the key marks it as used, so the same keystroke is not acted on again further on.
    key = 0;
    if (Append->Enabled) AppendClick();
  } else if (key == kKeySpace && ctrl) {
    key = 0;
    FoundButtonClick();
  }
  // A plain Enter keeps its meaning: the next cell in the crew grid, the
  // focused button on a button, and in a field the default button, which
  // Append is only while the yacht may be confirmed and keeps every group.
}

void TAddYachtForm::RatingGridKeyDown(int& key, int shift) {
  // A plain Enter in a rating grid is swallowed and so cannot press the default button; Ctrl+Enter
  // passes through to FormKeyDown.
  if (key == kKeyEnter && (shift & ssCtrl) == 0) key = 0;
}

YachtEntry TAddYachtForm::Entry() const {
  YachtEntry e;
  e.Name = YachtName->Text();
  e.Sail = YachtSail->Text();
  e.Country = YachtCountry->Text();
  e.Type = YachtType->Text();
  e.Year = YachtYear->Text();
  e.BodyYear = YachtBodyYear->Text();
  e.Merilka = YachtMerilka->Text();
  e.Town = YachtTown->Text();
  e.Team = YachtTeam->Text();
  const auto crew = [this](int col) { return CrewTexts[static_cast<size_t>(col)]; };
  e.Names = crew(ycrName);
  e.Birth = crew(ycrBirth);
  e.Sex = crew(ycrSex);
  e.Rank = crew(ycrRank);
  e.Qualification = crew(ycrQualification);
  e.Role = crew(ycrRole);
  e.Id = crew(ycrId);
  e.TotdA = TOTD_A->Text();
  e.TotdB = TOTD_B->Text();
  e.UpoA = UPO_A->Text();
  e.UpoB = UPO_B->Text();
  e.TodB = TOD_B->Text();
  e.TmfA = TMF_A->Text();
  e.TmfR = TMF_R->Text();
  e.TmfR0 = TMF_R0->Text();
  // The certificate texts are composed whichever methods are ticked; the writer picks the one a
  // group needs. The ORC grid is read twice, for the ordinary and the by-plot form.
  e.Rs2000Text = rs2000_to_line(*RS2000Grid);
  e.RpoText = rpo_to_line(*RPOGrid);
  e.OrcText = orc_to_line(*ORCGrid, false);
  e.OrcByPlotText = orc_to_line(*ORCGrid, true);
  return e;
}

// --- crew grid

void TAddYachtForm::YachtCrewGridKeyDown(int& key, int shift) {
  // The check is repeated only when CrewGridKey returns true.
  if (CrewGridKey(*YachtCrewGrid, key, shift)) ParamsChange(YachtCrewGrid);
}

void TAddYachtForm::CrewChanged() {
  YachtCrewGrid->AutoSizeColumns(false, 10);
  ParamsChange(YachtCrewGrid);
}

void TAddYachtForm::YachtCrewGridRightClickCell(int row, int col) {
  TAdvStringGrid& g = *YachtCrewGrid;
  // A click on the header or outside the cells leaves the cursor where it was, and the menu is
  // then prepared for that row.
  if (row >= g.FixedRows() && row < g.RowCount() && col >= 0 && col < g.ColCount()) {
    // What is being typed goes into its own cell first.
    g.HideInplaceEdit();
    g.SetRow(row);
    g.SetCol(col);
  }
  YachtCrewGridMenuPopup();
}

void TAddYachtForm::YachtCrewGridMenuPopup() {
  TAdvStringGrid& g = *YachtCrewGrid;
  g.HideInplaceEdit();
  // A cursor in the header is moved to the first data row, so the captions below name a crew row
  // and not a heading.
  if (g.Row() < g.FixedRows()) g.SetRow(g.FixedRows());
  const int row = g.Row();
  g.SelectRange(g.Col(), g.Col(), row, row);
  const std::string named = "строку <" + g.Cells(ycrName, row) + "...>";
  YachtCrewGridDeleteRow->Caption = "Удалить " + named;
  YachtCrewGridCopyRow->Caption = "Повторить " + named;
}

// The three row commands leave the grid work to the crew helpers and finish with CrewChanged,
// which refits the columns and repeats the check.
void TAddYachtForm::YachtCrewGridInsertRowClick() {
  InsertCrewRow(*YachtCrewGrid);
  CrewChanged();
}

void TAddYachtForm::YachtCrewGridCopyRowClick() {
  CopyCrewRow(*YachtCrewGrid);
  CrewChanged();
}

void TAddYachtForm::YachtCrewGridDeleteRowClick() {
  DeleteCrewRow(*YachtCrewGrid);
  CrewChanged();
}

void TAddYachtForm::YachtCrewGridGetEditorType(int col, int row, TEditorType& type) {
  // The lookup link and the choice list are shared by all cells. Without clearing, entries of the
  // last cell would show up here, and YachtCrewGridCellValidate could match a value against them.
  link_.Clear();
  YachtCrewGrid->ClearComboString();
  // Read again for each cell, so a change of the setting takes effect while the dialog is open.
  YachtCrewGrid->Navigation.EditOnEntry = Settings().AlwaysEditor->Checked();
  if (col == ycrName || col == ycrId) {
    // A cell that already holds only digits, such as 12345, opens as plain text even when the
    // dictionary lookup is switched on.
    const bool lookup = Settings().AutoDic->Checked() && !IsDigitsOnly(Trim(YachtCrewGrid->Cells(col, row)));
    if (!lookup) {
      type = edNormal;
      return;
    }
    TAdvEdit& edit = link_.GetEditControl();
    // Both calls fill the same edit, first keyed by name and then by id, so the scorer can find a
    // person by either.
    FillEditLookup(edit, dicNames_, dicYears_, dicIds_, dicQualifications_, 0, "", true);
    FillEditLookup(edit, dicIds_, dicNames_, dicYears_, dicQualifications_, 0, "", false);
    for (const std::string& shown : link_.DisplayList()) YachtCrewGrid->AddComboString(shown);
    type = edLookup;
    return;
  }
  std::vector<std::string> choices;
  switch (col) {
    case ycrSex:
      choices = {"м", "ж", "ю", "д"};
      break;
    case ycrRank:
      FillDefaultRanks(choices, !regatta_.International(), false);
      break;
    case ycrQualification:
      FillDefaultQualifications(choices);
      break;
    case ycrRole:
      FillDefaultRoles(choices);
      break;
    default:
      type = edNormal;
      return;
  }
  if (Settings().AlwaysAdvEdit->Checked()) {
    // The fixed choices, then what this crew already uses in the column.
    for (int r = YachtCrewGrid->FixedRows(); r < YachtCrewGrid->RowCount(); ++r) {
      const std::string used = Trim(YachtCrewGrid->Cells(col, r));
      if (!used.empty() && std::find(choices.begin(), choices.end(), used) == choices.end()) choices.push_back(used);
    }
    type = edLookup;
  } else {
    type = edComboEdit;
  }
  for (const std::string& choice : choices) YachtCrewGrid->AddComboString(choice);
}

void TAddYachtForm::YachtCrewGridCellValidate(int col, int row, std::string& value, bool& valid,
                                              std::string& message) {
  if (col == ycrName || col == ycrId) {
    // A dictionary entry chosen from the list fills the whole crew row.
    if (const std::optional<int> chosen = link_.ChosenEntry(value)) {
      // OnCrewLookupSelect is given no row, so the validated row is made the current one first.
      YachtCrewGrid->SetRow(row);
      OnCrewLookupSelect(*chosen, link_.GetEditControl().Lookup.ValueList[static_cast<size_t>(*chosen)]);
      // The value still holds the text of the chosen list entry; it is read back from the filled
      // row so that the cell ends up with the name or id itself.
      value = YachtCrewGrid->Cells(col, row);
      return;
    }
  }
  // Blank names pass, and so does a name that merely contains digits. The id column is not tested,
  // so a number may be typed there.
  if (col == ycrName && !IsBlank(value) && IsDigitsOnly(Trim(value))) {
    // A federation id is chosen from the list, never kept as a name.
    valid = false;
    message = "Номер ID выбирается из списка справочника";
  }
}
