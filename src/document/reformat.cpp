// Document-wide re-formatting: result codes, surnames, yacht names and the
// weather in race headers, rewritten in every class at once or left
// pending behind "Применить".
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/cp1251.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/main_form.h"
#include "settings/setup_form.h"
#include "document/progress_steps.h"
#include "document/race_record.h"
#include "platform/progress_form.h"

// Rewrites cells across the regatta by making each class current in turn and changing its grid.
// Each setter stops when no regatta is visible, then lets DeferReformat decide whether to work now
// or leave the change pending. Work done now goes through WalkClasses, whose callback edits
// CurClassGrid, mostly by RewriteEntryCells, and ends with ParamsChange and SaveTemp. Entry rows
// run from FirstEntryRow up to, but not including, EndEntryRow; both are 0 without a grid, so such
// loops do nothing.
int TMainForm::FirstEntryRow() const { return CurClassGrid ? CurClassGrid->FixedRows() : 0; }

// Exclusive bound: 30 rows with 2 footers give 28, so the last entry is row 27.
int TMainForm::EndEntryRow() const {
  return CurClassGrid ? CurClassGrid->RowCount() - CurClassGrid->FixedFooters() : 0;
}

// The callback relies on the current-class members that SelectClassPage has set, so it takes no
// arguments. An empty header means no progress window. The page that was active before is selected
// again at the end.
void TMainForm::WalkClasses(const std::string& header, bool onlyWithRaces, const std::function<void()>& visit) {
  TTabSheet* before = RegattaPageControl->ActivePage();
  bool shown = false;
  // A copy, so the loop stays valid even if selecting or visiting a class changes ClassNames.
  const std::vector<std::string> names = ClassNames;
  for (const std::string& name : names) {
    if (!SelectClassPage(name, false, "Не выбрать страницу")) continue;
    // Tested only after the selection, since RaceCount belongs to the current class.
    if (onlyWithRaces && RaceCount <= 0) continue;
    if (!header.empty()) {
      // One step per entry and race: 25 entries and 4 races make 100, which matches PenaltySet,
      // where RewriteEntryCells advances once per cell.
      const int steps = (EndEntryRow() - FirstEntryRow()) * RaceCount;
      // The window opens at the first class really visited; later classes only reset its label and
      // bar. If every class is skipped it never opens, hence the check before EndProgress.
      if (!shown) BeginStepProgress("Изменение параметров", header, "", "", steps);
      shown = true;
      TProgressForm& progress = ProgressForm();
      progress.Header2.Caption = "Обработка <" + name + "> ";
      progress.ProgressBar.Max = steps;
      progress.SetProgress(0);
    }
    visit();
  }
  if (shown) EndProgress();
  SelectPage(0, before, true);
}

void TMainForm::RewriteEntryCells(int col, bool keepTyped,
                                  const std::function<std::string(const std::string&)>& rewrite) {
  TAdvStringGrid* grid = CurClassGrid;
  // Blank cells are passed on as well, so the rewrite function must accept empty text.
  for (int r = FirstEntryRow(); r < EndEntryRow(); ++r) {
    setgridcell(grid, col, r, rewrite(getgridcell(grid, col, r)), keepTyped);
    ProgressForm().ProgressNext(1);
  }
  grid->AutoSizeCol(ResolveColumnIndex(grid, col));
}

// True means the caller must return without touching any cell. With automatic recalculation or
// force, the pending mark is cleared instead, as the caller is about to do the work itself.
bool TMainForm::DeferReformat(bool force, bool needClasses) {
  if (Settings().AutoRecalcOn() || force) {
    SetApplyNeeded(false);
    return false;
  }
  // With needClasses set, a regatta without classes has nothing to rewrite and is not marked
  // pending.
  if (!needClasses || !ClassNames.empty()) SetApplyNeeded(true);
  // Called here because a deferred caller returns before reaching its own ParamsChange.
  ParamsChange();
  return true;
}

