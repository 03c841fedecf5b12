// The recalculation commands: of one class or all, of places only, with
// race points, or with the protocols processed again; the automatic
// recalculation after option changes and the points-system handlers.
#include <algorithm>

#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/keywords.h"
#include "core/text.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/race_record.h"
#include "document/subsystem_hooks.h"
#include "platform/grid_table.h"
#include "platform/change_handlers.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"
#include "races/race_commands_state.h"
#include "races/protocol_lines.h"
#include "races/race_processing_state.h"
#include "races/race_slots.h"
#include "scoring/scoring_commands.h"

namespace {

// The commands that go through all classes, and QuickRecalc, do nothing while the page control is
// hidden.
bool DocumentShown(const TMainForm& form) { return form.RegattaPageControl->Visible; }

// A key for finding the same entry again after its row has moved. The three texts are joined
// without a separator, so it serves for comparison only.
std::string ParticipantAt(TMainForm& form, TAdvStringGrid* grid, int row) {
  return form.getgridcell(grid, COL_COUNTRY, row) + form.getgridcell(grid, COL_SAIL, row) +
         form.getgridcell(grid, COL_FIO, row);
}

// The immediate run of an automatic recalculation: a cruising regatta always
// goes through the protocols.
void RecalculateNow(TMainForm& form, bool allClasses, bool withProtocols) {
  // The all-classes run with protocols shares this branch, which leaves only sport regattas for
  // the ones below. The null sender makes ResultsProtoRecalc use its default title.
  if (form.IsOffshore() || (allClasses && withProtocols)) {
    if (allClasses)
      form.AllResultsProtoRecalc(nullptr);
    else
      form.ResultsProtoRecalc(nullptr);
  } else if (allClasses) {
    form.AllResultsRecalc(nullptr, true);
  } else if (withProtocols) {
    form.ResultsProtoRecalc(nullptr);
  } else {
    form.ResultsRecalc(nullptr, true);
  }
}

}  // namespace

// Differs from ResultsRecalcClick only in the flag, which leaves the race points as they are.
void TMainForm::ResultsCalcPlacesClick(TComponent* Sender) { ResultsRecalc(Sender, false); }

void TMainForm::ResultsRecalcClick(TComponent* Sender) { ResultsRecalc(Sender, true); }

