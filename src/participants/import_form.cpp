// The import dialog's controls, the reading of the other regatta file and
// the rules of its table.
#include "participants/import_form.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/ini_text.h"
#include "core/ini_view.h"
#include "core/presenter.h"
#include "core/html_attribute.h"
#include "core/text.h"
#include "document/class_row_cells.h"
#include "participants/participants_regatta.h"
#include "document/recovery_copy.h"
#include "document/regatta_read_ahead.h"
#include "document/regatta_file_keys.h"
#include "document/yacht.h"
#include "platform/form_build.h"
#include "platform/key_codes.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"

// The hook is one object shared by all callers: assigning to the returned reference installs the
// choice. Until then it is empty, and TargetClass leaves out classes that have no namesake in the
// regatta.
ImportClassChoice& ImportClassChoiceHook() {
  static ImportClassChoice hook;
  return hook;
}

namespace {
// No regatta file is near this size; a bigger file is no regatta file.
constexpr std::size_t kMaxFileBytes = 64u << 20;

std::string FirstWord(const std::string& text) { return ExtractField(Trim(text), " ", 1); }

// Spaces, dots and letter case do not count when extra scorings are matched: "U. 19" and "u19"
// both give "u19".
std::string DopKey(const std::string& text) { return Cp1251LowerCase(DeleteChars(" .", text)); }

// The lines of the text, at CR LF, LF or CR.
std::vector<std::string> TextLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\n' || c == '\r') {
      // Skips the LF of a CR LF pair, which would otherwise add an empty line after every such
      // line.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// The fields after the first "=", split at PARDELIMITER.
std::vector<std::string> StoredFields(const std::string& line) {
  // Only the first "=" divides key and value, so later ones stay in the fields. A line without "="
  // gives no fields.
  const size_t eq = line.find('=');
  std::vector<std::string> fields;
  if (eq == std::string::npos) return fields;
  for (std::string_view field : SplitCharMode(std::string_view(line).substr(eq + 1), PARDELIMITER))
    fields.emplace_back(field);
  return fields;
}

// A field by index, counted from the right when negative; empty when the
// line is shorter than the index says.
std::string Field(const std::vector<std::string>& fields, int colCount, int col) {
  // With 12 columns, -1 means index 11. The index is then held against both the declared count and
  // the fields really present, since a stored line may be shorter.
  const int index = col < 0 ? colCount + col : col;
  if (index < 0 || index >= colCount || index >= static_cast<int>(fields.size())) return {};
  return ReplaceAll(Trim(fields[static_cast<size_t>(index)]), FILEWRAPDELIMITER, WRAPDELIMITER);
}

void AddFilterItem(TComboBox* box, const std::string& text) {
  if (IsBlank(text)) return;
  if (std::find(box->Items.begin(), box->Items.end(), text) == box->Items.end()) box->Items.push_back(text);
}

// Every distinct text of a column, once, with one look-up a row: an
// import lists tens of thousands of rows.
void AddFilterItems(TComboBox* box, const TAdvStringGrid& grid, int col) {
  // The set holds views into the box items and the grid cells. New texts are gathered in `added`
  // and appended after the loop, because growing Items meanwhile could leave views to moved
  // strings.
  std::unordered_set<std::string_view> seen(box->Items.begin(), box->Items.end());
  std::vector<std::string> added;
  for (int row = 1; row < grid.RowCount(); ++row) {
    const std::string_view text = grid.CellView(col, row);
    if (!IsBlank(text) && seen.insert(text).second) added.emplace_back(text);
  }
  box->Items.insert(box->Items.end(), added.begin(), added.end());
}

std::string DopBox(const std::string& name, bool ticked) {
  // DopTicked searches for this very markup, so the order and spelling of the attributes have to
  // stay the same in both.
  return "<b><CONTROL CONTROLVALUE=\"" + std::string(ticked ? "TRUE" : "FALSE") +
         "\" TYPE=\"CHECK\" WIDTH=\"15\" ID=\"" + EscapeHtmlAttribute(name) + "\">" + EscapeHtml(name) + "   </b>";
}

}  // namespace

