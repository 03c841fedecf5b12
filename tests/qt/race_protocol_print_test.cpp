// A protocol of the race dialog printed to PDF: its title lines, every row
// and the signature lines, the regatta's texts printed as text.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include "core/file_write.h"
#include "core/fixed_words.h"
#include "platform/grid_table.h"
#include "qt/grid_model.h"
#include "qt/qt_presenter.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "races/race_form.h"
#include "run_tool.h"
#include "scratch_folder.h"

namespace {

TEST(RaceProtocolPrint, PdfHoldsTheTitleEveryRowAndTheSignatures) {
  TestApp();
  ScratchFolder scratch;
  TRaceFormContext c;
  c.Regatta.NameLines = {"Кубок <b>залива</b> & друзей"};
  c.Regatta.Place = "Таганрог";
  c.Regatta.Umpire = "Петров";
  c.Timers = [](int intervalMs, bool singleShot) -> std::unique_ptr<Timer> {
    return std::make_unique<ManualTimer>(intervalMs, singleShot);
  };
  TRaceForm dialog(std::move(c));
  for (const char* name : {"(Все)", "Laser"}) dialog.RaceClasses->AddItem(name, true);
  dialog.RaceName->SetText("Гонка 4");
  TAdvStringGrid* finish = dialog.FinishProtocol;
  for (int n = 1; n <= 40; ++n) {
    if (n >= finish->RowCount()) finish->SetRowCount(n + 1);
    finish->SetCells(1, n, "Laser");
    finish->SetCells(2, n, "RUS");
    finish->SetCells(3, n, std::to_string(100 + n));
  }
  dialog.ProtocolEnter(finish);
  PrintRequest request = dialog.ProtocolPrintRequest();
  request.target = PrintTarget::PdfFile;
  request.pdfPath = scratch.Path("protocol.pdf");
  QtPresenter presenter;
  ASSERT_TRUE(presenter.Print(request));

  const QString text = PdfText(request.pdfPath);
  for (const char* expected : {"Кубок <b>залива</b> & друзей", "Таганрог", "Гонка : Гонка 4", "Протокол : Финишный протокол",
                               "Участвующие классы", "Председатель ГК_____________/Петров/",
                               "Главный секретарь_____________/_____________/"})
    EXPECT_TRUE(text.contains(ToQ(expected))) << expected << "\n" << text.toStdString();
  for (int n = 1; n <= 40; ++n) EXPECT_TRUE(text.contains(QString::number(100 + n))) << n;
  EXPECT_LT(text.indexOf(ToQ("Гонка 4")), text.indexOf(QStringLiteral("101")));
  EXPECT_LT(text.indexOf(QStringLiteral("140")), text.indexOf(ToQ("Председатель ГК")));
}

// A place and points the program will fill in show "(авто)" on screen;
// the printed protocol, printed as the button prints it, shows a blank.
TEST(RaceProtocolPrint, TheAutoPlaceholderIsNeverPrinted) {
  TestApp();
  ScratchFolder scratch;
  TRaceFormContext c;
  c.Timers = [](int intervalMs, bool singleShot) -> std::unique_ptr<Timer> {
    return std::make_unique<ManualTimer>(intervalMs, singleShot);
  };
  TRaceForm dialog(std::move(c));
  for (const char* name : {"(Все)", "Laser"}) dialog.RaceClasses->AddItem(name, true);
  TAdvStringGrid* finish = dialog.FinishProtocol;
  finish->SetCells(1, 1, "Laser");
  finish->SetCells(2, 1, "RUS");
  finish->SetCells(3, 1, "177");
  // A second row whose place holds the placeholder as text, as a protocol
  // kept by an older version may.
  finish->SetCells(1, 2, "Laser");
  finish->SetCells(2, 2, "RUS");
  finish->SetCells(3, 2, "178");
  finish->SetCells(4, 2, AUTO_TEXT);
  dialog.ProtocolEnter(finish);
  bool shown = false;
  GridModel model(*finish);
  for (int col = 0; col < finish->ColCount(); ++col) shown = shown || model.DisplayText(1, col) == AUTO_TEXT;
  ASSERT_TRUE(shown) << "the fixture shows the placeholder on screen";

  // The button's print, sent to a PDF instead of the preview.
  struct ToPdf : QtPresenter {
    std::string path;
    bool Print(const PrintRequest& request) override {
      PrintRequest file = request;
      file.target = PrintTarget::PdfFile;
      file.pdfPath = path;
      return QtPresenter::Print(file);
    }
  } presenter;
  presenter.path = scratch.Path("protocol.pdf");
  SetPresenter(&presenter);
  dialog.PrintprotocolButtonClick();
  SetPresenter(nullptr);
  const QString text = PdfText(presenter.path);
  EXPECT_TRUE(text.contains(QStringLiteral("177"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("178"))) << text.toStdString();
  EXPECT_FALSE(text.contains(ToQ(AUTO_TEXT))) << text.toStdString();
  bool shownAgain = false;
  for (int col = 0; col < finish->ColCount(); ++col) shownAgain = shownAgain || model.DisplayText(1, col) == AUTO_TEXT;
  EXPECT_TRUE(shownAgain) << "the screen shows the placeholder again after the print";
}

}  // namespace
