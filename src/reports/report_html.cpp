// The report as an HTML document: the title, the signatures and weather,
// one table per class as the report table holds it, and the closing line.
// Every text of the user's (names, cells, regatta texts) is escaped; only
// the program's own mark-up is written as mark-up.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "core/constants.h"
#include "core/file_write.h"
#include "core/presenter.h"
#include "core/result_codes.h"
#include "core/private_temp.h"
#include "core/text.h"
#include "document/recovery_copy.h"
#include "document/regatta_file_keys.h"
#include "document/progress_steps.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"
#include "platform/web_browser.h"
#include "platform/window_layout.h"
#include "reports/print_form.h"
#include "reports/report_text.h"
#include "reports/statistics_report.h"
#include "core/colours.h"

namespace {

// A user's text as HTML: escaped, its line breaks as <br>, runs of blanks
// kept.
std::string HtmlText(const std::string& text) {
  std::string html = ReplaceAll(EscapeHtml(text), "  ", "&nbsp;&nbsp;", false);
  html = ReplaceAll(html, "\r\n", "<br>", false);
  return ReplaceAll(html, WRAPDELIMITER, "<br>", false);
}

// A body cell's text as the HTML table shows it: the one-blank lines that
// pad rows to an equal height go with their line breaks, and so do the mark
// of a value set by hand and a hidden tail. A line that only ends or starts
// with a blank is a line of its own: "А " over "Б" stays two words.
std::string BodyCellText(const std::string& stored) {
  std::string text;
  size_t start = 0;
  bool first = true;
  for (bool more = true; more;) {
    const size_t end = stored.find(WRAPDELIMITER, start);
    more = end != std::string::npos;
    const std::string line = stored.substr(start, more ? end - start : std::string::npos);
    // Empty lines are kept, leading ones too: they are the text's own
    // spacing (a winners' heading stands two lines below the rows above).
    if (line != " ") {
      text += (first ? "" : WRAPDELIMITER) + line;
      first = false;
    }
    start = end + WRAPDELIMITER.size();
  }
  return VisibleCellPart(DeleteChars(OWN_SMB, text));
}

// The unit between the brackets of a size unit's item: "пикселей (px)" is px.
std::string Unit(const std::string& item) {
  const size_t open = item.find('('), close = item.find(')', open);
  return open == std::string::npos || close == std::string::npos ? "px" : item.substr(open + 1, close - open - 1);
}

}  // namespace

