/*
 * Builds the stage dialog and carries a stage from its file to confirmed results. The chosen file
 * is read into file_, its classes are matched to cup classes in RegataClasses, LoadResults turns
 * that mapping into FinishProtocol rows, and CalcButtonClick then fills their points. File_ is a
 * reference into the cup's state, so what was read outlives the dialog. The red, bold marks on the
 * load and recalculate buttons record steps still due, and SetReloadNeeded folds them into
 * NeedReload. Edits and finished steps end in ParamChange, which decides whether the stage can be
 * confirmed. The grids must exist before their handlers are bound, and rows must be loaded before
 * points are calculated.
 */
#include "cup/stage_form.h"

#include <algorithm>
#include <filesystem>

#include "core/constants.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/presenter.h"
#include "core/text.h"
#include "cup/cup_state.h"
#include "cup/stage_points.h"
#include "cup/stage_results.h"
#include "cup/stage_row.h"
#include "document/recovery_copy.h"
#include "platform/menus.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"
#include "platform/split_panel.h"
#include "platform/window_layout.h"
#include "core/rating_terms.h"

namespace {

// These counts size the grids and bound the loops that copy rows in and out, so a new column needs
// a new header and a new count together.
constexpr int kClassCols = 8, kResultCols = 14;
// The handlers address these columns by number: 0 cup class, 1 tick, 2 stage class, 4 participant
// count, 5 coefficient, 6 formula, 7 race. Reordering the headers means changing those numbers
// too.
const char* const kClassHeaders[kClassCols] = {"Класс(Группа)", "Вкл", "Название класса в регате", "Доп.условие",
                                               "Число уч.", "Коэффициент", "Формула начисления очков",
                                               "Место из гонки"};
// Column 0 is the running number and is left out of the row vectors, so grid column c is field c -
// 1 there: the place in column 4 is field 3.
const char* const kResultHeaders[kResultCols] = {"NN", "Класс", "Парус", "Рулевой(Яхта)", "Место", "Очки", "Год.р",
                                                 "Разряд", "Пол", "Экипаж", "Тренер", "Город", "Команда",
                                                 "Очки из этапа"};

// The font style is also the stored state: SetReloadNeeded reads a non-zero style as a step still
// pending, so nothing else may make these two buttons bold.
void Mark(TButton* button, bool on) {
  button->Font.Color = on ? clRed : clWindowText;
  button->Font.Style = on ? fsBold : 0;
  button->Changed();
}

}  // namespace

