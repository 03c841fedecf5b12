// The participant index a load makes reads each class's grid without binding
// the class again. From the same loaded regatta it gives what the index
// that binds every class gives: the same records and lists, the same cells
// and cursors in every grid, the same class left current.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/cp1251.h"
#include "document/main_form.h"
#include "document/participant_index.h"
#include "generated_regatta.h"
#include "platform/grid_table.h"
#include "scratch_program_folder.h"

namespace {

// A grid's cells (one line a row) and its cursor.
void AddGrid(std::vector<std::string>& out, const std::string& name, const TAdvStringGrid* grid) {
  if (!grid) {
    out.push_back(name + ": none");
    return;
  }
  out.push_back(name + ": cursor " + std::to_string(grid->Col()) + "," + std::to_string(grid->Row()));
  for (int r = 0; r < grid->RowCount(); ++r) {
    std::string row = name + " row " + std::to_string(r) + ":";
    for (int c = 0; c < grid->ColCount(); ++c) (row += '|') += grid->Cells(c, r);
    out.push_back(Cp1251ToUtf8(row));
  }
}

void AddList(std::vector<std::string>& out, const std::string& name, const TYachtList& list) {
  for (const clYacht* y : list) {
    std::string line = name + ":";
    for (const std::string* field : {&y->ClassName, &y->Country, &y->Sail, &y->Bow, &y->Fleet, &y->Crew, &y->Id})
      (line += '|') += *field;
    out.push_back(Cp1251ToUtf8(line + '|' + std::to_string(y->Row)));
  }
}

// What the index and its rebuild leave: the records, the lookups, every
// grid and the current class. A grid is named by its page, as two loads
// make different objects.
std::vector<std::string> Outcome(TMainForm& form) {
  std::vector<std::string> out;
  const TParticipantIndex& index = form.ParticipantIndex();
  TYachtList all;
  for (const auto& entry : index.IndexAllEntries) all.push_back(entry.get());
  AddList(out, "all entries", all);
  AddList(out, "all yachts", index.IndexAllYachts);
  AddList(out, "entries", index.IndexEntries);
  AddList(out, "yachts", index.IndexYachts);
  for (const auto* lookup : {&index.LookupCountries, &index.LookupBirthYears, &index.LookupTowns, &index.LookupTeams,
                             &index.LookupCoaches, &index.LookupRanks, &index.LookupRoles})
    for (const std::string& line : *lookup) out.push_back("lookup: " + Cp1251ToUtf8(line));

  const TPageControl& pages = *form.RegattaPageControl;
  std::string currentGrid = "no page's";
  for (int i = 2; i < pages.PageCount(); ++i) {
    TTabSheet* page = pages.Page(i);
    const std::string name = "page " + std::to_string(i);
    AddGrid(out, name, form.PageClassGrid(page));
    AddGrid(out, name + " fleets", form.PageFleetGrid(page));
    if (form.PageClassGrid(page) == form.CurClassGrid) currentGrid = name;
  }
  AddGrid(out, "races", form.RacesGrid);
  AddGrid(out, "class list", form.RegClasses);

  out.push_back("active page " + std::to_string(pages.ActivePageIndex()));
  out.push_back("current class " + Cp1251ToUtf8(form.CurClassName) + ", short " + Cp1251ToUtf8(form.CurShortName) +
                ", grid of " + currentGrid + ", page " + std::to_string(pages.PageIndexOf(form.CurClassPage)));
  out.push_back("races " + std::to_string(form.RaceCount) + " main " + std::to_string(form.MainRaceCount) +
                " qualifying " + std::to_string(form.KvalRaceCount) + " columns " + std::to_string(form.FirstRaceCol) +
                ".." + std::to_string(form.LastRaceCol) + " new " + std::to_string(form.NewRaceCol) + " entries " +
                std::to_string(form.EntryCount) + " rotation " + std::to_string(form.CurCircle));
  for (const std::string& fleet : form.CurFleets) out.push_back("fleet " + Cp1251ToUtf8(fleet));
  return out;
}

class ParticipantIndexAfterLoad : public GeneratedRegattaTest {
 protected:
  // Loads the file with the page shown, makes the first class current,
  // rebuilds the index one way or the other from there, and gives the
  // outcome.
  std::vector<std::string> Rebuilt(const std::string& path, int page, bool binding) {
    EXPECT_TRUE(form.LoadRegatta(path, page, false));
    // Whichever class was current before, the rebuild leaves the same one.
    if (form.RegattaPageControl->PageCount() > 2) form.SetClassParams(form.RegattaPageControl->Page(2));
    if (binding)
      form.CreateYachtsList("", "", "", "", 0, false, false, -1, "");
    else
      form.CreateYachtsListAfterLoad();
    return Outcome(form);
  }

  // Every page a load can show: the class list, the races and each class.
  void ExpectTheSameFromEveryPage(const std::string& path) {
    ASSERT_TRUE(form.LoadRegatta(path, 0, false));
    const int pageCount = form.RegattaPageControl->PageCount();
    ASSERT_GE(pageCount, 2);
    // The index the load itself made is the one its rebuild makes.
    const std::vector<std::string> loaded = Outcome(form);
    EXPECT_EQ(Rebuilt(path, 0, false), loaded);
    for (int page = 0; page < pageCount; ++page) {
      SCOPED_TRACE("page " + std::to_string(page));
      const std::vector<std::string> unbound = Rebuilt(path, page, false);
      const std::vector<std::string> bound = Rebuilt(path, page, true);
      EXPECT_EQ(unbound, bound);
      EXPECT_FALSE(unbound.empty());
    }
  }
};

TEST_F(ParticipantIndexAfterLoad, GivesTheIndexAndGridsOfTheIndexThatBindsEveryClass) {
  const RegattaCase cruising[] = {
      {"cruising ПКГ", REGATTA_KIND_OFFSHORE, "1", false},
      {"cruising linear 0.75", REGATTA_KIND_OFFSHORE, "3", true},
  };
  struct Made {
    std::string what;
    std::function<void()> make;
  };
  std::vector<Made> regattas = {{"sport", [this] { Sport(); }}};
  for (uint64_t seed : {3u, 11u, 29u}) {
    regattas.push_back({"sport seed " + std::to_string(seed), [this, seed] { SeededSport(seed); }});
    regattas.push_back({"fleets seed " + std::to_string(seed), [this, seed] { SeededFleets(seed); }});
  }
  for (const RegattaCase& c : cruising) regattas.push_back({c.name, [this, &c] { Cruising(c, 7); }});
  for (const Made& regatta : regattas) {
    SCOPED_TRACE(regatta.what);
    regatta.make();
    RecalculateAll();
    const std::string path = scratch.Path("made.rgd");
    ASSERT_TRUE(SaveRegatta(path));
    ExpectTheSameFromEveryPage(path);
  }
}

TEST_F(ParticipantIndexAfterLoad, GivesTheSameForTheRegattaFiles) {
  const char* root = std::getenv("TILLER_TEST_DATA");
  const std::filesystem::path folder = std::filesystem::path(root ? root : "tests/data") / "regatta_files";
  int files = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".rgd") continue;
    SCOPED_TRACE(file.path().filename().string());
    // A copy: loading an old version's file may write beside it.
    const std::string path = scratch.Path(file.path().filename().string());
    std::filesystem::copy_file(file.path(), path, std::filesystem::copy_options::overwrite_existing);
    ExpectTheSameFromEveryPage(path);
    ++files;
  }
  EXPECT_GT(files, 0) << folder;
}

}  // namespace