std::string TPrintForm::HtmlStyleSheet() const {
  auto size = [](const TAdvSpinEdit* spin, const TComboBox* unit) {
    return " font-size:" + std::to_string(spin->Value()) + Unit(unit->Text()) + "; ";
  };
  const std::string font = PrintFont->Text() != DEFAULT_TEXT ? " ;font-family:" + EscapeHtml(PrintFont->Text()) + "; " : "";
  const bool colours = HtmlColor->Checked();
  auto colour = [colours](const std::string& text) { return colours ? text : std::string(); };
  const std::string nowrap = AllCellsNoWrap->Checked() ? " white-space:nowrap; " : "";
  const std::string padding = "padding-top:5px; padding-right:5px; padding-bottom:5px; padding-left:5px;";
  std::string css = "<style>\n";
  css += " body   { " + size(HeaderFontSize, HeaderFontSizeType) + "color:#000000; background-color:#FFFFFF" + font + "}\n";
  css += " table  { " + size(TableFontSize, TableFontSizeType) + "border:1px solid; border-collapse:collapse;}\n";
  const std::string colourText = colours ? " color:#000000; background-color:#FDFEE4; " : "; ";
  const std::string boldness = UseBold->Checked() ? "" : "font-weight:normal;";
  css += std::string(Offshore ? " th   { " + nowrap : " th {") + " border:1px solid " + colourText + "vertical-align:top; " +
         padding + boldness + "}\n";
  css += std::string(Offshore ? " td  { " : " td { ") + nowrap + " border:1px solid " +
         (colours ? " color:#000000; " : "; ") + "vertical-align:center; text-align:center; " + padding + "}\n";
  css += " p      { " + colour(" color:#000099; ") + " }\n";
  css += "  .e    { " + colour(" background-color:#F2F9FF; ") + " }\n";
  css += "  .y    { " + colour(" background-color:#F2F9FF; ") + " }\n";
  css += "  .w    { " + colour(" color:#CCFFFF; ") + " }\n";
  css += "  .ex   { " + colour(" color:#FFFFCC; ") + " }\n";
  css += "  .h    { " + HtmlBoldStyle + "}\n";
  css += "  .ce   { text-align:center;}\n  .lf   { text-align:left;}\n  .rg   { text-align:right;}\n";
  css += "  .b    { " + HtmlBoldStyle + " }\n";
  css += "  .off   { " + colour(" color:#999999; ") + "}\n";
  css += "  .pl   { " + colour(" color:#000099; ") + HtmlBoldStyle + " }\n";
  css += "  .po   { " + colour(" color:#000099; ") + "font-weight:normal;}\n";
  css += "  .pn   { font-weight:normal;}\n";
  css += "  .f    { " + colour(" color:#000099; ") + " text-align:left;" + HtmlBoldStyle + "}\n";
  css += "  .bl   { " + colour(" color:#000099; ") + HtmlBoldStyle + "}\n";
  css += "  .reztabl {  border:1px " + HtmlBorderColour() + " solid;}\n";
  css += "  .hiddentabl { border:none #FFFFFF none; vertical-align:top}\n";
  css += "  .footer {  font-size:9px; color:#000000; background-color:#FFFFFF; " + font + " }";
  return css + "\n</style>\n";
}

std::string TPrintForm::HtmlBorderColour() const { return ColorToHtml(BorderColor->Selected(), clNone); }

std::string TPrintForm::HtmlTableAttributes() const {
  return UseCss->Checked() ? " class=reztabl "
                           : " border=1 cellspacing=0 cellpadding=5  bordercolor=\"" + HtmlBorderColour() + "\"";
}

std::string TPrintForm::HtmlWeather() const {
  if (WeatherAsHtmlTable->Checked()) {
    const std::string lf = UseCss->Checked() ? " class=lf" : " align=\"left\"";
    const std::string nowrap = !UseCss->Checked() && AllCellsNoWrap->Checked() ? " nowrap" : "";
    std::string races = "<tr>\n<th>" + HtmlText(ReportText("Гонка")) + "</th>\n";
    std::string texts = "<tr>\n<th>" + HtmlText(ReportText("Погодные условия")) + "</th>\n";
    for (size_t i = 0; i + 1 < ReportWeatherLines.size(); i += 2) {
      races += "<th>" + HtmlText(ReportWeatherLines[i]) + "</th>\n";
      texts += "<td" + lf + nowrap + ">" + ReplaceAll(HtmlText(ReportWeatherLines[i + 1]), ", ", "<br>", false) +
               "</td>\n";
    }
    return "\n<table" + HtmlTableAttributes() + ">\n" + races + "</tr>\n" + texts + "</tr>\n</table>\n";
  }
  std::string weather = ReportText("Погодные условия") + ": ";
  for (size_t i = 0; i + 1 < ReportWeatherLines.size(); i += 2)
    weather += "<br>\n" + HtmlText(ReportWeatherLines[i]) + " - " + HtmlText(ReportWeatherLines[i + 1]);
  return "<blockquote>\n" + weather + "\n</blockquote>\n";
}

