// The regatta file reader.
#include "document/regatta_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/cp1251.h"
#include "core/file_buffer.h"
#include "core/file_write.h"
#include "core/ini_text.h"
#include "core/ini_view.h"
#include "core/text.h"
#include "document/certificate_table.h"
#include "document/error_mark.h"
#include "document/cell_text.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/participant_index.h"
#include "document/recovery_copy.h"
#include "document/regatta_file_keys.h"
#include "document/regatta_file_lines.h"
#include "document/regatta_file_state.h"
#include "document/regatta_read_ahead.h"
#include "document/regatta_writer.h"
#include "document/stored_row.h"
#include "document/subsystem_hooks.h"
#include "document/version_conversions.h"
#include "platform/control_store.h"
#include "platform/grid_table.h"
#include "platform/grid_text.h"
#include "core/presenter.h"
#include "document/race_columns.h"
#include "document/race_record.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"

using namespace regatta_file;

namespace {

// Past this a file is damaged, and reading it could exhaust the memory.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;

class RegattaLoader {
 public:
  RegattaLoader(TMainForm& form, const IniView& ini, StagedFile& staged, bool add)
      : form_(form), ini_(ini), staged_(staged), add_(add) {}

  void LoadClasses(const VersionConversions& conversions, FileVersion version);
  void LoadRaces(const std::string& prefix, const std::string& suffix);
  void LoadFleets();

 private:
  // True when the class was bound once its race columns were known and
  // nothing since changed what a binding reads or writes: a binding now
  // would write nothing and differ only in its counts of rows.
  bool LoadClassRows(const FileClass& fileClass, StagedClass& staged, const VersionConversions& conversions,
                     FileVersion version);
  // The columns of the present class that hold results; they are read
  // from its header rows.
  std::vector<char> ResultColumns(const TAdvStringGrid* grid);
  // The noted result cells of the class's first `rows` participant rows,
  // spelled as the settings say once they are in the grid: for rows that
  // came before the header rows.
  void RespellNotedInGrid(TAdvStringGrid* grid, const StagedClass& staged, std::size_t rows);
  // Every result cell of the participant rows, in the columns the grid has now.
  void RespellResultsInGrid(TAdvStringGrid* grid);
  // The noted cells of a row read ahead that stand in result columns,
  // spelled as the settings say.
  void RespellNoted(CellRow& cells, const std::vector<std::uint16_t>& noted,
                    const std::vector<char>& results);
  void RenameAddedRace(int row, const std::string& prefix, const std::string& suffix);

