// Writes seeds for the fuzz targets into the folder TILLER_FUZZ_SEEDS:
// regattas of the scoring tests' generator, recalculated (sport regattas
// with codes, redress, discards and medal races, a class in fleets,
// cruising regattas of every rating method under several scoring systems),
// and a yacht dictionary filled from the ORC seed. Built on demand
// (target fuzz_make_seeds); tests/fuzz/seeds holds what it wrote.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "dictionaries/certificate_loader.h"
#include "dictionaries/yacht_dictionary.h"
#include "held_document_members.h"
#include "races/protocol_fixture_members.h"
#include "scoring/generated_regatta.h"
#include "scoring/generated_regatta_members.h"

namespace {

std::string SeedFolder() {
  const char* folder = std::getenv("TILLER_FUZZ_SEEDS");
  return folder ? std::string(folder) + "/" : std::string();
}

class FuzzSeeds : public GeneratedRegattaTest {
 protected:
  void SetUp() override {
    if (SeedFolder().empty()) GTEST_SKIP() << "TILLER_FUZZ_SEEDS names no folder";
    SpellCodesAsTheRegatta();
  }
  void TearDown() override { SetResultCodeSettingsReader(nullptr); }

  void Save(const std::string& name) {
    RecalculateAll();
    ASSERT_TRUE(form.SaveRegatta(SeedFolder() + name));
    form.FinishFileWrites();
  }
};

TEST_F(FuzzSeeds, Regattas) {
  // Seeds whose regattas hold a medal or final race, redress, discards and
  // most of the codes between them.
  for (uint64_t seed : {3u, 10u, 17u}) {
    SeededSport(seed);
    Save("regatta/sport_" + std::to_string(seed) + ".rgd");
  }
  SeededFleets(5);
  Save("regatta/fleets_5.rgd");
  const RegattaCase cases[] = {{"time on time", REGATTA_KIND_OFFSHORE, "1", false},
                               {"premial, all in the race", REGATTA_KIND_OFFSHORE, "4", true}};
  for (const RegattaCase& c : cases) {
    Cruising(c, 6 + static_cast<uint64_t>(c.allInRace));
    Save("regatta/cruising_" + c.system + ".rgd");
  }
}

TEST_F(FuzzSeeds, YachtDictionary) {
  std::ifstream in(SeedFolder() + "certificates/orc.csv", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  TYachtDictionary dic;
  dic.CreateYachtsDic(SeedFolder() + "dictionaries/offshore.list");
  std::string error;
  ASSERT_TRUE(LoadCertificates(dic, text.str(), "ORC", error)) << error;
  ASSERT_TRUE(dic.SaveButtonClick());
}

}  // namespace