// Regatta_ has to be constructed before file_, which is bound to the state reached through it; the
// declaration order in the class ensures that.
TRegatsForm::TRegatsForm(TMainForm& main)
    : TForm("RegatsForm"), regatta_(main), file_(regatta_.State().StageFileRead) {
  Caption = "Добавление регаты";
  TPanel* top = Add<TPanel>("PanelTop");
  top->Layout.Kind = TLayoutKind::Grid;
  top->Layout.ColStretch = {0, 1, 0, 1};
  RegataName = top->Add<TEdit>("RegataName", "Короткое название этапа");
  // Filled with the stage regatta's name: a usual one shows whole.
  RegataName->SizeHint.MinChars = 40;
  RegataName->PlaceAt(0, 0, 1, 2);
  RegataDate = top->Add<TDateTimePicker>("RegataDate", "Дата начала");
  RegataDate->PlaceAt(0, 2, 1, 2);
  RegataFile = top->Add<TEdit>("RegataFile", "Файл этапа");
  RegataFile->PlaceAt(1, 0, 1, 2);
  OpenButton = top->Add<TButton>("OpenButton", "Выбрать файл этапа");
  OpenButton->Hint = "Выбрать файл регаты";
  OpenButton->PlaceAt(1, 2);
  ViewButton = top->Add<TButton>("ViewButton", "Открыть файл этапа для просмотра");
  ViewButton->Hint = "Открыть файл регаты для просмотра в отдельной программе";
  ViewButton->PlaceAt(1, 3);
  RegataNote = top->Add<TEdit>("RegataNote", "Комментарий");
  RegataNote->PlaceAt(2, 0, 1, 2);
  RegataDoNotOut = top->Add<TCheckBox>("RegataDoNotOut", "Этап не может быть выброшен");
  RegataDoNotOut->Hint = "Эта гонка не может быть выброшена";
  RegataDoNotOut->PlaceAt(2, 2, 1, 2);
  FileClassesList = top->Add<TMemo>("FileClassesList", "В файле есть классы");
  FileClassesList->ReadOnly = true;
  FileClassesList->SizeHint.VisibleRows = 2;
  FileClassesList->PlaceAt(3, 0, 1, 4);

  // One above the other until the kept layout says otherwise.
  TSplitPanel* grids = PanelBottom = Add<TSplitPanel>("PanelBottom", false);
  grids->Place.Stretch = 1;
  TPanel* classes = grids->Add<TPanel>("PanelClasses");
  PanelClasses = classes;
  classes->Add<TLabel>("HTMLStaticText1",
                       "<P align=\"center\"><B>Задайте параметры классов, результаты которых выбираются из файла "
                       "этапа</B></P>");
  RegataClasses = classes->Add<TAdvStringGrid>("RegataClasses", kClassCols, 2);
  RegataClasses->SizeHint.VisibleRows = 4;
  TPanel* results = grids->Add<TPanel>("PanelResults");
  results->Place.Stretch = 1;
  TPanel* resultButtons = results->Add<TPanel>("ResultButtons");
  resultButtons->Layout.Kind = TLayoutKind::Row;
  LoadResultsButton = resultButtons->Add<TButton>("LoadResultsButton", "Загрузить результаты из файла");
  LoadResultsButton->Hint = "Загрузить результаты регаты из файла";
  CalcButton = resultButtons->Add<TButton>("CalcButton", "Пересчитать очки");
  CalcButton->Hint = "Пересчитывает очки за место, в зависимости от коэффициента регаты";
  results->Add<TLabel>("HTMLStaticText2", "<P align=\"center\"><B>Результаты этапа</B></P>");
  FinishProtocol = results->Add<TAdvStringGrid>("FinishProtocol", kResultCols, 2);
  FinishProtocol->SizeHint.VisibleRows = 8;
  FinishProtocol->Place.Stretch = 1;
  results->Add<TLabel>("StatusHTMLStaticText", "<B>Ctrl+Insert</B>-вставить строку, <B>Ctrl+Delete</B>-удалить строку");

  LabelErr = Add<TLabel>("LabelErr", "Этап с таким названием уже существует!");
  LabelErr->Font.Color = clRed;
  LabelErr->Font.Style = fsBold;
  LabelErr->Visible = false;
  TPanel* bottom = Add<TPanel>("PanelButtons");
  bottom->Layout.Kind = TLayoutKind::Row;
  // Drawn with their hints; the one shown turns to the other arrangement.
  // They stand apart from the grids, which then need no room for them.
  HDesignButton = bottom->Add<TButton>("HDesignButton");
  HDesignButton->Hint = "Расположить таблицы горизонтально";
  HDesignButton->Visible = false;
  VDesignButton = bottom->Add<TButton>("VDesignButton");
  VDesignButton->Hint = "Расположить таблицы вертикально";
  bottom->Add<TLabel>("ButtonsGap")->Place.Stretch = 1;
  // Closes with OK itself, once the name is checked again.
  ConfirmButton = bottom->Add<TButton>("ConfirmButton", "Добавить регату");
  // Stays disabled until ParamChange finds no error.
  ConfirmButton->Enabled = false;
  CloseButton = bottom->Add<TButton>("CloseButton", "Отмена");
  CloseButton->ModalResult = mrCancel;

  RegataType = Add<TEdit>("RegataType");
  RegataType->Visible = false;
  NeedReload = Add<TCheckBox>("NeedReload", "перегрузить результаты очки");
  NeedReload->Visible = false;
  NeedReload->Enabled = false;
  RegataToRecalc = Add<TCheckBox>("RegataToRecalc", "гонку надо пересчитать");
  RegataToRecalc->Visible = false;
  RegataToRecalc->Enabled = false;

  KeepsLayout = true;
  LayoutGrids = {RegataClasses, FinishProtocol};
  ActiveControl = RegataName;
  for (TComponent* edit : std::initializer_list<TComponent*>{RegataName, RegataDate, RegataFile, RegataNote,
                                                             RegataDoNotOut})
    edit->OnChange = [this](TComponent&) { ParamChange(); };
  OpenButton->OnClick = [this](TComponent&) { OpenButtonClick(); };
  ViewButton->OnClick = [this](TComponent&) { ViewButtonClick(); };
  LoadResultsButton->OnClick = [this](TComponent&) { LoadResults(); };
  CalcButton->OnClick = [this](TComponent&) { CalcButtonClick(); };
  HDesignButton->OnClick = [this](TComponent&) { HDesignButtonClick(); };
  VDesignButton->OnClick = [this](TComponent&) { HDesignButtonClick(); };
  grids->OnSplitterMoved = [this] { HSplitterMoved(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnKeyDown = [this](int& key, int shift) { FormKeyDown(key, shift); };
  ConfirmButton->OnClick = [this](TComponent&) { ConfirmButtonClick(); };
  // OK and an unchanged form close without a question; otherwise just the answer Yes lets the
  // dialog close. ProtocolKey calls this handler too, for Escape in the results grid.
  OnCloseQuery = [this](int result) {
    if (result == mrOk || !Changed) return true;
    return MessageForm().SayMessage("Прекратить ввод данных этапа с потерей всех изменений ?",
                                    "Данные этапа были изменены", 1) == mrYes;
  };
  // Both calls use grids created above, so they must stay after them.
  BindGrids();
  BindProtocolMenu();
}

// Defined here rather than in the header because the unique_ptr to TMenuItem needs the complete
// type to delete it, and the header merely declares that class.
TRegatsForm::~TRegatsForm() = default;

// Filling the fields beforehand may already have set Changed, so it is cleared here to make the
// close question depend on the user's own edits. The cursor goes to column 1 because column 0
// holds the fixed running numbers.
void TRegatsForm::FormShow() {
  Changed = false;
  FinishProtocol->AutoSizeColumns(false, 4);
  FinishProtocol->AutoSizeRows(false, 0);
  FinishProtocol->SetCol(1);
  FormRegistry(true);
}

// The flag is up just for this read, so TellReading can tell a repeat on activation from a read
// the user asked for. The result of LoadClasses is not needed, as a failure has been reported by
// then.
void TRegatsForm::FormActivate() {
  activating_ = true;
  LoadClasses();
  activating_ = false;
}

void TRegatsForm::TellReading(const std::string& message, const char* kind) {
  if (activating_ && message == told_) return;
  // Stored before the message is shown: closing the box activates the dialog again, and that
  // reading must already find the text here or the same message would come back.
  told_ = message;
  MessageForm().SayMessage(message, kind, 0);
}

void TRegatsForm::BindGrids() {
  RegataClasses->SetFixedRows(1);
  RegataClasses->SetFixedCols(0);
  for (int c = 0; c < kClassCols; ++c) RegataClasses->SetCells(c, 0, kClassHeaders[c]);
  RegataClasses->SetRowCount(2);
  RegataClasses->EditInPlace = true;
  RegataClasses->SetColumnEditor(1, edCheckBox);
  // The tick is kept as text, and the code that picks the classes in use compares column 1 with
  // exactly "1".
  RegataClasses->CheckTrue = "1";
  RegataClasses->CheckFalse = "0";
  RegataClasses->SetColumnEditor(6, edComboEdit, StageFormulaTexts());
  // The cup class in column 0 is the key of the mapping row and cannot be typed over.
  RegataClasses->OnCanEditCell = [](TAdvStringGrid*, int, int col, bool& canEdit) { canEdit = col != 0; };
  // Starts editing on the first click, not only on a double click.
  RegataClasses->Navigation.EditOnClick = true;
  // The stage file's classes and a class's races are the longer lists:
  // the busy cursor shows while they are made.
  RegataClasses->OnGetEditorType = [this](TAdvStringGrid* grid, int col, int row, TEditorType& type) {
    // Just the stage class and race columns get their lists at the moment of editing, since both
    // depend on the file read last; the formula list is fixed when the grid is bound.
    if (col != 2 && col != 7) return;
    type = edComboEdit;
    SetBusyCursor(true);
    if (col == 2) {
      // Sorted in a copy, because file_.classes is to stay in file order.
      std::vector<std::string> names = file_.classes;
      std::sort(names.begin(), names.end());
      for (const std::string& name : names) grid->AddComboString(name);
    } else if (const StageFileSection* section = file_.Section(Trim(grid->Cells(2, row)))) {
      // The races come from the section of the stage class chosen in the same row. With no class
      // chosen, or one the file lacks, there is no section and the list stays empty.
      for (const std::string& cell : section->raceHeader) {
        // A race header cell can hold several lines; the first one is offered as the name, and
        // blank ones are skipped.
        const std::string name = Trim(FirstLineOf(cell));
        if (!name.empty()) grid->AddComboString(name);
      }
    }
    SetBusyCursor(false);
  };
  RegataClasses->OnCellValidate = [this](TAdvStringGrid* grid, int col, int row, std::string& value, bool&,
                                         std::string&) {
    if (col == 2) {
      // Choosing a stage class ticks the row and clearing it unticks the row. A blank coefficient
      // becomes 1 on choosing, while one already entered is kept.
      grid->SetCells(1, row, IsBlank(value) ? "0" : "1");
      if (!IsBlank(value) && IsBlank(grid->Cells(5, row))) grid->SetCells(5, row, "1");
    }
    // A change of stage class, condition, formula or race makes the loaded rows stale, so the file
    // must be loaded again. A change of the count or coefficient needs just new points: typing 5
    // as coefficient marks CalcButton and leaves LoadResultsButton alone.
    if (col == 2 || col == 3 || col == 6 || col == 7) SetReloadNeeded(LoadResultsButton, true);
    if (col == 4 || col == 5) SetReloadNeeded(CalcButton, true);
  };
  RegataClasses->OnEditingDone = [this](TAdvStringGrid*, int, int) { ParamChange(); };
  RegataClasses->OnGetAlignment = [](TAdvStringGrid*, int, int col, TAlignment& h, TVAlignment&) {
    h = col == 0 || col == 2 ? taLeftJustify : taCenter;
  };
  RegataClasses->OnGetCellColor = [](TAdvStringGrid* g, int row, int col, TGridDrawState, TBrush&, TFont& font) {
    if (col == 0 && row >= g->FixedRows()) font.Style |= fsBold;
  };

  FinishProtocol->SetFixedRows(1);
  FinishProtocol->SetFixedCols(1);
  for (int c = 0; c < kResultCols; ++c) FinishProtocol->SetCells(c, 0, kResultHeaders[c]);
  FinishProtocol->SetRowCount(2);
  FinishProtocol->EditInPlace = true;
  // The class column offers the cup classes ticked at this moment, so the list follows the mapping
  // grid without being refreshed.
  FinishProtocol->OnGetEditorType = [this](TAdvStringGrid* grid, int col, int, TEditorType& type) {
    if (col != 1) return;
    type = edComboEdit;
    std::vector<std::string> used;
    for (const auto& row : ClassRows())
      if (row[1] == "1") used.push_back(row[0]);
    std::sort(used.begin(), used.end());
    for (const std::string& name : used) grid->AddComboString(name);
  };
  FinishProtocol->OnEditingDone = [this](TAdvStringGrid*, int, int) { ParamChange(); };
  FinishProtocol->OnGetAlignment = [](TAdvStringGrid* g, int row, int col, TAlignment& h, TVAlignment&) {
    h = row < g->FixedRows() || col == 0 || (col >= 4 && col <= 8) ? taCenter : taLeftJustify;
  };
  FinishProtocol->RowMoving = true;
  // Dragging carries the old number along with the row, so column 0 is numbered afresh.
  FinishProtocol->OnRowMoved = [this](TAdvStringGrid* g, int, int) {
    g->AutoNumberCol(0);
    ParamChange();
  };
  FinishProtocol->OnKeyDown = [this](TAdvStringGrid*, int& key, TShiftState shift) { ProtocolKey(key, shift); };
  for (TAdvStringGrid* grid : {RegataClasses, FinishProtocol}) {
    grid->Navigation.AdvanceOnEnter = true;
    grid->Navigation.CursorWalkEditor = true;
  }
}

// Rows without a cup class are left out, so an index here is not a grid row: with grid rows 1 and
// 3 filled and 2 blank, they become 0 and 1. Code that writes back to the grid has to skip the
// same rows.
std::vector<std::vector<std::string>> TRegatsForm::ClassRows() const {
  std::vector<std::vector<std::string>> rows;
  for (int r = RegataClasses->FixedRows(); r < RegataClasses->RowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < kClassCols; ++c) cells.push_back(RegataClasses->Cells(c, r));
    if (IsBlank(cells[0])) continue;
    rows.push_back(std::move(cells));
  }
  return rows;
}

// Blank rows are kept, unlike in ClassRows, so index i is grid row FixedRows() + i.
// CalcButtonClick relies on this to put the points back.
std::vector<std::vector<std::string>> TRegatsForm::ResultRows() const {
  std::vector<std::vector<std::string>> rows;
  for (int r = FinishProtocol->FixedRows(); r < FinishProtocol->RowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = 1; c < kResultCols; ++c) cells.push_back(FinishProtocol->Cells(c, r));
    rows.push_back(std::move(cells));
  }
  return rows;
}

