// Whole recalculations from the protocols of several hundred generated
// regattas give, cell for cell, the class grids recorded in
// tests/data/recalculation_corpus.txt (one line a seed: the seed and a hash
// of every class grid's cells after the run). A change to the engine that
// moves any cell of any of them shows here with the seed that moved it.
//
// To record the digests again after a deliberate change of results:
//   TILLER_PRINT_CORPUS=1 build/tests_scoring --gtest_filter='RecalculationCorpus*' | grep '^seed ' | cut -c6-
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "core/class_columns.h"
#include "generated_regatta.h"
#include "platform/grid_table.h"

namespace {

constexpr uint64_t kSeeds = 400;

uint64_t Fnv(uint64_t hash, const std::string& text) {
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
  return (hash ^ 0xff) * 0x100000001b3ull;  // a separator no cell holds
}

std::string CorpusFile() {
  const char* root = std::getenv("TILLER_TEST_DATA");
  return std::string(root ? root : "tests/data") + "/recalculation_corpus.txt";
}

std::map<uint64_t, std::string> RecordedDigests() {
  std::map<uint64_t, std::string> digests;
  std::ifstream in(CorpusFile());
  uint64_t seed = 0;
  std::string digest;
  while (in >> seed >> digest) digests[seed] = digest;
  return digests;
}

class RecalculationCorpusTest : public GeneratedRegattaTest {
 protected:
  void SetUp() override {
    // Codes are spelled as each regatta's parameters say, as in the program.
    SpellCodesAsTheRegatta();
  }
  void TearDown() override { SetResultCodeSettingsReader(nullptr); }

  // The regatta of a seed: five in eight sport, one in eight a class in
  // fleets, two in eight cruising under each scoring system in turn.
  void Generate(uint64_t seed) {
    static const char* const systems[] = {"1", "2", "3", "4", "5"};
    const uint64_t shape = seed % 8;
    if (shape < 5) {
      SeededSport(seed);
    } else if (shape == 5) {
      SeededFleets(seed);
    } else {
      const RegattaCase c{"cruising", REGATTA_KIND_OFFSHORE, systems[(seed / 8) % 5], seed % 3 == 0};
      Cruising(c, seed);
    }
  }

  // The hash of every cell of every class grid, classes in list order.
  std::string Digest() {
    uint64_t hash = 0xcbf29ce484222325ull;
    const std::vector<std::string> names = ClassNames();
    for (const std::string& name : names) {
      hash = Fnv(hash, name);
      if (!SelectClass(name, false)) continue;
      const TAdvStringGrid* grid = ShownClassGrid();
      for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c) hash = Fnv(hash, grid->Cells(c, r));
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
  }
};

TEST_F(RecalculationCorpusTest, EveryGeneratedRegattaScoresAsRecorded) {
  const std::map<uint64_t, std::string> recorded = RecordedDigests();
  const bool print = std::getenv("TILLER_PRINT_CORPUS") != nullptr;
  ASSERT_TRUE(print || recorded.size() == kSeeds) << "no digests in " << CorpusFile();
  int scored = 0;
  for (uint64_t seed = 0; seed < kSeeds; ++seed) {
    Generate(seed);
    RecalculateAll();
    for (const std::string& name : ClassNames()) {
      SelectClass(name, false);
      const TAdvStringGrid* grid = ShownClassGrid();
      for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r) scored += grid->Cells(COL_PLACE, r) == "1";
    }
    const std::string digest = Digest();
    if (print) std::printf("seed %" PRIu64 " %s\n", seed, digest.c_str());
    if (print) continue;
    const auto it = recorded.find(seed);
    EXPECT_EQ(it == recorded.end() ? "<none>" : it->second, digest) << "seed " << seed;
  }
  // The regattas were scored, not passed over: most classes have a winner.
  EXPECT_GT(scored, static_cast<int>(kSeeds));
}

}  // namespace
