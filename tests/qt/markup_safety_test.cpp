// Texts read from a file are shown as text: a name that looks like a picture
// tag neither opens a file nor blows up the window, and the renderer of the
// program's own mark-up fetches nothing, whatever a text asks for.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>
#include <fstream>

#include "platform/grid_table.h"
#include "qt/cell_paint_cache.h"
#include "qt/grid_model.h"
#include "qt/form_view.h"
#include "qt/grid_view.h"
#include "platform/controls.h"
#include "qt/markup_filter.h"
#include "qt/mini_html.h"
#include "qt/progress_window.h"
#include "platform/progress_form.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "scratch_folder.h"

namespace {

// A picture that a document would show if it fetched it.
std::string PictureIn(const ScratchFolder& folder) {
  // The picture is real and readable, so a document that does not show it has refused it and not
  // merely failed to find it.
  const std::string path = folder.Path("x.png");
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  EXPECT_TRUE(image.save(QString::fromStdString(path)));
  return path;
}

// Gives back the text a reader would see: an escaped tag returns as its own characters, while a
// live one leaves none. The refusal count must be zero too, which tells a tag turned into text
// from a picture that was asked for and turned down.
QString PlainOf(const QString& html) {
  MarkupDocument document;
  document.setHtml(html);
  EXPECT_EQ(document.RefusedResources(), 0) << html.toStdString();
  return document.toPlainText();
}

}  // namespace

TEST(OwnMarkupOnly, KeepsTheProgramsTagsAndShowsEveryOtherTagAsText) {
  TestApp();
  struct Case {
    const char* in;
    const char* out;
  };
  // Outputs are compared whole, so a refused tag must keep its spelling and letter case and only
  // be escaped. One attribute outside the rules turns the entire tag into text: a size of +1 or
  // 1e9 does, while a plain 96 is accepted and held to 72pt. A picture passes with the bare name
  // WARNING but not with a path, and a tag left open is not closed.
  for (const Case& c : {
           Case{"<b>a</b><br><i>b</i>", "<b>a</b><br><i>b</i>"},
           Case{"<P align=\"center\"><FONT size=\"8\" color=clRed>x</FONT></P>",
                "<p align=\"center\"><font style=\"font-size:8pt\" color=\"clRed\">x</font></p>"},
           Case{"<FONT size=\"6\">crew", "<font style=\"font-size:6pt\">crew"},
           Case{"<font size=96>x", "<font style=\"font-size:72pt\">x"},
           Case{"<font size=\"+1\">x", "&lt;font size=\"+1\"&gt;x"},
           Case{"<font size=\"1e9\">x", "&lt;font size=\"1e9\"&gt;x"},
           Case{"<img src=\"WARNING\">", "<img src=\"WARNING\">"},
           Case{"<img src=\"file:///dev/zero\">", "&lt;img src=\"file:///dev/zero\"&gt;"},
           Case{"<IMG SRC=/etc/hostname>", "&lt;IMG SRC=/etc/hostname&gt;"},
           Case{"<img>", "&lt;img&gt;"},
           Case{"<b onclick=\"x\">a", "&lt;b onclick=\"x\"&gt;a"},
           Case{"<table background=\"file:///dev/zero\">", "&lt;table background=\"file:///dev/zero\"&gt;"},
           Case{"<link rel=stylesheet href=\"/etc/hostname\">", "&lt;link rel=stylesheet href=\"/etc/hostname\"&gt;"},
           Case{"a < b > c", "a &lt; b &gt; c"},
           Case{"<<b>>", "&lt;<b>&gt;"},
           Case{"</b x=1>", "&lt;/b x=1&gt;"},
       })
    EXPECT_EQ(OwnMarkupOnly(QString::fromUtf8(c.in)).toStdString(), c.out) << c.in;
}

TEST(MarkupDocument, FetchesNoPictureAFileOrAddressNames) {
  TestApp();
  ScratchFolder folder;
  const std::string picture = PictureIn(folder);
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(picture));
  MarkupDocument document;
  AddNamedPictures(document);
  document.setHtml(QStringLiteral("<img src=\"%1\"><img src=\"WARNING\">")
                       .arg(url.toString()));
  // QTextDocument may ask for its pictures only when it is laid out or drawn, so the document is
  // painted on a scratch image before the refusals are counted.
  QImage canvas(200, 100, QImage::Format_ARGB32);
  QPainter painter(&canvas);
  document.drawContents(&painter);
  painter.end();
  EXPECT_GT(document.RefusedResources(), 0) << "the text asked for the files";
  EXPECT_FALSE(document.resource(QTextDocument::ImageResource, url).isValid());
  EXPECT_TRUE(document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("WARNING"))).isValid())
      << "the named pictures still show";
}