  TMainForm& form_;
  const IniView& ini_;
  StagedFile& staged_;
  bool add_;
  std::vector<std::string> addedClasses_;
  // Keeps the respellings of short texts it has made: a grid repeats its
  // few codes thousands of times.
  StoredRowCells respeller_;
  // The cells of a header or footer row, their room kept from class to class.
  std::vector<std::string_view> fields_;
};

void RegattaLoader::LoadClasses(const VersionConversions& conversions, FileVersion version) {
  const bool offshore = form_.IsOffshore();
  // The classes there are, by their trimmed name in capitals (names are
  // compared ignoring case and outer spaces); known once, kept up to date.
  std::unordered_set<std::string> present;
  const auto key = [](std::string_view name) { return Cp1251UpperCase(Trim(name)); };
  for (int r = form_.RegClasses->FixedRows(); r < form_.RegClasses->RowCount(); ++r)
    present.insert(key(form_.RegClasses->Cells(COL_CLASS, r)));
  TTabSheet* lastBoundBeforeRows = nullptr;
  // The classes were read ahead in the order of the class list, each with
  // its line of the list.
  for (StagedClass& staged : staged_.classes) {
    const FileClass fileClass = ClassOfLine(staged.listLine, offshore);
    const bool exists = present.count(key(fileClass.name)) > 0;
    if (exists) {
      MessageForm().SayMessage(std::string(offshore ? "Группа " : "Класс ") + "\"" + EscapeHtml(fileClass.name) +
                                   "\" уже существует, не будет добавлен.",
                               "e", 0);
      continue;
    }
    if (staged.name != fileClass.name || staged.repeated) throw std::logic_error("class not read ahead");
    addedClasses_.push_back(fileClass.name);
    // Checked while read ahead: a whole number within the limit.
    const int colCount = static_cast<int>(staged.colCount);
    TTabSheet* page = form_.AddClassPage(fileClass.name, fileClass.params, fileClass.extraScorings,
                                         fileClass.extraFirstPlaces, fileClass.calcPoints, fileClass.fleets,
                                         fileClass.firstPlace, colCount, true, fileClass.sailboard,
                                         fileClass.separate, fileClass.discards);
    // The rows go into the grid the page just added holds; the class is
    // bound once its race columns are known (ResultColumns), by its page,
    // not looked up by its name. It is bound again when its table is whole
    // only where something since may have changed its header rows: the
    // binding's counts of rows are read by nothing before the next class
    // is bound, and the last class is bound whole after the loop.
    const bool bindingStands = LoadClassRows(fileClass, staged, conversions, version);
    if (!bindingStands) form_.SetClassParams(page);
    lastBoundBeforeRows = bindingStands ? page : nullptr;
    if (form_.CurClassGrid) form_.CurClassGrid->AutoNumberCol(COL_NN);
    present.insert(key(fileClass.name));
  }
  if (lastBoundBeforeRows) form_.SetClassParams(lastBoundBeforeRows);
  form_.ClassPagesLoaded();
}

std::vector<char> RegattaLoader::ResultColumns(const TAdvStringGrid* grid) {
  // The race groups are known from the header rows.
  form_.SetClassParams(form_.CurClassPage);
  std::vector<char> columns(static_cast<size_t>(grid->ColCount()), 0);
  const auto mark = [&](int c) {
    if (c >= 0 && c < grid->ColCount()) columns[static_cast<size_t>(c)] = 1;
  };
  mark(COL_POINTS);
  mark(COL_PLACE);
  if (form_.IsOffshore()) mark(COL_SUMCTET);
  if (form_.RaceCount > 0)
    for (int c = form_.FirstRaceCol; c <= form_.LastRaceCol + form_.ColsPerRace - 1; ++c) mark(c);
  return columns;
}

void RegattaLoader::RespellNoted(CellRow& cells, const std::vector<std::uint16_t>& noted,
                                 const std::vector<char>& results) {
  for (const std::uint16_t column : noted) {
    if (column < results.size() && column < cells.size() && results[column]) respeller_.Respell(cells[column]);
  }
}

void RegattaLoader::RespellNotedInGrid(TAdvStringGrid* grid, const StagedClass& staged, std::size_t rows) {
  const std::vector<char> results = ResultColumns(grid);
  for (std::size_t k = 0; k < rows; ++k) {
    const int row = grid->FixedRows() + static_cast<int>(k);
    for (const std::uint16_t column : staged.noted[k])
      if (column < results.size() && results[column])
        grid->SetCells(column, row, RespelledResult(grid->CellView(column, row)));
  }
}

void RegattaLoader::RespellResultsInGrid(TAdvStringGrid* grid) {
  const std::vector<char> results = ResultColumns(grid);
  for (int row = grid->FixedRows(); row < grid->RowCount() - grid->FixedFooters(); ++row)
    for (std::size_t column = 0; column < results.size(); ++column)
      if (results[column]) {
        const int col = static_cast<int>(column);
        const std::string respelled = RespelledResult(grid->CellView(col, row));
        if (respelled != grid->CellView(col, row)) grid->SetCells(col, row, respelled);
      }
}

bool RegattaLoader::LoadClassRows(const FileClass& fileClass, StagedClass& staged,
                                  const VersionConversions& conversions, FileVersion version) {
  TAdvStringGrid* grid = form_.CurClassGrid;
  if (!grid || !staged.lines || staged.lines->empty()) return false;
  const std::vector<std::string_view>& lines = *staged.lines;
  TProgressForm& progress = ProgressForm();
  progress.Header3.Caption = "Загрузка <" + fileClass.name + "> ";
  progress.ProgressBar.Min = 0;
  progress.ProgressBar.Step = 10;
  progress.ProgressBar.Max = static_cast<int>(lines.size());
  progress.SetProgress(0);

  int colCount = grid->ColCount();
  int row = -1;
  int nextParticipant = grid->FixedRows();
  bool lastWasHeader = false;
  bool headersIn = false, raceNamesIn = false;
  // Participant rows met before both header rows are respelled at the end.
  bool respellAtEnd = false;
  // A grid the version conversions widen has its result columns elsewhere
  // once they are done: it is respelled after them, in the columns it
  // then has, so the first load already leaves it as every later one will.
  const bool respellConverted = !add_ && ColumnsAddedAtMost(conversions, form_.IsOffshore()) > 0;
  std::vector<char> resultColumns;
  // The grid's width when the class was bound for its result columns; -1
  // before. A header row read after that binding may change its race ids.
  int boundWidth = -1;
  bool headerAfterBinding = false;
  std::size_t stagedRow = 0;
  int lineNumber = 0;
  std::vector<std::string_view>& fields = fields_;
  std::vector<std::string> footerNames, footerValues;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string_view line = lines[at];
    const std::string_view key = KeyOf(line);
    const std::string_view value = ValueOf(line);
    if (IsParticipantKey(key)) {
      // The participant rows come in one run and are most of the file:
      // they are split together, then put in the grid in their order.
      std::size_t end = at + 1;
      while (end < lines.size() && IsParticipantKey(KeyOf(lines[end]))) ++end;
      if (resultColumns.empty() && !respellAtEnd && !respellConverted) {
        if (headersIn && raceNamesIn) {
          resultColumns = ResultColumns(grid);
          boundWidth = grid->ColCount();
        } else
          respellAtEnd = true;
      }
      if (grid->ColCount() < colCount) grid->SetColCount(colCount);
      for (std::size_t n = end - at; n > 0; --n, ++stagedRow) {
        CellRow& cells = staged.rows.at(stagedRow);
        RespellNoted(cells, staged.noted[stagedRow], resultColumns);
        row = nextParticipant++;
        // New rows go in before the footer rows, holding their cells at once.
        const int endOfData = grid->RowCount() - grid->FixedFooters();
        if (endOfData < row) grid->InsertRows(endOfData, row - endOfData);
        if (endOfData <= row)
          grid->InsertRowCells(row, cells);
        else
          grid->SwapRowCells(row, cells);
      }
      lineNumber += static_cast<int>(end - at);
      progress.SetProgress(lineNumber);
      lastWasHeader = false;
      at = end - 1;
      continue;
    }
    if (++lineNumber % 10 == 0) progress.ProgressNext(10);
    enum { kHeader, kFooter } kind;
    if (StartsWith(key, KEY_HEADER_ROW)) {
      const std::string_view name = key.substr(KEY_HEADER_ROW.size());
      if (name.empty() || name == HEADER_ROW_COLNAMES) continue;
      if (name == HEADER_ROW_HEADERS || name == "0") {
        row = ROW_HEADERS;
        headersIn = true;
        const int stored = static_cast<int>(CountOf(value, PARDELIMITER[0]));
        if (stored != 0 && stored < grid->ColCount()) grid->SetColCount(stored);
        colCount = grid->ColCount();
      } else if (name == HEADER_ROW_RACENAME || name == "1") {
        row = ROW_RACENAME;
        raceNamesIn = true;
      } else {
        // No row of the grid has this name; the row read before it keeps
        // its cells.
        continue;
      }
      kind = kHeader;
      headerAfterBinding = headerAfterBinding || boundWidth >= 0;
    } else if (StartsWith(key, KEY_FOOTER_ROW)) {
      kind = kFooter;
    } else {
      continue;
    }
    SplitFieldsInto(value, PARDELIMITER[0], fields);
    if (kind == kFooter) {
      // A footer row shows one value. Values a file holds in several of its
      // cells, or in several rows of the same name, are kept as lines of
      // that value, never dropped.
      // They go in once the section is read, together.
      std::string value;
      for (size_t i = 1; i < fields.size(); ++i) {
        if (IsBlank(fields[i])) continue;
        if (!value.empty()) value += WRAPDELIMITER;
        value += StoredLinesToCell(fields[i]);
      }
      footerNames.push_back(StoredLinesToCell(fields.empty() ? std::string_view() : fields[0]));
      footerValues.push_back(std::move(value));
      lastWasHeader = false;
      continue;
    }
    const int footers = grid->FixedFooters();
    if (grid->RowCount() - footers < row + 1) grid->InsertRows(grid->RowCount() - footers, row + 1 - (grid->RowCount() - footers));
    for (int c = 0; c < colCount && c < static_cast<int>(fields.size()); ++c) {
      const std::string_view field = fields[c];
      if (IsBlank(field)) continue;
      // Every class has its header rows: a cell without line breaks goes in
      // as it stands.
      if (field.find(FILEWRAPDELIMITER[0]) == std::string_view::npos && grid->IsCell(c, row))
        grid->SetCells(c, row, field);
      else
        form_.setgridcell(grid, c, row, StoredLinesToCell(field));
    }
    lastWasHeader = true;
  }
  const std::vector<int> footers = form_.AddFooterRows(footerNames);
  for (std::size_t k = 0; k < footers.size(); ++k) {
    const std::string& value = footerValues[k];
    if (footers[k] < 0 || value.empty()) continue;
    const std::string held = grid->Cells(COL_YACHT, footers[k]);
    form_.setgridcell(grid, COL_YACHT, footers[k], IsBlank(held) ? value : held + WRAPDELIMITER + value);
  }
  // The conversions and the headers written below place columns by the
  // race groups bound; the rest reads only the grids, and the caller binds
  // the class again once its table is whole.
  if (respellAtEnd)
    RespellNotedInGrid(grid, staged, stagedRow);
  else if (respellConverted || lastWasHeader)
    form_.SetClassParams(form_.CurClassPage);
  const int sortColumn = ReadIntIn(lines, KEY_SORTCOLUMN, -1);
  grid->SortSettings.Column = sortColumn >= -1 && sortColumn < grid->ColCount() ? sortColumn : -1;
  if (auto fleetTable = IniView::ValueIn(lines, KEY_FLEETTABLE))
    GridFromText(*fleetTable, form_.CurFleetGrid);

