// Reports printed to PDF as the printer gets them, read back as text: the
// title lines, every participant with the class grid's results, the page
// numbers, the print time of preliminary results, the chosen pages and the
// start protocol's page breaks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/file_write.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "platform/grid_table.h"
#include "qt/form_dialog.h"
#include "qt/print_output.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "run_tool.h"
#include "reports/report_fixture.h"
#include "scoring/scoring_fixture.h"

namespace {

// The words of the first page of a PDF with their boxes, as poppler lays
// them out.
struct PdfWord {
  QString text;
  // Box edges as pdftotext gives them. The vertical values grow downwards from the top of the
  // page, so the smaller one is higher up.
  double left, top, right, bottom;
  // Horizontal middle only: a box from 100 to 140 gives 120.
  double Centre() const { return (left + right) / 2; }
};

std::vector<PdfWord> PdfWords(const std::string& pdf) {
  // Both page limits are 1, so words of later pages are left out, and the closing "-" sends the
  // listing to standard output, which RunTool returns. A tool that fails gives empty output and so
  // an empty list.
  const QString html = QString::fromUtf8(RunTool(
      QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                    QStringLiteral("1"), QString::fromStdString(NativePath(pdf).string()),
                                    QStringLiteral("-")}));
  // Groups 1 to 4 are the box and group 5 the text. The text stays as the HTML has it, with no
  // entities decoded, so a word to look up has to be free of characters that HTML escapes.
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  std::vector<PdfWord> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    // Group 5 goes first because the initialisers follow the order of PdfWord's fields.
    words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
  }
  return words;
}