TImportForm::TImportForm(TMainForm& main) : TForm("ImportForm"), regatta_(main) {
  Caption = "Импорт участников";
  TPanel* top = Add<TPanel>("PanelTop");
  top->Layout.Kind = TLayoutKind::Grid;
  top->Layout.ColStretch = {0, 1};
  OpenButton = top->Add<TButton>("OpenButton", "Открыть файл для импорта");
  OpenButton->Hint = "Выбрать файл регаты";
  OpenButton->PlaceAt(0, 0);
  RegataFile = top->Add<TEdit>("RegataFile", "Файл импорта");
  RegataFile->ReadOnly = true;
  RegataFile->PlaceAt(0, 1);
  HTMLStaticText1 = Add<TLabel>(
      "HTMLStaticText1",
      "<P align=\"center\">Выберите файл регаты (заявки).    Установите пометку у тех, кого нужно внести в текущую "
      "регату.<br>При необходимости отредактируйте данные участника. <br>(F2 или двойной клик позволяет "
      "редактировать ячейку, Ctrl+Del - удаляет строку из списка)<br>Используйте отбор для удобства работы с большим "
      "списком.</P>");
  TPanel* filters = Add<TPanel>("PanelFilters");
  filters->Layout.Kind = TLayoutKind::Row;
  SelectAll = filters->Add<TButton>("SelectAll", "Все");
  SelectAll->Hint = "Выбрать все допустимые к загрузке";
  UnSelectAll = filters->Add<TButton>("UnSelectAll", "Ничего");
  UnSelectAll->Hint = "Снять опметку со всех";
  FilterClass = filters->Add<TComboBox>("FilterClass", "Отбор: из класса");
  FilterTeam = filters->Add<TComboBox>("FilterTeam", "команда");
  FilterTown = filters->Add<TComboBox>("FilterTown", "город");
  for (TComboBox* box : {FilterClass, FilterTeam, FilterTown}) box->SizeHint.MinChars = 14;
  ImportGrid = Add<TAdvStringGrid>("ImportGrid", IMPORT_COLUMN_COUNT, 2);
  ImportGrid->SetFixedRows(1);
  ImportGrid->SetFixedCols(0);
  SetHeaders(*ImportGrid, 0, {"Выбран", "В класс", "В доп.зачет", "Из класса", "Из доп.зач", "Страна", "Парус",
                              "Экипаж", "Год.р", "Пол", "Разряд", "Роль", "ИД ВФПС", "Тренер", "Город", "Команда"});
  ImportGrid->EditInPlace = true;
  ImportGrid->SizeHint.VisibleRows = 12;
  // The extra scorings a row goes into are ticked in their own cell.
  ImportGrid->SetColumnEditor(icToDops, edCheckControls);
  InfoText = Add<TLabel>("InfoText");
  TPanel* buttons = Add<TPanel>("PanelButtons");
  buttons->Layout.Kind = TLayoutKind::Row;
  Interactive = buttons->Add<TCheckBox>("Interactive", "Добавлять открывая форму добавления участника");
  Interactive->Hint = "Заполнить и открыть форму добавления для каждой  выбранной строки";
  Append = buttons->Add<TButton>("Append", "Добавить выбранных участников");
  Append->ModalResult = mrOk;
  Exit = buttons->Add<TButton>("Exit", "Закрыть");
  Exit->ModalResult = mrCancel;

  OpenButton->OnClick = [this](TComponent&) { OpenButtonClick(); };
  SelectAll->OnClick = [this](TComponent&) { SelectAllClick(true); };
  UnSelectAll->OnClick = [this](TComponent&) { SelectAllClick(false); };
  for (TComboBox* box : {FilterClass, FilterTeam, FilterTown}) box->OnChange = [this](TComponent&) { SetFilter(); };
  Interactive->OnChange = [this](TComponent&) { InteractiveClick(); };
  ImportGrid->OnCanEditCell = [this](TAdvStringGrid*, int row, int col, bool& canEdit) {
    // From icCountry rightwards the cells are open. The icSelected cell reacts only while it has a
    // box, and CheckExist removes that box for a participant the regatta already has.
    canEdit = col >= icCountry || (col == icSelected && ImportGrid->HasCheckBox(col, row));
  };
  ImportGrid->OnCellValidate = [this](TAdvStringGrid*, int col, int row, std::string& value, bool&, std::string&) {
    if (col != icCountry && col != icSail) return;
    bool state = true;
    ImportGrid->GetCheckBoxState(icSelected, row, state);
    // The edited value is not in the grid yet, so `value` stands in for the edited column and the
    // other half of the identity comes from its cell.
    CheckExist(ImportGrid->Cells(icToClass, row), col == icCountry ? value : ImportGrid->Cells(icCountry, row),
               col == icSail ? value : ImportGrid->Cells(icSail, row), row, state);
  };
  ImportGrid->OnEditingDone = [this](TAdvStringGrid*, int, int) { ParamChange(); };
  ImportGrid->OnKeyDown = [this](TAdvStringGrid*, int& key, TShiftState shift) { ImportGridKeyDown(key, shift); };
  OnKeyDown = [this](int& key, int shift) {
    if (key != kKeyEnter) return;
    // Enter is consumed with or without Ctrl, so the plain key does not close the dialog.
    // Ctrl+Enter accepts under the same condition as the Append button.
    key = 0;
    if ((shift & ssCtrl) && Append->Enabled) ModalResult = mrOk;
  };
  ActiveControl = OpenButton;
  ResetGrid();
}