  if (!add_) ApplyClassGridConversions(form_, conversions, fileClass.groupRecord);
  if (respellConverted) RespellResultsInGrid(grid);
  if (lastWasHeader)
    form_.SetMyHeaders(grid, version.major == 1 && version.minor == 10, fileClass.groupRecord);
  form_.MergeFooterRows(true);
  progress.SetProgress(progress.ProgressBar.Max);
  return boundWidth >= 0 && !headerAfterBinding && boundWidth == grid->ColCount() && footerNames.empty() &&
         !respellAtEnd && !respellConverted && !lastWasHeader && (add_ || !ConvertsAnything(conversions)) &&
         form_.CurClassGrid == grid;
}

void RegattaLoader::RenameAddedRace(int row, const std::string& prefix, const std::string& suffix) {
  TAdvStringGrid* races = form_.RacesGrid;
  const std::string oldName = form_.getgridcell(races, COL_RACENAME, row);
  const std::string oldGroup = form_.getgridcell(races, COL_RACEGROUP, row);
  const std::string newName = prefix + oldName + suffix;
  const std::string newGroup = IsBlank(oldGroup) ? std::string() : prefix + oldGroup + suffix;
  bool nameTaken = false, groupTaken = false;
  for (int r = races->FixedRows(); r < races->RowCount(); ++r) {
    if (r == row) continue;
    nameTaken = nameTaken || form_.getgridcell(races, COL_RACENAME, r) == newName;
    groupTaken = groupTaken || (!newGroup.empty() && form_.getgridcell(races, COL_RACEGROUP, r) == newGroup);
  }
  if (nameTaken || groupTaken) {
    races->RemoveRows(row, 1);
    std::string text;
    if (nameTaken) text += "Гонка с названием <b>\"" + EscapeHtml(newName) + "\"</b>\n";
    if (groupTaken) text += "Группа гонок с названием <b>\"" + EscapeHtml(newGroup) + "\"</b>\n";
    MessageForm().SayMessage(text + "\nуже существует, не будет загружена", "Гонка уже существует", 0);
    return;
  }
  const std::string firstLine = FirstLine(oldName);
  form_.setgridcell(races, COL_RACENAME, row, newName);
  if (!newGroup.empty()) form_.setgridcell(races, COL_RACEGROUP, row, newGroup);
  if (IsBlank(firstLine)) return;
  for (const std::string& name : addedClasses_) {
    if (!form_.SelectClassPage(name, false, "") || form_.RaceCount <= 0) continue;
    TAdvStringGrid* grid = form_.CurClassGrid;
    for (int c = form_.FirstRaceCol; c <= form_.LastRaceCol; ++c)
      if (FirstLine(form_.getgridcell(grid, c, ROW_RACENAME)) == firstLine)
        form_.setgridcell(grid, c, ROW_RACENAME, RaceHeaderText(form_, row, true, name, form_.CurCalcType));
  }
}