TEST(MarkupSafety, NamesThatLookLikePicturesPaintAsTheirTextInCellsAndHints) {
  TestApp();
  ScratchFolder folder;
  const std::string url =
      QUrl::fromLocalFile(QString::fromStdString(PictureIn(folder))).toString().toStdString();
  // Pictures that could be read, and must not be (a device such as
  // /dev/zero would never finish reading).
  const std::string picture = "<img src=\"" + url + "\">";
  const std::string unquoted = "<IMG SRC=" + url + ">";
  TAdvStringGrid grid("grid", 4, 4);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  // SetCells takes the column first, while the cases further down and Look take the row first: the
  // text set here at 1, 0 is checked as row 0, column 1.
  grid.SetCells(1, 0, unquoted);                      // a caption read from a file
  grid.SetCells(1, 1, unquoted);                      // a sailor's name
  grid.SetCells(2, 1, picture + "\n" + picture);  // two lines of a crew
  grid.SetCells(3, 1, "<b>1</b>");
  grid.SetCells(1, 2, "<b>x</b>" + picture);      // mark-up a hook makes around the name
  grid.AddComment(1, 1, picture);
  // The hook puts a bold tag before the value of column 1, row 2 alone, and that cell is then read
  // as mark-up: its bold tags act and the picture tag stays as characters. The cell at column 3,
  // row 1 gets no such change and shows its bold tags literally.
  grid.OnGetDisplText = [](TAdvStringGrid*, int col, int row, std::string& value) {
    if (col == 1 && row == 2) value = "<b>" + value;
  };

  GridView view(grid);
  view.resize(800, 300);
  view.show();
  QApplication::processEvents();
  QImage canvas(view.size(), QImage::Format_ARGB32);
  view.render(&canvas);

  GridModel& model = view.gridModel();
  struct Case {
    int row, col;
    std::string shown;
  };
  for (const Case& c : {Case{0, 1, unquoted}, Case{1, 1, unquoted}, Case{1, 2, picture + "\n" + picture},
                        Case{1, 3, "<b>1</b>"}, Case{2, 1, "x" + picture}}) {
    const CellLook look = model.Look(c.row, c.col, 0);
    const QString shown = look.rich ? PlainOf(look.text) : look.text;
    EXPECT_EQ(FromQ(shown), c.shown) << c.row << ":" << c.col;
    if (look.rich) {
      // The document made for painting this look must have refused nothing, so the picture tag was
      // already text before it got there.
      MarkupDocument& document = model.PaintCache().RichText(look.text, look.font, Qt::black, look.alignment, 100);
      EXPECT_EQ(document.RefusedResources(), 0) << c.row << ":" << c.col;
    }
  }
  const QString hint = model.data(model.index(1, 1), Qt::ToolTipRole).toString();
  // The raw hint is searched as well as the text it gives, because Qt renders a tool tip that
  // looks like rich text as such.
  EXPECT_FALSE(hint.contains(QStringLiteral("<img"), Qt::CaseInsensitive)) << hint.toStdString();
  EXPECT_EQ(FromQ(PlainOf(hint)), picture);

  // A control's hint is a tool tip too.
  TForm form("Dialog");
  // The bold tag is taken as mark-up and vanishes from the tip's text, so the picture tag alone is
  // expected back.
  form.Add<TEdit>("Name", "Фамилия")->Hint = "<b>" + picture;
  FormView dialog(form);
  const QString tip = dialog.findChild<QWidget*>(QStringLiteral("Name"))->toolTip();
  EXPECT_FALSE(tip.contains(QStringLiteral("<img"), Qt::CaseInsensitive)) << tip.toStdString();
  EXPECT_EQ(FromQ(PlainOf(tip)), picture);
}

TEST(MarkupSafety, ProgressCaptionsShowAClassNameAsText) {
  TestApp();
  ProgressWindow* window = InstallProgressWindow(nullptr);
  TProgressForm& form = ProgressForm();
  const std::string caption = "Загрузка <img src=\"file:///dev/zero\"> ";
  form.Header1.Caption = caption;
  form.Header2.Caption = "<b>Laser</b>";
  form.Header3.Caption = caption;
  window->Sync(form, true);
  for (const char* name : {"Header1", "Header2", "Header3"}) {
    auto* label = window->findChild<QLabel*>(QLatin1String(name));
    ASSERT_NE(label, nullptr) << name;
    // A QLabel left to guess its format can take a caption with tags for rich text, so plain text
    // has to be set outright, also for Header2, whose tag the program's own mark-up knows.
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
  }
  EXPECT_EQ(FromQ(window->findChild<QLabel*>(QStringLiteral("Header3"))->text()), caption);
  delete window;
}
