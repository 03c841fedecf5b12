// Protocol processing: the four protocols of one race become the race
// column group of one class. It writes result codes from the protests,
// finishing places (sport) or elapsed times (cruising) from the finish, DNF
// for boats that started and did not finish, DNS for boats that came to the
// start area only, and DNC, "----" or the medal/final marker for everybody
// else. Points and corrected times are the scoring run's work.
//
// Lines are matched to rows through an index of the rows' participant keys
// built once per pass, so a protocol of thousands of lines costs one look-up
// a line. Cells typed by hand (OWN_SMB) are never overwritten.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/fixed_words.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "document/class_lists.h"
#include "document/main_form.h"
#include "document/progress_steps.h"
#include "document/race_record.h"
#include "document/subsystem_hooks.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"
#include "races/fleet_pass.h"
#include "races/protocol_cells.h"
#include "races/protocol_elapsed.h"
#include "races/protocol_group.h"
#include "races/protocol_lines.h"
#include "races/protocol_row_index.h"
#include "races/race_cells.h"
#include "races/race_processing_state.h"

namespace {

const std::string kDefaultCaption = "Обработка протоколов";

// Fields of a protocol line, kept in the race's protocols for the pass.
struct SportFinish {
  int row;
  std::string_view place, points, discard;
};
struct SportProtest {
  int row;
  std::string_view code, value, redress;
};
struct CruisingFinish {
  int row;
  std::string elapsed;  // hours text, or empty without a time
};
struct CruisingProtestEntry {
  int row;
  CruisingProtest protest;
};

// A number typed into a protest line, never NaN or infinite in a cell.
double TypedNumber(const std::string& text) {
  const double value = StrToFloatLenient(text);
  return std::isfinite(value) ? value : 0;
}

// The races-table row of the races that list the class, from the first data
// row down to and including `raceRow`: the race's ordinal for the class,
// which picks a rotation class's boat.
int RaceOrdinalOfClass(TMainForm& form, const std::string& className, int raceRow) {
  int ordinal = 0;
  for (int row = form.RacesGrid->FixedRows(); row <= raceRow && row < form.RacesGrid->RowCount(); ++row)
    if (IsClassInRace(form.RacesGrid, className, row)) ++ordinal;
  return std::max(1, ordinal);
}

class ProtocolPass {
 public:
  ProtocolPass(TMainForm& form, const std::string& className, bool activate, int racePart,
               const std::string& caption, int raceRow, bool fleets, const std::string& fleetEntry)
      : form_(form),
        className_(className),
        activate_(activate),
        racePart_(racePart),
        caption_(caption),
        raceRow_(raceRow),
        fleets_(fleets),
        fleetEntry_(fleetEntry),
        cruising_(form.IsOffshore()) {}

  // The ordinal of the race's column group among the class's groups.
  int Run();

 private:
  std::string RaceCell(int col) const { return form_.getgridcell(form_.RacesGrid, col, raceRow_); }
  // The lines of protocol `index` (zone, start, finish, protests) this pass
  // reads: in a sport regatta without bow numbers only those of its class,
  // which fill a small part of each protocol.
  const ProtocolLineRuns& LinesOf(int index) const {
    return byClass_ ? protocols_->ClassLines(index, className_) : protocols_->AllLines(index);
  }
  std::string Cell(int col, int row) const { return form_.getgridcell(grid_, col, row); }
  // The same in place, for tests over every row; valid until the next write.
  std::string_view CellView(int col, int row) const { return GridCellView(grid_, col, row); }
  // Through the cell writer that keeps a value typed by hand.
  void Put(int col, int row, const std::string& text) { form_.setgridcell(grid_, col, row, text, true); }
  // Directly, whatever the cell holds.
  void PutDirect(int col, int row, const std::string& text) { form_.setgridcell(grid_, col, row, text, false); }
  void Step(int count = 1) {
    pending_ += count;
    if (pending_ >= 256) FlushProgress();
  }
  void FlushProgress() {
    if (pending_ > 0) ProgressForm().ProgressNext(pending_);
    pending_ = 0;
  }