// Processes the protocols of every race the class takes part in, then recalculates the class once
// at the end. Returns false, with nothing touched, when no class page or grid is current; the
// click handler then skips SaveTemp.
bool TMainForm::ResultsProtoRecalc(TComponent* Sender) {
  if (!CurClassPage || !CurClassGrid) return false;
  // A copy, because selecting pages below may change CurClassPage while the name is still needed.
  const std::string className = CurClassPage->Caption;
  TAdvStringGrid* races = RacesGrid;
  // The cast gives null for a null sender as well as for one that is no menu item, such as a
  // button; both get the default title.
  const TMenuItem* item = dynamic_cast<const TMenuItem*>(Sender);
  const std::string title = item ? item->Caption : std::string("Пересчет протоколов");

  TProgressForm& progress = ProgressForm();
  // Inside an all-classes run the global progress already belongs to EveryClass, so it is neither
  // restarted nor advanced nor ended here.
  const bool ownProgress = !progress.TwoLevelRunning();
  if (ownProgress) {
    BeginGlobalProgress();
    // One step for each data row of the races table plus one for the final recalculation: 10 races
    // give 11. Skipped races take their step too, since the loop advances before its checks.
    progress.GlobalProgressBar.Max = races->RowCount() - races->FixedRows() + 1;
  }
  TAdvStringGrid* grid = CurClassGrid;
  // Taken before any protocol is processed, because the rows may be cleared or reordered by the
  // time the selection is restored.
  const std::string remembered = ParticipantAt(*this, grid, grid->Row());
  ProtocolRunScope protocols(*this);

  // A cup class starts from an empty grid: every cell below the fixed rows is cleared, footers
  // included, and the grid shrinks to one data row plus its footers.
  if (IsKubok()) {
    SelectClassPage(className, false, "");
    // CurClassGrid is read again after a page is selected, as the pointer taken earlier may no
    // longer be the current one.
    grid = CurClassGrid;
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
      for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r, "");
    grid->SetRowCount(grid->FixedRows() + 1 + grid->FixedFooters());
  }
  // The class's page is selected again after each race's protocols, so
  // the next race finds it fresh: selecting it once more before that race
  // would only read the same grid again.
  bool selected = false;
  for (int r = races->FixedRows(); r < races->RowCount(); ++r) {
    if (ownProgress) progress.GlobalProgressNext(1);
    // Locked races keep what they have, and inactive races and those without this class are passed
    // over.
    if (IsRaceLocked(RacesGrid, r) || !IsActiveRace(getgridcell(races, COL_RACEBUTTON, r)) ||
        !IsClassInRace(RacesGrid, className, r))
      continue;
    if (!selected && !SelectClassPage(className, false, "А класс есть в списке классов гонки")) continue;
    const std::string series = IsSport() ? getgridcell(races, COL_RACEGROUP, r) : std::string();
    // A sport race may be split into groups, with one protocol part for each field of its group
    // text: three fields run parts 1, 2 and 3. A blank text, as a cruising regatta has here, gives
    // a single part.
    const int parts = IsBlank(series) ? 1 : std::max(1, FieldCount(series, "-"));
    for (int p = 1; p <= parts; ++p) CalcProtocol(className, false, p, title, r);
    // If this fails, the next race tries the selection again with its message, and is skipped if
    // that fails too.
    selected = SelectClassPage(className, false, "");
  }
  grid = CurClassGrid;
  if (grid) {
    // The first data row is the fallback, held to the last row when the grid has no data rows.
    grid->SetRow(std::min(grid->FixedRows(), grid->RowCount() - 1));
    grid->SetCol(grid->FixedCols());
    // Footers are left out of the search. The loop does not stop at a match, so of several equal
    // entries the last is selected.
    for (int r = grid->FixedRows(); r < grid->RowCount() - grid->FixedFooters(); ++r)
      if (!IsBlank(remembered) && ParticipantAt(*this, grid, r) == remembered) grid->SetRow(r);
  }
  State<TRaceProcessingState>().RecalcRaceNumber = 0;
  // Comes after all the races, so points and places are worked out once from the finished
  // protocols and not after each race.
  ResultsRecalcClick(Sender);
  IsChanged->SetChecked(true);
  if (ownProgress) {
    progress.GlobalProgressNext(1);
    EndGlobalProgress();
  }
  return true;
}

void TMainForm::ResultsProtoRecalcClick(TComponent* Sender) {
  if (ResultsProtoRecalc(Sender)) SaveTemp();
}

namespace {

// Selects each class page in turn, calls visit on those that could be selected, then returns to
// the page that was active before. Returns false only when no document is shown, so a class that
// was skipped does not keep the callers from saving.
bool EveryClass(TMainForm& form, const std::function<void(const std::string&)>& visit) {
  if (!DocumentShown(form)) return false;
  TTabSheet* before = form.RegattaPageControl->ActivePage();
  BeginGlobalProgress();
  // A copy, so the loop holds even if a visit changes the form's own list.
  const std::vector<std::string> names = form.ClassNames;
  ProgressForm().GlobalProgressBar.Max = static_cast<int>(names.size());
  for (const std::string& name : names) {
    ProgressForm().GlobalProgressNext(1);
    if (form.SelectClassPage(name, false, "Не выбрать страницу")) visit(name);
  }
  EndGlobalProgress();
  form.SelectPage(0, before, true);
  form.ParamsChange();
  return true;
}

}  // namespace

// ResultsRecalc works on the current class, which EveryClass has just selected, so the name passed
// to the visitor is not needed.
bool TMainForm::AllResultsRecalc(TComponent* Sender, bool recalcRacePoints) {
  return EveryClass(*this, [&](const std::string&) { ResultsRecalc(Sender, recalcRacePoints); });
}

bool TMainForm::AllResultsProtoRecalc(TComponent* Sender) {
  // Each race's protocols are split once for all the classes.
  ProtocolRunScope protocols(*this);
  return EveryClass(*this, [&](const std::string&) { ResultsProtoRecalc(Sender); });
}

void TMainForm::AllResultsCalcPlacesClick(TComponent* Sender) {
  if (AllResultsRecalc(Sender, false)) SaveTemp();
}

void TMainForm::AllResultsRecalcClick(TComponent* Sender) {
  if (AllResultsRecalc(Sender, true)) SaveTemp();
}

