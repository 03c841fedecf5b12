// The rating certificate file written into the yacht dictionary.
#include "dictionaries/certificate_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "dictionaries/dictionary_test_files.h"
#include "dictionaries/yacht_form.h"
#include "platform/grid_table.h"
#include "platform/progress_form.h"
#include "platform/scripted_presenter.h"
#include "scratch_folder.h"
#include "strict_presenter.h"

namespace {

// A plain struct and not a gtest fixture, so that a test can build a fresh dictionary for each
// pass of a loop. The dictionary comes last and so is destroyed before the presenter and the
// folder it uses.
struct CertificateFixture {
  ScratchFolder scratch;
  ScriptedPresenter presenter;
  ScopedPresenter scoped{presenter};
  TYachtDictionary dic;
  CertificateFixture() {
    FailOnUnscripted(presenter);
    dic.CreateYachtsDic(scratch.Path("offshore.list"));
  }
  // Data rows as country and sail number.
  void Rows(const std::vector<std::pair<std::string, std::string>>& rows) {
    // Two header rows stand above the data, so the first yacht is in row 2 and three yachts need 5
    // rows.
    dic.YachtsGrid.SetRowCount(2 + static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
      dic.YachtsGrid.SetCells(dic.Col[ycCountry], 2 + static_cast<int>(i), rows[i].first);
      dic.YachtsGrid.SetCells(dic.SailCol(), 2 + static_cast<int>(i), rows[i].second);
    }
    // Filling the rows by hand must not count as a change, so that the flag afterwards speaks only
    // for the loader.
    dic.YachtsChanged = false;
  }
  // An entry is not a column number: Col translates it to the place the column has in the grid.
  std::string Cell(int entry, int row) { return dic.YachtsGrid.Cells(dic.Col[static_cast<size_t>(entry)], row); }
  std::string Load(const std::string& text) {
    std::string error;
    EXPECT_TRUE(LoadCertificates(dic, text, "ORC", error)) << error;
    return error;
  }
};

// Counted back from the GPH entry, so it depends on the order of the entries between them. The
// column map test checks that the OSN column leads here.
constexpr int kOsn = ycOrcGph - 20;  // ORC OFFshore TOD

}  // namespace

// In all these cases the country ends at the first space or digit, and the spaces are dropped from
// the rest. So "RUS-1 234" gives "RUS-" and "1234", while the leading space in " RUS 12" ends the
// country at once and leaves "RUS12" as the number.
TEST(CertificateLoader, SailNumberSplitsIntoCountryAndNumber) {
  struct Case {
    const char* text;
    const char* country;
    const char* sail;
  } cases[] = {{"RUS 1234", "RUS", "1234"}, {"RUS1234", "RUS", "1234"}, {"RUS-1 234", "RUS-", "1234"},
               {"1234", "", "1234"},        {" RUS 12", "", "RUS12"},   {"", "", ""},
               {"GER 5,1", "GER", "5,1"}};
  for (const Case& c : cases) {
    // Filled beforehand so that a result left untouched shows up, above all for the empty text,
    // where both must become empty.
    std::string country = "x", sail = "y";
    SplitSailNumber(c.text, country, sail);
    EXPECT_EQ(country, c.country) << c.text;
    EXPECT_EQ(sail, c.sail) << c.text;
  }
}

TEST(CertificateLoader, ColumnMapPairsTheFortySevenColumnsWithTheirEntries) {
  const std::vector<OrcColumnPair>& map = OrcColumnMap();
  ASSERT_EQ(map.size(), 47u);
  // Gives the entry of the first pair with that name, or -1 when there is none; the last check
  // below relies on the -1.
  auto entryOf = [&map](const std::string& name) {
    for (const OrcColumnPair& pair : map)
      if (pair.Name == name) return pair.Entry;
    return -1;
  };
  EXPECT_EQ(entryOf("TYPE"), ycType);
  EXPECT_EQ(entryOf("NAME"), ycName);
  EXPECT_EQ(entryOf("OSN"), kOsn);
  EXPECT_EQ(entryOf("GPH"), ycOrcGph);
  EXPECT_EQ(entryOf("VLAV14"), ycRpoVlav14);
  EXPECT_EQ(entryOf("VPOL28"), ycRpoVpol14 + 3);
  EXPECT_EQ(entryOf("SAILNUMB"), -1) << "the sail number is split, not copied";
}