  void BeginProgressWindow();
  void SelectFleets();
  void BuildKeys();
  bool EntryBefore(int a, int b) const;
  void TellSharedKeys();
  int RowOfLine(const ProtocolLineView& line);
  void ReadProtocols();
  void ReadCruisingFinish(const ProtocolLine& line, int row);
  std::optional<TDateTime> StartOfGroup(const std::string& group);
  std::optional<TDateTime> StartOfYacht(const std::string& key);
  void ReportElapsed(int row, ElapsedOutcome outcome);
  void ClearPassRows();
  void WriteSportProtests();
  void WriteCruisingProtests();
  void WriteSportFinish();
  void WriteCruisingFinish();
  void WriteStartAndZone(const std::vector<char>& listed, const std::string& code);
  void WriteEverybodyElse();
  std::string ZfpLikeDefault(std::string_view code) const;

  TMainForm& form_;
  const std::string className_;
  const bool activate_;
  const int racePart_;
  const std::string caption_;
  const int raceRow_;
  const bool fleets_;
  const std::string fleetEntry_;
  const bool cruising_;
  bool byClass_ = false;
  std::shared_ptr<const RaceProtocolLines> protocols_;

  TAdvStringGrid* grid_ = nullptr;
  int col_ = -1;  // place column of the race's group
  int firstRow_ = 0, lastRow_ = -1;
  int pending_ = 0;
  FleetPass fleetPass_;
  std::vector<char> inPass_;  // by row - firstRow_
  ProtocolRowIndex rowOfKey_;
  std::map<std::string, std::vector<int>> shared_;  // keys of more than one row
  ParticipantKeyMode keyMode_;
  // The line being read and its key, their room kept from line to line.
  ProtocolLineView lineView_;
  std::string lineKey_;
  std::string raceName_;

  std::vector<char> zone_, start_;  // by row - firstRow_
  std::vector<SportFinish> sportFinish_;
  std::vector<SportProtest> sportProtests_;
  std::vector<CruisingFinish> cruisingFinish_;
  std::vector<CruisingProtestEntry> cruisingProtests_;

