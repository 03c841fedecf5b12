#include "qt/qt_look.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <string>

#include "core/colours.h"
#include "qt/mini_html.h"
#include "qt/qtext.h"
#include "qt_app.h"

namespace {

QStringList warnings;
void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; }

// The colour of the first character of rich text.
QColor FirstColour(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  const QTextFragment fragment = document.begin().begin().fragment();
  return fragment.charFormat().foreground().color();
}

}  // namespace

// The stored colours are 0x00BBGGRR; Qt's are red, green, blue.
TEST(QtLook, ColoursKeepTheirChannelsBothWays) {
  TestApp();
  const QColor q = ToQColor(0x00336699);
  EXPECT_EQ(q.red(), 0x99);
  EXPECT_EQ(q.green(), 0x66);
  EXPECT_EQ(q.blue(), 0x33);
  EXPECT_EQ(FromQColor(q), 0x00336699u);
  EXPECT_EQ(FromQColor(QColor(255, 0, 0)), clRed);
  EXPECT_EQ(FromQColor(QColor(0, 0, 128)), clNavy);
  EXPECT_EQ(FromQColor(QColor()), clNone) << "nothing chosen is no colour";
}

TEST(QtLook, AFontComesBackWithWhatQtDoesNotChooseKept) {
  TestApp();
  TFont start;
  start.Name = "Liberation Serif";
  start.Size = 13;
  start.Style = fsItalic | fsStrikeOut;
  start.Color = clMaroon;
  start.Charset = 204;
  start.Pitch = fpFixed;
  EXPECT_EQ(FromQFont(ToQFont(start), start), start);

  QFont chosen(QStringLiteral("DejaVu Sans"));
  chosen.setPointSize(9);
  chosen.setBold(true);
  chosen.setUnderline(true);
  const TFont back = FromQFont(chosen, start);
  EXPECT_EQ(back.Name, "DejaVu Sans");
  EXPECT_EQ(back.Size, 9);
  EXPECT_EQ(back.Style, fsBold | fsUnderline) << "styles are replaced, not added";
  EXPECT_EQ(back.Color, clMaroon);
  EXPECT_EQ(back.Charset, 204);
  EXPECT_EQ(back.Pitch, fpFixed);

  QFont pixels(QStringLiteral("DejaVu Sans"));
  pixels.setPixelSize(20);
  EXPECT_EQ(FromQFont(pixels, start).Size, 13) << "a font without a point size keeps the old one";
}

// Texts colour their parts with the program's identifiers ("clGreen"): every
// one of them reaches rich text as its colour, in either quoting, and Qt
// warns about none.
// A cell set a size or two below the grids' own (the race names of a class
// header) is drawn at the grids' size; larger ones and their styles stay.
TEST(QtLook, NoCellIsDrawnBelowTheGridsOwnSize) {
  TestApp();
  struct Case {
    int size;
    int drawn;
  };
  for (const Case& c : {Case{6, 8}, Case{7, 8}, Case{8, 8}, Case{12, 12}}) {
    TFont font;
    font.Size = c.size;
    font.Style = fsBold;
    const QFont screen = ToScreenFont(font);
    EXPECT_EQ(screen.pointSize(), c.drawn) << c.size;
    EXPECT_TRUE(screen.bold()) << c.size;
    EXPECT_EQ(ToQFont(font).pointSize(), c.size) << "the font itself keeps its size";
  }
}

TEST(QtLook, EveryColourNameOfTheProgramIsKnownToRichText) {
  TestApp();
  const std::vector<std::string> names = ColorIdents();
  ASSERT_GT(names.size(), 40u);
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(Collect);
  for (const std::string& name : names) {
    TColor colour = clNone;
    ASSERT_TRUE(IdentToColor(name, colour)) << name;
    const QColor expected = colour == clNone || colour == clDefault
                                ? QApplication::palette().color(QPalette::Text)
                                : ToQColor(colour);
    for (const std::string& html : {"<font color=\"" + name + "\">x</font>", "<FONT COLOR=" + name + ">x</FONT>"}) {
      const QString rich = MiniHtmlToRich(html);
      EXPECT_FALSE(rich.contains(ToQ(name))) << rich.toStdString();
      EXPECT_EQ(FirstColour(rich).name(), expected.name()) << html;
    }
  }
  // Message boxes take their mark-up through the same resolution.
  EXPECT_EQ(FirstColour(ResolveColourNames(QStringLiteral("<b><font color='clRed'>x</font></b>"))), QColor(Qt::red));
  qInstallMessageHandler(previous);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
  // Plain text is left alone.
  EXPECT_EQ(MiniHtmlToRich("color=clRed"), QStringLiteral("color=clRed"));
}