std::string TPrintForm::HtmlTable() const {
  const TAdvStringGrid& grid = *PrintGrid;
  const bool css = UseCss->Checked();
  const bool colours = HtmlColor->Checked();
  const std::string nowrap = !css && AllCellsNoWrap->Checked() ? " nowrap" : "";
  const std::string lf = css ? " class=lf" : " align=\"left\"";
  const std::string rg = css ? " class=rg" : " align=\"right\"";
  const std::string ce = css ? " class=ce" : " align=\"center\"";
  const std::string even = css ? " class=e" : colours ? " bgcolor=\"#F2F9FF\"" : "";
  const std::string headerCell = !css && colours ? " bgcolor=\"#FDFEE4\"" : "";
  // The final place, the points total and the name in the program's blue
  // (and the place and name in bold) without the stylesheet: the tags open
  // before the cell's text and close after it.
  struct Look {
    std::string attributes, open, close;
  };
  const std::string blue = colours ? "<font color=\"#000099\">" : "";
  const std::string blueEnd = colours ? "</font>" : "";
  const Look pl = css ? Look{" class=pl", "", ""}
                      : Look{ce, colours ? HtmlBoldOpen + blue : "", colours ? blueEnd + HtmlBoldClose : ""};
  const Look po = css ? Look{" class=po", "", ""} : Look{Offshore ? rg : ce, blue, blueEnd};
  const Look f = css ? Look{" class=f", "", ""}
                     : Look{lf, colours ? HtmlBoldOpen + blue : "", colours ? blueEnd + HtmlBoldClose : ""};
  const ReportColumns& c = PrintCols;
  const bool raceRules = !ReportList && c.FirstRace >= 0;
  int perRace = Regatta.ColsPerRace();
  if (!On(CTETCheck)) --perRace;
  if (!On(PointsInRacesCheck) || On(PointsInRacesCommon)) --perRace;
  perRace = std::max(perRace, 1);

  // The look of a body cell of column `col` holding `text`.
  auto bodyLook = [&](int col, const std::string& text) {
    Look look;
    if (col == 0) return look;
    auto is = [col](int column) { return column >= 0 && col == column; };
    auto add = [&look](const std::string& attributes) { look.attributes += attributes; };
    auto take = [&look](const Look& other) {
      look.attributes += other.attributes;
      look.open += other.open;
      look.close = other.close + look.close;
    };
    if (is(c.Name)) add(nowrap), take(f);
    if (is(c.Class) || is(c.Group)) add(nowrap + lf);
    if (is(c.Sail)) add(nowrap + ce);
    if (is(c.Bow)) add(nowrap);
    if (Offshore) {
      if (is(c.Crew)) add(nowrap + lf);
      if (is(c.Kof) || is(c.CtEtSum)) add(nowrap + rg);
      if (is(c.TotalPoints)) add(nowrap), take(po);
    } else {
      if (is(c.Fleet) || is(c.Coach)) add(nowrap + lf);
      if (is(c.Rank) || is(c.Sex) || is(c.Role) || is(c.Id) || is(c.Birth)) add(nowrap);
      if (is(c.TotalPoints)) add(nowrap), take(po);
    }
    if (is(c.TotalPlace)) add(nowrap), take(pl);
    if (is(c.Team) || is(c.Town)) add(nowrap + lf);
    if (raceRules && col >= c.FirstRace && col <= c.LastRace) {
      add(nowrap);
      if (Offshore) {
        if ((col - c.FirstRace) % perRace > 0) add(rg);
      } else {
        // A discarded result is shown as the printed table shows it, and
        // with the stylesheet marked so that it is greyed: one class
        // attribute naming both, since a second one would be ignored.
        add(css && IsDiscarded(text) ? std::string(" class=\"ce off\"") : ce);
      }
    }
    if (look.attributes.empty()) look.attributes = ce;
    return look;
  };
  // The colour of the fleet a cell names, as the printed table has it.
  auto fleetColour = [this](const std::string& fleet) {
    for (size_t i = 0; i < Regatta.Fleets().size() && i < Regatta.FleetColors().size(); ++i)
      if (SameText(Trim(Regatta.Fleets()[i]), Trim(fleet)) && !IsBlank(Regatta.FleetColors()[i]))
        return " bgcolor=\"" + EscapeHtml(Trim(Regatta.FleetColors()[i])) + "\"";
    return std::string();
  };

  std::string html = "\n<table" + HtmlTableAttributes() + ">\n";
  // Below the participants: the footer rows, then the signatures' row.
  const int end = PrintSignRow > 1 ? PrintSignRow : grid.RowCount();
  const int footers = ReportList ? 0 : std::min(grid.FixedFooters(), end - grid.FixedRows());
  const int firstFooter = end - footers;
  for (int r = PrintTitleRows; r < end; ++r) {
    if (grid.IsHiddenRow(r)) continue;
    const bool header = r < grid.FixedRows();
    const bool footer = !header && footers > 1 && r >= firstFooter;
    const bool second = !header && !footer && (r - grid.FixedRows()) % 2 == 1;
    html += "  <tr" + std::string(second ? even : "") + ">\n";
    for (int col = 0; col < grid.ColCount(); ++col) {
      const TPoint base = grid.BaseCell(col, r);
      if (base.X != col || base.Y != r) continue;  // covered by a joined cell
      int spanX = 1, spanY = 1;
      while (col + spanX < grid.ColCount() && grid.BaseCell(col + spanX, r).X == col &&
             grid.BaseCell(col + spanX, r).Y == r)
        ++spanX;
      while (r + spanY < end && grid.BaseCell(col, r + spanY).Y == r && grid.BaseCell(col, r + spanY).X == col)
        ++spanY;
      std::string spans;
      if (spanX > 1) spans += " colspan=" + std::to_string(spanX);
      if (spanY > 1) spans += " rowspan=" + std::to_string(spanY);
      if (header || footer) {
        const bool headed = header || r == firstFooter;
        const std::string tag = headed ? "th" : "td";
        std::string text = HtmlText(grid.Cells(col, r));
        if (footer) text += "&nbsp;";
        if (IsBlank(text)) text = "&nbsp;";
        const std::string attributes =
            (headed ? headerCell : std::string()) + (footer ? (headed ? " align=left" : lf) : std::string());
        html += "      <" + tag + attributes + nowrap + spans + ">" + text + "</" + tag + ">\n";
        continue;
      }
      const std::string text = BodyCellText(grid.Cells(col, r));
      const Look look = bodyLook(col, text);
      std::string shown = HtmlText(col == c.Crew && Offshore ? ReplaceAll(text, TEXTDELIMITER, ",", false) : text);
      // A winners' block heading: the program's words, then the class in
      // bold.
      if (ReportWinners && col == 0 &&
          std::find(WinnerHeadingRows.begin(), WinnerHeadingRows.end(), r) != WinnerHeadingRows.end()) {
        const size_t at = text.find(" : ");
        if (at != std::string::npos)
          shown = HtmlText(text.substr(0, at + 3)) + HtmlBoldOpen + HtmlText(text.substr(at + 3)) + HtmlBoldClose;
      }
      if (IsBlank(shown)) shown = "&nbsp;";
      const std::string colour = col == c.Fleet && On(ShowFleetColor) ? fleetColour(text) : "";
      html += "      <td" + spans + (col == 0 ? std::string() : look.attributes) + colour + ">" + look.open + shown +
              look.close + "</td>\n";
    }
    html += "  </tr>\n";
  }
  return html + "</table>\n";
}