  // Cruising starts: the class's own, and those of the groups whose yachts a
  // combined group takes its times from.
  std::optional<TDateTime> ownStart_;
  bool combined_ = false;
  std::unordered_map<std::string, std::optional<TDateTime>> groupStarts_;
  std::unordered_map<std::string, std::string> groupOfYacht_;
  bool groupOfYachtBuilt_ = false;
};

void ProtocolPass::BeginProgressWindow() {
  int lines = 0;
  for (int i = 0; i < kProtocolCount; ++i) lines += static_cast<int>(LineCount(LinesOf(i)));
  const int rows = std::max(0, form_.CurClassGrid->LastDataRow() - form_.CurClassGrid->FixedRows() + 1);
  BeginStepProgress(IsBlank(caption_) ? kDefaultCaption : caption_, kDefaultCaption + " <" + className_ + ">", "",
                    "Гонка : <" + RaceCell(COL_RACENAME) + ">", rows * 6 + lines);
}

void ProtocolPass::SelectFleets() {
  const std::string variants = RaceCell(COL_RACEFLEETVARIANT);
  if (IsBlank(DeleteChars(APPENDDELIMITER, variants)))
    MessageForm().SayMessage("Не задан вариант распределения по флотам.<br>Класс <b>\"" + EscapeHtml(className_) +
                                 "\"<br>Гонка <b>\"" +
                                 EscapeHtml(RaceHeaderText(form_, raceRow_, false, {}, {}, -1, {}, false, 0)) + "\"",
                             "e", 0);
  else
    form_.setfleetvariant(variants, className_);
  fleetPass_ = MakeFleetPass(RaceHeaderSourceOf(form_), className_, raceRow_, racePart_, fleetEntry_);
}

void ProtocolPass::BuildKeys() {
  keyMode_ = {cruising_, form_.BowNumbers->Checked(), byClass_};
  const int ordinal = form_.CurCircle ? RaceOrdinalOfClass(form_, className_, raceRow_) : 0;
  const int count = std::max(0, lastRow_ - firstRow_ + 1);
  inPass_.assign(count, 1);
  zone_.assign(count, 0);
  start_.assign(count, 0);
  rowOfKey_.Reset(static_cast<size_t>(count));
  std::string key, rotationSail, rotationBow;
  for (int row = firstRow_; row <= lastRow_; ++row) {
    std::string_view sail = GridCellView(grid_, COL_SAIL, row);
    std::string_view bow = !cruising_ || keyMode_.bowNumbers ? GridCellView(grid_, COL_BOW, row) : std::string_view();
    if (ordinal > 0) {
      rotationSail = RotationItem(sail, ordinal);
      rotationBow = RotationItem(bow, ordinal);
      sail = rotationSail;
      bow = rotationBow;
    }
    RowParticipantKeyInto(className_, GridCellView(grid_, COL_COUNTRY, row), sail, bow, keyMode_, key);
    if (!key.empty()) {
      const int filed = rowOfKey_.Add(key, row);
      if (filed >= 0) {
        // Rows sharing a key: the entry first by its own cells takes the
        // lines, whatever order the last scoring run sorted the rows into.
        if (EntryBefore(row, filed)) rowOfKey_.Refile(key, row);
        shared_[key].push_back(row);
        if (shared_[key].size() == 1) shared_[key].insert(shared_[key].begin(), filed);
      }
    }
    if (fleets_) inPass_[row - firstRow_] = fleetPass_.Concerns(Cell(COL_FLEET, row));
    Step();
  }
}

// The order of entries that no scoring run changes: by the entry's own
// cells (name, yacht, country, sail, ID), the grid's row only between rows
// that are the same in all of them.
bool ProtocolPass::EntryBefore(int a, int b) const {
  for (const int col : {COL_FIO, COL_YACHT, COL_COUNTRY, COL_SAIL, COL_ID}) {
    const std::string_view x = CellView(col, a), y = CellView(col, b);
    if (x != y) return x < y;
  }
  return a < b;
}

// Names the entries that share a key, once a scoring run for each key.
void ProtocolPass::TellSharedKeys() {
  std::string text;
  for (auto& [key, rows] : shared_) {
    if (!form_.State<TRaceProcessingState>().SharedKeysTold.insert(className_ + PARDELIMITER + key).second) continue;
    std::sort(rows.begin(), rows.end(), [this](int a, int b) { return EntryBefore(a, b); });
    text += "<br>";
    for (size_t i = 0; i < rows.size(); ++i) {
      const int row = rows[i];
      const std::string entry = Trim(Cell(COL_COUNTRY, row) + " " + Cell(COL_SAIL, row) + " " +
                                     FirstLine(Cell(COL_FIO, row)));
      text += (i ? ", " : "") + std::string("<b>\"") + EscapeHtml(entry) + "\"</b>";
    }
  }
  if (text.empty()) return;
  MessageForm().SayMessage("Одинаковый номер у нескольких участников.<br>Класс <b>\"" + EscapeHtml(className_) +
                               "\"</b>" + text +
                               "<br><br>Результаты из протоколов получает первый участник каждой строки.",
                           "w", 0);
}

int ProtocolPass::RowOfLine(const ProtocolLineView& line) {
  LineParticipantKeyInto(line, keyMode_, lineKey_);
  if (lineKey_.empty()) return -1;
  return rowOfKey_.Find(lineKey_);
}

void ProtocolPass::ReadProtocols() {
  using namespace protocol_field;
  const int minPieces = cruising_ ? CRUISING_LINE_MIN_PIECES : SPORT_LINE_MIN_PIECES;
  // Lines are split in place, each in the one scan that finds its end;
  // only a cruising line that names a row of the class is copied into a
  // ProtocolLine for its readers.
  auto forEachLine = [&](int index, auto&& take) {
    for (const ProtocolLineRun& run : LinesOf(index)) {
      std::string_view rest = run.text;
      for (std::size_t i = 0; i < run.lines; ++i) {
        Step();
        const std::string_view text = lineView_.SplitFirstLine(rest);
        if (lineView_.PieceCount() < minPieces) continue;
        const int row = RowOfLine(lineView_);
        if (row >= 0) take(text, row);
      }
    }
  };
  auto field = [this](int n) { return lineView_.Field(n); };
  if (cruising_) {
    cruisingFinish_.reserve(LineCount(LinesOf(2)));
  } else {
    sportFinish_.reserve(LineCount(LinesOf(2)));
    sportProtests_.reserve(LineCount(LinesOf(3)));
  }
  forEachLine(0, [&](std::string_view, int row) { zone_[row - firstRow_] = 1; });
  forEachLine(1, [&](std::string_view, int row) { start_[row - firstRow_] = 1; });
  forEachLine(2, [&](std::string_view text, int row) {
    if (cruising_)
      ReadCruisingFinish(ProtocolLine::Parse(text), row);
    else
      sportFinish_.push_back({row, field(SportFinishPlace), field(SportFinishPoints), field(SportFinishDiscard)});
  });
  forEachLine(3, [&](std::string_view text, int row) {
    if (!cruising_) {
      const std::string_view code = lineView_.Field(SportProtestCode);
      if (!code.empty())
        sportProtests_.push_back({row, code, field(SportProtestValue), field(SportProtestRedress)});
      return;
    }
    CruisingProtest protest = ReadCruisingProtest(ProtocolLine::Parse(text));
    const std::string& group = protest.group;
    if (!group.empty() && group != ANY_TEXT && group != INALL_TEXT && group != className_) return;
    if (IsBlank(protest.code + protest.elapsed + protest.corrected)) return;
    cruisingProtests_.push_back({row, std::move(protest)});
  });
  FlushProgress();
}

std::optional<TDateTime> ProtocolPass::StartOfGroup(const std::string& group) {
  const auto found = groupStarts_.find(group);
  if (found != groupStarts_.end()) return found->second;
  RaceGroupParams params;
  std::optional<TDateTime> start;
  if (GetRaceClassParams(RaceCell(COL_CLASSES), group, params))
    start = GroupStartTime(RaceCell(COL_RACEDATE), params);
  groupStarts_.emplace(group, start);
  return start;
}

// A combined group has no start of its own for a yacht: the yacht's own
// group (the first group, in class-list order, that is not combined and
// holds the yacht) gives it.
std::optional<TDateTime> ProtocolPass::StartOfYacht(const std::string& key) {
  if (!groupOfYachtBuilt_) {
    groupOfYachtBuilt_ = true;
    for (int i = 0; i < form_.RegattaPageControl->PageCount(); ++i) {
      const TTabSheet* page = form_.RegattaPageControl->Page(i);
      const TAdvStringGrid* grid = TMainForm::PageClassGrid(page);
      if (!grid || IsCommonGroupClass(form_, page->Caption)) continue;
      for (int row = grid->FixedRows(); row <= grid->LastDataRow(); ++row) {
        const std::string yacht = RowParticipantKey(page->Caption, grid->Cells(COL_COUNTRY, row),
                                                    grid->Cells(COL_SAIL, row),
                                                    grid->Cells(COL_BOW, row), keyMode_);
        if (!yacht.empty()) groupOfYacht_.emplace(yacht, page->Caption);
      }
    }
  }
  const auto found = groupOfYacht_.find(key);
  if (found == groupOfYacht_.end()) return ownStart_;
  const std::optional<TDateTime> start = StartOfGroup(found->second);
  return start ? start : ownStart_;
}

void ProtocolPass::ReportElapsed(int row, ElapsedOutcome outcome) {
  std::string reason;
  switch (outcome) {
    case ElapsedOutcome::NoStart:
      reason = "Не задано время старта группы в этой гонке.";
      break;
    case ElapsedOutcome::BadDate:
      reason = "Дата финиша в финишном протоколе не существует.";
      break;
    default:
      reason = "Время финиша раньше времени старта.";
      break;
  }
  const std::string yacht = Trim(Cell(COL_COUNTRY, row) + " " + Cell(COL_SAIL, row) + " " +
                                 FirstLine(Cell(COL_YACHT, row)));
  MessageForm().SayMessage(reason + "<br>Время на дистанции не вычислено.<br><br>Группа <b>\"" +
                               EscapeHtml(className_) + "\"</b><br>Яхта <b>\"" + EscapeHtml(yacht) +
                               "\"</b><br>Участник <b>\"" + EscapeHtml(FirstLine(Cell(COL_FIO, row))) +
                               "\"</b><br>Гонка <b>\"" + EscapeHtml(raceName_) + "\"</b>",
                           "e", 0);
}

void ProtocolPass::ReadCruisingFinish(const ProtocolLine& line, int row) {
  const std::optional<TDateTime> start = combined_ ? StartOfYacht(LineParticipantKey(line, keyMode_)) : ownStart_;
  const ElapsedTime elapsed = FinishElapsedTime(line, start);
  CruisingFinish finish{row, {}};
  if (elapsed.outcome == ElapsedOutcome::Elapsed)
    finish.elapsed = FloatToStrDigits(form_.ETCalcDigits->Value(), elapsed.hours);
  else if (elapsed.outcome != ElapsedOutcome::NoTime)
    ReportElapsed(row, elapsed.outcome);
  cruisingFinish_.push_back(std::move(finish));
}

void ProtocolPass::ClearPassRows() {
  for (int row = firstRow_; row <= lastRow_; ++row) {
    Step();
    if (!inPass_[row - firstRow_]) continue;
    for (int c = 0; c < form_.ColsPerRace; ++c) Put(col_ + c, row, "");
  }
}

std::string ProtocolPass::ZfpLikeDefault(std::string_view code) const {
  if (IsResultCodeZFP(code)) return form_.ZFPvalue->Text();
  if (IsResultCodeSCP(code)) return form_.SCPvalue->Text();
  return form_.DPIvalue->Text();
}

void ProtocolPass::WriteSportProtests() {
  const bool scira = form_.RegScoresScira->Checked();
  for (const SportProtest& protest : sportProtests_) {
    Step();
    const int row = protest.row;
    if (!inPass_[row - firstRow_] || HasOwnMark(CellView(col_, row))) continue;
    const std::string code = RespellResultCodes(protest.code);
    std::string place = code;
    std::string points(protest.value);
    if (scira && (IsResultCodeCNF(protest.code) || IsResultCodeZPF(protest.code))) {
      place.clear();
      points = code;
    } else if (ResultCodeRules(protest.code).PlacePenalty) {
      place.clear();
      points = PenaltyPointsCell(code, protest.value, ZfpLikeDefault(protest.code));
    } else if (IsResultCodeRDG(protest.code)) {
      place += protest.redress;
    }
    PutDirect(col_, row, place);
    Put(col_ + 1, row, points);
  }
}

void ProtocolPass::WriteCruisingProtests() {
  const int etDigits = form_.ETCalcDigits->Value();
  const int ctDigits = form_.CTCalcDigits->Value();
  for (const CruisingProtestEntry& entry : cruisingProtests_) {
    Step();
    const int row = entry.row;
    const CruisingProtest& protest = entry.protest;
    if (HasOwnMark(CellView(col_, row))) continue;
    // A percentage penalty without both times is the scoring run's to apply.
    if (protest.code.find('%') != std::string::npos && (protest.elapsed.empty() || protest.corrected.empty()))
      continue;
    PutDirect(col_, row, RespellResultCodes(protest.code));
    if (HasOwnMark(CellView(col_ + 2, row))) continue;
    std::string times;
    if (protest.elapsed.empty()) {
      times = RACE_NO_RESULT;
    } else if (protest.corrected.empty()) {
      const double et = TypedNumber(protest.elapsed);
      times = form_.CreateEtCt(et > 0 ? FloatToStrDigits(etDigits, et) : protest.elapsed, "");
    } else {
      times = form_.CreateEtCt(FloatToStrDigits(etDigits, TypedNumber(protest.elapsed)),
                               FloatToStrDigits(ctDigits, TypedNumber(protest.corrected))) +
              OWN_SMB;
    }
    PutDirect(col_ + 2, row, times);
  }
}

void ProtocolPass::WriteSportFinish() {
  const bool firstCounts = form_.UseFirstFinishPlace->Checked();
  // Without the option the last line of a boat counts.
  std::vector<size_t> lastLine(inPass_.size(), 0);
  for (size_t i = 0; i < sportFinish_.size(); ++i) lastLine[sportFinish_[i].row - firstRow_] = i;
  int counter = 0;
  for (size_t i = 0; i < sportFinish_.size(); ++i) {
    Step();
    const SportFinish& line = sportFinish_[i];
    const int row = line.row;
    if (!inPass_[row - firstRow_]) continue;
    if (!firstCounts && lastLine[row - firstRow_] != i) continue;
    const std::string_view cell = CellView(col_, row);
    if (IsBlank(cell) || IsNoResultCell(cell)) {
      ++counter;
      std::string place = std::to_string(counter);
      if (!line.place.empty() && line.points.empty()) {
        place = line.place;
      } else if (!line.place.empty()) {
        if (IsBlank(CellView(col_ + 1, row)))
          Put(col_ + 1, row, GivenPointsCell(line.place, line.points));
        else
          place = line.place;
      }
      if (line.discard == NET_TEXT) place = NotDiscardablePlace(place);
      Put(col_, row, place);
    } else if (IsResultCodeRDG(cell)) {
      // A redress that keeps the others' places takes a place of the finish.
      if (RedressKeepsPlaces(cell)) ++counter;
      const std::string code = RedressCodeOnly(cell);  // made before the cell is written
      Put(col_, row, code);
    }
  }
}

void ProtocolPass::WriteCruisingFinish() {
  std::vector<size_t> lastLine(inPass_.size(), 0);
  for (size_t i = 0; i < cruisingFinish_.size(); ++i) lastLine[cruisingFinish_[i].row - firstRow_] = i;
  for (size_t i = 0; i < cruisingFinish_.size(); ++i) {
    Step();
    const CruisingFinish& line = cruisingFinish_[i];
    if (lastLine[line.row - firstRow_] != i || line.elapsed.empty()) continue;
    if (IsBlank(CellView(col_ + 2, line.row))) PutDirect(col_ + 2, line.row, form_.CreateEtCt(line.elapsed, ""));
  }
}

void ProtocolPass::WriteStartAndZone(const std::vector<char>& listed, const std::string& code) {
  for (int row = firstRow_; row <= lastRow_; ++row) {
    Step();
    if (!listed[row - firstRow_]) continue;
    if (cruising_) {
      if (!IsBlank(CellView(col_ + 2, row))) continue;
      Put(col_, row, code);
      Put(col_ + 2, row, RACE_NO_RESULT);
    } else {
      const std::string_view cell = CellView(col_, row);
      if (inPass_[row - firstRow_] && (IsBlank(cell) || IsNoResultCell(cell))) Put(col_, row, code);
    }
  }
}

void ProtocolPass::WriteEverybodyElse() {
  const std::string medal = Trim(RaceCell(COL_MEDALRACE));
  const bool noAutoDnc = form_.CurCircle && form_.RegCircleNoAutoDNC->Checked();
  std::string mark = ResultCodeTextDNC();
  if (medal == "Да")
    mark = MES_MEDALRACE;
  else if (!medal.empty())
    mark = MES_FINALRACE;
  const std::string offshoreMark = form_.OffshoreAllInRace->Checked() ? ResultCodeTextDNC() : RACE_NO_RESULT;
  for (int row = firstRow_; row <= lastRow_; ++row) {
    Step();
    if (!RowHasEntry(*grid_, row, cruising_)) continue;
    if (cruising_) {
      if (!IsBlank(CellView(col_ + 2, row))) continue;
      Put(col_, row, offshoreMark);
      Put(col_ + 2, row, RACE_NO_RESULT);
    } else if (IsBlank(CellView(col_, row))) {
      if (noAutoDnc) {
        Put(col_, row, RACE_NO_RESULT);
        Put(col_ + 1, row, RACE_NO_RESULT);
      } else {
        Put(col_, row, mark);
      }
    }
  }
}

int ProtocolPass::Run() {
  raceName_ = RaceCell(COL_RACENAME);
  byClass_ = !cruising_ && !form_.BowNumbers->Checked();
  protocols_ = SplitRaceProtocols(form_, raceRow_);
  BeginProgressWindow();

  const std::string identity = RaceHeaderText(form_, raceRow_, false, {}, {}, -1, {}, false, racePart_);
  // A race without a name (or a series part it does not have) has no
  // column group to fill.
  if (IsBlank(identity)) {
    EndProgress();
    return 0;
  }
  const RaceGroupPlace place = FindOrInsertRaceGroup(form_, className_, identity, raceRow_);
  if (fleets_) SelectFleets();
  // Entries made or changed since the regatta was read are in the index
  // from here on: the scoring run finds a combined group's yachts' own main
  // groups there. A sport regatta reads nothing from it before the next
  // rebuild, and rebuilding it for every pass of a large one would cost more
  // than the processing itself. (Cruising groups have neither fleets nor
  // boat rotation, so no race shapes the index.)
  if (cruising_) form_.CreateYachtsList(className_, "", "", "", 0, false, false, -1, "");

  // The class is bound again when its columns or fleets changed, when it is
  // to be shown, or when the index left another page current.
  if (place.created || fleets_ || activate_ || form_.CurClassName != className_)
    form_.SelectClassPage(className_, activate_, "");
  grid_ = form_.CurClassGrid;
  col_ = place.col;
  if (!grid_ || col_ < 0 || col_ + form_.ColsPerRace > grid_->ColCount()) {
    EndProgress();
    return 0;
  }
  form_.setgridcell(grid_, col_, ROW_RACENAME,
                    RaceHeaderText(form_, raceRow_, true, className_, form_.CurCalcType, -1, {}, false, racePart_),
                    false);
  if (cruising_) {
    EnsureRaceFooter(form_, identity, place);
    StartOfGroup(className_);
    ownStart_ = groupStarts_[className_];
    combined_ = IsCommonGroupClass(form_, className_);
  }

  firstRow_ = grid_->FixedRows();
  lastRow_ = grid_->LastDataRow();
  BuildKeys();
  TellSharedKeys();
  ReadProtocols();
  ClearPassRows();
  if (cruising_) {
    WriteCruisingProtests();
    WriteCruisingFinish();
  } else {
    WriteSportProtests();
    WriteSportFinish();
  }
  WriteStartAndZone(start_, ResultCodeTextDNF());
  WriteStartAndZone(zone_, ResultCodeTextDNS());
  WriteEverybodyElse();
  FlushProgress();

  // A new group gets its header merged and its columns sized; the whole
  // grid is laid out by the scoring run that follows every processing.
  if (place.created) {
    grid_->MergeCells(col_, ROW_RACENAME, form_.ColsPerRace, 1);
    for (int c = col_; c < col_ + form_.ColsPerRace; ++c)
      if (!grid_->IsHiddenColumn(c)) grid_->AutoSizeCol(c);
  }
  EndProgress();
  return form_.ColsPerRace > 0 ? (col_ - form_.FirstRaceCol) / form_.ColsPerRace + 1 : 0;
}

}  // namespace

