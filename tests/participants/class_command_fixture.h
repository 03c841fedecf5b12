#pragma once
// A document with the class commands registered, a strict scripted
// presenter, and helpers that answer the class dialog and find class rows.
#include <functional>
#include <string>

#include "core/class_columns.h"
#include "document/entry_rows.h"
#include "participants/class_form.h"
#include "participants/participant_commands.h"
#include "participants/participant_slots.h"
#include "participants_document.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "strict_presenter.h"

class ClassCommandTest : public ParticipantsDocumentTest {
 protected:
  void SetUp() override {
    ParticipantsDocumentTest::SetUp();
    FailOnUnscripted(presenter);
    BindParticipantCommands(form);
  }

  // The next class dialog is filled by `fill` and left with `result`.
  void AnswerDialog(std::function<void(TAddClassForm&)> fill, int result = mrOk) {
    presenter.AnswerModal([fill = std::move(fill), result](TForm& dialog) {
      fill(static_cast<TAddClassForm&>(dialog));
      return result;
    });
  }
  void CancelDialog() {
    presenter.AnswerModal([](TForm&) { return static_cast<int>(mrCancel); });
  }

  int RowOf(const std::string& name) {
    TAdvStringGrid& list = regatta.ClassList();
    for (int r = list.FixedRows(); r < list.RowCount(); ++r)
      if (list.Cells(COL_CLASS, r) == name) return r;
    return -1;
  }
  std::string ListCell(const std::string& name, int col) {
    const int row = RowOf(name);
    return row < 0 ? "<no row>" : regatta.ClassList().Cells(col, row);
  }
  void RunOn(GridCommandSlot slot, const std::string& name) {
    regatta.ClassList().SetRow(RowOf(name));
    Run(slot);
  }
  // Presses a key in a grid of the dialog.
  static void Press(TAdvStringGrid* grid, int key, int shift = 0) {
    if (grid->OnKeyDown) grid->OnKeyDown(grid, key, static_cast<TShiftState>(shift));
  }
};
