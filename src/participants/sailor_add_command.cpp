// Adding participants: a fresh sailor dialog for every participant until
// the user cancels.
#include <memory>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "participants/participants_regatta.h"
#include "participants/crew_texts.h"
#include "participants/sailor_commands.h"
#include "participants/sailor_form.h"
#include "participants/yacht_commands.h"
#include "platform/message_form.h"

// Opens a fresh add dialog until the user cancels, and labels the sailor dialog from the class
// grid's headers for adding and editing alike. Each pass makes the participant index again, then
// goes the yacht way for an offshore regatta and the sailor way for others; both answer false to
// end the loop. A cup regatta is refused before any dialog opens. At the end the page shown when
// the last pass began is bound again.
void SetSailorDialogHeaders(TMainForm& form, TAddSailorForm& dialog, bool gridSex) {
  const TParticipantsRegatta regatta(form);
  TAdvStringGrid* grid = regatta.ClassGrid();
  if (!grid) return;
  const auto header = [&](int col) { return GetGridCell(grid, col, ROW_HEADERS); };
  const auto html = [&](int col) {
    // Escaping comes before the line breaks are put in; the other way round the break tags
    // themselves would be escaped and shown as text.
    return "<p align=\"right\">" + ReplaceAll(EscapeHtml(header(col)), WRAPDELIMITER, "<br>") + "</p>";
  };
  dialog.CountryLabel->Caption = html(COL_COUNTRY);
  dialog.SailNumLabel->Caption = html(COL_SAIL);
  dialog.BowNumLabel->Caption = html(COL_BOW);
  dialog.CoachLabel->Caption = html(COL_COACH);
  dialog.TownLabel->Caption = html(COL_TOWN);
  dialog.TeamLabel->Caption = html(COL_TEAM);
  const auto title = [&](int col) { return ReplaceAll(header(col), WRAPDELIMITER, " "); };
  // The titles stand in the order of the crew cells, where 6, 7 and 8 are coach, town and team, so
  // a new order here has to be followed wherever TCrewTexts is filled. The list needs at least
  // kCrewColumns entries, as the loop below indexes it unchecked.
  const std::vector<std::string> titles = {"ФИО",           title(COL_BD),   gridSex ? title(COL_SEX) : "Пол",
                                           title(COL_RZR),  title(COL_ROLE), title(COL_ID),
                                           title(COL_COACH), title(COL_TOWN), title(COL_TEAM)};
  dialog.CrewGrid->SetColCount(kCrewColumns);
  for (int c = 0; c < kCrewColumns; ++c) dialog.CrewGrid->SetCells(c, 0, titles[static_cast<size_t>(c)]);
}

namespace {

// One pass of the sport path; false when the user cancelled.
bool AddOneSailor(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  auto dialog = std::make_unique<TAddSailorForm>(form);
  dialog->Caption = "Добавление участника";
  dialog->Append->Caption = "Добавить участника";
  TAdvStringGrid* grid = regatta.ClassGrid();
  const int row = grid ? grid->Row() : -1;
  if (!regatta.CountryAsName() && grid) dialog->Country->SetText(GetGridCell(grid, COL_COUNTRY, row));
  SetSailorDialogHeaders(form, *dialog, false);
  dialog->PanelChange->Visible = false;
  dialog->PanelDopZachetCheck->Visible = false;
  // A new participant starts with the coach, town and team of the one
  // under the cursor.
  TCrewTexts cells;
  if (grid && row >= grid->FixedRows()) {
    cells[6] = GetGridCell(grid, COL_COACH, row);
    cells[7] = GetGridCell(grid, COL_TOWN, row);
    cells[8] = GetGridCell(grid, COL_TEAM, row);
  }
  CrewCellsToGrid(cells, *dialog->CrewGrid);
  dialog->CountryCheck->SetChecked(false);
  dialog->ParamChange();
  const int result = dialog->ShowModal();
  if (result != mrOk) return false;
  // The crew texts are made again, and whoever confirmed, values the
  // dialog refuses are not written.
  dialog->AppendClick();
  // True keeps the caller's loop going: refused values cost this participant only, and a fresh
  // dialog opens next.
  if (!dialog->Valid()) return true;
  if (AddSailor(form, *dialog, -1)) {
    regatta.MarkChanged();
    regatta.SaveTemp();
  }
  return true;
}

}  // namespace

void SailorAddExecute(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  if (regatta.IsKubok()) {
    MessageForm().SayMessage("Операция добавления участника не предусмотрена для кубковых гонок", "w", 0);
    return;
  }
  TTabSheet* page = nullptr;
  for (;;) {
    page = regatta.ShownPage();
    regatta.IndexEntries();
    if (!(regatta.IsOffshore() ? AddOneYacht(form) : AddOneSailor(form))) break;
  }
  if (page) regatta.SelectClassPage(page->Caption, true);
}