TEST(CertificateLoader, CertificatesUpdateTheirYachtOrFillABlankRowThenAppend) {
  CertificateFixture f;
  // Rows 2, 3 and 4: a yacht the file knows, the same letters and digits all in the sail number,
  // and a blank row. RUS 1234 updates row 2, GBR 7 takes the blank row 4, and GER 9 finds no blank
  // row left and is added as row 5.
  f.Rows({{"RUS", "1234"}, {"", "RUS1234"}, {"", ""}});
  f.dic.YachtsGrid.SetCells(f.dic.TypeCol(), 2, "old type");
  f.dic.YachtsGrid.SetCells(f.dic.Col[ycMerilka], 2, "kept");
  f.Load("SAILNUMB,NAME,TYPE,OSN\r\n"
         "RUS 1234,Ника,,612.3\r\n"
         "GBR 7,Луна,X-40,590\r\n"
         "GER 9,Вега,J-109,600\r\n");
  EXPECT_EQ(f.Cell(ycName, 2), "Ника");
  EXPECT_EQ(f.Cell(ycType, 2), "") << "a present column overwrites, also with an empty text";
  EXPECT_EQ(f.Cell(ycMerilka, 2), "kept") << "a missing column leaves its dictionary column";
  EXPECT_EQ(f.Cell(kOsn, 2), "612.3") << "values are taken as they are";
  EXPECT_EQ(f.Cell(ycName, 3), "") << "Парус RUS1234 without a country is another yacht";
  EXPECT_EQ(f.Cell(ycCountry, 4), "GBR");
  EXPECT_EQ(f.Cell(ycSail, 4), "7");
  EXPECT_EQ(f.Cell(ycName, 4), "Луна");
  EXPECT_EQ(f.Cell(ycCountry, 5), "GER");
  EXPECT_EQ(f.Cell(ycName, 5), "Вега");
  // Column 0 numbers the yachts from 1 in row 2, so the added row 5 must carry 4.
  EXPECT_EQ(f.dic.YachtsGrid.Cells(0, 5), "4");
  EXPECT_TRUE(f.dic.YachtsChanged);
}