void RegattaLoader::LoadRaces(const std::string& prefix, const std::string& suffix) {
  TAdvStringGrid* races = form_.RacesGrid;
  TProgressForm& progress = ProgressForm();
  progress.Header3.Caption = "Загрузка гонок";
  progress.ProgressBar.Min = 0;
  progress.ProgressBar.Step = 1;
  progress.ProgressBar.Max = static_cast<int>(staged_.races.size());
  int done = 0;
  for (StagedRace& race : staged_.races) {
    progress.SetProgress(++done);
    int row = -1;
    for (int r = races->FixedRows(); r < races->RowCount() && row < 0; ++r)
      if (IsBlank(form_.getgridcell(races, COL_RACENAME, r))) row = r;
    if (row < 0) {
      races->SetRowCount(races->RowCount() + 1);
      row = races->RowCount() - 1;
    }
    races->SetRow(row);
    for (auto& [col, value] : race.cells) {
      if (add_ && col == COL_CLASSES && value.View().find(ALL_TEXT) != std::string_view::npos) {
        std::string added;
        for (size_t i = 0; i < addedClasses_.size(); ++i) added += (i ? ";" : "") + addedClasses_[i];
        value.Assign(added);
      }
      if (races->ColCount() <= col) races->SetColCount(col + 1);
      races->TakeCell(col, row, value);
    }
    if (add_) RenameAddedRace(row, prefix, suffix);
  }
}

