// The participant index: the entries of every class grid as clYacht
// records, the distinct yachts among them and the auto-completion lists of
// the participant dialogs. It copies cell texts; the grids stay the document.
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/cell_text.h"
#include "document/main_form.h"
#include "document/participant_index.h"
#include "document/race_record.h"
#include "platform/message_form.h"

namespace {

// The fleet that the first of the saved distributions named in `variants`
// (comma-separated) gives a participant; empty when no distribution column
// or no participant row matches.
std::string FleetOfVariant(const TAdvStringGrid& fleets, const std::string& variants, const std::string& country,
                           const std::string& sail, const std::string& crew) {
  const std::string wanted = APPENDDELIMITER + variants + APPENDDELIMITER;
  for (int c = 4; c < fleets.ColCount(); ++c) {
    if (PosText(APPENDDELIMITER + fleets.Cells(c, 0) + APPENDDELIMITER, wanted) == 0) continue;
    for (int r = fleets.FixedRows(); r < fleets.RowCount(); ++r)
      if (fleets.Cells(1, r) == country && fleets.Cells(2, r) == sail && fleets.Cells(3, r) == crew)
        return fleets.Cells(c, r);
    return {};
  }
  return {};
}

// One row of a class grid read in place by column constant (counted from
// the right when negative); a column outside the grid reads as empty.
// Valid until the grid next changes.
class RowView {
 public:
  RowView(const TAdvStringGrid& grid, int row) : cells_(grid.RowCells(row)) {}
  std::string_view operator[](int col) const {
    const std::ptrdiff_t index = col < 0 ? std::ssize(cells_) + col : col;
    return index >= 0 && index < std::ssize(cells_) ? cells_[static_cast<size_t>(index)].View() : std::string_view();
  }

 private:
  std::span<const CompactText> cells_;
};

}  // namespace

void TParticipantIndex::Clear() {
  IndexAllYachts.clear();
  IndexEntries.clear();
  IndexYachts.clear();
  IndexAllEntries.clear();
  for (auto* list : {&LookupCountries, &LookupBirthYears, &LookupTowns, &LookupTeams, &LookupCoaches,
                     &LookupRanks, &LookupRoles})
    list->clear();
}

TParticipantIndex& TMainForm::ParticipantIndex() const {
  if (!participantIndex_) participantIndex_ = std::make_unique<TParticipantIndex>();
  return *participantIndex_;
}

void TMainForm::ClearYachtsList() { ParticipantIndex().Clear(); }

void TMainForm::CreateYachtsList(const std::string& className, const std::string& country, const std::string& sail,
                                 const std::string& bow, int raceNumber, bool keep, bool forceClear, int raceRow,
                                 const std::string& fleetVariants) {
  BuildYachtsList(className, country, sail, bow, raceNumber, keep, forceClear, raceRow, fleetVariants, true);
}

// A load binds every class it makes once its table is whole or leaves it
// in a state where binding it again writes nothing: the index only needs
// each class's grid, and asks no race's sail numbers, so no rotation flag.
void TMainForm::CreateYachtsListAfterLoad() { BuildYachtsList("", "", "", "", 0, false, false, -1, "", false); }