void TImportForm::ResetGrid() {
  // The blank first item lets the user lift a condition again; with all three blank
  // FilterHasConditions is false.
  for (TComboBox* box : {FilterClass, FilterTeam, FilterTown}) {
    box->Items = {""};
    box->SetItemIndex(-1);
  }
  ImportGrid->FilterActive = false;
  // One blank data row without a box is the empty state: LoadClass fills this row before it adds
  // others.
  ImportGrid->SetRowCount(2);
  for (int c = 0; c < ImportGrid->ColCount(); ++c) ImportGrid->SetCells(c, 1, "");
  ImportGrid->RemoveCheckBox(icSelected, 1);
  // SetFilter hides rows by giving them height 0, so the remaining row gets the header's height
  // back.
  ImportGrid->SetRowHeights(1, ImportGrid->RowHeights(0));
}

void TImportForm::OpenButtonClick() {
  FileChoice choice;
  choice.title = "Открыть файл для импорта";
  choice.filter = "Регаты|*.rgd";
  choice.initialDir = ProgramFolder();
  choice.fileName = RegataFile->Text();
  const std::optional<std::string> path = CurrentPresenter().ChooseOpenFile(choice);
  if (!path) return;
  const size_t slash = path->rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path->substr(0, slash + 1);
  // A file from the program folder is shown by its bare name, and LoadResults puts the folder back
  // in front of a name without "/".
  RegataFile->SetText(Cp1251LowerCase(folder) == Cp1251LowerCase(ProgramFolder()) ? path->substr(slash + 1) : *path);
  LoadResults();
  ParamChange();
}

// Drops the rows of an earlier file along with the message, and keeps Append disabled until a load
// gets past its checks.
void TImportForm::Refuse(const std::string& message, const std::string& kind) {
  ResetGrid();
  Append->Enabled = false;
  Append->OnViewUpdate(*Append);
  MessageForm().SayMessage(message, kind, 0);
}