void RegattaLoader::LoadFleets() {
  ProgressForm().Header3.Caption = "Загрузка распределений по флотам";
  const std::vector<std::string_view>& lines = LinesOf(ini_, SECTION_FLEETS);
  if (lines.empty()) return;
  // Known before the store fills, so whatever follows the store (the
  // variants submenu's tick) sees the variant in use.
  form_.CurFleetVariant = std::string(ini_.Value(SECTION_FLEETS, KEY_CURRENT_FLEET_VARIANT).value_or("-1"));
  TAdvStringGrid& fleets = *form_.FleetsGrid;
  fleets.Clear();
  fleets.SetFixedRows(0);
  fleets.SetFixedCols(0);
  fleets.SetRowCount(1);
  fleets.SetColCount(1);
  for (size_t n = 0; n < lines.size(); ++n) {
    if (!StartsWith(lines[n], KEY_ROW)) continue;
    const std::vector<std::string_view> fields = SplitFields(ValueOf(lines[n]), PARDELIMITER[0]);
    // Rows end with a separator; a last cell without one is kept too.
    const std::string_view value = ValueOf(lines[n]);
    const int cells = static_cast<int>(fields.size()) - (value.empty() || value.back() == PARDELIMITER[0] ? 1 : 0);
    if (fleets.RowCount() <= static_cast<int>(n)) fleets.SetRowCount(static_cast<int>(n) + 1);
    if (fleets.ColCount() < cells) fleets.SetColCount(cells);
    for (int c = 0; c < cells; ++c) fleets.SetCells(c, static_cast<int>(n), StoredLinesToCell(fields[c]));
    if (fleets.ColCount() > 4) fleets.SetFixedCols(4);
    if (fleets.RowCount() > 1) fleets.SetFixedRows(1);
  }
}

