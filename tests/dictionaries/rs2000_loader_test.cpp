// The RS-2000 coefficient workbook read and written into the yacht
// dictionary, from the workbooks under tests/data/dictionaries.
#include "dictionaries/rs2000_loader.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>

#include "dictionaries/workbook_reader.h"
#include "dictionaries/yacht_form.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "scratch_folder.h"
#include "strict_presenter.h"

namespace {

// The most memory this process has held, in kilobytes.
long PeakKilobytes() {
  // The kernel keeps this figure as a high-water mark that does not fall when memory is freed. A
  // difference of two readings therefore shows only growth beyond the earlier peak.
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Without the environment variable the path is relative, so the tests must then be started from
// the directory that holds tests/data.
std::string Workbook(const std::string& name) {
  const char* root = std::getenv("TILLER_TEST_DATA");
  return std::string(root ? root : "tests/data") + "/dictionaries/" + name;
}

// A yacht window with two yachts in rows 2 and 3 and a blank row 4 for a new one to fill. The form
// is declared last, so it is destroyed first, while the presenter and the scratch folder still
// exist.
struct RsWindow {
  ScratchFolder scratch;
  ScriptedPresenter presenter;
  ScopedPresenter scoped{presenter};
  std::unique_ptr<TDicYachtForm> form;
  RsWindow() {
    FailOnUnscripted(presenter);
    form = std::make_unique<TDicYachtForm>(scratch.Path("offshore.list"));
    TAdvStringGrid& g = *form->YachtsGrid;
    g.SetRowCount(5);
    Set("YachtSail", 2, "12-34");
    Set("YachtName", 2, "A.lfa");
    Set("RS2000_LOOP_A", 2, "keep");
    Set("YachtSail", 3, "RUS1234");
    Set("YachtName", 3, "Alfa");
    // Cleared after the setup, so that a test finds it true only when the load itself set it.
    form->Dic->YachtsChanged = false;
  }
  // Cells are addressed by the edit's name through ColumnOfEdit, so the tests do not depend on
  // column positions.
  void Set(const std::string& edit, int row, const std::string& text) {
    form->YachtsGrid->SetCells(form->Dic->ColumnOfEdit(edit), row, text);
  }
  std::string Cell(const std::string& edit, int row) { return form->YachtsGrid->Cells(form->Dic->ColumnOfEdit(edit), row); }
  // Answers the file choice and the question; `reported` when a message
  // follows.
  void Load(const std::string& file, bool reported = false) {
    // The click runs the whole load before it returns, so the answers must be queued beforehand.
    presenter.AnswerFile(file);
    presenter.AnswerMessage(mrYes);
    if (reported) presenter.AnswerMessage(mrOk);
    form->LoadRsButton->Click();
  }
};

}  // namespace

TEST(WorkbookReader, FirstSheetCellsAsText) {
  TAdvStringGrid grid("ExcelGrid", 1, 1);
  std::string error;
  ASSERT_TRUE(ReadWorkbookFirstSheet(Workbook("rs2000_good.xls"), grid, error)) << error;
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.ColCount(), 14);
  EXPECT_EQ(grid.Cells(0, 0), "sailnumber");
  EXPECT_EQ(grid.Cells(1, 2), "Луна") << "texts come in the program's code page";
  // The reader hands numbers over with a decimal point and no padding. The comma and the four
  // decimals come later, in the loader: this 0.85 ends in the yacht grid as 0,8500.
  EXPECT_EQ(grid.Cells(2, 1), "0.85");
  EXPECT_EQ(grid.Cells(3, 1), "120");
  EXPECT_EQ(grid.Cells(4, 2), "") << "an empty cell";
}

