#pragma once
// The report dialog: one modal form for every report. Its input controls
// are the report's options, stored by name in the kind's settings section;
// the class list chooses what goes in; the Document page holds the report
// table that is printed and previewed.
#include <memory>
#include <string>
#include <vector>

#include "platform/check_list.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "core/presenter.h"
#include "platform/grid_table.h"
#include "platform/image.h"
#include "platform/menus.h"
#include "platform/web_browser.h"
#include "reports/report_controls.h"
#include "reports/report_kind.h"
#include "reports/report_regatta.h"

class TMainForm;

// Column captions of the report table: the long forms from the start of the
// run, the short ones once the optimal parameters were asked for (kept for
// the rest of the run).
struct ReportCaptions {
  std::string Place = "Место";
  std::string Points = "Очки";
  std::string Dop = "Доп.зачет";
  bool OptimalParamsApplied = false;
};
ReportCaptions& ReportCaptionTexts();

// An item of the class list is an extra ranking when its text begins with
// DOP_TEXT, and a class when the text holds no DOP_TEXT (case-blind both).
bool IsDopItem(const std::string& text);
bool IsClassItem(const std::string& text);

// The report table's columns of each kind of content; -1 while absent.
struct ReportColumns {
  int Number = 0, Class = -1, Sail = -1, Bow = -1, Group = -1, Name = -1, Crew = -1, Fleet = -1;
  int Birth = -1, Sex = -1, Rank = -1, Role = -1, Id = -1, CrewData = -1;
  int FirstRace = -1, LastRace = -1, TotalPoints = -1, TotalPlace = -1, CtEtSum = -1, Kof = -1;
  int Coach = -1, Town = -1, Team = -1;
};
// Rows above the first header row: signatures on top, weather.
inline constexpr int PrintTitleRows = 2;

// The start protocol's columns of its left half (the right half repeats
// them after the blank middle column); -1 while absent.
struct StartColumns {
  int HalfWidth = 0;
  int Numbers = -1, Class = -1, Bow = -1, Country = -1, Number = -1, Fleet = -1, Marks = -1;
  bool HasClassCol = false;
};

// A hand edit of the report: a cell, the title ("header") or the
// signatures ("sign"). A cell of a participant's row is kept with that
// participant (RowKey), so that no rebuild or sort moves it onto another
// sailor; other rows keep their position.
struct ReportCellEdit {
  int Row = 0, Col = 0;
  std::string Key;
  std::string Text;
  std::string RowKey;
};

class TPrintForm : public TForm, public TReportControls {
 public:
  TPrintForm(TMainForm& main, const ReportKind& kind);
  ~TPrintForm() override;

  // Checked, visible and enabled (what the options mean for the report).
  static bool On(const TCheckableControl* box);

  // Shows the dialog modally: the layout and dependent options are brought
  // in line first, so a dialog opened on the Document page is built once.
  int Execute();
  bool Showing() const { return showing_; }

  // The common reaction to an option change and its variants.
  void CheckClick();
  void ParamsClick();
  void HeaderChange();
  // Recomputes the bold tags and the enabling of dependent options, then
  // rebuilds when due.
  void CorrectParams();
  // Recounts the chosen classes; rebuilds the document when it is shown and
  // an option changed since the last build.
  void PrintClassesClick();
  void OtimalButtonClick();
  void PrintFontClickChange(TComponent& sender);
  void FontButtonClick();
  void FontDefaultClick();
  // The report font (the stored one, or the settings' report font) into the
  // sample, the table and the title label.
  void ApplyReportFont();
  void DefaultFontClick();

  // Class selection.
  void PrintClassesClickCheck(int index);
  void AllClassesClick();
  void CommonTableClick();
  void StartGroupBoxChange();
  void UpButtonClick();
  void DownButtonClick();
  // The item the user works on (the list's current item); -1 for none.
  int SelectedClass = -1;

  // Page range and copies.
  void PrintAllClick();
  void PrintRangeClick();
  void PageBegChange();
  void PageEndChange();
  // The first and last page to print of a document of pageCount pages
  // (first > last: nothing).
  std::pair<int, int> PageRange(int pageCount) const;

  // Builds the report table from the checked classes ("0": every checked
  // class). False when no class table was built.
  bool BuildReportTable(const std::string& className);
  // Prepares the print settings and the shared texts; sets the caption.
  void PrinterSetParams();
  // The report title of the kind, with the chosen classes where it names
  // them.
  std::string ReportTitle() const;
  // The extra rankings the report of the class being built names.
  std::string DopTitle() const;
  // The weather of the class's races as the title row shows it.
  std::string WeatherText() const;
  // The closing line naming the program, with its web address.
  std::string ProgramLine() const;
  void PrintButtonClick();
  void ViewButtonClick();

  // HTML output: the document written to the file (false, with the
  // message, when it could not be written), shown in the browser; the
  // progress window counts the classes when asked.
  bool WriteHtmlReport(const std::string& fileName, bool showProgress = false);
  std::string HtmlStyleSheet() const;
  // The report table as an HTML table, every cell's text escaped.
  std::string HtmlTable() const;
  // The opening attributes of a result or weather table, in the border
  // colour; the weather of the first class as a table or as lines.
  std::string HtmlBorderColour() const;
  std::string HtmlTableAttributes() const;
  std::string HtmlWeather() const;
  // "в HTML": a file the user chooses.
  void ExportButtonClick();
  // "в браузер", "в WORD", "в EXCEL": a file of the run's private folder,
  // opened in the user's program for it.
  void HandOff(const std::string& suffix);
  // The HTML file this dialog shows its document in.
  const std::string& ReportHtmlFile();

  // The print request of the report table as printed and previewed.
  PrintRequest ReportPrintRequest(PrintTarget target, int copies) const;