// Loads in two phases. Each check on the file returns before the new list is begun, so a refused
// file adds no rows; then the listed classes are read one by one and the filters are filled from
// the finished grid.
bool TImportForm::LoadResults() {
  std::string name = Trim(RegataFile->Text());
  if (name.find('/') == std::string::npos) name = ProgramFolder() + name;
  const std::string shown = EscapeHtml(name);
  if (!FileExists(name)) {
    MessageForm().SayMessage("Файл с данными регаты\n<b>" + shown + "\nне существует", "e", 0);
    return false;
  }
  std::string bytes;
  if (!ReadFileBytes(name, bytes, kMaxFileBytes)) {
    Refuse("Файл с данными регаты\n<b>" + shown + "</b>\nне удалось прочитать", "e");
    return false;
  }
  const IniText file(TextLines(bytes));
  std::vector<std::string> params;
  IniExtractSection(file, SECTION_PARAMS, params);
  if (params.empty()) {
    Refuse("Файл\n<b>" + shown + "</b>\nне является файлом регаты или повреждён", "e");
    return false;
  }
  const bool offshore = IniReadBool(file, SECTION_PARAMS, "RegOffshore", false);
  const bool cup = IniReadBool(file, SECTION_PARAMS, "RegKubok", false);
  // The sport flag must be set and the other two clear. When both of those are set the message
  // names the cruising kind, as it is tested first.
  if (offshore || cup || !IniReadBool(file, SECTION_PARAMS, "RegSport", false)) {
    const std::string kind = offshore ? "регата крейсерских яхт" : cup ? "кубок классов" : "регата неизвестного типа";
    Refuse("В выбранном файле " + kind + ".<br>На текущий момент импорт возможен только для регат спортивных яхт.",
           "e");
    return false;
  }
  // A file cut short or with tables beyond what it holds is refused whole,
  // as opening it would be, never listed in part.
  std::string defect = bytes.find('\0') != std::string::npos ? "файл содержит двоичные данные" : "";
  if (defect.empty()) {
    // Staging works on a copy of the bytes and serves only as a check: `staged` is not read later,
    // and the rows come from `file`.
    const IniView view{std::string(bytes)};
    StagedFile staged;
    defect = StageRegattaFile(view, view.SectionText(SECTION_PARAMS), staged);
  }
  if (!defect.empty()) {
    Refuse("Файл\n<b>" + shown + "</b>\nне является файлом регаты или поврежден:\n" + EscapeHtml(defect), "e");
    return false;
  }
  // Only the text up to the first space is compared, so versions that differ after it are
  // accepted.
  const std::string fileWord = FirstWord(IniReadString(file, SECTION_PARAMS, "Version", ""));
  const std::string ownWord = FirstWord(REGATTA_FILE_VERSION);
  if (fileWord != ownWord) {
    Refuse("Версия выбранного файла регаты " + EscapeHtml(fileWord) + " отличается от текущего " + ownWord +
               "<br>Откройте и сохраните звгружаемый файл для выравниваняи версий.",
           "w");
    return false;
  }
  ResetGrid();
  Append->Enabled = true;
  Append->OnViewUpdate(*Append);
  ProgressForm().Caption = "Загрузка участников";
  ProgressForm().Header1.Caption = "Загрузка участников";
  ProgressForm().Header2.Caption = name;
  ProgressForm().Header3.Caption = "Загрузка данных ";
  BeginProgress();
  std::vector<std::string> classes;
  IniExtractSection(file, SECTION_CLASSES, classes);
  for (const std::string& line : classes) LoadClass(file, line);
  EndProgress();
  AddFilterItems(FilterTown, *ImportGrid, icTown);
  AddFilterItems(FilterTeam, *ImportGrid, icTeam);
  // The reset left one empty row: it stays only when nothing was read.
  if (ImportGrid->RowCount() > 2 && IsBlank(ImportGrid->Cells(icFromClass, ImportGrid->RowCount() - 1)))
    ImportGrid->SetRowCount(ImportGrid->RowCount() - 1);
  // RowCount includes the header, so from 20 data rows on the list starts unticked. In a shorter
  // one the new participants keep the tick from CheckExist.
  if (ImportGrid->RowCount() > 20) SelectAllClick(false);
  for (TComboBox* box : {FilterClass, FilterTeam, FilterTown}) SortMemoLines(box->Items);
  return true;
}

std::string TImportForm::TargetClass(const std::string& fileClass) {
  // Returns the regatta's own spelling rather than the file's, because CreateDops compares class
  // names exactly.
  for (const std::string& name : regatta_.ClassNames())
    if (SameText(name, fileClass)) return name;
  const ImportClassChoice& choose = ImportClassChoiceHook();
  if (!choose) return {};
  return Trim(choose(fileClass, regatta_.ClassNames()));
}