void TRegatsForm::SetResultRows(const std::vector<std::vector<std::string>>& rows) {
  // No results still leave one blank data row under the header: 0 rows give a row count of 2, and
  // 5 rows give 6.
  FinishProtocol->SetRowCount(FinishProtocol->FixedRows() + std::max<int>(1, static_cast<int>(rows.size())));
  for (int r = FinishProtocol->FixedRows(); r < FinishProtocol->RowCount(); ++r) {
    const size_t i = static_cast<size_t>(r - FinishProtocol->FixedRows());
    FinishProtocol->SetCells(0, r, std::to_string(i + 1));
    for (int c = 1; c < kResultCols; ++c) {
      const std::vector<std::string>* row = i < rows.size() ? &rows[i] : nullptr;
      // A row shorter than the grid is padded with empty cells, and so is the blank row of an
      // empty result, which also wipes the text of the previous table.
      FinishProtocol->SetCells(c, r, row && static_cast<size_t>(c - 1) < row->size() ? (*row)[c - 1] : "");
    }
  }
}

// Runs the checks in turn, and a later one replaces the message of an earlier one: a blank name
// with a reload pending shows the reload text, and a taken name outranks a pending reload. The
// search for duplicate participants runs last, when nothing else is wrong.
void TRegatsForm::ParamChange() {
  // Showing the marks tells the controls' views, which must not validate again.
  if (validating_) return;
  validating_ = true;
  const std::string name = Trim(RegataName->Text());
  std::string error;
  if (name.empty()) error = "Не задано название этапа";
  if (NeedReload->Checked()) error = "Необходимо загрузить результаты или пересчитать очки";
  if (!name.empty() && std::find(OtherNames.begin(), OtherNames.end(), name) != OtherNames.end())
    error = "Этап с таким названием уже существует!";
  // Two rows of one participant would overwrite one another in the merge.
  if (error.empty()) {
    const std::string duplicate = DuplicateText();
    if (!duplicate.empty()) error = "Участник " + duplicate + " есть в результатах дважды";
  }
  const bool valid = error.empty();
  ConfirmButton->Enabled = valid;
  ConfirmButton->Font.Style = valid ? fsBold : 0;
  ConfirmButton->Changed();
  // The old caption is left in place when all is valid, since the label is hidden then.
  LabelErr->Caption = valid ? LabelErr->Caption : error;
  LabelErr->Visible = !valid;
  LabelErr->Changed();
  // The name turns red for any of the errors, not just for one in the name itself.
  RegataName->Font.Color = valid ? clWindowText : clRed;
  RegataName->Changed();
  validating_ = false;
  // Changes made before the dialog shows do not count as the user's edits.
  if (Showing) Changed = true;
}