// The words of that text, left to right.
std::vector<PdfWord> WordsOf(const std::vector<PdfWord>& words, const QString& text) {
  std::vector<PdfWord> found;
  for (const PdfWord& w : words)
    if (w.text == text) found.push_back(w);
  // Sorting by the left edge makes an index mean a column: entry 0 is the leftmost one, whatever
  // order the tool listed the words in.
  std::sort(found.begin(), found.end(), [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
  return found;
}

// Adds to the report fixture a way to print through the real PDF output while the presenter still
// only records what the dialog asked for.
class ReportPdfTest : public ReportFixture<ScoringTest> {
 protected:
  void SetUp() override {
    TestApp();
    ReportFixture<ScoringTest>::SetUp();
  }

  // Runs the command; `change` sets the dialog up, then the report goes to
  // a PDF file exactly as the dialog's print button asks for it. The pages
  // of the file, as text.
  QStringList PrintToPdf(GridCommandSlot slot, std::function<void(TPrintForm&)> change) {
    // Each call writes the same file, so a second print replaces the first. Pages returned earlier
    // stay valid, as their text has already been read.
    const std::string pdf = scratch.Path("report.pdf");
    BindReportCommands(form);
    // Queued before the command runs, because the dialog opens inside RunGridCommand and this code
    // works on it while it is open.
    AnswerDialog([&](TPrintForm& dialog) {
      if (change) change(dialog);
      dialog.ViewButton->Click();
      // An ASSERT needs a function returning void. It fits in this lambda and leaves only the
      // lambda, not PrintToPdf.
      ASSERT_FALSE(presenter.printed.empty());
      // The recorded request keeps the cells, not the table: the table is
      // the dialog's, which is still open.
      PrintRequest request = presenter.printed.back().request;
      request.grids = {dialog.PrintGrid};
      request.target = PrintTarget::PdfFile;
      request.pdfPath = pdf;
      EXPECT_TRUE(RunPrintRequest(request, nullptr));
    });
    form.RunGridCommand(slot);
    // pdftotext ends a page with a form feed, so a single page splits into its text and an empty
    // tail. Skipping empty parts makes the list size equal to the number of pages with text.
    return PdfText(pdf, true).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  }
  // The file PrintToPdf last wrote, for tests that need word positions as well as text.
  std::string PdfPath() { return scratch.Path("report.pdf"); }
};

TEST_F(ReportPdfTest, OfficialResultsMatchTheClassGrid) {
  SportClass(4, 3);
  SetPlaces({"1", "2", "3", "4"}, 0);
  // A result code among the numbers shows that such a cell reaches the paper like a plain place
  // does.
  SetPlaces({"2", "1", "3", ResultCodeTextDNF()}, 1);
  SetPlaces({"3", "1", "2", "4"}, 2);
  Recalc();
  // The angle brackets must come out as typed, not be taken for markup that turns the word bold.
  form.RegName->SetLines({"Кубок <b>залива</b>"});
  const QStringList pages = PrintToPdf(OfficialResultsSlot, [](TPrintForm& dialog) {
    dialog.PointsInRacesCheck->SetChecked(true);
  });
  ASSERT_EQ(pages.size(), 1);
  const QString text = pages[0];
  EXPECT_TRUE(text.contains(ToQ("Кубок <b>залива</b>"))) << "the regatta's name as it was typed\n" << text.toStdString();
  EXPECT_TRUE(text.contains(ToQ("Официальные результаты, класс \"Лазер\""))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("1/1")));
  EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d")))) << "no print time";
  // Every participant's line holds the class grid's cells in their order.
  for (int sail = 1; sail <= 4; ++sail) {
    SCOPED_TRACE(sail);
    const QString name = ToQ("Гонщик " + std::to_string(sail));
    // With four participants no name is the start of another. With ten, "Гонщик 1" would also
    // match the line of "Гонщик 10" and the size check below would fail.
    const QStringList lines = text.split(QLatin1Char('\n')).filter(name);
    ASSERT_EQ(lines.size(), 1);
    // The row is looked up by sail, since the grid's order need not be that of the sail numbers.
    const int row = RowOf(sail);
    std::vector<std::string> cells;
    for (int race = 0; race < 3; ++race) {
      // The grid's text is reduced to what is shown before comparing. Place and points alternate
      // for three races, then total points and final place follow: eight cells for a participant.
      cells.push_back(VisibleCellPart(DeleteChars(OWN_SMB, Place(sail, race))));
      cells.push_back(VisibleCellPart(DeleteChars(OWN_SMB, Points(sail, race))));
    }
    cells.push_back(grid->Cells(COL_POINTS, row));
    cells.push_back(grid->Cells(COL_PLACE, row));
    // The search starts behind the name, so the digit in "Гонщик 1" cannot pass for a result.
    QString rest = lines[0].mid(lines[0].indexOf(name) + name.size());
    for (const std::string& cell : cells) {
      const int at = rest.indexOf(ToQ(cell));
      ASSERT_GE(at, 0) << cell << " in " << rest.toStdString();
      // Cutting the line behind each match forces the next cell to lie further right. Two cells
      // both reading "1" therefore need two separate ones on paper.
      rest = rest.mid(at + ToQ(cell).size());
    }
  }
}

TEST_F(ReportPdfTest, PreliminaryResultsCarryThePrintTime) {
  SportClass(2, 1);
  SetPlaces({"1", "2"}, 0);
  Recalc();
  const QStringList pages = PrintToPdf(ReportResultsSlot, nullptr);
  ASSERT_EQ(pages.size(), 1);
  // Only the shape of date and time is checked, so the result does not depend on the clock.
  EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d"))));
}

TEST_F(ReportPdfTest, OnlyTheChosenPagesArePrintedWithTheirHeaders) {
  // Enough participants for three pages or more, which the choice of pages 2 and 3 needs.
  SportClass(150, 0);
  const QStringList all = PrintToPdf(ReportSailorsSlot, nullptr);
  ASSERT_GE(all.size(), 3);
  const QString count = QString::number(all.size());
  const QStringList chosen = PrintToPdf(ReportSailorsSlot, [](TPrintForm& dialog) {
    dialog.PageEnd->SetValue(3);
    dialog.PageBeg->SetValue(2);
  });
  ASSERT_EQ(chosen.size(), 2);
  // The page keeps its number within the whole document: the first chosen page reads "2/" and the
  // full count, not "1/2".
  EXPECT_TRUE(chosen[0].contains(QStringLiteral("2/") + count));
  EXPECT_TRUE(chosen[1].contains(QStringLiteral("3/") + count));
  for (const QString& page : chosen) EXPECT_TRUE(page.contains(ToQ("Участник"))) << "the header on every page";
  // The lists count from 0, so page 2 of the full print is all[1].
  EXPECT_EQ(chosen[0], all[1]);
}

TEST_F(ReportPdfTest, StartProtocolStartsANewPageAtEachContinuation) {
  SportClass(9, 0);
  const QStringList pages = PrintToPdf(PrintStartProtocolSlot, [](TPrintForm& dialog) {
    dialog.LinesOnPage->SetValue(2);
  });
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(ToQ("Стартовый протокол")));
  EXPECT_FALSE(pages[0].contains(ToQ("продолжение")));
  EXPECT_TRUE(pages[1].trimmed().contains(ToQ("продолжение"))) << "the continuation opens the next page";
  // Every boat is on the form once.
  const QString all = pages.join(QString());
  // Word boundaries keep 1 from being found inside a longer number such as 12.
  for (int sail = 1; sail <= 9; ++sail)
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(sail)))) << sail;
}