// Turns one line of the class list into grid rows: the line gives the class name and its extra
// scorings, and the name then leads to the section with the participants. A class without a name,
// a section or a target is passed over before its first row.
void TImportForm::LoadClass(const IniText& file, const std::string& line) {
  const std::vector<std::string> fields = StoredFields(line);
  const std::string className = COL_CLASS < static_cast<int>(fields.size()) ? fields[COL_CLASS] : "";
  if (IsBlank(className)) return;
  std::vector<std::string> dops;
  if (COL_DOP < static_cast<int>(fields.size()) && !IsBlank(fields[COL_DOP]))
    SplitToList(fields[COL_DOP], dops, 0, "\r" + FILEWRAPDELIMITER, false, true);
  std::vector<std::string> section;
  IniExtractSection(file, className, section);
  if (section.empty()) return;
  // The stored column count, within what any row can hold.
  const int colCount = std::clamp(IniReadInt(file, className, KEY_COLCOUNT, 0), 0, 10000);
  ProgressForm().Header3.Caption = "Загрузка <" + className + ">";
  const std::string target = TargetClass(className);
  if (target.empty()) return;
  AddFilterItem(FilterClass, className);
  bool known = false;
  // The hook may return a name that is not a class of the regatta. Its rows are still listed, but
  // without a target class and a box, so RowWanted refuses them.
  for (const std::string& name : regatta_.ClassNames()) known = known || SameText(name, target);
  for (const std::string& entry : section) {
    if (entry.rfind(KEY_ROW, 0) != 0) continue;
    const std::vector<std::string> cells = StoredFields(entry);
    int row = ImportGrid->RowCount() - 1;
    // The blank row left by ResetGrid is used first. With RowCount 2 the first participant goes to
    // row 1; for the next, RowCount becomes 3 and `row` 2.
    if (!IsBlank(ImportGrid->Cells(icFromClass, row)) || ImportGrid->HasCheckBox(icSelected, row)) {
      ImportGrid->SetRowCount(row + 2);
      ++row;
    }
    const auto put = [&](int col, const std::string& text) { ImportGrid->SetCells(col, row, text); };
    put(icFromClass, className);
    put(icCountry, Field(cells, colCount, COL_COUNTRY));
    put(icSail, Field(cells, colCount, COL_SAIL));
    const std::string crew = Field(cells, colCount, COL_FIO);
    put(icCrew, regatta_.NamesUpper() ? CapitalizeSurnames(CapitalizeWords(crew))
                                            : CapitalizeWords(Cp1251LowerCase(crew)));
    const int stored[] = {COL_BD, COL_SEX, COL_RZR, COL_ROLE, COL_ID, COL_COACH, COL_TOWN, COL_TEAM};
    // The eight values land in icYears to icYears + 7, so those grid columns must stay adjacent
    // and in the order of `stored`.
    for (int i = 0; i < 8; ++i) put(icYears + i, Field(cells, colCount, stored[i]));
    std::string membership;
    // Scoring i has its own column at COL_PLACE + 1 + i, and a filled cell there means that the
    // participant takes part. An empty line stands for each scoring without them.
    for (size_t i = 0; i < dops.size(); ++i)
      membership += (IsBlank(Field(cells, colCount, COL_PLACE + 1 + static_cast<int>(i))) ? "" : dops[i]) + WRAPDELIMITER;
    put(icFromDops, membership);
    if (known) {
      put(icToClass, target);
      CreateDops(row, target);
      CheckExist(target, ImportGrid->Cells(icCountry, row), ImportGrid->Cells(icSail, row), row, true);
    }
  }
}

// Lists the extra scorings of the target class as tick boxes, ticked where the file had the
// participant in a scoring with the same DopKey. Only the first row of the class list with that
// name is used.
void TImportForm::CreateDops(int row, const std::string& targetClass) {
  ImportGrid->SetCells(icToDops, row, "");
  const TAdvStringGrid* list = &regatta_.ClassList();
  for (int r = 1; r < list->RowCount(); ++r) {
    if (list->Cells(COL_CLASS, r) != targetClass) continue;
    std::vector<std::string> boxes;
    const std::string membership = ImportGrid->Cells(icFromDops, row);
    for (const std::string& dop : ReadSportClassCells(*list, r).DopNames) {
      bool ticked = false;
      for (std::string_view line : SplitCharMode(membership, WRAPDELIMITER))
        ticked = ticked || (!IsBlank(line) && DopKey(std::string(line)) == DopKey(dop));
      boxes.push_back(DopBox(dop, ticked));
    }
    ImportGrid->SetCells(icToDops, row, JoinList(boxes, WRAPDELIMITER));
    return;
  }
}

// The ticks are read from the cell text itself, so a box is found by its markup. The closing quote
// after the escaped name keeps "A" from matching "AB".
bool TImportForm::DopTicked(int row, const std::string& name) const {
  return ImportGrid->Cells(icToDops, row).find("CONTROLVALUE=\"TRUE\" TYPE=\"CHECK\" WIDTH=\"15\" ID=\"" + EscapeHtmlAttribute(name) + "\">") !=
         std::string::npos;
}

