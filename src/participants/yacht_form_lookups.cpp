// The yacht dialog's help from the dictionaries: a yacht picked from the
// yacht dictionary or its look-up lists, the town and team lists, and a
// crew row filled from the sailors dictionary.
#include <algorithm>

#include "core/constants.h"
#include "core/presenter.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "dictionaries/dictionaries_state.h"
#include "participants/participants_regatta.h"
#include "document/participant_index.h"
#include "participants/yacht_form.h"
#include "platform/grid_editing.h"
#include "settings/setup_form.h"
#include "core/certificate_columns.h"

namespace {

// The yacht dictionary's column from its first data row on, one entry a row.
std::vector<std::string> DictionaryColumn(const TYachtDictionary& dic, int col) {
  std::vector<std::string> values;
  const TAdvStringGrid& grid = dic.YachtsGrid;
  // One entry is pushed for each data row, even when the column index is out of range (an empty
  // string then). Lists made from different columns so keep the same length, and entry n means the
  // same yacht in each of them.
  for (int r = grid.FirstDataRow(); r < grid.RowCount(); ++r)
    values.push_back(col >= 0 && col < grid.ColCount() ? grid.Cells(col, r) : std::string());
  return values;
}

// The regatta's values followed by the dictionary's, each once, sorted.
void FillPlainLookup(TAdvEdit& edit, const std::vector<std::string>& used, std::vector<std::string> known) {
  std::vector<std::string> values;
  // The cast gives both pointers one type, which the braced list needs. Values are compared after
  // trimming but with case: "Riga " and "Riga" give one entry, "riga" a second one.
  for (const std::vector<std::string>* list : {&used, static_cast<const std::vector<std::string>*>(&known)})
    for (const std::string& value : *list)
      if (!IsBlank(value) && std::find(values.begin(), values.end(), Trim(value)) == values.end())
        values.push_back(Trim(value));
  std::sort(values.begin(), values.end());
  FillEditLookup(edit, values, {}, {}, {}, 0, "", true);
}

}  // namespace

// The dictionary window's edits carry values both ways. They are first filled with what the dialog
// holds, then overwritten from the picked row, and CopyYachtFromDictionary reads them back.
void TAddYachtForm::FoundButtonClick() {
  TDicYachtForm& window = regatta_.Dictionaries().YachtForm();
  TYachtDictionary& dic = *window.Dic;
  window.Select->SetChecked(true);
  dic.Edit("YachtSail") = Trim(YachtSail->Text());
  dic.Edit("YachtName") = Trim(YachtName->Text());
  dic.Edit("YachtCountry") = Trim(YachtCountry->Text());
  window.FormShow();
  // Reset before showing, so the test below does not depend on a result left by an earlier use of
  // the window.
  window.ModalResult = mrNone;
  if (window.ShowModal() == mrOk) {
    const int row = window.YachtsGrid->Row();
    if (row >= window.YachtsGrid->FirstDataRow() && row <= window.YachtsGrid->LastDataRow()) dic.RowToEdits(row);
    CopyYachtFromDictionary(dic);
  }
  // Runs after a cancel too, so the check follows the button whatever the answer was.
  YachtChange(FoundButton);
}

// Takes a grid row, not a list index: the first yacht is FirstDataRow(), and a row outside the
// data leaves the dialog untouched.
void TAddYachtForm::FillFromDictionary(int row) {
  TYachtDictionary* dic = YachtDictionary();
  if (!dic || row < dic->YachtsGrid.FirstDataRow() || row > dic->YachtsGrid.LastDataRow()) return;
  dic->RowToEdits(row);
  CopyYachtFromDictionary(*dic);
  YachtChange(YachtName);
  // Loaded values may need wider columns. The caption column gets its fixed width of 155 back
  // afterwards, so these two calls must stay in this order.
  ORCGrid->AutoSizeColumns(false, std::max(10, Settings().ColsPadding->Value()));
  ORCGrid->SetColWidths(0, 155);
}