void TRegatsForm::SetReloadNeeded(TButton* button, bool on) {
  Mark(button, on);
  // Both buttons are looked at, so finishing one step does not hide the other: if loading is still
  // marked when the points succeed, NeedReload stays checked. It must be set before ParamChange,
  // which reads it.
  const bool pending = LoadResultsButton->Font.Style != 0 || CalcButton->Font.Style != 0;
  NeedReload->SetChecked(pending);
  ParamChange();
}

// Checks the name alone once more; the other conditions rest on the button being disabled by
// ParamChange. On a clash the dialog stays open with the button disabled until the next edit
// validates again.
void TRegatsForm::ConfirmButtonClick() {
  const std::string name = Trim(RegataName->Text());
  if (std::find(OtherNames.begin(), OtherNames.end(), name) != OtherNames.end()) {
    ConfirmButton->Enabled = false;
    ConfirmButton->Changed();
    MessageForm().SayMessage("Этап с названием <b>" + EscapeHtml(name) + "</b>\nуже существует",
                             "Этап уже существует", 0);
    return;
  }
  Changed = false;
  // Tells the caller that the stage has to be merged into the cup again.
  RegataToRecalc->SetChecked(true);
  ModalResult = mrOk;
}

std::string TRegatsForm::StagePath() const { return StageFilePath(RegataFile->Text(), ProgramFolder()); }