void TMainForm::AllResultsProtoRecalcClick(TComponent* Sender) {
  if (AllResultsProtoRecalc(Sender)) SaveTemp();
}

// Unlike AllProtoRecalc, this checks that a document is shown and passes false as the last
// argument.
void TMainForm::QuickRecalc(TComponent*) {
  if (DocumentShown(*this)) AutoRecalc(false, true, false);
}

void TMainForm::AllProtoRecalc(TComponent*) { AutoRecalc(false, true, true); }

void TMainForm::RegScoresLinear75Click(TComponent* Sender) {
  if (DocumentShown(*this)) {
    const int digits = static_cast<int>(IsOffshore() ? OffshorePointsDigits->Value() : PointsDigits->Value());
    // Of the values from 0 up only 1 brings the warning; 0 passes without it. The message is
    // advice only, and the recalculation below runs either way.
    if (digits != 0 && digits < 2)
      MessageForm().SayMessage(
          "Для данной системы зачета\nРекомендуется задать точность расчета очков равную 2.\nИначе могут быть "
          "потеряны (округлены) значащие цифры дробной части",
          "w", 0);
  }
  // The class list shows the system in its own column; the window repaints
  // it after every command.
  AllProtoRecalc(Sender);
}

void TMainForm::CalcPointsChange(TComponent* Sender) { AllProtoRecalc(Sender); }

namespace {

// Adapts a handler taking a TComponent pointer to the control's own typed click event. A null
// control is passed over. The handler is captured by value, so it lives as long as the control
// keeps it.
template <class Item>
void OnClickOf(Item* item, std::function<void(TComponent*)> run) {
  if (item) item->OnClick = [run](Item& sender) { run(&sender); };
}

}  // namespace