void TMainForm::CalcProtocol(const std::string& className, bool activate, int racePart, const std::string& caption,
                             int raceRow) {
  if (IsKubok()) {
    if (Subsystems().KubokCalcProtocol) Subsystems().KubokCalcProtocol(*this, className, activate, caption, raceRow);
    return;
  }
  if (!RacesGrid || raceRow < RacesGrid->FixedRows() || raceRow >= RacesGrid->RowCount()) return;
  if ((CurClassName != className || !CurClassGrid) && !SelectClassPage(className, false, "")) return;
  if (!CurClassGrid) return;

  const bool fleets = !CurFleets.empty();
  std::vector<std::string> entries;
  if (fleets)
    entries = ClassFleetEntries(className, getgridcell(RacesGrid, COL_CLASSES, raceRow),
                                getgridcell(RacesGrid, COL_RACEFLEET, raceRow));
  if (entries.empty()) entries.emplace_back();
  // Outside a scoring run every processing is a run of its own.
  const bool inRun = State<TRaceProcessingState>().Protocols != nullptr;
  for (size_t i = 0; i < entries.size(); ++i) {
    ProtocolPass pass(*this, className, activate, std::max(1, racePart), caption, raceRow, fleets, entries[i]);
    const int ordinal = pass.Run();
    if (i == 0 && ordinal > 0) State<TRaceProcessingState>().RecalcRaceNumber = ordinal;
  }
  if (!inRun) State<TRaceProcessingState>().SharedKeysTold.clear();
}