// The offshore rule applies if either the file read last or the hidden type word says so, so a
// stage already known as offshore keeps its rule even when its file has not been read.
IdentityRule TRegatsForm::RuleOf(const std::string& cupClass) const {
  return IdentityRuleOf(regatta_.ClassList(), cupClass, file_.offshore || Trim(RegataType->Text()) == REG_TYPE_OFFSHORE);
}

// Gives the first duplicate found, or an empty text when there is none. Whether two rows are the
// same participant depends on the rule of their cup class.
std::string TRegatsForm::DuplicateText() const {
  const auto duplicates = DuplicateStageRows(ResultRows(), [this](const std::string& c) { return RuleOf(c); });
  return duplicates.empty() ? std::string() : duplicates.front();
}

bool TRegatsForm::ReadFile() {
  // Read into a local first, so a refused file leaves the classes and sections of the previous one
  // usable.
  StageFile read;
  SetBusyCursor(true);
  const std::string message = ReadStageFile(StagePath(), read);
  // Restored before the message, so the box does not appear under a busy cursor.
  SetBusyCursor(false);
  if (!message.empty()) {
    TellReading(message, "e");
    return false;
  }
  file_ = std::move(read);
  return true;
}

bool TRegatsForm::LoadClasses() {
  // A stage without a file is allowed, with its results typed by hand, so a blank field counts as
  // success.
  if (IsBlank(RegataFile->Text())) return true;
  if (!ReadFile()) return false;
  // Taken from the file when the field is blank; a name the user gave is kept.
  if (IsBlank(RegataName->Text())) RegataName->SetText(file_.regattaName);
  if (file_.offshore) RegataType->SetText(REG_TYPE_OFFSHORE);
  // Comes after the offshore test, so the sport word stands if the file carries both flags.
  if (file_.sport) RegataType->SetText(REG_TYPE_SPORT);
  FileClassesList->SetLines(file_.classes);
  // A reading that finds classes also clears told_, so if the same trouble returns later it is
  // told again.
  if (file_.classes.empty())
    TellReading("В этапе нет классов", "w");
  else
    told_.clear();
  return true;
}

