#pragma once
// Everything modal goes through one presenter: the Qt face shows real
// windows, the tests answer from a script. The logic never talks to a
// toolkit directly.
#include <optional>
#include <string>
#include <vector>

#include "core/colour.h"

class TForm;
class TAdvStringGrid;
struct TFont;

// Standard modal results.
enum ModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrYes = 6,
  mrNo = 7,
};

struct MessageRequest {
  std::string caption;   // full window caption
  std::string text;      // mini-HTML, cp1251
  std::string picture;   // "WARNING", "ERROR", ...
  int buttons = 0;       // 0 OK; 1 Yes+Cancel; 3 Yes+No+Cancel; 4 Yes+No
  bool showNoMore = false;
  int autoCloseSeconds = 0;
};

struct MessageAnswer {
  int result = mrOk;
  bool noMore = false;
};

struct FileChoice {
  std::string title;
  std::string filter;        // "Регаты (*.rgd)|*.rgd|..." style, cp1251
  std::string initialDir;
  std::string fileName;      // proposed name
  std::string defaultExt;
};

// Where a print request goes.
enum class PrintTarget { Printer, Preview, PdfFile };
enum class PrintOrientation { Portrait, Landscape };

// A document made of title lines, one or more grids painted as the
// reports and protocols paint them, and footer lines. Lines are mini-HTML
// of the program's own making; cell texts are shown as text.
struct PrintRequest {
  std::string jobName;                  // the printer's job and window title
  std::vector<std::string> titleLines;  // above the first grid
  std::vector<const TAdvStringGrid*> grids;
  std::vector<std::string> footerLines;  // below the last grid
  std::string printer;                   // blank: the default printer
  PrintOrientation orientation = PrintOrientation::Portrait;
  int marginLeftMm = 10, marginTopMm = 10, marginRightMm = 10, marginBottomMm = 10;
  int copies = 1;
  // The pages printed, counted from 1; 0 leaves that end open. A range
  // whose first page lies after its last prints nothing.
  int firstPage = 0, lastPage = 0;
  // The font of the title lines and the grids' cells when named (the
  // grids' own fonts otherwise): size in points, style bits 1 bold,
  // 2 italic, 4 underline, 8 strike-out.
  std::string fontName;
  int fontSize = 0, fontStyle = 0;
  // Rows of the first grid before which a new page starts.
  std::vector<int> pageBreakRows;
  // The grids' fixed rows head every page they run over.
  bool repeatHeaderRows = true;
  // A table wider than the page shrinks to its width, every word and
  // number kept whole; `centred` puts it in the middle of the page.
  bool fitToPage = false;
  bool centred = false;
  // The title lines stand in the middle of the page, in bold when asked,
  // and head every page instead of the first alone.
  bool titleCentred = false;
  bool titleBold = false;
  bool titleOnEveryPage = false;
  // "page/pages" at the top right of every page.
  bool pageNumbers = false;
  PrintTarget target = PrintTarget::Preview;
  std::string pdfPath;  // the file written for PrintTarget::PdfFile
};

// A document drawn as one picture: rows of red, green and blue bytes, top
// to bottom.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual MessageAnswer ShowMessage(const MessageRequest& request) = 0;
  // The class library's plain one-button box.
  virtual void ShowPlainMessage(const std::string& text) = 0;
  virtual int ShowModal(TForm& form) = 0;
  virtual std::optional<std::string> ChooseOpenFile(const FileChoice& choice) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const FileChoice& choice) = 0;
  virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initialDir) = 0;
  // Opens a file or URL in the user's own program; false when that failed.
  virtual bool OpenExternal(const std::string& pathOrUrl) = 0;
  // Prints, previews or writes a PDF; false when nothing was output
  // (cancelled, no printer, the file not written).
  virtual bool Print(const PrintRequest& request) = 0;
  // The size in pixels of the request drawn as one picture (its title
  // above its grids, all at their own size, no pages), and the picture
  // itself drawn shrunk into `width` x `height`; nothing where no picture
  // can be drawn.
  virtual std::optional<Picture> MeasurePicture(const PrintRequest&) { return std::nullopt; }
  virtual std::optional<Picture> PaintPicture(const PrintRequest&, int /*width*/, int /*height*/) {
    return std::nullopt;
  }
  // Shows a window that stays beside the main window without blocking it:
  // one window a form, a second request raises it, the program's end
  // closes it. The form must outlive the window (a long-lived store).
  virtual void ShowModeless(TForm& form) = 0;
  // Closes the form's modeless window, if one is shown.
  virtual void CloseModeless(TForm& form) = 0;
  // A colour or a font picked by the user; nothing when cancelled.
  virtual std::optional<TColor> ChooseColour(TColor initial) = 0;
  // The font is changed only when one was picked.
  virtual bool ChooseFont(TFont& font) = 0;
  // Starts a program with its arguments as they are, never through a
  // shell; false when it could not be started.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// The presenter in use; a quiet one (OK to every message, Cancel to every
// form, no file chosen) until the Qt face or a test installs its own.
Presenter& CurrentPresenter();
void SetPresenter(Presenter* presenter);
