// Including a race in the results and taking it out again. Inclusion turns
// the race's protocols into race column groups of every class that sails in
// it and rescores them; exclusion deletes those groups and rescores. A fleet
// start counting for several series races works on every part, and taking
// one start out takes its whole series out.
#include <algorithm>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/keywords.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/main_form.h"
#include "document/race_record.h"
#include "document/subsystem_hooks.h"
#include "core/presenter.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"
#include "races/protocol_lines.h"
#include "races/race_commands_state.h"
#include "races/race_slots.h"
#include "races/races_cursor.h"
#include "scoring/stage_activation_slot.h"
#include "settings/setup_form.h"

namespace {

// kToggle stands for a click: RaceActivate then picks one of the other three from the row's state
// and asks its questions.
constexpr int kInclude = 1, kExclude = 0, kToggle = -1, kAdd = 2;

int SeriesParts(const std::string& series) { return IsBlank(series) ? 1 : std::max(1, FieldCount(series, "-")); }

std::string SeriesPart(const std::string& series, int n) { return Trim(ExtractField(series, "-", n)); }

// A cell holding nothing but wrap and paragraph marks counts as empty.
bool HoldsNoClasses(const std::string& cell) {
  return IsBlank(DeleteChars(std::string(WRAPDELIMITER) + PARDELIMITER + "\n", cell));
}

bool IsMissingProtocol(const std::string& cell) { return IsBlank(cell) || PosText(NET_TEXT, cell) > 0; }

// Ends the progress display in its destructor, so leaving the scope by any way closes what the
// constructor began.
class GlobalSteps {
 public:
  explicit GlobalSteps(int steps) {
    BeginGlobalProgress();
    ProgressForm().GlobalProgressBar.Max = steps;
  }
  ~GlobalSteps() { EndGlobalProgress(); }
  void Next() { ProgressForm().GlobalProgressNext(1); }
};

}  // namespace

void TMainForm::RacesGridButtonClick(TComponent* sender, int, int row) {
  if (IsKubok())
    RunGridCommand(RegataActivateSlot, row);
  else
    RaceActivate(sender, row, kToggle, true, true, false);
}