TEST(WorkbookReader, DamagedCutOrForeignFilesAreRefusedAndLeaveTheGrid) {
  for (const std::string name : {"rs2000_cut.xls", "rs2000_foreign.xls", "missing.xls"}) {
    TAdvStringGrid grid("ExcelGrid", 2, 2);
    // The old cell is a marker: a reader that cleared, resized or partly filled the grid before it
    // failed would lose it.
    grid.SetCells(1, 1, "old");
    std::string error;
    EXPECT_FALSE(ReadWorkbookFirstSheet(Workbook(name), grid, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
    EXPECT_EQ(grid.Cells(1, 1), "old") << name;
  }
}

// Workbooks made to harm the reader: one claims 65536 x 256 cells in 5.6 KB
// (the library makes room for all of them before anything can refuse it),
// one has 8 bytes changed so that the library crashes. Both are read in the
// child: here they are a message, and this process's memory stays as it was.
TEST(WorkbookReader, HostileWorkbooksAreAMessageAndCostThisProcessNothing) {
  const struct {
    const char* name;
    const char* error;
  } cases[] = {
      {"rs2000_huge_claim.xls", "лист книги слишком велик"},
      {"rs2000_crash.xls", "файл книги поврежден или слишком велик"},
  };
  for (const auto& c : cases) {
    TAdvStringGrid grid("ExcelGrid", 2, 2);
    grid.SetCells(1, 1, "old");
    // Taken just before the read, so the difference covers this workbook only. The claimed 65536 x
    // 256 is 16,777,216 cells; filled in this process at only 4 bytes each they would take 64 MB,
    // twice the limit of 32 * 1024 kilobytes checked below.
    const long peakBefore = PeakKilobytes();
    std::string error;
    EXPECT_FALSE(ReadWorkbookFirstSheet(Workbook(c.name), grid, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_EQ(grid.Cells(1, 1), "old") << c.name;
    EXPECT_EQ(grid.RowCount(), 2) << c.name;
    EXPECT_LT(PeakKilobytes() - peakBefore, 32 * 1024) << c.name;
  }
  // The reader still reads a sound workbook after them.
  TAdvStringGrid grid("ExcelGrid", 1, 1);
  std::string error;
  EXPECT_TRUE(ReadWorkbookFirstSheet(Workbook("rs2000_good.xls"), grid, error)) << error;
}

TEST(Rs2000Loader, WorkbookYachtsUpdateTheirRowsFillBlankRowsAndAppend) {
  RsWindow w;
  w.Load(Workbook("rs2000_good.xls"));
  // RUS 1234 + Alfa matches 12-34 + A.lfa, not RUS1234 + Alfa.
  EXPECT_EQ(w.Cell("YachtCountry", 2), "RUS");
  // The matched row takes the workbook's spelling: the blank in "RUS 1234" splits it into country
  // and sail, and the old 12-34 is overwritten.
  EXPECT_EQ(w.Cell("YachtSail", 2), "1234");
  EXPECT_EQ(w.Cell("RS2000_ROUND_A", 2), "0,8500");
  EXPECT_EQ(w.Cell("RS2000_ROUND_B", 2), "120,0000");
  EXPECT_EQ(w.Cell("RS2000_UPWIND_A", 2), "0,9000");
  EXPECT_EQ(w.Cell("RS2000_LOOP_B", 2), "99,0000");
  EXPECT_EQ(w.Cell("RS2000_LOOP_A", 2), "keep") << "\"LoopA \" with a blank is not LoopA";
  // Decimals depend on the column: RRS is written with three, the coefficients and TOD_B with
  // four.
  EXPECT_EQ(w.Cell("RRS", 2), "1,013");
  EXPECT_EQ(w.Cell("TOD_B", 2), "1,0523");
  EXPECT_EQ(w.Cell("RS2000_ROUND_A", 3), "") << "RUS1234 is another yacht";
  // " GBR7" has no blank inside: the whole cell is the sail number.
  EXPECT_EQ(w.Cell("YachtSail", 4), " GBR7");
  EXPECT_EQ(w.Cell("YachtCountry", 4), "");
  EXPECT_EQ(w.Cell("RS2000_ROUND_A", 4), "0,9000");
  EXPECT_EQ(w.Cell("RS2000_ROUND_B", 4), "0,0000") << "no number gives 0";
  // Вега twice: one row, the later values.
  ASSERT_EQ(w.form->YachtsGrid->RowCount(), 6);
  // The grid had five rows. Alfa updated row 2 and GBR7 filled blank row 4, so Вега is the one
  // yacht appended, as row 5. Yacht rows begin at row 2, which is why its number is 4.
  EXPECT_EQ(w.Cell("YachtName", 5), "Вега");
  EXPECT_EQ(w.Cell("RS2000_ROUND_A", 5), "0,7500");
  EXPECT_EQ(w.form->YachtsGrid->Cells(0, 5), "4");
  EXPECT_TRUE(w.form->Dic->YachtsChanged);
}

TEST(Rs2000Loader, MissingRequiredColumnIsNamedAndNothingChanges) {
  RsWindow w;
  // The whole grid as one text, so a change in any cell, row or column shows in a single
  // comparison.
  const std::string before = w.form->YachtsGrid->SaveToCSVText();
  w.Load(Workbook("rs2000_no_roundb.xls"), true);
  const std::string& text = w.presenter.messages.back().text;
  EXPECT_EQ(text.rfind("<b>Неверный формат файла </b><br>", 0), 0u);
  // One message has to name all the missing columns, not stop at the first.
  for (const char* name : {"RoundB", "UpwindA", "UpWindB", "DownWindA", "DownWindB", "OlimpA", "OlimpB"})
    EXPECT_NE(text.find(std::string("<b>\"") + name + "\";</b>"), std::string::npos) << name;
  // RRS and RoundMain are looked for without quotes, so any mention of them in the message fails
  // the test.
  for (const char* name : {"\"RoundA\"", "\"LoopA\"", "\"SailNumber\"", "RRS", "RoundMain"})
    EXPECT_EQ(text.find(name), std::string::npos) << name;
  EXPECT_EQ(w.form->YachtsGrid->SaveToCSVText(), before);
  EXPECT_FALSE(w.form->Dic->YachtsChanged);
}

TEST(Rs2000Loader, UnreadableWorkbookIsReportedAndChangesNothing) {
  for (const std::string name : {"rs2000_cut.xls", "rs2000_foreign.xls", "rs2000_crash.xls"}) {
    // A new window for each file, so the last message and the change flag cannot come from the
    // file before.
    RsWindow w;
    const std::string before = w.form->YachtsGrid->SaveToCSVText();
    w.Load(Workbook(name), true);
    EXPECT_NE(w.presenter.messages.back().text.find("Справочник не изменен"), std::string::npos) << name;
    EXPECT_EQ(w.form->YachtsGrid->SaveToCSVText(), before) << name;
    EXPECT_FALSE(w.form->Dic->YachtsChanged) << name;
  }
}

TEST(Rs2000Loader, CancelMissingFileAndNoChangeNothing) {
  RsWindow w;
  // No file chosen ends the load silently: the single plain message counted below belongs to the
  // missing file that follows.
  w.presenter.AnswerFile(std::nullopt);
  w.form->LoadRsButton->Click();
  w.presenter.AnswerFile(w.scratch.Path("none.xls"));
  w.form->LoadRsButton->Click();
  ASSERT_EQ(w.presenter.plainMessages.size(), 1u);
  EXPECT_EQ(w.presenter.plainMessages[0], "Не найден файл с данными RS-2000\n\n" + w.scratch.Path("none.xls"));
  w.presenter.AnswerFile(Workbook("rs2000_good.xls"));
  // Here the file exists, so the load gets as far as its question, and the No must stop it before
  // it writes.
  w.presenter.AnswerMessage(mrNo);
  w.form->LoadRsButton->Click();
  EXPECT_FALSE(w.form->Dic->YachtsChanged);
  EXPECT_FALSE(w.form->LoadRsButton->Visible) << "the button stays hidden";
}