bool TPrintForm::WriteHtmlReport(const std::string& fileName, bool showProgress) {
  SetBusyCursor(true);
  PrinterSetParams();
  int steps = 0, done = 0;
  for (const TCheckListItem& item : PrintClasses->Items()) steps += item.Checked && !IsDopItem(item.Text);
  // Building a class table may run a progress of its own (the recovery
  // copy of a sorted class): the document's progress is put back before
  // every class.
  auto progress = [&] {
    if (!showProgress) return;
    if (!ProgressForm().Visible)
      BeginStepProgress("Выполнение...", "Подготовка HTML документа", EscapeHtml(fileName), "", steps);
    TProgressForm& p = ProgressForm();
    p.Header1.Caption = "Подготовка HTML документа";
    p.Header2.Caption = EscapeHtml(fileName);
    p.Header3.Caption.clear();
    p.ProgressBar.Max = steps;
    p.SetProgress(done);
  };
  progress();
  const bool css = UseCss->Checked();
  const std::string ce = css ? " class=ce" : " align=\"center\"";
  const std::string lf = css ? " class=lf" : " align=\"left\"";
  const std::string rg = css ? " class=rg" : " align=\"right\"";
  const bool lists = ReportList;
  std::string title;
  const TRegattaTitle regatta = Regatta.Title();
  for (const std::string& line : regatta.NameLines)
    if (!IsBlank(line)) title += (title.empty() ? "" : " ") + Trim(line);
  std::string html = "<!DOCTYPE html>\n<html>\n<head>\n<title>" + EscapeHtml(title) + "</title>\n";
  if (Tag1251->Checked())
    html += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\n";
  html += "<meta name=\"generator\" content=\"TillerScores, (version " + EscapeHtml(std::string(REGATTA_FILE_VERSION)) +
          ")\">\n";
  if (css) html += HtmlStyleSheet();
  html += "</head>\n<body" + std::string(css ? "" : " bgcolor=\"#FFFFFF\" text=\"#000000\"") + ">\n";
  if (lists) html += "\n<div" + ce + ">\n";

  const std::string signAlign = SignOneLine->Checked()    ? ce
                                : SignTwoRight->Checked() ? rg
                                : SignTwoLeft->Checked()  ? lf
                                                                   : "";
  auto signs = [&](bool spaced) {
    std::string block = "<p" + signAlign + ">\n";
    bool first = true;
    for (const std::string& line : ReportSignLines) {
      if (IsBlank(line)) continue;
      block += (first ? "" : "<br><br>\n") + ReplaceAll(EscapeHtml(Trim(line)), " ", "&nbsp;", false) + "\n";
      first = false;
    }
    (void)spaced;
    return block + "</p>\n";
  };
  std::string weather;
  auto titleLines = [&] {
    std::string paragraph = "\n<p" + ce + ">" + HtmlBoldOpen + "\n";
    for (size_t i = 0; i < ReportTitleLines.size(); ++i)
      paragraph += "  " + std::string(i ? "<br>" : "") + HtmlText(ReportTitleLines[i]) + "\n";
    return paragraph + HtmlBoldClose + "</p>\n";
  };
  std::string titleParagraph;
  // The statistics are gathered over the walk and written after it: a
  // title and the tallies, no signatures, class headings or tables.
  std::unique_ptr<StatTallies> statistics;
  if (ReportStat) {
    statistics = std::make_unique<StatTallies>();
    titleParagraph = titleLines();
    html += titleParagraph;
  }
  int built = 0;
  const std::vector<TCheckListItem> items = PrintClasses->Items();
  for (const TCheckListItem& item : items) {
    if (IsDopItem(item.Text) || !item.Checked) continue;
    // One table holds every ticked class of these: it is written once.
    if (built > 0 && (On(CommonTable) || ReportWinners || ReportListCommon || ReportStartProtocol)) continue;
    ++done;
    progress();
    if (statistics) {
      GatherStatistics(*this, item.Text, *statistics);
      continue;
    }
    if (!BuildReportTable(item.Text)) continue;
    if (built == 0) {
      titleParagraph = titleLines();
      if (SignOnTop->Checked() && !SignNone->Checked()) titleParagraph += signs(false);
      html += titleParagraph;
      if (Kind.IsResults() && !ReportWeatherLines.empty()) {
        weather = HtmlWeather();
        if (!PrintWeatherBeforeEveryClass->Checked()) html += weather;
      }
    }
    ++built;
    if (!ReportWinners && !ReportListCommon) {
      if (built > 1) {
        html += "\n<p>&nbsp;</p>\n";
        if (ClassOnNewPage->Checked()) {
          html += kHtmlPageBreak;
          if (TitlesOnEveryPage->Checked()) html += titleParagraph;
        }
      }
      const std::string caption = ReportText(Offshore ? "Зачетная группа" : "Класс") + ": ";
      const std::string name =
          On(CommonTable) || ReportStartProtocol ? SelectedClassesTitle : "\"" + item.Text + "\"";
      html += "\n<p" + (lists ? ce : lf) + ">" + caption + HtmlBoldOpen + "<span>" + EscapeHtml(name) + "</span>" +
              HtmlBoldClose + "</p>\n";
      if (PrintWeatherBeforeEveryClass->Checked() && Kind.IsResults()) html += weather;
    }
    html += HtmlTable();
  }
  // The summary list's one table is closed after the walk.
  if (ReportListCommon && built > 0) html += "\n";
  if (statistics) html += StatisticsReport(*this, *statistics, titleParagraph);
  if (SignOnBottom->Checked() && !statistics) html += signs(true);
  if (lists) html += "</div>\n";
  if (On(TextAboutMe)) {
    html += "<br><hr>\n<font class=footer>\n";
    html += Regatta.International() ? "Calculated by TillerScores ver."
                                             : "Для подсчета результатов использована программа TillerScores версия ";
    html += EscapeHtml(std::string(REGATTA_FILE_VERSION)) + "  <a href=\"" + MY_URL + "\"> " + MY_URL + " </a>";
    html += "</font>\n<br><hr>\n";
  }
  html += "</body>\n</html>\n";
  const std::string onDisk = ReplaceAll(html, "\n", "\r\n", false);
  const bool written = WriteFileAtomically(fileName, onDisk);
  if (showProgress) EndProgress();
  SetBusyCursor(false);
  if (!written) {
    CurrentPresenter().ShowPlainMessage("Не создать файл\n<" + fileName + ">");
    return false;
  }
  if (WebBrowser) WebBrowser->Navigate(fileName);
  return true;
}