std::string RecoveryQuestion(const std::string& copy, const std::string& path) {
  // Appended piece by piece: a chain of + over literals sets off false
  // bounds warnings in GCC 12.
  std::string text =
      "Предыдущий сеанс работы программы с данными этой регаты <br>был завершен не корректно.\n"
      "Данные регаты могут быть восстановлены <br>на момент последнего изменения, из файла<br><br>";
  text += EscapeHtml(copy);
  text += "<br><br>(если Вы выберете \"НЕТ\", то будут загружены данные из файла <br><br>";
  text += EscapeHtml(path);
  text +=
      "<br><br>и восстановление потеряных данных (если таковые есть) станет невозможным)"
      "<br><br>После восстановления данных их нужно обязательно сохранить"
      "<br>в новый или тот же файл регаты, с которым вы работаете<br><br><b>Восстановить данные регаты ?</b>";
  return text;
}

bool HasFileNamePart(const std::string& path) { return !path.empty() && !NativePath(path).filename().empty(); }

}  // namespace

bool TMainForm::LoadRegatta(const std::string& path, int page, bool add, const AddedRaceNamesQuestion& askAddedNames) {
  // Files and copies are read as the last writes left them.
  FinishFileWrites();
  if (!HasFileNamePart(path) || !FileExists(path)) {
    if (HasFileNamePart(path))
      MessageForm().SayMessage("Файл с данными регаты\n<b>" + EscapeHtml(path) + "\nне существует", "e", 0);
    return false;
  }

  // A save of this file killed half-way may have left its temporary file.
  RemoveSaveLeftovers(path);

  // The recovery copy of this file (the unnamed regatta's copy is opened as
  // itself at start-up); it becomes the regatta's copy only once the load
  // has succeeded.
  const std::string unnamedCopy = ProgramFolder() + UNNAMED_RECOVERY_COPY;
  const bool openingUnnamedCopy = path == unnamedCopy;
  const std::string copy = add                  ? TempFileName
                           : openingUnnamedCopy ? unnamedCopy
                                                : ProgramFolder() + RecoveryCopyName(path);
  std::string source = path;
  bool recovered = false;
  if (!add && RecoveryCopyBelongsTo(copy, path)) {
    if (MessageForm().SayMessage(RecoveryQuestion(copy, path), "Восстановление данных", 4) == mrYes) {
      source = copy;
      recovered = true;
    } else {
      DeleteRecoveryCopy(copy);
      ShowRegattaControls(true);
      if (openingUnnamedCopy) return false;
    }
  }

  // The whole file is read and split into lines once, then read ahead of
  // the document: its class tables, most of the file, are split into rows
  // and checked in the same pass, the rest checked on its lines. Only a
  // file read whole is put in the document, the tables by taking those
  // rows; past that nothing in a file can stop a load half-way, so a
  // refused file leaves the open regatta as it was.
  std::unique_ptr<const IniView> file;
  StagedFile staged;
  IniText top;
  std::string defect;
  try {
    FileBuffer bytes;
    if (!ReadFileBuffer(source, bytes, kMaxFileBytes)) {
      MessageForm().SayMessage("Файл с данными регаты\n<b>" + EscapeHtml(source) + "</b>\nне может быть прочитан", "e", 0);
      return false;
    }
    // Binary data is refused before it is split into lines.
    if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr) {
      defect = "файл содержит двоичные данные";
    } else {
      file = std::make_unique<const IniView>(std::move(bytes));
      // The regatta's own settings (its kind, the parameters page) are read
      // from the top of the file: the lines before the first section and
      // the parameters section.
      top = file->SectionText(SECTION_PARAMS);
      defect = StageRegattaFile(*file, top, staged);
    }
  } catch (const std::bad_alloc&) {
    // A file too large for the memory left: nothing is touched yet.
    file.reset();
    staged = StagedFile();
    MessageForm().SayMessage("Файл\n<b>" + EscapeHtml(source) +
                                 "</b>\nне удалось прочитать: не хватило памяти.\n\nОткрытая регата не изменена.",
                             "e", 0);
    return false;
  }
  if (!defect.empty()) {
    MessageForm().SayMessage("Файл\n<b>" + EscapeHtml(source) + "</b>\nне является файлом регаты или поврежден:\n" + EscapeHtml(defect) +
                                 "\n\nОткрытая регата не изменена.",
                             "e", 0);
    return false;
  }
  const IniView& ini = *file;
  const std::size_t fileSize = ini.Bytes().size();

  std::string prefix, suffix;
  const bool addMode = add && !ParticipantIndex().IndexYachts.empty();
  // Past the checks only a lack of memory can stop a load. Half a regatta
  // is never left under a file's name: a save would put it over that file,
  // and an edit over that file's recovery copy.
  try {
    if (addMode) {
      const bool sport = IniReadBool(top, "", "RegSport", false);
      const bool offshore = IniReadBool(top, "", "RegOffshore", false);
      const bool kubok = IniReadBool(top, "", "RegKubok", false);
      std::string kindName = "Неизвестный тип";
      if (sport) kindName = "Регата спортивных яхт";
      if (offshore) kindName = "Регата крейсерских яхт";
      if (kubok) kindName = "Кубок классов";
      if (sport != RegSport->Checked() || offshore != RegOffshore->Checked() || kubok != RegKubok->Checked()) {
        MessageForm().SayMessage("Тип загружаемой регаты <b>\"" + kindName + "\"</b>\nне соответствует типу существующей <b>\"" +
                                     RegType->Caption + "\"</b><br><br>Данные не могут быть добавлены из файла\n" + EscapeHtml(path),
                                 "e", 0);
        return false;
      }
      if (askAddedNames) {
        const std::optional<AddedRaceNames> names = askAddedNames();
        if (!names) return false;
        if (!IsStorableName(names->Prefix + names->Suffix)) {
          MessageForm().SayMessage("Название гонки не может содержать знак \"" + PARDELIMITER +
                                       "\"<br><br>Данные не добавлены из файла\n" + EscapeHtml(path),
                                   "e", 0);
          return false;
        }
        prefix = names->Prefix;
        suffix = names->Suffix;
      }
      ClearAllData(false, false, false);
    } else {
      ClearAllData(true, true, true);
      LoadControls(*Params, top, "");
      // The hidden races-table columns belong to the regatta being opened.
      for (TRacesGridColumn& column : RacesGridColumns) column.Hidden = false;
      std::vector<std::string> hidden;
      const std::string stored = IniReadString(top, "", KEY_RACESGRID_HIDDEN, "");
      for (std::string_view key : SplitFields(stored, FILEWRAPDELIMITER[0]))
        for (TRacesGridColumn& column : RacesGridColumns)
          if (key == column.Key) column.Hidden = true;
      if (!RegSport->Checked() && !RegOffshore->Checked() && !RegKubok->Checked()) RegSport->SetChecked(true);
      // The kind's default of UseFirstFinishPlace is for regattas that never
      // stored the choice.
      const auto storedFirstFinish = IniFindValue(top, "", "UseFirstFinishPlace");
      const bool firstFinish = UseFirstFinishPlace->Checked();
      RegTypeSet(RegOffshore->Checked() ? REGATTA_KIND_OFFSHORE
                 : RegKubok->Checked()  ? REGATTA_KIND_KUBOK
                                        : REGATTA_KIND_SPORT);
      if (storedFirstFinish && !IsBlank(*storedFirstFinish)) UseFirstFinishPlace->SetChecked(firstFinish);
    }

    TProgressForm& progress = ProgressForm();
    progress.Caption = addMode ? "Добавление данных регаты" : "Загрузка регаты";
    progress.Header1.Caption = progress.Caption;
    progress.Header2.Caption = path;
    progress.Header3.Caption = "Загрузка данных ";
    BeginProgress();

    const std::string versionText(ini.Value(SECTION_PARAMS, KEY_VERSION).value_or(""));
    const FileVersion version = ParseFileVersion(versionText);
    const VersionConversions conversions = VersionConversionsFor(version, IsSport(), IsOffshore());
    if (!conversions.notes.empty() && !add)
      MessageForm().SayMessage(VersionWarningText(versionText, conversions.notes), "w", 0);

    {
      RegattaLoader loader(*this, ini, staged, add);
      loader.LoadClasses(conversions, version);
      loader.LoadRaces(prefix, suffix);
      loader.LoadFleets();
    }
    // What follows needs the document only; the file's bytes go now, and
    // what was read ahead of classes not taken.
    file.reset();
    staged = StagedFile();
    PlanFileRoom(*this, fileSize);
    SetRacesGridColsRows();
    progress.SetProgress(progress.ProgressBar.Max);

    RegattaReady = true;
    SelectPage(page, nullptr, true);
    // The error mark of the class shown follows its loaded values.
    NoteClassGridErrors(*this);
    // Every class of a whole load was just bound; an added file's classes
    // stand beside others the scorer may have changed since their binding.
    if (add)
      CreateYachtsList("", "", "", "", 0, false, false, -1, "");
    else
      CreateYachtsListAfterLoad();
    if (add) createclassesinfo();
    if (Subsystems().SetClassListButtons) Subsystems().SetClassListButtons(*this);
  } catch (const std::exception& failure) {
    EndProgress();
    if (!add) {
      ClearAllData(true, true, true);
      RegattaReady = false;
      RegattaFileName.clear();
      TempFileName = ProgramFolder() + UNNAMED_RECOVERY_COPY;
      IsChanged->SetChecked(false);
      UpdateMainCaption();
    } else {
      // The classes added before the failure are listed as a whole load's are.
      ClassPagesLoaded();
      IsChanged->SetChecked(true);
    }
    const bool memory = dynamic_cast<const std::bad_alloc*>(&failure) != nullptr;
    MessageForm().SayMessage("Файл с данными регаты\n<b>" + EscapeHtml(source) + "</b>\nне удалось загрузить: " +
                                 (memory ? std::string("не хватило памяти") : EscapeHtml(failure.what())) +
                                 (add ? "\n\nДанные из файла добавлены не полностью." : "\n\nРегата не загружена."),
                             "e", 0);
    return false;
  }
  if (!add) {
    TempFileName = copy;
    RegattaFileName = openingUnnamedCopy ? std::string() : path;
  }
  IsChanged->SetChecked(recovered || add);
  ReportsIsChanged->SetChecked(false);
  ReportSettingsFromFile = true;
  ShowRegattaControls(true);
  UpdateMainCaption();
  EndProgress();
  // The certificate table comes from the file the regatta names (in add
  // mode the open regatta's own); the yacht dialog looks certificates up in it.
  if (OrcDataGrid && ORCFileName) ReloadCertificates(*OrcDataGrid, ORCFileName->Text());
  if (!add && !recovered) AddNewHistory(path, 1);
  // A recovered regatta is saved at once, to a file of the user's choice.
  if (recovered) RegFileSaveAs();
  return true;
}
