// The regatta file writer.
#include "document/regatta_writer.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/constants.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/keywords.h"
#include "core/parallel_for.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/main_form.h"
#include "document/recovery_copy.h"
#include "document/regatta_file_keys.h"
#include "document/regatta_file_state.h"
#include "platform/control_store.h"
#include "platform/grid_text.h"
#include "core/presenter.h"
#include "document/race_columns.h"
#include "platform/progress_form.h"
#include "platform/write_queue.h"
#include "settings/setup_form.h"

namespace {

int KindNumber(const TMainForm& form) {
  return form.IsOffshore() ? REGATTA_KIND_OFFSHORE : form.IsKubok() ? REGATTA_KIND_KUBOK : REGATTA_KIND_SPORT;
}

// The file's text, appended to one buffer section by section. Every
// section is written whole, in file order, and its keys are unique, so the
// text is the one the INI store would give without its look-ups.
//
// With a hand-off, the text made so far goes to it whenever a part's worth
// is in the buffer, and the buffer starts again with the room of a part
// written before: the file is written while the rest is made. The parts are
// small, so that the few buffers taking turns are all the memory the text
// passes through: memory the process never used costs a page fault a page
// to fill, which on a virtual machine takes longer than making the bytes.
// A part may end inside a line (a race's protocol is one line of hundreds
// of kilobytes): the file is the same bytes wherever the cuts fall.
class FileOut {
 public:
  using HandOff = std::function<void(std::string& text)>;
  static constexpr std::size_t kPart = std::size_t{64} << 10;
  // The room of a part's buffer: a part is a part's worth and at most one
  // slice, or line, and a key more.
  static constexpr std::size_t kPartRoom = 2 * kPart + 4096;

  explicit FileOut(std::string& out, HandOff handOff = {}) : out_(out), handOff_(std::move(handOff)) {}
  void Section(std::string_view name) {
    // One blank line between sections.
    if (!Empty()) out_ += "\r\n";
    out_ += '[';
    out_ += name;
    out_ += "]\r\n";
  }
  // "Key=" and the rest of the line is the caller's, ended by EndLine.
  std::string& Key(std::string_view key) {
    out_ += key;
    out_ += '=';
    return out_;
  }
  void EndLine() {
    out_ += "\r\n";
    PassOn();
  }
  void Line(std::string_view key, std::string_view value) {
    Key(key) += value;
    EndLine();
  }
  void Line(std::string_view key, int value) { Line(key, std::string_view(std::to_string(value))); }
  // Whole lines.
  void Lines(std::string_view lines) {
    while (lines.size() > kPart) {
      out_ += lines.substr(0, kPart);
      lines.remove_prefix(kPart);
      PassOn();
    }
    out_ += lines;
    PassOn();
  }
  // The stored form of a cell (see AppendStoredText), after its key.
  void StoredText(std::string_view cell) {
    while (cell.size() > kPart) {
      // "\r\n" is one line break: its two bytes stay in one slice.
      const std::size_t cut = cell[kPart - 1] == '\r' && cell[kPart] == '\n' ? kPart + 1 : kPart;
      AppendStoredText(out_, cell.substr(0, cut));
      cell.remove_prefix(cut);
      PassOn();
    }
    AppendStoredText(out_, cell);
  }
  bool Empty() const { return handedOn_ == 0 && out_.empty(); }
  std::string& Text() { return out_; }

 private:
  void PassOn() {
    if (!handOff_ || out_.size() < kPart) return;
    handedOn_ += out_.size();
    handOff_(out_);
    out_.reserve(kPartRoom);
  }

  std::string& out_;
  HandOff handOff_;
  std::size_t handedOn_ = 0;
};

void WriteParams(TMainForm& form, bool recoveryCopy, FileOut& out) {
  // The parameters page goes through the INI store: its controls write
  // their own keys, and the section is small.
  IniText ini;
  IniWriteString(ini, SECTION_PARAMS, KEY_VERSION, REGATTA_FILE_VERSION);
  SaveControls(*form.Params, ini, SECTION_PARAMS);
  IniWriteString(ini, SECTION_PARAMS, KEY_OUTSMBBEG, OFFSMBBEG);
  IniWriteString(ini, SECTION_PARAMS, KEY_OUTSMBEND, OFFSMBEND);
  std::string hidden;
  for (const TRacesGridColumn& column : RacesGridColumns)
    if (column.Hidden) hidden += column.Key + FILEWRAPDELIMITER;
  IniWriteString(ini, SECTION_PARAMS, KEY_RACESGRID_HIDDEN, hidden);
  if (recoveryCopy) MarkRecoveryCopy(ini, RegattaFileName);
  out.Text() += ini.Text();
}

// Bytes gathered on the stack and added to the file's text a block at a
// time: a class grid has about a million cells, most of them a few bytes.
class BlockAppender {
 public:
  explicit BlockAppender(std::string& out) : out_(out) {}
  ~BlockAppender() { Flush(); }
  BlockAppender(const BlockAppender&) = delete;
  BlockAppender& operator=(const BlockAppender&) = delete;