// Reads the dictionary's edits, not its grid, so the caller has to bring the wanted row into them
// with RowToEdits first.
void TAddYachtForm::CopyYachtFromDictionary(TYachtDictionary& dic) {
  // A value missing in the dictionary never clears one already entered: a blank edit is skipped
  // and the dialog keeps its own text.
  const auto copy = [&](const char* name, const auto& put) {
    const std::string value = Trim(dic.Edit(name));
    if (!value.empty()) put(value);
  };
  const auto toEdit = [&](const char* name, auto* control) {
    copy(name, [control](const std::string& v) { control->SetText(v); });
  };
  const auto toCell = [&](const char* name, TAdvStringGrid* grid, int col, int row) {
    copy(name, [grid, col, row](const std::string& v) { grid->SetCells(col, row, v); });
  };
  toEdit("YachtSail", YachtSail);
  toEdit("YachtName", YachtName);
  toEdit("YachtCountry", YachtCountry);
  toEdit("YachtType", YachtType);
  toEdit("YachtYear", YachtYear);
  toEdit("YachtBodyYear", YachtBodyYear);
  toEdit("YachtMerilka", YachtMerilka);
  toEdit("YachtTown", YachtTown);
  toEdit("YachtTeam", YachtTeam);
  // Rating values only for the methods of the checked groups.
  if (TOTDGroupBox->Enabled) {
    toEdit("TOTD_A", TOTD_A);
    toEdit("TOTD_B", TOTD_B);
  }
  if (UPOGroupBox->Enabled) {
    toEdit("UPO_A", UPO_A);
    toEdit("UPO_B", UPO_B);
  }
  if (Page_RPO->Enabled) {
    // The position in this list is also the row offset: i = 2 reads "RPO_VLAV_24" and writes row
    // ROW_RPO_14 + 2. The wind bands must therefore stay in the order of the grid's rows.
    const char* bands[] = {"14", "20", "24", "28"};
    for (int i = 0; i < 4; ++i) {
      toCell(("RPO_VLAV_" + std::string(bands[i])).c_str(), RPOGrid, COL_RPO_VLAV, ROW_RPO_14 + i);
      toCell(("RPO_VPOL_" + std::string(bands[i])).c_str(), RPOGrid, COL_RPO_VPOL, ROW_RPO_14 + i);
    }
  }
  if (Page_ORC->Enabled) {
    struct Course {
      const char* prefix;
      int tod, plt, pld, low, medium, high;
    };
    // Both courses have the same set of fields, so a field name is put together from prefix, wind
    // and method: "ORC_OFFSHORE_" + "LOW" + "_TOD" is read from "ORC_OFFSHORE_LOW_TOD".
    const Course courses[] = {{"ORC_OFFSHORE_", COL_ORC_OFFSHORE_TOD, COL_ORC_OFFSHORE_PLT, COL_ORC_OFFSHORE_PLD,
                               COL_ORC_OFFSHORE_LOW, COL_ORC_OFFSHORE_MEDIUM, COL_ORC_OFFSHORE_HIGH},
                              {"ORC_INSHORE_", COL_ORC_INSHORE_TOD, COL_ORC_INSHORE_PLT, COL_ORC_INSHORE_PLD,
                               COL_ORC_INSHORE_LOW, COL_ORC_INSHORE_MEDIUM, COL_ORC_INSHORE_HIGH}};
    for (const Course& c : courses) {
      const std::string p = c.prefix;
      toCell((p + "TOD").c_str(), ORCGrid, c.tod, ROW_ORC_TOD);
      // The time-on-time value goes into the TOD column as well. LayOutOrcGrid merges each half of
      // both rows from that column on, so it is the cell that holds the text.
      toCell((p + "TOT").c_str(), ORCGrid, c.tod, ROW_ORC_TOT);
      toCell((p + "PLT").c_str(), ORCGrid, c.plt, ROW_ORC_PL);
      toCell((p + "PLD").c_str(), ORCGrid, c.pld, ROW_ORC_PL);
      const std::pair<const char*, int> winds[] = {{"LOW", c.low}, {"MEDIUM", c.medium}, {"HIGH", c.high}};
      for (const auto& [wind, col] : winds) {
        toCell((p + wind + "_TOD").c_str(), ORCGrid, col, ROW_ORC_TN_TOD);
        toCell((p + wind + "_TOT").c_str(), ORCGrid, col, ROW_ORC_TN_TOT);
      }
    }
    toCell("ORC_GPH", ORCGrid, COL_ORC_GPH, ROW_ORC_GPH);
  }
  if (TMFGroupBox->Enabled) {
    toEdit("TMF_A", TMF_A);
    toEdit("TMF_R", TMF_R);
  }
  if (TODGroupBox->Enabled) toEdit("TOD_B", TOD_B);
}