  // The picture page: the report table drawn as one JPEG picture (shrunk
  // within a bound on its pixels, which JpegNote then tells), made again
  // on entering the page only after a change, shown whole or at its own
  // size, saved where the user says.
  void CreateJpeg();
  void JpegSheetEnter();
  void ShrinkButtonClick();
  void SaveButtonClick();
  TImage* JpegPicture = nullptr;
  TLabel* JpegNote = nullptr;
  // The JPEG bytes of the picture shown, and the most pixels it may have.
  std::string JpegBytes;
  long long MaxJpegPixels = 16'000'000;

  // Hand edits.
  void SetReportCellEdit(int col, int row, std::string key, const std::string& text);
  void ClearReportCellEdits(bool all);
  std::string FindReportCellEdit(int col, int row, const std::string& key, const std::string& otherwise) const;
  void ApplyReportCellEdits();
  // A change of the table's columns drops the edits below the title rows.
  void ChangedColumns();
  // The user's new text of a table cell (row 0: the signatures) and of the
  // title; both are kept as hand edits.
  void EditReportCell(int col, int row, const std::vector<std::string>& lines);
  void EditReportTitle(const std::vector<std::string>& lines);
  // The edit dialogs of the current cell and of the title.
  void PrintGridEditCellClick();
  void HeaderEditClick();
  // A double click on the title: its menu item names the title, then the
  // title edit.
  void HeaderLabelDblClick();
  // The two page options follow each other.
  void TitlesOnEveryPageClick();
  void HeadersOnEveryPageClick();
  std::vector<ReportCellEdit> ReportCellEdits;

  // The chosen order: start protocols rebuild, other tables sort.
  void SortOrderChange();
  // The borders of a report cell out of `borders` (every side it may
  // have): which the report keeps there.
  TCellBorders ReportCellBorders(int row, int col, TCellBorders borders) const;
  // A start protocol row where a new page starts.
  bool IsContinuationRow(int row) const;

  // The title rows and the label above the table of the class just built,
  // and the signatures below the whole table.
  void FillTitleRows();
  void FillBottomRows();

  TMainForm& Main;
  // What the report code reads of the regatta (Main's, read through it).
  const TReportRegatta Regatta;
  const ReportKind Kind;
  // Copies of the kind flags under the names the dialog's code reads.
  const bool ReportOfficial, ReportPreliminary, ReportList, ReportListCommon, ReportWinners, ReportStartProtocol,
      ReportStat, ReportHtml, ReportSingleTable;
  bool Offshore = false;

  ReportColumns PrintCols;
  StartColumns StartCols;
  int StartSortMode = 0;
  // The row of the signatures (0 on top), -1 for none.
  int PrintSignRow = -1;
  // The participant each row of the table holds (class, key and crew);
  // empty for rows that hold none.
  std::vector<std::string> PrintRowKeys;
  // Rows that head a winners block.
  std::vector<int> WinnerHeadingRows;
  bool PrintTwoHeaderRows = false;
  bool PrintRacesBand = false;

  int SelectedMainClassCount = 0;
  // The class name the table is being built for ("0": every chosen class).
  std::string BuildName;
  std::string SelectedClassesTitle;
  std::string HtmlBoldOpen, HtmlBoldClose, HtmlBoldStyle;
  std::vector<std::string> ReportTitleLines, StartProtocolLines, ReportSignLines, ReportWeatherLines;

  // The print settings of the report table.
  struct PrintSettings {
    bool FitToPage = true;
    bool Centered = true;
    bool Landscape = false;
    bool RepeatFixedRows = true;
    bool DateTime = false;
    int LeftSize = 0, RightSize = 0, HeaderSize = 0, FooterSize = 0;  // tenths of a mm
    std::string JobName;
    std::vector<std::string> TitleLines;
  } Print;

  TPageControl* ParamsPageControl = nullptr;
  TCheckListBox* PrintClasses = nullptr;
  TComboBox* StartGroupBox = nullptr;
  TComboBox* PrintFont = nullptr;
  TComboBox* SortOrder = nullptr;
  TPanel* FontPanel = nullptr;
  TAdvStringGrid* PrintGrid = nullptr;
  TLabel* HeaderLabel = nullptr;
  TWebBrowser* WebBrowser = nullptr;
  THTMLCheckBox *IsChanged = nullptr, *IsChangedJpeg = nullptr, *RebuildDoc = nullptr, *DopCheck = nullptr;

 private:
  void CreateControls();
  // Places the options the kind shows so that the page fits a small
  // screen: the column boxes in two even columns, the weather options
  // beside the merging options or, without them, under the report's own.
  void ArrangeParams();
  TComponent *PanelClassesLeft = nullptr, *PanelLower = nullptr;
  void FormCreate();
  // The table's cell handlers: alignment, looks, line limit, sorting.
  void BindPresentation();
  // Double click, Ctrl+Enter and the popup items that edit by hand.
  void BindCellEdits();
  // Sets the control's visibility and enabling together.
  static void Show(TComponent* control, bool on);
  void SetFlag(THTMLCheckBox* flag, bool on) { flag->SetChecked(on); }
  void RecountClasses();
  // The class item above an extra-ranking item (-1 for none).
  int ClassOf(int index) const;
  // The end (one past) of the item's block: the class and its extra rankings.
  int BlockEnd(int index) const;
  void MoveBlock(bool up);
  bool AllChecked() const;

  bool showing_ = false;
  bool building_ = false;
  bool makingJpeg_ = false;
  std::string jpegFile_;
  std::string reportHtmlFile_;
  std::unique_ptr<TMenuItem> gridMenu_;
  std::unique_ptr<TMenuItem> headerMenu_;
  TMenuItem* headerEditItem_ = nullptr;
};
