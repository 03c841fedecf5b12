#pragma once
// A sport regatta with one class sailing in fleets (or rotating boats), its
// participants, the fleet and rotation commands bound and a strict scripted
// presenter, with helpers that answer questions and dialogs.
#include <functional>
#include <string>
#include <vector>

#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "document/class_row_cells.h"
#include "document/entry_rows.h"
#include "document/race_columns.h"
#include "platform/grid_table.h"
#include "platform/menus.h"
#include "platform/scripted_presenter.h"
#include "rotation/fleet_variant_commands.h"
#include "rotation/rotation_commands.h"
#include "rotation/rotation_regatta.h"
#include "rotation_document.h"
#include "scratch_program_folder.h"
#include "settings/setup_form.h"
#include "strict_presenter.h"

class RotationTest : public RotationDocumentTest {
 protected:
  using Strings = std::vector<std::string>;

  void SetUp() override {
    FailOnUnscripted(presenter);
    NewRegatta(REGATTA_KIND_SPORT);
    BindRotationCommands(form);
  }

  // A class with the fleets (each "name" or "name|#colour") and the crews,
  // countries "RUS" and sail numbers 1, 2, ...; bound as the current class.
  TAdvStringGrid* AddFleetClass(const std::string& name, const Strings& fleets, const Strings& crews,
                                bool rotation = false) {
    TFleetsCell cell;
    cell.Rotation = rotation;
    for (const std::string& fleet : fleets) {
      const size_t bar = fleet.find('|');
      cell.Fleets.push_back({fleet.substr(0, bar), bar == std::string::npos ? "" : fleet.substr(bar + 1)});
    }
    TAdvStringGrid* grid = AddClass(name, {}, {}, FleetsCellText(cell));
    for (size_t n = 0; n < crews.size(); ++n)
      SetEntry(grid, static_cast<int>(n), "RUS", std::to_string(n + 1), "", crews[n]);
    Bind(name);
    return grid;
  }
  void Bind(const std::string& name) { ASSERT_TRUE(SelectClass(name, false)); }
  // The regatta as the fleet and rotation windows read it.
  TRotationRegatta Regatta() { return TRotationRegatta(form); }

  Strings FleetColumn(TAdvStringGrid* grid) {
    Strings cells;
    for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r) cells.push_back(Cell(grid, COL_FLEET, r));
    return cells;
  }

  // The name dialog of a new variant is answered with `name` (typed, so the
  // field's own stripping runs) and OK.
  void AnswerName(const std::string& name, int result = mrOk) {
    presenter.AnswerModal([name, result](TForm& dialog) {
      static_cast<TFleetVariantNameForm&>(dialog).EditText->SetText(name);
      return result;
    });
  }
  void Answer(int result) { presenter.AnswerMessage(result); }

  // A races-table row naming the variants, held or not.
  void AddRace(const std::string& name, const std::string& variants, bool held) {
    TAdvStringGrid* races = RacesGrid();
    int row = races->FixedRows();
    while (row < races->RowCount() && !IsBlank(races->Cells(COL_RACENAME, row))) ++row;
    if (row >= races->RowCount()) races->SetRowCount(row + 1);
    races->SetCells(COL_RACENAME, row, name);
    races->SetCells(COL_RACEFLEETVARIANT, row, variants);
    races->SetCells(0, row, held ? ACTIVE_RACE : NOTACTIVE_RACE);
  }

  // The store's column of the variant, -1 when none.
  int VariantColumn(const std::string& name) {
    const TAdvStringGrid& store = *FleetsGrid();
    for (int c = 4; c < store.ColCount(); ++c)
      if (store.Cells(c, 0) == name) return c;
    return -1;
  }
  // The variant's fleet of a participant of the store, "<none>" when the
  // store has no row for it.
  std::string StoredFleet(const std::string& variant, const std::string& className, const std::string& sail) {
    const TAdvStringGrid& store = *FleetsGrid();
    const int col = VariantColumn(variant);
    for (int r = 1; r < store.RowCount(); ++r)
      if (store.Cells(0, r) == className && store.Cells(2, r) == sail) return col < 0 ? "<no variant>" : store.Cells(col, r);
    return "<none>";
  }

  std::string LastMessage() { return presenter.messages.empty() ? "" : presenter.messages.back().text; }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};