TEST_F(ReportPdfTest, EachRaceHeaderIsPrintedOverItsPlaceAndPoints) {
  SportClass(4, 3);
  SetPlaces({"1", "2", "3", "4"}, 0);
  SetPlaces({"2", "1", "3", "4"}, 1);
  SetPlaces({"3", "1", "2", "4"}, 2);
  Recalc();
  // The returned text is not needed here; the file it leaves behind is read again below for the
  // word boxes.
  PrintToPdf(OfficialResultsSlot, [](TPrintForm& dialog) {
    dialog.PointsInRacesCheck->SetChecked(true);
    dialog.BorderColor->SetSelected(clNavy);
    // Pictures are saved only when the variable names a folder. The checks below do not depend on
    // them.
    if (const char* folder = std::getenv("TILLER_SHOTS")) {
      FormDialog shown(dialog, nullptr);
      shown.resize(1000, 660);
      shown.show();
      // Several rounds, since handling layout events can post further ones that must be done
      // before the grab.
      for (int round = 0; round < 5; ++round) QApplication::processEvents();
      shown.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/reports-document.png"));
    }
  });
  if (const char* folder = std::getenv("TILLER_SHOTS")) {
    // With -singlefile the tool adds no page number, so the picture is named reports-preview.png.
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
             QString::fromStdString(NativePath(PdfPath()).string()),
             QString::fromLocal8Bit(folder) + QStringLiteral("/reports-preview")});
  }
  const std::vector<PdfWord> words = PdfWords(PdfPath());
  const std::vector<PdfWord> places = WordsOf(words, ToQ("Место"));
  const std::vector<PdfWord> points = WordsOf(words, ToQ("Очки"));
  // At least three, as a caption may occur again outside the races. The three leftmost are taken
  // as those of races 1 to 3.
  ASSERT_GE(places.size(), 3u);
  ASSERT_GE(points.size(), 3u);
  for (int race = 0; race < 3; ++race) {
    SCOPED_TRACE(race);
    const std::vector<PdfWord> header = WordsOf(words, ToQ("гн." + std::to_string(race + 1)));
    ASSERT_EQ(header.size(), 1u);
    const size_t k = static_cast<size_t>(race);
    // Centred over both columns: between the place's caption and the
    // points', each column as wide as its own caption.
    EXPECT_GT(header[0].Centre(), places[k].Centre());
    EXPECT_LT(header[0].Centre(), points[k].Centre());
    // Vertical values grow downwards, so a header ending above the captions has a bottom smaller
    // than their top.
    EXPECT_LT(header[0].bottom, places[k].top) << "above them";
  }
}

}  // namespace