// A country's certificates (30,000, about 850 KB), each a new yacht, each a
// row the loader adds: a file this size took seconds when every added row
// moved all the others; it takes a fraction of a second now. The bound is
// far above the linear cost, also under the sanitizers, and far below the
// quadratic one. It bounds the test thread's CPU time, not the wall clock,
// so a busy machine does not move it.
TEST(CertificateLoader, ThirtyThousandNewYachtsLoadWithinAFewSeconds) {
  constexpr int kCount = 30000;
  std::string text = "SAILNUMB,NAME,TYPE,GPH\r\n";
  // Every sail number is different, from 100000 to 129999, so no certificate finds its yacht among
  // those already loaded.
  for (int n = 0; n < kCount; ++n)
    text += "RUS " + std::to_string(100000 + n) + ",Яхта " + std::to_string(n) + ",X-41,612." + std::to_string(n % 10) +
            "\r\n";
  CertificateFixture f;
  timespec start{}, end{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
  f.Load(text);
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
  // The nanosecond part may be negative and still adds up: from 1.9 s to 2.1 s gives 1 - 0.8 = 0.2
  // s.
  const double seconds = double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
  // Exactly kCount data rows: the blank row of a new dictionary is used for the first yacht and
  // does not stay above the others.
  EXPECT_EQ(f.dic.YachtsGrid.LastDataRow(), f.dic.YachtsGrid.FirstDataRow() + kCount - 1);
  EXPECT_EQ(f.Cell(ycName, f.dic.YachtsGrid.LastDataRow()), "Яхта " + std::to_string(kCount - 1));
  EXPECT_LT(seconds, 3.0);
}

// Columns are found by name in any order, case and padding, and with the
// separator the file uses; only SAILNUMB must stand as it is.
TEST(CertificateLoader, HeadersInAnyOrderCaseOrSeparatorLoadAlike) {
  for (const std::string text : {"SAILNUMB,NAME,GPH\r\nRUS 1,Ника,650\r\n", "gph;  name ;SAILNUMB\r\n650;Ника;RUS 1\r\n",
                                 "\" GPH \",sailnumb,Name\r\n650,RUS 1,Ника\r\n"}) {
    CertificateFixture f;
    f.Rows({{"RUS", "1"}});
    f.Load(text);
    EXPECT_EQ(f.Cell(ycName, 2), "Ника") << text;
    EXPECT_EQ(f.Cell(ycOrcGph, 2), "650") << text;
    // Two header rows and one yacht: the certificate found the row already there. A sail number
    // read wrongly would have added another.
    EXPECT_EQ(f.dic.YachtsGrid.RowCount(), 3) << text;
  }
}

TEST(CertificateLoader, FileWithoutSailNumbersOrNoTableChangesNothing) {
  // One line of 3000 commas and then 20,000 line ends: as a grid this would be 3001 columns by
  // some 20,000 rows, about 60 million cells. It must be refused like the small files.
  std::string noTable(3000, ',');
  noTable.append("\r\n").append(20000, '\n');
  // The second text has the right column name but with spaces around it, which for SAILNUMB is not
  // accepted, though other headers may be padded.
  for (const std::string& text : {std::string("NAME,GPH\r\nНика,650\r\n"), std::string(" SAILNUMB ,NAME\r\nRUS 1,Ника\r\n"),
                                  noTable, std::string()}) {
    CertificateFixture f;
    f.Rows({{"", ""}});
    const std::string before = f.dic.YachtsGrid.SaveToCSVText();
    std::string error;
    EXPECT_FALSE(LoadCertificates(f.dic, text, "ORC", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(f.dic.YachtsGrid.SaveToCSVText(), before);
    EXPECT_FALSE(f.dic.YachtsChanged);
  }
}

TEST(CertificateLoader, ProgressShowsForFilesLongerThanThirtyLines) {
  for (const int lines : {30, 31}) {
    CertificateFixture f;
    std::string text = "SAILNUMB,NAME\r\n";
    // The header counts as a line, so 30 lines hold 29 yachts and show no progress, while 31 lines
    // hold 30 yachts and do. Those 30 fill rows 2 to 31, which is why the last data row equals the
    // number of lines.
    for (int i = 1; i < lines; ++i) text += "RUS " + std::to_string(i) + ",Яхта\r\n";
    int updates = 0;
    Connection watch = ProgressForm().OnUpdate.Connect([&updates](const TProgressForm&, bool) { ++updates; });
    f.Load(text);
    EXPECT_EQ(updates > 0, lines == 31) << lines;
    EXPECT_EQ(f.dic.YachtsGrid.LastDataRow(), lines) << "one row each, the blank one reused";
  }
}

TEST(CertificateLoader, WindowButtonAsksAndReportsARefusedFile) {
  ScratchFolder scratch;
  ScriptedPresenter presenter;
  ScopedPresenter scoped{presenter};
  FailOnUnscripted(presenter);
  TDicYachtForm form(scratch.Path("offshore.list"));
  const std::string good = scratch.Path("rms.csv"), bad = scratch.Path("<b>bad.csv");
  WriteText(good, "SAILNUMB,NAME\r\nRUS 5,Ника\r\n");
  WriteText(bad, "NAME\r\nНика\r\n");

  // Neither a cancelled choice nor a missing file gets as far as the question, so no answer is
  // prepared for it; a question asked here would fail the test as unscripted.
  presenter.AnswerFile(std::nullopt);
  form.LoadORC->Click();
  presenter.AnswerFile(scratch.Path("none.csv"));
  form.LoadORC->Click();
  ASSERT_EQ(presenter.plainMessages.size(), 1u);
  EXPECT_EQ(presenter.plainMessages[0], "Не найден файл с данными ORC\n\n" + scratch.Path("none.csv"));
  presenter.AnswerFile(good);
  presenter.AnswerMessage(mrNo);
  form.LoadORC->Click();
  EXPECT_FALSE(form.Dic->YachtsChanged);

  presenter.AnswerFile(bad);
  // Yes to the question, then OK to the message that refuses the file. The question about the good
  // file was messages[0], so messages[1] is the question naming this one.
  presenter.AnswerMessage(mrYes);
  presenter.AnswerMessage(mrOk);
  form.LoadORC->Click();
  EXPECT_EQ(presenter.messages[1].text.find("<b>bad"), std::string::npos) << "the file name is shown as text";
  EXPECT_NE(presenter.messages.back().text.find("SAILNUMB"), std::string::npos);
  EXPECT_FALSE(form.Dic->YachtsChanged);

  // The same file that was declined with No above, now accepted: it was the answer that kept the
  // dictionary unchanged then, not the file.
  presenter.AnswerFile(good);
  presenter.AnswerMessage(mrYes);
  form.LoadORC->Click();
  EXPECT_EQ(form.YachtsGrid->Cells(form.Dic->NameCol(), 2), "Ника");
  EXPECT_TRUE(form.Dic->YachtsChanged);
  EXPECT_EQ(presenter.fileChoices.back().filter, "ORC CSV|*.csv|Все файлы|*.*");
}