void TMainForm::BuildYachtsList(const std::string& className, const std::string& country, const std::string& sail,
                                const std::string& bow, int raceNumber, bool keep, bool forceClear, int raceRow,
                                const std::string& fleetVariants, bool bindEach) {
  TTabSheet* activePage = RegattaPageControl->ActivePage();
  if (!keep || forceClear) ClearYachtsList();
  TParticipantIndex& participants = ParticipantIndex();

  const bool classOnly = !IsBlank(className) && IsBlank(country + sail + bow);
  const clYacht filter(className, country, sail, bow);
  // A filter yacht with no identity leaves no yacht out (in bow-number mode
  // every entry without a bow number would otherwise equal it).
  const bool useFilter = !classOnly && !IsBlankYacht(filter);
  const bool cruising = IsOffshore();
  const bool bowMode = BowNumbers->Checked();
  const bool fleetFromGrid = IsBlank(fleetVariants) || !IsBlank(className);

  // A cruising yacht is listed once, whatever its class: each entry's
  // normalised identity is worked out once and looked up in a set, not
  // compared with every yacht listed before it.
  auto identity = [bowMode](const clYacht& entry) {
    return bowMode ? Cp1251UpperCase(Trim(entry.Bow))
                   : Cp1251UpperCase(Trim(entry.Country)) + '\x01' + Cp1251UpperCase(Trim(entry.Sail));
  };
  std::unordered_set<std::string> listedYachts, listedAllYachts;
  if (cruising) {
    for (const clYacht* entry : participants.IndexYachts)
      if (entry) listedYachts.insert(identity(*entry));
    for (const clYacht* entry : participants.IndexAllYachts)
      if (entry) listedAllYachts.insert(identity(*entry));
  }
  // Adds the entry's identity to the set; true when it was there already.
  auto leftOut = [&](const clYacht& entry, std::unordered_set<std::string>& listed, const std::string& key) {
    if (useFilter && IsSameYacht(entry, filter, bowMode, cruising, false)) return true;
    return cruising && !listed.insert(key).second;
  };

  // The lists the entry dialog offers, filled from every class.
  std::pair<int, DistinctLines> lookups[] = {
      {COL_COUNTRY, DistinctLines(participants.LookupCountries)},
      {COL_BD, DistinctLines(participants.LookupBirthYears)},
      {COL_TOWN, DistinctLines(participants.LookupTowns)},
      {COL_TEAM, DistinctLines(participants.LookupTeams)},
      {COL_COACH, DistinctLines(participants.LookupCoaches)},
      {COL_ROLE, DistinctLines(participants.LookupRoles)},
      {COL_RZR, DistinctLines(participants.LookupRanks)},
  };
  // Each class's page is found by its caption in one table made here, not by
  // a walk over the pages a class: the first page of a caption is its page,
  // as SelectClassPage finds it.
  std::unordered_map<std::string_view, int> pageOfCaption;
  for (int i = RegattaPageControl->PageCount() - 1; i >= 0; --i)
    pageOfCaption[RegattaPageControl->Page(i)->Caption] = i;
  // Without bindings, the grid and the class the bindings would have left
  // current; the last class passed is bound at the end, as it was.
  TAdvStringGrid* currentGrid = CurClassGrid;
  TTabSheet* lastPassed = nullptr;
  TTabSheet* lastBound = nullptr;
  const std::vector<std::string> names = ClassNames;
  for (const std::string& name : names) {
    const auto page = pageOfCaption.find(name);
    if (page == pageOfCaption.end()) {
      // Not there: SelectClassPage says so.
      SelectClassPage(name, false, "");
      continue;
    }
    if (IsBlank(name)) continue;
    if (page->second >= 2) {
      TTabSheet* classPage = RegattaPageControl->Page(page->second);
      if (bindEach) {
        if (!SetClassParams(classPage)) continue;
      } else {
        lastPassed = classPage;
        TAdvStringGrid* pageGrid = PageClassGrid(classPage);
        if (!pageGrid) continue;
        currentGrid = pageGrid;
        lastBound = classPage;
      }
    }
    TAdvStringGrid* grid = bindEach ? CurClassGrid : currentGrid;
    if (!grid) continue;

    int race = 0;
    if (bindEach && CurCircle) {
      if (raceNumber > 0) {
        race = raceNumber;
      } else if (raceRow >= 0) {
        race = 1;
        for (int r = RacesGrid->FixedRows(); r < raceRow && r < RacesGrid->RowCount(); ++r)
          if (IsClassInRace(RacesGrid, name, r)) ++race;
      }
    }

    const int first = grid->FixedRows();
    for (int row = first, last = grid->LastDataRow(); row <= last; ++row) {
      // Cells are read in place: nothing below changes the grid.
      const std::string_view sailCell = GridCellView(grid, COL_SAIL, row);
      if (IsBlank(sailCell)) continue;
      std::string_view rowSail = sailCell;
      std::string raceSail;
      const bool inScope = !classOnly || name == className;
      const RowView cell(*grid, row);
      if (inScope) {
        for (auto& [column, lines] : lookups) lines.Add(cell[column]);
        if (race > 0) {
          raceSail = ExtractField(sailCell, APPENDDELIMITER, race);
          rowSail = raceSail;
          if (IsBlank(rowSail) && race > 1) {
            MessageForm().SayMessage(
                "Не удалось определить номер на парусе\nдля участника гонок с пересадкой.</b><br><br>Класс <b>" +
                    EscapeHtml(name) + "</b><br><br>Номер гонки <b>" + std::to_string(race) +
                    "</b><br><br>Спортсмен <b>\"" + EscapeHtml(getgridcell(grid, COL_FIO, row)) +
                    "\" </b><br><br>Порядок пересадки <b>[" + EscapeHtml(sailCell) + "]",
                "e", 0);
            continue;
          }
          if (rowSail == "-") continue;
        }
      }

      const std::string_view crew = FirstLineView(cell[COL_FIO]);
      const std::string_view id = FirstLineView(cell[COL_ID]);
      std::unique_ptr<clYacht> entry;
      if (cruising) {
        entry = std::make_unique<clYacht>(name, cell[COL_COUNTRY], rowSail, FirstLineView(cell[COL_YACHT]), "", crew,
                                          id);
      } else {
        std::string variantFleet;
        std::string_view fleet;
        if (fleetFromGrid) {
          fleet = cell[COL_FLEET];
        } else {
          variantFleet = FleetOfVariant(*FleetsGrid, fleetVariants, std::string(cell[COL_COUNTRY]),
                                        std::string(rowSail), std::string(cell[COL_FIO]));
          fleet = variantFleet;
        }
        entry = std::make_unique<clYacht>(name, cell[COL_COUNTRY], rowSail, cell[COL_BOW], fleet, crew, id);
      }
      entry->Row = row - first + 1;
      if (IsBlankYacht(*entry)) continue;

      clYacht* record = entry.get();
      const std::string key = cruising ? identity(*record) : std::string();
      if (inScope) {
        if (!leftOut(*record, listedYachts, key)) participants.IndexYachts.push_back(record);
        participants.IndexEntries.push_back(record);
      }
      if (!leftOut(*record, listedAllYachts, key)) participants.IndexAllYachts.push_back(record);
      participants.IndexAllEntries.push_back(std::move(entry));
    }
  }

  if (!bindEach) {
    // The state the bindings would have left: a class whose page lost its
    // grid fails its binding half-way, over the class bound before it.
    if (lastBound && lastBound != lastPassed) SetClassParams(lastBound);
    if (lastPassed) SetClassParams(lastPassed);
  }
  if (activePage) {
    const int index = [&] {
      for (int i = 0; i < RegattaPageControl->PageCount(); ++i)
        if (RegattaPageControl->Page(i) == activePage) return i;
      return 0;
    }();
    if (index >= 2)
      SelectClassPage(activePage->Caption, true, "");
    else
      SelectPage(index, nullptr, true);
  }
}

int TMainForm::IsYacht(clYacht entry) {
  if (IsBlankYacht(entry)) return -1;
  return IndexOfYacht(entry, ParticipantIndex().IndexYachts, BowNumbers->Checked(), IsOffshore(), false);
}

int TMainForm::NumYachtsInGroup(const std::string& group) {
  const std::string name = Trim(group);
  int count = 0;
  for (const clYacht* entry : ParticipantIndex().IndexEntries)
    if (entry->ClassName == name) ++count;
  return count;
}