  // Cells as the file stores them, each followed by its separator. A short
  // cell is copied as the one word it is held in. The fill mark is kept in
  // a local: the bytes written could otherwise be its own.
  void Cells(std::span<const CompactText> cells) {
    const char separator = PARDELIMITER[0];
    std::size_t used = used_;
    for (const CompactText& cell : cells) {
      std::uint64_t bytes;
      std::size_t size;
      if (kBlock - used >= sizeof bytes + 1 && cell.InPlaceBytes(bytes, size) && !HasCellBreakByte(bytes)) {
        std::memcpy(block_ + used, &bytes, sizeof bytes);
        used += size;
        block_[used++] = separator;
        continue;
      }
      used_ = used;
      Cell(cell.View());
      used = used_;
    }
    used_ = used;
  }
  void Cell(std::string_view cell) {
    if (cell.size() > kShort || kBlock - used_ < kShort + 1) {
      Flush();
      AppendStoredCell(out_, cell);
      return;
    }
    for (char c : cell) {
      // A line break is stored as a mark, a separator as a blank; the slow
      // path knows how.
      if (c == '\r' || c == '\n' || c == PARDELIMITER[0]) {
        Flush();
        AppendStoredCell(out_, cell);
        return;
      }
    }
    for (char c : cell) block_[used_++] = c;
    block_[used_++] = PARDELIMITER[0];
  }
  void Flush() {
    out_.append(block_, used_);
    used_ = 0;
  }