bool TRegatsForm::LoadResults() {
  // With no file there is nothing to load; clearing the mark lets hand-typed results be confirmed.
  if (IsBlank(RegataFile->Text())) {
    SetReloadNeeded(LoadResultsButton, false);
    return true;
  }
  // The file is read afresh instead of using file_ as it stands, so the results match the file on
  // disk now.
  if (!ReadFile()) return false;
  // A working copy: LoadStageResults puts the participant counts into it, and they are copied back
  // to the grid below.
  std::vector<std::vector<std::string>> classes = ClassRows();
  StageLoadOptions options;
  options.recalcPlaces = regatta_.RecalcPlaces();
  options.rule = [this](const std::string& c) { return RuleOf(c); };
  TProgressForm& progress = ProgressForm();
  progress.Caption = "Загрузка этапа";
  progress.Header1.Caption = "Загрузка этапа";
  progress.Header2.Caption = file_.path;
  progress.Header3.Caption = "Загрузка данных ";
  BeginProgress();
  options.onClass = [&progress](const std::string& stageClass, const std::string& cupClass, size_t lines) {
    progress.Header3.Caption = "Загрузка <" + stageClass + "> для <" + cupClass + ">";
    progress.ProgressBar.Min = 0;
    progress.ProgressBar.Position = 0;
    progress.ProgressBar.Step = 1;
    // At least 1, so that a class without lines does not give the bar an empty range.
    progress.ProgressBar.Max = static_cast<int>(std::max<size_t>(lines, 1));
    progress.Repaint(true);
  };
  options.onLine = [&progress] { progress.ProgressNext(1); };
  const auto results = LoadStageResults(file_, classes, options);
  // The counts go back to the mapping rows, the results replace the table.
  size_t next = 0;
  // Skips blank cup classes just as ClassRows does, which keeps next in step with the grid rows.
  for (int r = RegataClasses->FixedRows(); r < RegataClasses->RowCount() && next < classes.size(); ++r)
    if (!IsBlank(RegataClasses->Cells(0, r))) RegataClasses->SetCells(4, r, classes[next++][4]);
  SetResultRows(results);
  // Cleared before the calculation, which then sets or clears its own mark. A failing formula
  // therefore leaves the rows loaded and CalcButton marked, and this still returns true while
  // confirming stays blocked.
  SetReloadNeeded(LoadResultsButton, false);
  CalcButtonClick();
  EndProgress();
  FinishProtocol->AutoSizeColumns(false, 4);
  return true;
}