void TAddYachtForm::YachtNameEnter() {
  TYachtDictionary* dic = YachtDictionary();
  // The list is made anew at each entering and so follows changes in the dictionary. With the
  // option off or no dictionary, nothing is touched here.
  if (!Settings().AutoDic->Checked() || !dic) return;
  FillEditLookup(*YachtName, DictionaryColumn(*dic, dic->NameCol()), DictionaryColumn(*dic, dic->SailCol()),
                 DictionaryColumn(*dic, dic->TypeCol()), {}, 0, "", true);
}

void TAddYachtForm::YachtSailEnter() {
  TYachtDictionary* dic = YachtDictionary();
  if (!Settings().AutoDic->Checked() || !dic) return;
  // Same lists as for the name, with name and sail number swapped: the field's own values come
  // first, the others accompany them.
  FillEditLookup(*YachtSail, DictionaryColumn(*dic, dic->SailCol()), DictionaryColumn(*dic, dic->NameCol()),
                 DictionaryColumn(*dic, dic->TypeCol()), {}, 0, "", true);
}

void TAddYachtForm::YachtTownEnter() {
  std::vector<std::string> known;
  // Neither the AutoDic option nor a dictionary is needed here: without one the list still offers
  // the towns in the regatta's own index.
  if (TSailorDictionary* dic = SailorDictionary()) dic->GetTowns(&known, true);
  FillPlainLookup(*YachtTown, regatta_.Index().LookupTowns, std::move(known));
}

void TAddYachtForm::YachtTeamEnter() {
  std::vector<std::string> known;
  if (TSailorDictionary* dic = SailorDictionary()) dic->GetTeams(&known, true);
  FillPlainLookup(*YachtTeam, regatta_.Index().LookupTeams, std::move(known));
}

void TAddYachtForm::OnCrewLookupSelect(int index, const std::string& value) {
  TSailorDictionary* dic = SailorDictionary();
  if (IsBlank(value) || !dic) return;
  const std::vector<std::string>& shown = link_.DisplayList();
  if (index < 0 || index >= static_cast<int>(shown.size())) return;
  // Every entry names its dictionary row, whichever list it came from.
  const int entry = myEditLink::EntryRow(shown[static_cast<size_t>(index)]);
  // Entries count from 0 and grid rows include the fixed ones: with one fixed row, entry 0 is row
  // 1.
  const int row = dic->SailorsGrid.FixedRows() + entry;
  if (entry < 0 || row >= dic->SailorsGrid.RowCount()) return;
  // The getters called in FillCrewRowFromDictionary take no row, so the picked sailor must be made
  // the current one before they are used.
  dic->SailorsGrid.SetRow(row);
  // The cell editor is closed before the row is filled, so the new values are written with no
  // editor open over them.
  YachtCrewGrid->CloseEditor();
  FillCrewRowFromDictionary(YachtCrewGrid->Row());
  YachtCrewGrid->SetFocus();
}

void TAddYachtForm::FillCrewRowFromDictionary(int row) {
  TSailorDictionary* dic = SailorDictionary();
  if (!dic || row < YachtCrewGrid->FixedRows() || row >= YachtCrewGrid->RowCount()) return;
  // The fill counts as one change: the flag is up while the fields and cells are written and is
  // lowered before the single ParamsChange at the end.
  suspended_ = true;
  // The first sailor may supply the yacht's country and sail number. Once a sail number is there,
  // neither is touched, so further crew members cannot replace them.
  if (IsBlank(YachtSail->Text())) {
    YachtCountry->SetText(dic->GetCountries());
    YachtSail->SetText(dic->GetSails());
  }
  // The order must be that of YachtCrewColumn, since the index is used as the grid column: name,
  // birth, sex, rank, qualification, role, id.
  const std::string values[kYachtCrewColumns] = {dic->GetNames(), dic->GetYears(),          dic->GetSexes(),
                                                 dic->GetRanks(), dic->GetQualifications(), dic->GetPositions(),
                                                 dic->GetIds()};
  // Unlike the yacht copy, empty values are written too, so nothing of the row's former sailor
  // remains.
  for (int c = 0; c < kYachtCrewColumns; ++c) YachtCrewGrid->SetCells(c, row, values[c]);
  suspended_ = false;
  ParamsChange(YachtCrewGrid);
}