 private:
  static constexpr std::size_t kShort = 16;
  static constexpr std::size_t kBlock = 4096;
  std::string& out_;
  char block_[kBlock];
  std::size_t used_ = 0;
};

// `xMerged` is scratch space: which cells of the row lie in a join across
// columns, found once a row rather than by a search of the joins a cell.
void AppendStoredRow(const TAdvStringGrid& grid, int row, std::vector<char>& xMerged, std::string& stored) {
  const std::span<const CompactText> cells = grid.RowCells(row);
  bool anyMerged = false;
  xMerged.assign(cells.size(), 0);
  for (const TGridRect& join : grid.MergedCells()) {
    if (join.Right <= join.Left || row < join.Top || row > join.Bottom) continue;
    for (int c = std::max(join.Left, 0); c <= join.Right && c < static_cast<int>(cells.size()); ++c) xMerged[c] = 1;
    anyMerged = true;
  }
  BlockAppender out(stored);
  if (!anyMerged) {
    out.Cells(cells);
    return;
  }
  std::string_view previous;
  for (size_t c = 0; c < cells.size(); ++c) {
    const std::string_view cell = cells[c].View();
    // A merged run keeps its text in its first cell only.
    const bool repeat = xMerged[c] && cell == previous;
    out.Cell(repeat ? std::string_view() : cell);
    previous = cell;
  }
}

// A class grid's row key in the file: header rows by name, participants
// numbered from 1, footer rows by their index.
void AppendRowKey(int row, int fixedRows, int firstFooter, std::string& out) {
  if (row < fixedRows) {
    out += KEY_HEADER_ROW;
    if (row == ROW_HEADERS) out += HEADER_ROW_HEADERS;
    if (row == ROW_RACENAME) out += HEADER_ROW_RACENAME;
  } else if (row >= firstFooter) {
    out += KEY_FOOTER_ROW;
    out += std::to_string(row);
  } else {
    out += KEY_ROW;
    out += std::to_string(row - fixedRows + 1);
  }
  out += '=';
}

// Scratch space of the class writer, kept from one class to the next: the
// text of each piece of rows, and each thread's merge marks.
struct RowPieces {
  std::vector<std::string> texts;
  std::vector<std::vector<char>> merged;
};

void WriteClassSection(const TAdvStringGrid& grid, const TAdvStringGrid* fleets, const std::string& name,
                       FileOut& out, RowPieces& pieces) {
  out.Section(name);
  out.Line(KEY_ROWCOUNT, grid.RowCount());
  out.Line(KEY_COLCOUNT, grid.ColCount());
  TProgressForm& progress = ProgressForm();
  progress.ProgressBar.Min = 0;
  progress.ProgressBar.Step = 1;
  progress.ProgressBar.Max = grid.RowCount();
  progress.SetProgress(0);
  progress.Header3.Caption = "Сохранение <" + name + "> ";

  // The rows are written in pieces side by side, then joined in order: a
  // large regatta's grids hold about a million cells.
  const int rows = grid.RowCount();
  const std::size_t slots = ParallelSlots();
  const int pieceRows = std::max(16, rows / static_cast<int>(4 * slots) + 1);
  const std::size_t count = static_cast<std::size_t>((rows + pieceRows - 1) / pieceRows);
  if (pieces.texts.size() < count) pieces.texts.resize(count);
  pieces.merged.resize(slots);
  const int fixedRows = grid.FixedRows();
  const int firstFooter = rows - grid.FixedFooters();
  ParallelFor(count, 1, [&](std::size_t begin, std::size_t end, std::size_t slot) {
    for (std::size_t piece = begin; piece < end; ++piece) {
      std::string& text = pieces.texts[piece];
      text.clear();
      const int last = std::min(rows, static_cast<int>(piece + 1) * pieceRows);
      for (int r = static_cast<int>(piece) * pieceRows; r < last; ++r) {
        AppendRowKey(r, fixedRows, firstFooter, text);
        AppendStoredRow(grid, r, pieces.merged[slot], text);
        text += "\r\n";
      }
    }
  });
  for (std::size_t piece = 0; piece < count; ++piece) {
    out.Lines(pieces.texts[piece]);
    progress.ProgressNext(std::min(pieceRows, rows - static_cast<int>(piece) * pieceRows));
  }
  out.Line(KEY_SORTCOLUMN, grid.SortSettings.Column);
  out.Line(KEY_FLEETTABLE, GridToText(fleets));
}

void WriteClasses(TMainForm& form, FileOut& out) {
  TAdvStringGrid* classes = form.RegClasses;
  std::vector<std::string> names;
  for (int r = classes->FixedRows(); r < classes->RowCount(); ++r) {
    std::string name = form.getgridcell(classes, COL_CLASS, r);
    if (IsBlank(name)) continue;
    if (names.empty()) out.Section(SECTION_CLASSES);
    std::string& line = out.Key(KEY_ROW + std::to_string(r));
    for (int c = 0; c < classes->ColCount(); ++c) AppendStoredCell(line, classes->Cells(c, r));
    out.EndLine();
    names.push_back(std::move(name));
  }
  // The class pages by name, the first of a name as a look-up by name finds
  // it, found once rather than by a scan of the pages a class. Only class
  // pages: a class may be named as the regatta's own pages are, and its
  // section is still its own grid and fleet table.
  std::unordered_map<std::string_view, TTabSheet*> pages;
  const TPageControl& control = *form.RegattaPageControl;
  for (int i = 0; i < control.PageCount(); ++i)
    if (TTabSheet* page = control.Page(i); page != form.Params && page != form.Races)
      pages.emplace(page->Caption, page);
  // A class listed twice has one section (it is the same page).
  std::unordered_set<std::string> written;
  RowPieces pieces;
  for (const std::string& name : names) {
    if (!written.insert(Cp1251UpperCase(name)).second) continue;
    const auto page = pages.find(name);
    TAdvStringGrid* grid = page == pages.end() ? nullptr : TMainForm::PageClassGrid(page->second);
    if (!grid) {
      // Says which class has no page.
      form.SelectClassPage(name, false, "Не выбрать страницу");
      continue;
    }
    WriteClassSection(*grid, TMainForm::PageFleetGrid(page->second), name, out, pieces);
  }
}

// The key of a races-table column. A sport column without a name of its
// own is numbered so that the reader, which moves old numbers up past the
// two columns added later, puts it back where it was.
std::string StoredRaceColumnKey(int kind, int col) {
  std::string key = RaceColumnFileKey(kind, col);
  if (RaceColumnOfFileKey(kind, key) != col) {
    for (int n = std::max(col - 2, 0); n <= col; ++n)
      if (RaceColumnOfFileKey(kind, "RaceCol_" + std::to_string(n)) == col) return "RaceCol_" + std::to_string(n);
  }
  return key;
}

// One race's section: its columns by their keys, the protocols (texts of
// thousands of lines) read in place.
void WriteRaceSection(const TAdvStringGrid& races, int row, int number, const std::vector<std::string>& keys,
                      const std::vector<int>& lastOfKey, FileOut& out) {
  out.Section(RaceSectionName(number));
  std::vector<char> done(keys.size(), 0);
  for (int c = 0; c < races.ColCount(); ++c) {
    if (done[c]) continue;
    const int from = lastOfKey[c];
    for (int same = c; same < static_cast<int>(keys.size()); ++same)
      if (keys[same] == keys[c]) done[same] = 1;
    const std::string_view cell = races.CellView(from, row);
    const std::string_view value = from != COL_RACEBUTTON       ? cell
                                   : IsActiveRace(cell)         ? "1"
                                   : IsSpecialRaceState(cell)   ? ""
                                                                : "0";
    std::string& line = out.Key(keys[c]);
    if (from == COL_RACENAME) {
      // A race name holding the cell separator would make a file the reader
      // refuses: it is stored with a blank in its place.
      const std::size_t start = line.size();
      AppendStoredText(line, value);
      std::replace(line.begin() + static_cast<std::ptrdiff_t>(start), line.end(), PARDELIMITER[0], ' ');
    } else {
      out.StoredText(value);
    }
    out.EndLine();
  }
}

void WriteRaces(TMainForm& form, FileOut& out) {
  const TAdvStringGrid& races = *form.RacesGrid;
  const int kind = KindNumber(form);
  TProgressForm& progress = ProgressForm();
  progress.ProgressBar.Min = 0;
  progress.ProgressBar.Step = 1;
  progress.ProgressBar.Max = races.RowCount();
  progress.SetProgress(0);
  progress.Header3.Caption = "Сохранение протоколов";
  std::vector<std::string> keys;
  for (int c = 0; c < races.ColCount(); ++c) keys.push_back(StoredRaceColumnKey(kind, c));
  // Two columns that share a key are one line, holding the later column's
  // text (the INI store replaces a key's line).
  std::vector<int> lastOfKey(keys.size());
  for (size_t c = 0; c < keys.size(); ++c) {
    lastOfKey[c] = static_cast<int>(c);
    for (size_t later = c + 1; later < keys.size(); ++later)
      if (keys[later] == keys[c]) lastOfKey[c] = static_cast<int>(later);
  }
  // Sections are numbered without gaps, so that a races-table row without
  // a name can never hide the races after it from the reader.
  std::vector<int> rows;
  for (int r = races.FixedRows(); r < races.RowCount(); ++r)
    if (!IsBlank(GridCellView(&races, COL_RACENAME, r))) rows.push_back(r);
  // The sections go straight into the file's text, whose room is made
  // already: made apart and joined, the protocols (most of a large
  // regatta's file) would fill fresh memory twice.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    progress.Header3.Caption = "Сохранение протоколов <" + std::string(GridCellView(&races, COL_RACENAME, rows[k])) + ">";
    progress.ProgressNext(1);
    WriteRaceSection(races, rows[k], static_cast<int>(k) + 1, keys, lastOfKey, out);
  }
}