bool TRegatsForm::CalcButtonClick() {
  std::vector<StageResultRow> rows;
  // Fields of a result row: 0 is the cup class, 3 the place, 12 the points from the stage file and
  // 4 the cup points to be filled in.
  for (const auto& r : ResultRows()) rows.push_back({r[0], r[3], r[12], r[4]});
  std::vector<StageClassRow> classes;
  // Fields of a mapping row: cup class, participant count, coefficient and formula. Unticked rows
  // are passed as well.
  for (const auto& c : ClassRows()) classes.push_back({c[0], c[4], c[5], c[6]});
  const int digits = regatta_.PointsDigits();
  const bool ok = CalcStagePoints(calc_, rows, classes, digits);
  // Points are written back even after a failure. Rows match by position: index 2 goes to grid row
  // 3 under the single header row.
  for (size_t i = 0; i < rows.size(); ++i)
    FinishProtocol->SetCells(5, FinishProtocol->FixedRows() + static_cast<int>(i), rows[i].points);
  SetReloadNeeded(CalcButton, !ok);
  return ok;
}

void TRegatsForm::OpenButtonClick() {
  FileChoice choice;
  choice.title = "Выбрать файл этапа";
  choice.filter = "Регаты|*.rgd";
  choice.initialDir = ProgramFolder();
  choice.fileName = Trim(RegataFile->Text());
  const std::optional<std::string> chosen = CurrentPresenter().ChooseOpenFile(choice);
  // Cancelling leaves the file field and everything loaded as they were.
  if (!chosen) return;
  const std::string folder = ProgramFolder();
  // The folder part is cut with its slash, as the program folder ends with one: "/a/b/x.rgd" gives
  // "/a/b/". Letter case is ignored.
  const bool inProgramFolder = !folder.empty() && Cp1251LowerCase(chosen->substr(0, chosen->rfind('/') + 1)) ==
                                                      Cp1251LowerCase(folder);
  // A file in the program folder is stored by its bare name, which StageFilePath resolves against
  // that folder, so the stage still finds it if the folder is moved as a whole.
  RegataFile->SetText(inProgramFolder ? chosen->substr(chosen->rfind('/') + 1) : *chosen);
  if (!LoadClasses()) return;
  bool mapped = true;
  // Cup classes whose names equal a class in the file are matched by themselves. Rows that already
  // have a stage class are passed over, so the user's own choices stay.
  for (const std::string& name : file_.classes)
    for (int r = RegataClasses->FixedRows(); r < RegataClasses->RowCount(); ++r)
      if (IsBlank(RegataClasses->Cells(2, r)) && Trim(RegataClasses->Cells(0, r)) == name) {
        RegataClasses->SetCells(2, r, name);
        RegataClasses->SetCells(1, r, "1");
        if (IsBlank(RegataClasses->Cells(5, r))) RegataClasses->SetCells(5, r, "1");
      }
  // A ticked row still lacking its stage class or coefficient stops the automatic load, and the
  // user is asked to complete the mapping.
  for (const auto& row : ClassRows())
    if (row[1] == "1" && (IsBlank(row[2]) || IsBlank(row[5]))) mapped = false;
  if (mapped)
    LoadResults();
  else
    MessageForm().SayMessage("Задайте соответствие классов кубка классам этапа<br>и загрузите результаты в таблицу",
                             "w", 0);
  ParamChange();
}

// Shows the file in a second run of this same program. A missing file is reported before anything
// is started.
void TRegatsForm::ViewButtonClick() {
  const std::string path = StagePath();
  if (path.empty() || !FileExists(path)) {
    MessageForm().SayMessage("Файл с данными этапа\n<b>" + EscapeHtml(path) + "</b>\nне существует", "e", 0);
    return;
  }
  std::error_code error;
  // On Linux this link names the running executable. The error_code form does not throw, and if
  // the link cannot be read the program is started by its plain name instead.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!CurrentPresenter().StartProgram(error ? std::string("tillerscores") : self.string(), {path, "-nocontrol"}))
    MessageForm().SayMessage("Не удалось открыть файл этапа\n<b>" + EscapeHtml(path) + "</b>", "e", 0);
}
