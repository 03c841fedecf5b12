// Every dialog is worked with the keyboard alone: Tab reaches each of its
// controls, Ctrl+PgDn each of its pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <memory>

#include "core/class_columns.h"
#include "document/class_row_cells.h"
#include "document/main_form.h"
#include "empty_regatta_fixture.h"
#include "document/race_columns.h"
#include "document/regatta_kind_form.h"
#include "participants/class_form.h"
#include "participants/sailor_form.h"
#include "platform/scripted_presenter.h"
#include "platform/timer.h"
#include "qt/form_dialog.h"
#include "qt/qtext.h"
#include "races/race_form.h"
#include "rotation/fleet_race_form.h"
#include "rotation/fleet_variant_commands.h"
#include "rotation/fleets_window.h"
#include "rotation/rotation_form.h"
#include "settings/setup_form.h"
#include "scratch_folder.h"
#include "tab_walk.h"

namespace {

// Opens a sport regatta with one class selected, so that dialogs built on the main form have a
// document to work with. Each test prepares its forms and hands them to `Walk`, which wraps one in
// a `FormDialog` and checks its controls and pages.
struct KeyboardReach : EmptyRegattaFixture {
  void SetUp() override {
    StartRegatta(REGATTA_KIND_SPORT);
    main.AddClassPage("Лазер", "", "", "", "", "", "", 0, false, "", "", "");
    main.createclassesinfo();
    main.SelectClassPage("Лазер", true, "");
  }
  // Shows the dialog with its focus where it opens and walks it.
  static void Walk(TForm& form, const std::string& where) {
    FormDialog dialog(form);
    dialog.show();
    dialog.activateWindow();
    // Showing and activating a window post events whose handling may post more, so several rounds
    // are run; the fixed count keeps this from waiting forever.
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    // When the focus has not settled inside the dialog, the first visible, enabled widget that
    // accepts Tab gets it. The focus chain is a ring, so coming back to the dialog ends the
    // search.
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != &dialog)
      for (QWidget* next = dialog.nextInFocusChain(); next && next != &dialog; next = next->nextInFocusChain())
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
          next->setFocus(Qt::TabFocusReason);
          break;
        }
    ASSERT_NE(QApplication::focusWidget(), nullptr) << where;
    ExpectEveryPageReached(dialog, where);
    dialog.hide();
  }
};

TEST_F(KeyboardReach, EveryDialogIsWalkedByTabAndItsPagesByCtrlPgDn) {
  const struct {
    const char* name;
    // A factory rather than a ready form: each dialog is made just before its walk and destroyed
    // before the next one is made.
    std::function<std::unique_ptr<TForm>(TMainForm&)> make;
  } dialogs[] = {
      {"regatta kind", [](TMainForm&) { return std::make_unique<TRegTypeForm>(); }},
      {"class",
       [](TMainForm& main) {
         auto form = std::make_unique<TAddClassForm>(main);
         // Matches the kind of regatta the fixture started.
         form->ShowPartsFor(TClassKind::Sport);
         return form;
       }},
      {"sailor", [](TMainForm& main) { return std::make_unique<TAddSailorForm>(main); }},
      {"race",
       [](TMainForm&) {
         TRaceFormContext c;
         c.RaceNames = {"Гонка 1"};
         c.Timers = [](int intervalMs, bool singleShot) -> std::unique_ptr<Timer> {
           return std::make_unique<ManualTimer>(intervalMs, singleShot);
         };
         // The context is moved into the form, so its race names and timer factory must be filled
         // in before this line.
         auto form = std::make_unique<TRaceForm>(std::move(c));
         for (const char* name : {"(Все)", "Лазер", "Финн"}) form->RaceClasses->AddItem(name, true);
         return form;
       }},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.name);
    std::unique_ptr<TForm> form = d.make(main);
    Walk(*form, d.name);
  }
}

// The fleet and rotation dialogs of a class sailing in two fleets with
// boat rotation, their tables filled.
TEST_F(KeyboardReach, TheFleetAndRotationDialogsAreWalkedByTab) {
  // The class needs both fleets and rotation, since the dialogs below cover the two.
  TFleetsCell fleets;
  fleets.Rotation = true;
  fleets.Fleets = {{"Синий", "#0000FF"}, {"Жёлтый", ""}};
  main.AddClassPage("Оптимист", "", "", "", "", FleetsCellText(fleets), "", 0, false, "", "", "");
  TAdvStringGrid* grid = main.CurClassGrid;
  for (int n = 0; n < 4; ++n) {
    const int row = grid->FixedRows() + n;
    // Keeps the footer rows below the data. With 1 header, 1 footer and 3 rows in all, the second
    // boat belongs in row 2; 3 - 1 <= 2 holds, so a row is inserted there first.
    if (grid->RowCount() - grid->FixedFooters() <= row) grid->InsertRows(row, 1);
    grid->SetCells(COL_SAIL, row, std::to_string(n + 1));
    grid->SetCells(COL_FIO, row, "Яхтсмен " + std::to_string(n + 1));
    // Boats alternate between the fleets: sails 1 and 3 go to the first, 2 and 4 to the second.
    grid->SetCells(COL_FLEET, row, n % 2 ? "Жёлтый" : "Синий");
  }
  main.SelectClassPage("Оптимист", true, "");
  {
    // Each dialog has a block of its own, so it is gone before the next one opens on the same
    // document.
    TFleetForm table(main);
    table.FormShow();
    // Set before the button is clicked, so that the recalculation works with two races.
    table.NumGroupRaces->SetValue(2);
    table.RecalcButton->Click();
    Walk(table, "fleet race table");
  }
  {
    TFormCircle table(main);
    table.RecalcButton->Click();
    Walk(table, "rotation table");
  }
  {
    TFleetsForm window(main);
    window.FormShow();
    Walk(window, "fleet variants");
  }
  {
    TFleetVariantNameForm name;
    Walk(name, "variant name");
  }
}

}  // namespace