void WriteFleets(TMainForm& form, FileOut& out) {
  const TAdvStringGrid& fleets = *form.FleetsGrid;
  TProgressForm& progress = ProgressForm();
  progress.Header3.Caption = "Сохранение флотов";
  progress.ProgressBar.Max = fleets.RowCount();
  progress.SetProgress(0);
  out.Section(SECTION_FLEETS);
  for (int r = 0; r < fleets.RowCount(); ++r) {
    progress.ProgressNext(1);
    std::string& line = out.Key(KEY_ROW + std::to_string(r));
    for (int c = 0; c < fleets.ColCount(); ++c) AppendStoredCell(line, fleets.Cells(c, r));
    out.EndLine();
  }
  out.Line(KEY_CURRENT_FLEET_VARIANT, form.CurFleetVariant);
}

int NamedRaceCount(TMainForm& form) {
  int count = 0;
  for (int r = form.RacesGrid->FixedRows(); r < form.RacesGrid->RowCount(); ++r)
    if (!IsBlank(form.getgridcell(form.RacesGrid, COL_RACENAME, r))) ++count;
  return count;
}

// Held by the settings store since the program last read or wrote the
// file: a save runs on the window's thread and never waits for that read.
const std::vector<std::string>& SettingsFileLines() { return Settings().FileLines(); }

}  // namespace

int MaxStoredRaces() { return MAX_RACES - 1; }

