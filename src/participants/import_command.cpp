// Importing participants: the rows ticked in the import dialog are added
// through the sailor dialog, shown for each row or not.
#include <memory>

#include "core/cell_marks.h"
#include "core/presenter.h"
#include "core/text.h"
#include "participants/crew_texts.h"
#include "participants/import_form.h"
#include "participants/participants_regatta.h"
#include "participants/sailor_commands.h"
#include "participants/sailor_form.h"
#include "platform/message_form.h"

namespace {

std::vector<std::string> NonBlankLines(const std::string& cell) {
  std::vector<std::string> lines;
  for (std::string_view line : SplitCharMode(cell, WRAPDELIMITER))
    if (!IsBlank(line)) lines.push_back(Trim(line));
  return lines;
}

// The sailor dialog filled from an import row.
std::unique_ptr<TAddSailorForm> DialogFor(TMainForm& form, TImportForm& import, int row) {
  TAdvStringGrid* grid = import.ImportGrid;
  auto dialog = std::make_unique<TAddSailorForm>(form);
  TAddSailorForm& d = *dialog;
  d.StopAutoOper->Visible = true;
  d.StopAutoOper->SetChecked(false);
  d.Caption = "Добавление участника";
  SetSailorDialogHeaders(form, d, false);
  d.PanelChange->Visible = false;
  d.PanelDopZachetCheck->Visible = false;
  d.Class->SetText(grid->Cells(icToClass, row));
  d.Country->SetText(grid->Cells(icCountry, row));
  d.SailNum->SetText(grid->Cells(icSail, row));
  for (int c = 0; c < kCrewColumns; ++c) d.CrewTexts[c] = grid->Cells(icCrew + c, row);
  d.Coach->SetLines(NonBlankLines(grid->Cells(icCoach, row)));
  d.Town->SetLines(NonBlankLines(grid->Cells(icTown, row)));
  d.Team->SetLines(NonBlankLines(grid->Cells(icTeam, row)));
  CrewCellsToGrid(d.CrewTexts, *d.CrewGrid);
  d.ClassChange();
  for (int i = 0; i < d.DopZachet->Count(); ++i)
    d.DopZachet->SetChecked(i, import.DopTicked(row, d.DopZachet->Item(i).Text));
  d.DopZachet->Enabled = d.DopZachet->Count() > 0;
  d.Append->Caption = "Добавить участника";
  d.ParamChange();
  return dialog;
}

}  // namespace

void ImportItemClick(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  auto import = std::make_unique<TImportForm>(form);
  while (import->ShowModal() == mrOk) {
    TAdvStringGrid* grid = import->ImportGrid;
    const bool interactive = import->Interactive->Checked();
    // Rows written by earlier passes are in the index: a row repeated in the
    // file, or already added, is skipped and named at the end.
    regatta.IndexEntries();
    std::vector<std::string> skipped;
    bool added = false;
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
      if (!import->RowWanted(r)) continue;
      TTabSheet* active = regatta.ShownPage();
      if (!active || grid->Cells(icToClass, r) != active->Caption)
        regatta.SelectClassPage(grid->Cells(icToClass, r), true);
      std::unique_ptr<TAddSailorForm> dialog = DialogFor(form, *import, r);
      bool write = true;
      if (interactive) {
        write = dialog->ShowModal() == mrOk;
        if (write) dialog->AppendClick();
        write = write && dialog->Valid();
      } else if (dialog->IsDuplicate() || IsBlank(dialog->Class->Text())) {
        // A participant the regatta has (also one added a row earlier) or
        // a row without a class of the regatta is not written.
        write = false;
        skipped.push_back(EscapeHtml(grid->Cells(icToClass, r) + " " + grid->Cells(icCountry, r) + " " +
                                     grid->Cells(icSail, r) + " " + ExtractField(grid->Cells(icCrew, r), WRAPDELIMITER, 1)) +
                          " - " + EscapeHtml(dialog->StatusText()));
      }
      const bool stop = dialog->StopAutoOper->Checked();
      if (write && AddSailor(form, *dialog, -1)) {
        grid->RemoveCheckBox(icSelected, r);
        grid->SetCells(icSelected, r, IMPORT_ADDED_TEXT);
        added = true;
        regatta.IndexEntries();
      }
      if (stop) break;
    }
    // A pass that wrote nothing leaves the regatta unchanged and unsaved.
    if (added) {
      regatta.MarkChanged();
      if (!regatta.ReadOnly()) regatta.SaveTemp();
    }
    if (!skipped.empty()) {
      std::string text = "Не добавлены участники:\n";
      for (const std::string& line : skipped) text += "\n<ind x=\"10\">" + line;
      MessageForm().SayMessage(text, "w", 0);
    }
    import->ParamChange();
    if (!import->FilterHasConditions()) break;
  }
}
