// The country column as participant name: every entry's country becomes
// its helmsman (or yacht name), and the stored protocols and saved fleet
// variants follow, so they keep pointing at the same participants.
#include <algorithm>

#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/race_record.h"
#include "fleets/fleet_variants.h"
#include "participants/entry_keys.h"
#include "participants/participants_regatta.h"
#include "participants/sailor_commands.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"
#include "settings/setup_form.h"
#include "platform/grid_table.h"

// Asks before anything is rewritten. A yes goes to CountryAsNameSet without force, so the
// automatic recalculation setting can still postpone the work; any other answer takes the
// parameter back.
void CountryAsNameClick(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  if (!regatta.CountryAsName()) return;
  const std::string what = regatta.IsOffshore() ? "НАЗВАНИЕ ЯХТЫ" : "ФИО рулевого";
  const int answer = MessageForm().SayMessage(
      "Установка этого параметра, изменит поле \"Страна\" во всех классах(группах)\n\n на <b>" + what + "</b>\n" +
          "\nпри этом в протоколах гонки будет сразу видно какая яхта введена,\n" +
          "\nно использование признака страны станет невозможным.\n" + "\n<b>Сделать так ?",
      "w", 4);
  if (answer == mrYes)
    CountryAsNameSet(form, nullptr, false);
  else
    regatta.ClearCountryAsName();
}

namespace {

// Converts the rows of the bound class.
void ConvertClass(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  TAdvStringGrid* grid = regatta.ClassGrid();
  const bool cruising = regatta.IsOffshore(), bowNumbers = regatta.BowNumbers();
  for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r) {
    ProgressForm().ProgressNext(1);
    const auto cell = [&](int col) { return Trim(GetGridCell(grid, col, r)); };
    const std::string country = cell(COL_COUNTRY), sail = cell(COL_SAIL), bow = cell(COL_BOW);
    // A crew cell holds one member a line with the helmsman first, so only its first line becomes
    // the country.
    const std::string name = FirstLine(GetGridCell(grid, cruising ? COL_YACHT : COL_FIO, r));
    // Both keys are composed from values read before the country cell is overwritten, as the old
    // key could not be rebuilt afterwards. For class "A", country "RUS", sail "12" and name
    // "Иванов" without bow numbers, a sport regatta turns "RUS" between the class and the sail
    // into "Иванов".
    const std::string oldKey = ComposeEntryKey(cruising, bowNumbers, regatta.ClassName(), country, sail, bow);
    const std::string newKey = ComposeEntryKey(cruising, bowNumbers, regatta.ClassName(), Trim(name), sail, bow);
    SetGridCell(grid, COL_COUNTRY, r, name);
    RewriteProtocolKeys(form, oldKey, newKey);
    // Saved fleet variants name the participant by country and sail too.
    RewriteFleetVariantRows(form, regatta.ClassName(), country, sail, name, sail, GetGridCell(grid, COL_FIO, r));
  }
}

}  // namespace

void CountryAsNameSet(TMainForm& form, TComponent* /*sender*/, bool force) {
  const TParticipantsRegatta regatta(form);
  if (!regatta.Shown() || !regatta.CountryAsName()) return;
  // With automatic recalculation off and no force the rows stay untouched, and the change is
  // marked as waiting if there are classes to convert.
  if (!Settings().AutoRecalcOn() && !force) {
    if (!regatta.ClassNames().empty()) regatta.SetApplyNeeded(true);
    regatta.ParamsChanged();
    return;
  }
  regatta.SetApplyNeeded(false);
  TTabSheet* page = regatta.ShownPage();
  bool progress = false;
  // Iterates over its own copy of the names, so a change to the regatta's list while pages are
  // switched cannot break the loop. ConvertClass works on the bound class, so the page must be
  // selected first.
  for (const std::string& name : std::vector<std::string>(regatta.ClassNames())) {
    if (!regatta.SelectClassPage(name, false, "Не выбрать страницу")) continue;
    if (!progress) {
      ProgressForm().Caption = "Изменение параметров";
      ProgressForm().Header1.Caption = "Изменение параметров стран";
      ProgressForm().Header2.Caption.clear();
      ProgressForm().Header3.Caption.clear();
      BeginProgress();
      progress = true;
    }
    ProgressForm().ProgressBar.Min = 0;
    ProgressForm().ProgressBar.Position = 0;
    ProgressForm().ProgressBar.Step = 1;
    // A regatta without races counts as one here, so Max does not become zero while there are
    // rows.
    ProgressForm().ProgressBar.Max =
        (regatta.ClassGrid()->LastDataRow() - regatta.ClassGrid()->FixedRows() + 1) * std::max(1, regatta.RaceCount());
    ProgressForm().Header2.Caption = "Обработка <" + name + "> ";
    ConvertClass(form);
  }
  if (progress) EndProgress();
  // The loop may leave another class shown, so the page open at the start is brought back if there
  // was one.
  if (page) regatta.SelectClassPage(page->Caption, true);
  regatta.ParamsChanged();
}