void CopyReportSections(const std::vector<std::string>& settingsLines, bool offshore, IniText& file) {
  bool copying = false;
  for (const std::string& line : settingsLines) {
    if (!line.empty() && line[0] == '[') {
      copying = line.compare(0, REPORT_SECTION_MARK.size(), REPORT_SECTION_MARK) == 0 &&
                (line.find(REPORT_SECTION_OFFSHORE_MARK) != std::string::npos) == offshore;
      if (copying && !file.Empty()) file.Add("");
    } else if (IsBlank(line)) {
      continue;
    }
    if (copying) file.Add(line);
  }
}

namespace {

// `text` is the buffer to fill, empty; its room is kept. With `handOff`,
// the text goes to it in parts as it is made, and what is returned is the
// rest after the last part.
std::string RegattaFileTextBytes(TMainForm& form, bool recoveryCopy, const std::vector<std::string>& settingsLines,
                                 std::string text = {}, FileOut::HandOff handOff = {}) {
  const std::string currentClass = form.CurClassName;
  TTabSheet* activePage = form.RegattaPageControl->ActivePage();

  TProgressForm& progress = ProgressForm();
  progress.Caption = "Сохранение регаты";
  progress.Header1.Caption = recoveryCopy ? "Сохранение регаты во временном файле" : "Сохранение регаты";
  progress.Header3.Caption.clear();
  BeginProgress();

  // Room for the whole text at once, when none was kept: a text grown by
  // doubling copies itself a dozen times. Handed on in parts, it needs room
  // for a part.
  text.reserve(handOff ? FileOut::kPartRoom : form.FileWrites().PlannedRoom());
  FileOut out(text, std::move(handOff));
  WriteParams(form, recoveryCopy, out);
  WriteClasses(form, out);
  WriteRaces(form, out);
  if (form.IsSport()) WriteFleets(form, out);
  EndProgress();
  IniText reports;
  CopyReportSections(settingsLines, form.IsOffshore(), reports);
  if (!reports.Empty()) {
    if (!out.Empty()) out.EndLine();
    out.Text() += reports.Text();
  }

  if (!IsBlank(currentClass)) form.SelectClassPage(currentClass, false, "");
  if (activePage) form.RegattaPageControl->SetActivePage(activePage);
  return text;
}

}  // namespace

IniText RegattaFileText(TMainForm& form, bool recoveryCopy, const std::vector<std::string>& settingsLines) {
  IniText ini;
  ini.SetText(RegattaFileTextBytes(form, recoveryCopy, settingsLines));
  return ini;
}

std::string RegattaFileBytes(TMainForm& form, bool recoveryCopy) {
  return RegattaFileTextBytes(form, recoveryCopy, SettingsFileLines(), form.FileWrites().TakeBuffer());
}

void PlanFileRoom(TMainForm& form, std::size_t size) { form.FileWrites().PlanRoom(size + size / 4); }

void ReserveFileRoom(TMainForm& form) { form.FileWrites().Reserve(); }

bool TMainForm::SaveRegatta(const std::string& path) {
  const bool recoveryCopy = path == TempFileName;
  // A date still being typed is never stored as it stands.
  if (!recoveryCopy)
    for (TPlannerDatePicker* date : {RegBegDat, RegEndDat}) DatExit(date);
  if (NamedRaceCount(*this) > MaxStoredRaces()) {
    CurrentPresenter().ShowPlainMessage("Невозможно записать файл\n" + path + "\nв регате больше " +
                                        std::to_string(MaxStoredRaces()) + " гонок");
    return false;
  }
  ProgressForm().Header2.Caption = path;
  if (recoveryCopy) {
    // The recovery copy is written while the user goes on; a failure is
    // reported once the worker is done with it.
    std::string bytes = RegattaFileBytes(*this, recoveryCopy);
    const std::size_t size = bytes.size();
    FileWrites().Queue(path, std::move(bytes));
    PlanFileRoom(*this, size);
    ReserveFileRoom(*this);
    return true;
  }
  {
    // The user waits for this one: the worker writes the file while the
    // rest of its text is made, and the flush at the end has little left.
    FileWriteQueue::Stream stream = FileWrites().OpenStream(path);
    std::size_t size = 0;
    std::string rest = RegattaFileTextBytes(*this, false, SettingsFileLines(), FileWrites().TakeBuffer(),
                                            [&stream, &size](std::string& part) {
                                              size += part.size();
                                              part = stream.Write(std::move(part));
                                            });
    size += rest.size();
    stream.Close(std::move(rest));
    PlanFileRoom(*this, size);
  }
  // A save the user asked for says how it went before anything follows it.
  FileWrites().Flush();
  ReserveFileRoom(*this);
  if (!ReportFileWrites(path)) return false;
  IsChanged->SetChecked(false);
  ReportsIsChanged->SetChecked(false);
  return true;
}
