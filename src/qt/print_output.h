#pragma once
// A print request on paper, in the preview window or in a PDF file: the
// title lines, each grid as a table (its visible rows and columns, the fixed
// rows repeated at the top of every page, each column as wide as its text
// asks; see print_layout.h) and the footer lines, broken into pages between
// rows.
#include "core/presenter.h"

class QPrinter;
class QString;
class QWidget;

// Runs the request to its target; false when nothing was output (the print
// dialog cancelled, no printer, the PDF file not written).
bool RunPrintRequest(const PrintRequest& request, QWidget* owner);

// Paints the request onto a printer already set up; false when the printer
// could not be painted on.
bool PaintPrintRequest(const PrintRequest& request, QPrinter& printer);

// The request drawn as one picture: its title above its grids, every row,
// no pages. With no size it is only measured (its size at one pixel a
// screen pixel, no pixels); with one, drawn shrunk or stretched into it.
std::optional<Picture> PaintRequestPicture(const PrintRequest& request, int width, int height);

// The name a print job goes by, which the print dialog also offers as the
// PDF file's name: the job's title without the marks a file name cannot or
// should not hold (quotes, slashes, dots), blanks run together.
QString PrintDocumentName(const std::string& jobName);