// Marks a row as present or gives it a box, and returns true when the regatta has the participant.
// It runs on loading and after edits to country or sail, so a row can change from one state to the
// other and back.
bool TImportForm::CheckExist(const std::string& className, const std::string& country, const std::string& sail,
                             int row, bool state) {
  if (IsBlank(className)) return false;
  if (regatta_.IsYacht(clYacht(Trim(className), Trim(country), Trim(sail))) >= 0) {
    ImportGrid->SetCells(icSelected, row, IMPORT_EXISTS_TEXT);
    ImportGrid->RemoveCheckBox(icSelected, row);
    return true;
  }
  // Removes the IMPORT_EXISTS_TEXT mark of an earlier check before the box is put in.
  ImportGrid->SetCells(icSelected, row, "");
  if (ImportGrid->HasCheckBox(icSelected, row))
    ImportGrid->SetCheckBoxState(icSelected, row, state);
  else
    ImportGrid->AddCheckBox(icSelected, row, state);
  return false;
}

bool TImportForm::FilterHasConditions() const {
  return !IsBlank(FilterClass->Text()) || !IsBlank(FilterTown->Text()) || !IsBlank(FilterTeam->Text());
}

void TImportForm::SetFilter() {
  // A row must meet each filled-in condition by exact text; a blank one lets it through.
  const std::pair<TComboBox*, int> conditions[] = {{FilterClass, icFromClass}, {FilterTown, icTown}, {FilterTeam, icTeam}};
  int shown = 0;
  for (int r = ImportGrid->FixedRows(); r < ImportGrid->RowCount(); ++r) {
    bool pass = true;
    for (const auto& [box, col] : conditions)
      if (!IsBlank(box->Text()) && ImportGrid->Cells(col, r) != box->Text()) pass = false;
    ImportGrid->SetRowHeights(r, pass ? ImportGrid->RowHeights(0) : 0);
    shown += pass ? 1 : 0;
  }
  ImportGrid->FilterActive = FilterHasConditions();
  if (ImportGrid->FilterActive && shown == 0) MessageForm().SayMessage("Под текущий фильтр ничего не подходит.", "m", 0);
  // Runs last because the count depends on which rows the heights have just hidden.
  ParamChange();
}

// A tick on a filtered-out row does not count, so only visible rows are imported.
bool TImportForm::RowWanted(int row) const {
  bool state = false;
  return !ImportGrid->IsHiddenRow(row) && ImportGrid->GetCheckBoxState(icSelected, row, state) && state;
}

void TImportForm::ParamChange() {
  ticked_ = 0;
  int shown = 0;
  for (int r = ImportGrid->FixedRows(); r < ImportGrid->RowCount(); ++r) {
    if (ImportGrid->IsHiddenRow(r)) continue;
    ++shown;
    if (RowWanted(r)) ++ticked_;
  }
  InfoText->Caption = "<P align=\"left\">Выбрано <b>" + std::to_string(ticked_) + " из " + std::to_string(shown) +
                      (ImportGrid->FilterActive ? " (задан отбор)" : "") + "</P>";
  InfoText->OnViewUpdate(*InfoText);
}

void TImportForm::SelectAllClick(bool tick) {
  // Sets hidden rows too: their ticks take effect once the filter shows them again. Rows without a
  // box are passed over.
  for (int r = ImportGrid->FixedRows(); r < ImportGrid->RowCount(); ++r)
    if (ImportGrid->HasCheckBox(icSelected, r)) ImportGrid->SetCheckBoxState(icSelected, r, tick);
  SetFilter();
}

void TImportForm::InteractiveClick() {
  // A warning only: the box stays ticked. It appears from 21 rows on.
  if (Interactive->Checked() && ticked_ > 20)
    MessageForm().SayMessage("Вы выбрали " + std::to_string(ticked_) +
                                 " строк для загрузки, столько раз будет открыта форма добавления участника.<br>"
                                 "Прервать процедуру добавления невозможно.<br><br>Подумайте, надо ли оно вам ?",
                             "m", 0);
}

void TImportForm::ImportGridKeyDown(int& key, int shift) {
  if (key != kKeyDelete || !(shift & ssCtrl)) return;
  key = 0;
  const int row = ImportGrid->Row();
  if (row < ImportGrid->FixedRows()) return;
  // The row is emptied and loses its box before removal, so that the only data row, which is not
  // removed, ends up in the empty state of ResetGrid.
  for (int c = 0; c < ImportGrid->ColCount(); ++c) ImportGrid->SetCells(c, row, "");
  ImportGrid->RemoveCheckBox(icSelected, row);
  if (ImportGrid->RowCount() - ImportGrid->FixedRows() > 1) ImportGrid->RemoveRows(row, 1);
  ImportGrid->SetRow(std::min(row, ImportGrid->RowCount() - 1));
  ParamChange();
}