// With kInclude or kExclude the work runs without the questions a click brings, apart from the one
// about a locked race. The withTemporaryRows flag links two calls: an exclusion with it leaves the
// active starts of a series as REACTIVE_RACE, and a later inclusion with it brings those rows
// back.
void TMainForm::RaceActivate(TComponent* sender, int row, int direction, bool recalcAfterExclusion,
                             bool saveRecoveryCopy, bool withTemporaryRows) {
  TAdvStringGrid* races = RacesGrid;
  if (IsKubok()) {
    RunGridCommand(RegataActivateSlot, row);
    return;
  }
  if (row < races->FixedRows() || row >= races->RowCount()) return;
  // Asked whatever the direction, so a call with a fixed direction can also end here with nothing
  // changed.
  if (IsRaceLocked(RacesGrid, row)) {
    const int answer = MessageForm().SayMessage(
        "<b>Включение и исключение этой гонки из регаты<br>запрещено (по разным причинам)</b>"
        "<br><br><b><font color=\"clRed\">Не выполняйте эту операцию<br>если не уверены в том что делаете!</font></b>"
        "<br><br><b>Выполнить операцию ?</b>",
        "Измененние гонки", 4);
    if (answer != mrYes) return;
  }
  // The cursor and the active page are noted before the work below moves through the class pages.
  // From here on each return must go through finish, or the user is left on another page.
  const RacesCursor cursor(races, races->Col(), row);
  races->SelectRows(row, 1);
  TTabSheet* activeBefore = RegattaPageControl->ActivePage();
  auto finish = [&] {
    SelectPage(0, activeBefore, true);
    cursor.Restore();
  };

  const std::string state = getgridcell(races, COL_RACEBUTTON, row);
  if (IsBlank(state)) {
    if (State<TRaceCommandsState>().Beep) State<TRaceCommandsState>().Beep();
    finish();
    return;
  }
  const bool interactive = direction == kToggle;
  if (interactive) {
    // A state that is neither special nor active, REACTIVE_RACE included, leads to inclusion.
    direction = IsSpecialRaceState(state) ? kAdd : IsActiveRace(state) ? kExclude : kInclude;
    recalcAfterExclusion = true;
  }
  if (direction == kAdd) {
    RunGridCommand(RaceAddSlot, 0);
    finish();
    return;
  }
  const std::string name = getgridcell(races, COL_RACENAME, row);
  // Left empty outside sport regattas, which turns off the series branches below.
  const std::string series = IsSport() ? getgridcell(races, COL_RACEGROUP, row) : std::string();
  if (interactive && HoldsNoClasses(getgridcell(races, COL_CLASSES, row))) {
    MessageForm().SayMessage("Не заданы классы участвующие в гонке", "", 0);
    finish();
    return;
  }
  const std::vector<std::string> classes = ClassNames;
  const int steps = static_cast<int>(classes.size()) + 1;

  if (direction == kInclude) {
    if (interactive) {
      std::string missing;
      // The setting silences the zone and start checks only; a missing finish protocol is still
      // asked about.
      if (!Settings().NotCheckIsProtocol->Checked()) {
        if (IsMissingProtocol(getgridcell(races, COL_ZONE, row)))
          missing += "\n<ind x=\"20\">- Нет списка зарегистрированных в зоне старта, все яхты"
                     "\n<ind x=\"20\">  отсутствующие и в других протоколах получат НУ(DNC)";
        if (IsMissingProtocol(getgridcell(races, COL_START, row)))
          missing += "\n<ind x=\"20\">- Нет стартового протокола";
      }
      if (IsMissingProtocol(getgridcell(races, COL_FINISH, row)))
        missing += "\n<ind x=\"20\">- Нет финишного протокола";
      if (!missing.empty() &&
          MessageForm().SayMessage("Данные гонки <b>" + EscapeHtml(name) + "</b> не полные\n" + missing +
                                       "\n\n<b>" + " Включить в результаты " + "?",
                                   "Неполные данные", 4) != mrYes) {
        finish();
        return;
      }
    }
    std::vector<int> rows;
    if (!IsBlank(series)) {
      // Without withTemporaryRows this yields just the row itself. With it the rows come in grid
      // order, so the chosen row need not be processed first.
      for (int r = races->FixedRows(); r < races->RowCount(); ++r)
        if (r == row || (withTemporaryRows && IsReactiveRace(getgridcell(races, COL_RACEBUTTON, r))))
          rows.push_back(r);
    } else {
      rows.push_back(row);
    }
    // One step per row and class, so the bar ends where the work does when
    // temporary starts come back with the row.
    GlobalSteps progress(static_cast<int>(rows.size() * classes.size()) + 1);
    // Each race's protocols are split once for all its classes. Only the
    // classes that sail in a row are processed and rescored.
    ProtocolRunScope protocols(*this);
    for (int r : rows) {
      const int parts = SeriesParts(IsSport() ? getgridcell(races, COL_RACEGROUP, r) : std::string());
      for (const std::string& className : classes) {
        // Counted before the skips, so classes that do not sail in the row still move the bar to
        // its end.
        progress.Next();
        if (!IsClassInRace(RacesGrid, className, r)) continue;
        if (!SelectClassPage(className, false, "А класс есть в списке классов гонки")) continue;
        for (int p = 1; p <= parts; ++p) {
          CalcProtocol(className, false, p, "", r);
          // Chosen again so that the rescoring starts from this class's page, whatever page
          // CalcProtocol left active.
          SelectClassPage(className, false, "");
          ResultsRecalc(sender, true);
          // Held from the first part on: a later part or class with fleets
          // counts the row among the races before its own group.
          SetRaceStateButton(RacesGrid, IsKubok(), r, ACTIVE_RACE, false);
        }
      }
    }
    IsChanged->SetChecked(true);
    if (saveRecoveryCopy) SaveTemp();
    finish();
    return;
  }

  // Exclusion.
  if (interactive) {
    std::string question = "Гонка <b>" + EscapeHtml(FirstLine(name)) +
                           "</b> уже включена в результаты.\n\n<b>Исключить результаты этой гонки из всех классов ?";
    if (!IsBlank(series))
      question +=
          "\n\n<b>Также будут исключены из результатов все другие старты этой серии.<br>При этом включить их обратно "
          "в результаты нужно будет вручную.";
    if (MessageForm().SayMessage(question, "Отмена гонки", 4) != mrYes) {
      finish();
      return;
    }
  }
  // Every series part of the row is taken out, and the parts of the other
  // starts of those series join the list as they are met.
  std::vector<std::string> ids;
  // Refusing ids already listed is what ends the loop below: starts that share series would
  // otherwise keep adding each other.
  auto addId = [&ids](const std::string& id) {
    if (!IsBlank(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  };
  const int rowParts = SeriesParts(series);
  for (int p = 1; p <= std::max(1, rowParts); ++p) addId(RaceHeaderText(*this, row, false, {}, {}, -1, {}, false, p));
  // The list grows inside the loop, so it is walked by index and its size is read anew each time.
  // The id is copied because an addition may move the strings.
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::string id = ids[i];
    {
      GlobalSteps progress(steps);
      for (const std::string& className : classes) {
        progress.Next();
        if (!SelectClassPage(className, false, "")) continue;
        TAdvStringGrid* grid = CurClassGrid;
        bool deleted = false;
        int last = LastRaceCol;
        // After a removal c stays, as the next group has slid into its place. With groups at 5, 8
        // and 11 and three columns each, removing the one at 8 brings the last to 8, and last
        // drops from 11 to 8.
        for (int c = FirstRaceCol; RaceCount > 0 && c <= last && c < grid->ColCount();) {
          // A qualifying race of the same name is passed over and keeps its columns.
          if (FirstLine(grid->Cells(c, ROW_RACENAME)) != id || IsQualifyingRaceId(grid->Cells(c, ROW_RACESID))) {
            c += ColsPerRace;
            continue;
          }
          // Footer merging is switched off while the columns go and on again afterwards, so it is
          // laid out for the new column count.
          MergeFooterRows(false);
          grid->RemoveCols(c, std::min(ColsPerRace, grid->ColCount() - c));
          MergeFooterRows(true);
          last -= ColsPerRace;
          deleted = true;
          if (IsOffshore()) {
            const int footer = FindFooterRow(id);
            if (footer >= 0) {
              grid->RemoveRows(footer, 1);
              grid->SetFixedFooters(std::max(0, grid->FixedFooters() - 1));
              // A single footer left after the race's own is deleted too: from three footers, one
              // removal leaves two, and the next leaves none.
              if (grid->FixedFooters() == 1) {
                grid->RemoveRows(grid->RowCount() - 1, 1);
                grid->SetFixedFooters(0);
              }
            }
          }
        }
        SelectClassPage(className, false, "");
        // Only a class that lost a group is rescored, and only if the caller wants it.
        if (deleted && recalcAfterExclusion) ResultsRecalcClick(sender);
      }
    }
    if (!IsBlank(series)) {
      for (int r = races->FixedRows(); r < races->RowCount(); ++r) {
        const std::string other = getgridcell(races, COL_RACEGROUP, r);
        // A start belongs to this pass when its first or second part is the id. If the id is 4 and
        // a row holds "4-5", the row leaves the results and its second part is queued, so the
        // other starts of that series follow in a later pass.
        if (IsBlank(other) || (SeriesPart(other, 1) != id && SeriesPart(other, 2) != id)) continue;
        const std::string otherState = getgridcell(races, COL_RACEBUTTON, r);
        // A row can be met once under each of its two ids. The first pass makes it REACTIVE_RACE,
        // and testing for that state too stops the second from turning it into NOTACTIVE_RACE.
        const bool keep = withTemporaryRows && (IsActiveRace(otherState) || IsReactiveRace(otherState));
        SetRaceStateButton(RacesGrid, IsKubok(), r, keep ? REACTIVE_RACE : NOTACTIVE_RACE, false);
        if (SeriesParts(other) > 1) {
          addId(RaceHeaderText(*this, r, false, {}, {}, -1, {}, false, 1));
          addId(RaceHeaderText(*this, r, false, {}, {}, -1, {}, false, 2));
        }
      }
    }
  }
  // The row itself leaves the results (a series start already did above,
  // unless its series does not name it).
  if (IsBlank(series) || IsActiveRace(getgridcell(races, COL_RACEBUTTON, row)))
    SetRaceStateButton(RacesGrid, IsKubok(), row, withTemporaryRows && !IsBlank(series) ? REACTIVE_RACE : NOTACTIVE_RACE, false);
  // Set even if no class held the race, since the row's state may have changed.
  IsChanged->SetChecked(true);
  if (saveRecoveryCopy) SaveTemp();
  finish();
}
