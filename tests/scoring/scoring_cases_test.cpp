// Whole recalculations of small regattas whose results were worked out by
// hand: each tests/data/scoring_cases/NAME.rgd is a regatta file, and
// NAME.txt beside it the class grids it must give, as text (UTF-8, one line
// a grid row, cells between " | "). A sport case is scored from its race
// cells, a cruising case from the protocols of its races table. A file pair added there is a case more;
// a result that moves shows as the lines that differ.
//
// To see what the program gives for a case (never to fill an expected file
// without checking it by hand):
//   TILLER_SHOW_CASES=1 build/tests_scoring --gtest_filter='ScoringCases*'
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/text.h"
#include "sport_run.h"

namespace {

std::filesystem::path CasesFolder() {
  const char* root = std::getenv("TILLER_TEST_DATA");
  return std::filesystem::path(root ? root : "tests/data") / "scoring_cases";
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(CasesFolder()))
    if (entry.path().extension() == ".rgd") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// A cell as one line of text: the marks the program keeps inside cells are
// shown by name.
std::string ShownCell(const std::string& cell) {
  std::string shown = ReplaceAll(cell, WRAPDELIMITER, "<br>");
  shown = ReplaceAll(shown, HIDEDELIMITER, "<hide>");
  return Cp1251ToUtf8(shown);
}

// The differing lines, each with its number: "-" expected, "+" given.
std::string Difference(const std::vector<std::string>& expected, const std::vector<std::string>& given) {
  std::string text;
  const size_t n = std::max(expected.size(), given.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string* e = i < expected.size() ? &expected[i] : nullptr;
    const std::string* g = i < given.size() ? &given[i] : nullptr;
    if (e && g && *e == *g) continue;
    text += "line " + std::to_string(i + 1) + "\n";
    if (e) text += "  - " + *e + "\n";
    if (g) text += "  + " + *g + "\n";
  }
  return text;
}

class ScoringCasesTest : public SportRunTest {
 protected:
  // Every class grid of the open regatta, classes in list order: the
  // header row and the data rows, empty cells at the ends of a row left off.
  std::vector<std::string> GridText() {
    std::vector<std::string> lines;
    for (const std::string& name : ClassNames()) {
      if (!SelectClass(name, false)) continue;
      lines.push_back("[" + Cp1251ToUtf8(name) + "]");
      const TAdvStringGrid* g = ShownClassGrid();
      std::vector<int> rows = {ROW_HEADERS};
      for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r) rows.push_back(r);
      for (int r : rows) {
        int last = g->ColCount() - 1;
        while (last >= 0 && g->Cells(last, r).empty()) --last;
        std::string line;
        for (int c = 0; c <= last; ++c) line += (c ? " | " : "") + ShownCell(g->Cells(c, r));
        lines.push_back(line);
      }
    }
    return lines;
  }
};

TEST_F(ScoringCasesTest, EveryCaseScoresAsWorkedOut) {
  const std::vector<std::string> names = CaseNames();
  ASSERT_FALSE(names.empty()) << "no cases in " << CasesFolder();
  const bool show = std::getenv("TILLER_SHOW_CASES") != nullptr;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // A case file is copied to the scratch folder: loading names the
    // document after it, and a run may write the recovery copy beside it.
    const std::string path = scratch.Path(name + ".rgd");
    std::filesystem::copy_file(CasesFolder() / (name + ".rgd"), NativePath(path),
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(LoadRegatta(path));
    // Every question answered Yes: the run goes on with its defaults.
    for (int i = 0; i < 50; ++i) presenter.AnswerMessage(mrYes);
    // A sport case is scored from its race cells, a cruising case from its
    // protocols: the race stage times the yachts.
    ASSERT_TRUE(IsOffshore() ? RecalcAllFromProtocols() : RecalcAll());
    presenter.messageAnswers.clear();
    const std::vector<std::string> given = GridText();
    if (show) {
      std::printf("=== %s\n", name.c_str());
      for (const std::string& line : given) std::printf("%s\n", line.c_str());
      continue;
    }
    std::ifstream in(CasesFolder() / (name + ".txt"), std::ios::binary);
    ASSERT_TRUE(in) << "no " << name << ".txt";
    const std::string expectedText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> expected = Lines(expectedText);
    EXPECT_TRUE(expected == given) << name << ".txt differs:\n" << Difference(expected, given);
  }
}

}  // namespace