void TMainForm::PenaltySet(TComponent* /*sender*/, bool force) {
  // Visibility is tested first, so with no regatta shown nothing is marked pending.
  if (!RegattaPageControl->Visible || DeferReformat(force, true)) return;

  bool shown = false;
  for (int r = RacesGrid->FixedRows(); r < RacesGrid->RowCount(); ++r) {
    const std::string cell = getgridcell(RacesGrid, COL_UMPAIR, r);
    if (IsBlank(cell)) continue;
    if (!shown)
      BeginStepProgress("Изменение параметров", "Изменение параметров штрафов", "Обработка протоколов", "",
                        RegClasses->RowCount() - RegClasses->FixedRows());
    shown = true;
    setgridcell(RacesGrid, COL_UMPAIR, r, RespellResultCodes(cell));
    ProgressForm().ProgressNext(1);
  }
  if (shown) EndProgress();

  WalkClasses("Изменение параметров штрафов", true, [this] {
    // Only the first column of each race is respelled: with races in columns 10 to 15 and 2
    // columns per race, these are 10, 12 and 14.
    for (int c = FirstRaceCol; c <= LastRaceCol; c += ColsPerRace)
      RewriteEntryCells(c, false, [](const std::string& cell) { return RespellResultCodes(cell); });
  });
  ParamsChange();
  SaveTemp();
}

void TMainForm::NamesUpperSet(TComponent* /*sender*/, bool force) {
  if (!RegattaPageControl->Visible || DeferReformat(force, true)) return;
  const bool surnamesUpper = NamesUpper->Checked();
  WalkClasses("Изменение параметров имен", false, [this, surnamesUpper] {
    RewriteEntryCells(COL_FIO, false, [surnamesUpper](const std::string& cell) {
      // Lower-casing first drops the old capitals, so switching the option off also undoes
      // surnames capitalized earlier.
      const std::string name = CapitalizeWords(Cp1251LowerCase(cell));
      return surnamesUpper ? CapitalizeSurnames(name) : name;
    });
  });
  ParamsChange();
  SaveTemp();
}

void TMainForm::YachtsNamesUpperSet(TComponent* /*sender*/, bool force) {
  if (!RegattaPageControl->Visible) return;
  // Only cruising entries have a yacht name column; elsewhere the option
  // only lights the apply button.
  if (!IsOffshore()) {
    if (!ClassNames.empty()) SetApplyNeeded(true);
    ParamsChange();
    return;
  }
  if (DeferReformat(force, true)) return;
  const bool upper = YachtsNamesUpper->Checked();
  WalkClasses("Изменение параметров названий яхт", false, [this, upper] {
    RewriteEntryCells(COL_YACHT, true, [upper](const std::string& cell) {
      // Without a delimiter substr takes the whole cell as the name and rest stays empty. Skipping
      // it with brk + 1 relies on a delimiter of one character.
      const size_t brk = cell.find(WRAPDELIMITER);
      const std::string name = cell.substr(0, brk);
      // Only the name (the first line) is re-cased; the lines below it
      // (the yacht's type and the like) are kept as they are.
      const std::string rest = brk == std::string::npos ? std::string() : cell.substr(brk + 1);
      return (upper ? Cp1251UpperCase(name) : CapitalizeWords(Cp1251LowerCase(name))) + WRAPDELIMITER + rest;
    });
  });
  ParamsChange();
  SaveTemp();
}

void TMainForm::SetWeatherInRaces(TComponent* /*sender*/, bool force) {
  if (!RegattaPageControl->Visible || DeferReformat(force, false)) return;
  WalkClasses("Изменение параметров гонок", true, [this] {
    TAdvStringGrid* grid = CurClassGrid;
    for (int c = FirstRaceCol; c <= LastRaceCol; c += ColsPerRace) {
      // Read once before the races are searched, so each race is compared with the original header
      // even after a match has rewritten the cell.
      const std::string header = FirstLine(getgridcell(grid, c, ROW_RACENAME));
      for (int r = RacesGrid->FixedRows(); r < RacesGrid->RowCount(); ++r) {
        // A header typed differently from the race's own text is the
        // user's and stays.
        if (header != RaceHeaderText(*this, r, false)) continue;
        // Stays -1 unless the regatta is offshore, where the value comes from the race's
        // parameters for the current class.
        int admitted = -1;
        if (IsOffshore()) {
          RaceGroupParams params;
          GetRaceClassParams(getgridcell(RacesGrid, COL_CLASSES, r), CurClassName, params);
          admitted = StrToIntLenient(params.admitted);
        }
        setgridcell(grid, c, ROW_RACENAME, RaceHeaderText(*this, r, true, CurClassName, CurCalcType, admitted));
      }
      grid->AutoSizeCol(c);
    }
    grid->AutoSizeRow(ROW_RACENAME);
    ProgressForm().ProgressNext(1);
  });
  ParamsChange();
  SaveTemp();
}