// Connects the commands to menus, buttons, option controls and the races grid. The handlers hold
// the form by reference, so it must outlive every control and hook set here.
void BindScoringCommands(TMainForm& f) {
  // Lets code elsewhere start the immediate run through the hook without knowing this file's
  // function.
  Subsystems().RecalculateNow = RecalculateNow;
  f.State<TRaceCommandsState>().Activate = [](TMainForm& form, TComponent* sender, int row, int direction, bool recalc, bool save,
                                 bool temporary) {
    form.RaceActivate(sender, row, direction, recalc, save, temporary);
  };
  // A grid command knows only its row, so the button handler gets a null grid and column 0 and
  // must not rely on either.
  f.GridCommands.Set(RaceActivateSlot, [&f](int row) { f.RacesGridButtonClick(nullptr, 0, row); });
  f.GridCommands.Set(RaceDelSlot, [&f](int) { f.RaceDelExecute(nullptr); });
  f.RacesGrid->OnButtonClick = [&f](TAdvStringGrid* grid, int col, int row) {
    // Clicks on header rows and in other columns are dropped here.
    if (row >= grid->FixedRows() && col == COL_RACEBUTTON) f.RacesGridButtonClick(grid, col, row);
  };
  f.RacesGrid->OnRowMove = [&f](TAdvStringGrid* grid, int row, bool& allow) { f.RacesGridRowMove(grid, row, allow); };
  f.RacesGrid->OnRowMoved = [&f](TAdvStringGrid* grid, int from, int to) { f.RacesGridRowMoved(grid, from, to); };
  f.RacesGrid->RowMoving = true;
  // A hint handler set earlier is kept.
  if (!f.RacesGrid->OnGridHint)
    f.RacesGrid->OnGridHint = [&f](TAdvStringGrid* grid, int row, int col, std::string& hint) {
      f.RacesGridGridHint(grid, row, hint, col);
    };
  // The lookup by name keeps a second binding from adding the item twice.
  if (f.RacesGridMenu && !f.RacesGridMenu->Find<TMenuItem>("PDoubleRace")) {
    TMenuItem* twice = f.RacesGridMenu->Add<TMenuItem>("PDoubleRace", "Дублировать гонку");
    f.RacesGridMenu->MoveChild(twice, 4);
    OnClickOf(twice, [&f](TComponent* s) { f.RaceDoubleExecute(s); });
    // Only a row that holds a race can be copied.
    twice->CommandReady = [&f] {
      const TAdvStringGrid* races = f.RacesGrid;
      const int row = races->Row();
      return row >= races->FixedRows() && row < races->RowCount() && !IsBlank(races->Cells(COL_RACENAME, row));
    };
  }
  OnClickOf(f.DelKvalRace, [&f](TComponent* s) { f.DelKvalRaceClick(s); });

  // The two menu items of each pair share one handler, so both always do the same.
  for (TMenuItem* item : {f.ThisResultsCalcPlaces, f.PResultsCalcPlaces})
    OnClickOf(item, [&f](TComponent* s) { f.ResultsCalcPlacesClick(s); });
  for (TMenuItem* item : {f.ThisResultsRecalc, f.PResultsRecalc})
    OnClickOf(item, [&f](TComponent* s) { f.ResultsRecalcClick(s); });
  for (TMenuItem* item : {f.ThisResultsCalcProt, f.PResultsProtoRecalc})
    OnClickOf(item, [&f](TComponent* s) { f.ResultsProtoRecalcClick(s); });
  OnClickOf(f.AllResultsCalcPlaces, [&f](TComponent* s) { f.AllResultsCalcPlacesClick(s); });
  OnClickOf(f.AllResultsCalc, [&f](TComponent* s) { f.AllResultsRecalcClick(s); });
  OnClickOf(f.AllResultsCalcProt, [&f](TComponent* s) { f.AllResultsProtoRecalcClick(s); });
  OnClickOf(f.ThisResultsRecalcButton, [&f](TComponent* s) { f.ResultsRecalcClick(s); });
  OnClickOf(f.ThisResultsCalcProtButton, [&f](TComponent* s) { f.ResultsProtoRecalcClick(s); });
  OnClickOf(f.AllResultsCalcProtButton, [&f](TComponent* s) { f.AllResultsProtoRecalcClick(s); });

  // Each option control through its field: a control renamed or left off the
  // page then fails to build instead of going without its handler unseen.
  for (TComponent* c : std::initializer_list<TComponent*>{f.SportAllDncNoPlace, f.SportNoFinishNoPlace, f.SportEqPlacesDrob, f.OffshoreAllDncNoPlace, f.OffshoreNoFinishNoPlace, f.OffshoreEqPlacesDrob, f.OffshoreKVbestCT, f.OffshoreKVbestET, f.OffshoreNoCommonKV, f.OffshoreCommonKDas1, f.IgnoreCommonRaceParams})
    OnChangeOf(c, [&f, c] { f.QuickRecalc(c); });
  for (TComponent* c : std::initializer_list<TComponent*>{f.RegRuleA5, f.PointsDigits, f.NotUseRegRuleA81, f.MedalRacePrefer, f.OffshoreShowEtCtDnf, f.OffshoreRegRuleA9, f.OffshoreA83, f.OffshoreAllInRace, f.ETCalcDigits, f.PlacesCalcDigits, f.CTCalcDigits, f.CTProtoCalcDigits, f.OffshorePointsDigits, f.RpoCalcDigits, f.PlaceSlashPenalty, f.PlaceBracketPenalty, f.PlaceAfterPenalty, f.PlaceBeforePenalty, f.RGDnoAVG, f.RegCircleNoAutoDNC, f.SportZfpScpPlace, f.KubokDigits, f.KubokBest})
    OnChangeOf(c, [&f, c] { f.AllProtoRecalc(c); });
  for (TCustomRadioButton* c : std::initializer_list<TCustomRadioButton*>{f.RegScoresLinear, f.RegScoresPremial, f.RegScoresOwn, f.RegScoresScira, f.RegScoresIdniyra, f.RegScoresIdniyraLinear})
    OnTickOf(c, [&f, c] { f.AllProtoRecalc(c); });
  // Kept apart from the other points systems because these two check the points digits before
  // recalculating.
  for (TCustomRadioButton* c : std::initializer_list<TCustomRadioButton*>{f.RegScoresLinear75, f.OffshoreRegScoresLinear75})
    OnTickOf(c, [&f, c] { f.RegScoresLinear75Click(c); });
  for (TCustomRadioButton* c : std::initializer_list<TCustomRadioButton*>{f.OffshoreRegScoresPkg, f.OffshoreRegScoresLinear, f.OffshoreRegScoresPremial, f.OffshoreRegScoresOwn})
    OnTickOf(c, [&f, c] { f.CalcPointsChange(c); });
}
