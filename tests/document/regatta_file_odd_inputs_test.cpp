// Odd, damaged or hand-edited files that the reader accepts are written back
// stably: save, load that save and save again give identical bytes, and the
// values the odd file held are not dropped on the way.
#include <gtest/gtest.h>

#include <functional>

#include "core/cell_marks.h"
#include "core/text.h"
#include "regatta_document.h"
#include "platform/grid_table.h"

namespace {

class RegattaOddInputs : public RegattaFileDocumentTest {
 protected:
  // The bytes of a sound file of the filled regatta of the kind.
  std::string GoodFile(int kind) {
    FillRegatta(kind);
    const std::string path = Path("good.rgd");
    EXPECT_TRUE(SaveRegatta(path));
    return Bytes(path);
  }
};

// The bytes with `line` put after the first line that starts with `key`
// after `from`.
std::string InsertAfter(std::string bytes, const std::string& from, const std::string& key, const std::string& line) {
  const size_t at = bytes.find("\r\n" + key, bytes.find(from));
  const size_t end = bytes.find("\r\n", at + 2) + 2;
  bytes.insert(end, line + "\r\n");
  return bytes;
}

// The bytes with the value of the first line starting with `key` after
// `from` replaced.
std::string WithValue(std::string bytes, const std::string& from, const std::string& key, const std::string& value) {
  const size_t at = bytes.find("\r\n" + key, bytes.find(from)) + 2 + key.size();
  bytes.replace(at, bytes.find("\r\n", at) - at, value);
  return bytes;
}

// The value of the first line starting with `key` after `from`.
std::string ValueAfter(const std::string& bytes, const std::string& from, const std::string& key) {
  const size_t at = bytes.find("\r\n" + key, bytes.find(from));
  if (at == std::string::npos) return {};
  const size_t start = at + 2 + key.size();
  return bytes.substr(start, bytes.find("\r\n", start) - start);
}

std::string Cells(std::initializer_list<std::string> cells) {
  std::string row;
  for (const std::string& cell : cells) row += cell + PARDELIMITER;
  return row;
}

TEST_F(RegattaOddInputs, SaveLoadSaveIsStableAndKeepsTheValues) {
  const std::string p = PARDELIMITER;
  struct Case {
    std::string what;
    int kind;
    // Makes the odd file from the sound one.
    std::function<std::string(const std::string&)> edit;
    // Texts the first save must still hold (values the odd file gave).
    std::vector<std::string> kept;
    // Where they are looked for: from this section header on.
    std::string from = "[RegattaParams]";
  };
  const std::string footerA = "Rowf_90=" + Cells({"Судья", "", "", "", "Зубов"});
  const std::string footerB = "Rowf_91=" + Cells({"Судья", "", "", "", "Крюков"});
  const std::vector<Case> cases = {
      {"two footer rows of one name", REGATTA_KIND_SPORT,
       [&](const std::string& good) { return InsertAfter(InsertAfter(good, "[Лазер]", "Row_3=", footerA), "[Лазер]", "Rowf_90=", footerB); },
       {"Зубов", "Крюков"}},
      {"two unnamed footer rows", REGATTA_KIND_OFFSHORE,
       [&](const std::string& good) {
         return InsertAfter(InsertAfter(good, "[Лазер]", "Row_3=", "Rowf_7=" + Cells({"", "", "", "", "Первый"})),
                            "[Лазер]", "Rowf_7=", "Rowf_8=" + Cells({"", "", "", "", "Второй"}));
       },
       {"Первый", "Второй"}},
      {"footer values in two columns", REGATTA_KIND_SPORT,
       [&](const std::string& good) {
         return InsertAfter(good, "[Лазер]", "Row_3=", "Rowf_9=" + Cells({"Итог", "", "знак1", "", "знак2", "", "знак3"}));
       },
       {"Итог", "знак1", "знак2", "знак3"}},
      {"footer value before the yacht column", REGATTA_KIND_OFFSHORE,
       [&](const std::string& good) {
         return InsertAfter(good, "[Лазер]", "Row_3=", "Rowf_9=" + Cells({"Итог", "левее"}));
       },
       {"Итог", "левее"}},
      {"footer before the participants", REGATTA_KIND_SPORT,
       [&](const std::string& good) {
         return InsertAfter(good, "[Лазер]", "Rowh_racename=", "Rowf_2=" + Cells({"Главный судья", "", "", "", "Ким"}));
       },
       {"Главный судья", "Ким"}},
      {"short class-list row", REGATTA_KIND_SPORT,
       [&](const std::string& good) { return WithValue(good, "[Classes]", "Row_1=", "Лазер" + p + "Лазер" + p); }, {}},
      {"long class-list row", REGATTA_KIND_SPORT,
       [&](const std::string& good) {
         return WithValue(good, "[Classes]", "Row_2=", ValueAfter(good, "[Classes]", "Row_2=") + "лишнее" + p + "ещё" + p);
       },
       {}},
      {"cruising class-list row with extra fields", REGATTA_KIND_OFFSHORE,
       [&](const std::string& good) {
         return WithValue(good, "[Classes]", "Row_1=", ValueAfter(good, "[Classes]", "Row_1=") + "x" + p + "y" + p);
       },
       {}},
      {"result codes in lower case", REGATTA_KIND_SPORT,
       [&](const std::string& good) {
         return WithValue(good, "[Лазер]", "Row_2=",
                          ReplaceAll(ValueAfter(good, "[Лазер]", "Row_2="), p + "DNF" + p, p + "dnf" + p));
       },
       {"DNF"}},
      // A column past the races holds no results: a code in it stays as
      // written, though it is respelled in a race column.
      {"result code in a column of no results", REGATTA_KIND_SPORT,
       [&](const std::string& good) {
         const int columns = std::stoi(ValueAfter(good, "[Лазер]", "ColCount="));
         std::string bytes = WithValue(good, "[Лазер]", "ColCount=", std::to_string(columns + 1));
         bytes = WithValue(bytes, "[Лазер]", "Rowh_headers=", ValueAfter(good, "[Лазер]", "Rowh_headers=") + "Заметка" + p);
         return WithValue(bytes, "[Лазер]", "Row_2=",
                          ReplaceAll(ValueAfter(good, "[Лазер]", "Row_2="), p + "DNF" + p, p + "dnf" + p) + "dnf" + p);
       },
       {"DNF", "Заметка", p + "dnf" + p}, "[Лазер]"},
      // The second entry of the class list for one class is skipped, and
      // the class's rows are read once.
      {"a class listed twice", REGATTA_KIND_SPORT,
       [&](const std::string& good) {
         return InsertAfter(good, "[Classes]", "Row_1=", "Row_9=" + ValueAfter(good, "[Classes]", "Row_1="));
       },
       {"Сидоров"}},
      {"participants before the header rows", REGATTA_KIND_SPORT,
       [&](const std::string& good) {
         const std::string row = "Row_1=" + ValueAfter(good, "[Лазер]", "Row_1=");
         std::string bytes = good;
         const size_t at = bytes.find("\r\nRow_1=", bytes.find("[Лазер]")) + 2;
         bytes.erase(at, row.size() + 2);
         return InsertAfter(bytes, "[Лазер]", "ColCount=", row);
       },
       {}},
      {"lower-case codes before the header rows", REGATTA_KIND_SPORT,
       [&](const std::string& good) {
         const std::string row =
             "Row_2=" + ReplaceAll(ValueAfter(good, "[Лазер]", "Row_2="), p + "DNF" + p, p + "dnf" + p);
         std::string bytes = good;
         const size_t at = bytes.find("\r\nRow_2=", bytes.find("[Лазер]")) + 2;
         bytes.erase(at, bytes.find("\r\n", at) + 2 - at);
         return InsertAfter(bytes, "[Лазер]", "ColCount=", row);
       },
       {"DNF"}},
      {"fleet variant before the fleet rows", REGATTA_KIND_SPORT,
       [&](const std::string& good) {
         std::string bytes = good;
         const std::string variant = "CurrentFleetVariant=4\r\n";
         bytes.erase(bytes.find(variant), variant.size());
         return InsertAfter(bytes, "[Fleets]", "Row_0=", "CurrentFleetVariant=4");
       },
       {"Жёлтый"}, "[Fleets]"},
      {"fleet row without its last separator", REGATTA_KIND_SPORT,
       [&](const std::string& good) {
         const std::string row = ValueAfter(good, "[Fleets]", "Row_1=");
         return WithValue(good, "[Fleets]", "Row_1=", row.substr(0, row.size() - 1));
       },
       {"Жёлтый"}, "[Fleets]"},
      {"cells split by the old separator", REGATTA_KIND_SPORT,
       [&](const std::string& good) {
         return WithValue(good, "[Лазер]", "Row_2=", ReplaceAll(ValueAfter(good, "[Лазер]", "Row_2="), p, "\x14"));
       },
       {"Сидоров"}},
      {"bare line feeds", REGATTA_KIND_OFFSHORE,
       [&](const std::string& good) { return ReplaceAll(good, "\r\n", "\n"); }, {"Сидоров"}},
      {"blank lines inside sections", REGATTA_KIND_KUBOK,
       [&](const std::string& good) { return InsertAfter(good, "[Лазер]", "Row_1=", "\r\n  "); }, {"Сидоров"}},
      {"a key written twice", REGATTA_KIND_SPORT,
       [&](const std::string& good) { return InsertAfter(good, "[Race_1]", "RaceCol_Name=", "RaceCol_Name=Другое"); },
       {"Гонка 1"}},
      // The reader puts a footer row's value in the yacht column; columns an
      // old file lacks go in to the left of it and must not move it.
      {"footer row of a file without the bow column", REGATTA_KIND_SPORT,
       [&](const std::string&) {
         return InsertAfter(Bytes(DataFile("sport_1_3.rgd")), "[Лазер]", "Row_1=",
                            "Rowf_9=" + Cells({"Итог", "", "", "Зубов"}));
       },
       {"Итог", "Зубов"}},
      // A header row of four cells leaves four columns, and the column the
      // file lacks goes in first, left of the footer row's name.
      {"footer row of a file whose new column goes in first", REGATTA_KIND_SPORT,
       [&](const std::string&) {
         std::string bytes =
             WithValue(Bytes(DataFile("sport_1_9.rgd")), "[Лазер]", "Rowh_headers=", Cells({"№", "Страна", "Парус", "Борт"}));
         bytes = WithValue(bytes, "[Лазер]", "Row_1=", Cells({"1", "RUS", "101", ""}));
         return InsertAfter(bytes, "[Лазер]", "ColCount=", "Rowf_3=" + Cells({"Итог", "", "", "Зубов"}));
       },
       {"Итог", "Зубов"}},
      // The first of two lines of a key is read: the file says cruising and
      // class cup at once. The regatta is of the kind read first, one kind.
      {"two kinds at once", REGATTA_KIND_OFFSHORE,
       [&](const std::string& good) { return InsertAfter(good, "[RegattaParams]", "Version=", "RegKubok=yes"); },
       {"RegOffshore=yes", "RegKubok=no"}},
      // A header row of a name the grid has no row for is skipped; it must
      // not land on the row read before it.
      {"header row of an unknown name", REGATTA_KIND_SPORT,
       [&](const std::string& good) {
         const std::string bytes = WithValue(good, "[Лазер]", "Row_2=",
                                             ReplaceAll(ValueAfter(good, "[Лазер]", "Row_2="), "Сидоров", "Семёнов"));
         return InsertAfter(bytes, "[Лазер]", "Row_2=", "Rowh_2=" + Cells({"", "", "", "", "Чужой"}));
       },
       {"Семёнов"}},
      // Hundreds of thousands of empty lines in a small file: read in one
      // pass, they take no time to load.
      {"a text field of many lines", REGATTA_KIND_SPORT,
       [&](const std::string& good) {
         return WithValue(good, "[RegattaParams]", "RegName=",
                          ValueAfter(good, "[RegattaParams]", "RegName=") + std::string(300000, FILEWRAPDELIMITER[0]));
       },
       {"Кубок города"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string odd = c.edit(GoodFile(c.kind));
    const std::string path = Path("odd.rgd"), first = Path("first.rgd"), second = Path("second.rgd");
    WriteBytes(path, odd);
    presenter.messages.clear();
    ASSERT_TRUE(LoadRegatta(path)) << (presenter.messages.empty() ? "" : presenter.messages[0].text);
    ASSERT_TRUE(SaveRegatta(first));
    ASSERT_TRUE(LoadRegatta(first));
    ASSERT_TRUE(SaveRegatta(second));
    EXPECT_EQ(Bytes(first), Bytes(second));
    const std::string saved = Bytes(first);
    for (const std::string& value : c.kept) EXPECT_NE(saved.find(value, saved.find(c.from)), std::string::npos) << value;
  }
}

// Class, race and file names come from files and may hold anything; the
// messages that name them show them as text, never as mark-up.
TEST_F(RegattaOddInputs, NamesFromFilesAreShownAsText) {
  const std::string className = "<b>Лазер</b>", raceName = "<i>Гонка 1</i>";
  const std::string marked =
      ReplaceAll(ReplaceAll(GoodFile(REGATTA_KIND_SPORT), "Лазер", className), "Гонка 1", raceName);
  const std::string path = Path("marked.rgd");
  WriteBytes(path, marked);
  const std::string missingSection = Path("no_section.rgd");
  WriteBytes(missingSection, ReplaceAll(marked, "[" + className + "]", "[Другой]"));

  struct Case {
    std::string what;
    std::function<void()> act;
    std::vector<std::string> names;  // each shown escaped in some message
  };
  const std::vector<Case> cases = {
      {"a class without its section", [&] { EXPECT_FALSE(LoadRegatta(missingSection)); }, {className}},
      {"a missing file", [&] { EXPECT_FALSE(LoadRegatta(Path("<u>нет</u>.rgd"))); }, {"<u>нет</u>"}},
      {"a class and a race added again",
       [&] {
         ASSERT_TRUE(LoadRegatta(path));
         presenter.messages.clear();
         LoadRegatta(path, true);
       },
       {className, raceName}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    presenter.messages.clear();
    c.act();
    ASSERT_FALSE(presenter.messages.empty());
    for (const std::string& name : c.names) {
      bool escaped = false;
      for (const auto& message : presenter.messages) {
        EXPECT_EQ(message.text.find(name), std::string::npos) << message.text;
        escaped = escaped || message.text.find(EscapeHtml(name)) != std::string::npos;
      }
      EXPECT_TRUE(escaped) << name;
    }
  }
}

}  // namespace