void TPrintForm::ExportButtonClick() {
  FileChoice choice;
  choice.title = "Сохранить как HTML документ...";
  choice.filter = "HTML document|*.htm;*.html";
  choice.defaultExt = "html";
  // The regatta's name, made safe, in the user's own folder: the program's
  // folder is no place to write in.
  std::vector<std::string> name;
  const TRegattaTitle regatta = Regatta.Title();
  for (const std::string& line : regatta.NameLines)
    if (!IsBlank(line)) name.push_back(Trim(line));
  const std::string safe = SafeFileName(JoinList(name, " "));
  choice.fileName = (safe.empty() ? std::string("report") : safe) + ".html";
  const char* home = std::getenv("HOME");
  choice.initialDir = home && *home ? std::string(home) : ProgramFolder();
  const std::optional<std::string> path = CurrentPresenter().ChooseSaveFile(choice);
  if (path) WriteHtmlReport(*path, true);
}

// The document goes to another program from a file of the run's private
// folder, which no one else can read or plant.
void TPrintForm::HandOff(const std::string& suffix) {
  const std::string file = suffix == ".html" ? ReportHtmlFile() : NewPrivateTempFile(suffix);
  if (file.empty() || !WriteHtmlReport(file, true)) return;
  if (!CurrentPresenter().OpenExternal(file))
    MessageForm().SayMessage("Невозможно открыть файл\n\n<b>" + EscapeHtml(file) +
                                 "</b>\n\nНа вашем компьютере нет программы для работы с файлами данного типа",
                             "e", 0);
}

const std::string& TPrintForm::ReportHtmlFile() {
  if (reportHtmlFile_.empty()) reportHtmlFile_ = NewPrivateTempFile(".html");
  return reportHtmlFile_;
}
