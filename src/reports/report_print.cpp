// Printing and preview of the report table, and the texts around it that
// the table, the printer and later outputs share. Everything goes to the
// presenter's one print request.
#include <algorithm>
#include <limits>

#include "core/cell_marks.h"
#include "core/constants.h"
#include "core/datetime.h"
#include "core/fixed_words.h"
#include "core/presenter.h"
#include "core/report_translation.h"
#include "core/text.h"
#include "document/regatta_file_keys.h"
#include "reports/print_form.h"
#include "reports/report_text.h"

namespace {

std::string Tr(const std::string& text) { return ReportText(text); }

// Text reports wrap the weather no wider than the signature lines.
constexpr size_t kDefaultWeatherWidth = 80;

}  // namespace

// Joins the flat list of weather texts two by two as "first - second; " and wraps between pairs,
// never inside one. Needs ReportSignLines and ReportWeatherLines as PrinterSetParams leaves them,
// since the longest signature line sets the width.
std::string TPrintForm::WeatherText() const {
  if (ReportWeatherLines.empty()) return {};
  size_t width = 0;
  for (const std::string& line : ReportSignLines)
    if (!IsBlank(line)) width = std::max(width, Trim(line).size());
  if (width == 0) width = kDefaultWeatherWidth;
  const bool everyRace = WeatherEveryRaceOnNewLine->Checked();
  std::string text = Tr("Погодные условия") + ": ";
  size_t lineStart = 0;
  for (size_t i = 0; i < ReportWeatherLines.size(); i += 2) {
    // With an odd number of texts the last pair has an empty second part instead of reading past
    // the end.
    const std::string pair =
        ReportWeatherLines[i] + " - " + (i + 1 < ReportWeatherLines.size() ? ReportWeatherLines[i + 1] : "") + "; ";
    // The length is counted from the last wrap. With width 80, a line at 70 and a pair of 15 make
    // 85, so the pair starts a new line. A pair longer than the width still gets its line whole.
    // The opening words count towards the first line.
    if (everyRace || text.size() - lineStart + pair.size() > width) {
      text += WRAPDELIMITER;
      lineStart = text.size();
    }
    text += pair;
  }
  return text;
}

std::string TPrintForm::ProgramLine() const {
  // The version the program names itself by (as its own version command does).
  const std::string version = REGATTA_FILE_VERSION;
  const std::string line = Regatta.International()
                               ? "Powered by TillerScores ver. " + version
                               : "Для подсчета результатов использована программа TillerScores версия " + version;
  // Only the sentence is escaped; the link stays mark-up, so the result must go where mark-up is
  // read, as the request's footer lines do.
  return EscapeHtml(line) + ";   <a href=\"" + MY_URL + "\"> " + MY_URL + " </a>";
}

// The part of the title naming the extra rankings, or nothing when the choice needs no mention. It
// relies on the order of the class list, where a class's extra rankings follow it directly.
std::string TPrintForm::DopTitle() const {
  if (!DopCheck->Checked() || CommonTable->Checked()) return {};
  const std::vector<TCheckListItem>& items = PrintClasses->Items();
  size_t first = 0;
  while (first < items.size() && !items[first].Checked) ++first;
  // The first checked item has to be the main class the table was built for. If nothing is
  // checked, or an extra ranking comes first, there is no class to attach the names to.
  if (first == items.size() || items[first].Text != BuildName || IsDopItem(items[first].Text)) return {};
  int count = 0;
  std::vector<std::string> names;
  // Stops at the next main class, so extra rankings of other classes are neither counted nor
  // named.
  for (size_t i = first + 1; i < items.size() && IsDopItem(items[i].Text); ++i) {
    ++count;
    if (items[i].Checked) names.push_back(items[i].Text.substr(DOP_TEXT.size()));
  }
  if (names.size() == 1 && On(SingleDopReplaceMainPlace)) return " (доп.зачет - " + names[0] + ")";
  // When all of the class's extra rankings are chosen, or it has none, naming them would add
  // nothing. With two out of three chosen, the two names are listed.
  if (static_cast<int>(names.size()) == count) return {};
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  // The "<br>" is a marker as well as mark-up: PrinterSetParams splits the title there and strips
  // it from the caption and job name.
  return "<br> (доп.зачеты - " + joined + ")";
}

std::string TPrintForm::ReportTitle() const {
  std::string title;
  // The order matters, because MakeReportKind marks winners and the summary list as lists too:
  // winners must be tested before the plain list, and the summary list before it as well.
  if (ReportStartProtocol)
    title = Tr("Стартовый протокол");
  else if (ReportWinners)
    title = Tr("Победители и призеры");
  else if (ReportList && ReportListCommon)
    title = Tr("Сводный список участников");
  else if (ReportList)
    title = Tr("Список участников");
  else if (ReportOfficial)
    title = Tr("Официальные результаты");
  else if (ReportStat)
    title = Tr("Статистическая информация");
  else
    title = Tr("Предварительные результаты");
  std::string classWord = SelectedMainClassCount < 2 ? (Offshore ? "зачетная группа" : "класс")
                                                     : (Offshore ? "зачетные группы" : "классы");
  classWord = Tr(classWord) + " ";
  // HTML reports, winners and the summary list leave the classes out of the title; other reports
  // name them, followed by the fleet variant when fleets are shown.
  if (!ReportHtml && !ReportWinners && !ReportListCommon) {
    title += ", " + classWord + SelectedClassesTitle;
    if (On(ShowFleet) && (!Regatta.Fleets().empty() || On(CommonTable)))
      title += " (распределение по флотам \"" + Regatta.FleetVariant() + "\")";
  }
  return title + DopTitle();
}

// Reads the dialog's controls into Print and rebuilds the title, signature, start protocol and
// weather lines. It has to run before FillTitleRows, FillBottomRows or a print request, which only
// use these results. Each list is cleared first, so it can be called again without lines piling
// up.
void TPrintForm::PrinterSetParams() {
  Print.FitToPage = FitToPage->Checked();
  Print.Landscape = Landscape->Checked();
  // Print holds margins in tenths of a millimetre: a field value of 15 is kept as 150, and
  // MakeRequest divides it back to 15 mm.
  const int margin = IndentSize->Value() * 10;
  Print.LeftSize = IndentLeft->Checked() ? margin : 0;
  Print.RightSize = IndentRight->Checked() ? margin : 0;
  Print.HeaderSize = IndentTop->Checked() ? margin : 0;
  Print.FooterSize = IndentBottom->Checked() ? margin : 0;
  // A side margin asked for by the user rules out centring.
  Print.Centered = Print.FitToPage && Print.LeftSize == 0 && Print.RightSize == 0;
  Print.RepeatFixedRows =
      !ReportStartProtocol && (TitlesOnEveryPage->Checked() || HeadersOnEveryPage->Checked());
  Print.DateTime = ReportPreliminary && !ReportStat;

  const std::string title = ReportTitle();
  Caption = (ReportHtml ? "HTML отчет: " : "Печать отчета: ") + ReplaceAll(title, "<br>", "", false);
  Print.JobName = ReplaceAll(title, "<br>", "", false);

  // The regatta's own lines and the kind of report, as the title of every
  // page.
  ReportTitleLines.clear();
  const TRegattaTitle regatta = Regatta.Title();
  for (const std::string& line : regatta.NameLines)
    if (!IsBlank(line)) ReportTitleLines.push_back(Trim(line));
  if (!IsBlank(regatta.Place)) ReportTitleLines.push_back(Trim(regatta.Place));
  // The dates are added without a blank test, unlike the name and place lines.
  ReportTitleLines.push_back(regatta.Begin + " - " + regatta.End);
  // The extra rankings' line of the title is a line of its own.
  for (size_t start = 0;;) {
    // A title "A<br> (B)" gives the two lines "A" and " (B)"; a title without the marker gives one
    // line and ends the loop at once. The step of 4 is the marker's length.
    const size_t at = title.find("<br>", start);
    ReportTitleLines.push_back(title.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 4;
  }

  ReportSignLines.clear();
  if (!SignNone->Checked()) {
    // A blank name becomes a second run of underscores, leaving room to write it by hand.
    auto sign = [](const std::string& role, const std::string& name) {
      return Tr(role) + "_____________" + "/" + (IsBlank(name) ? std::string("_____________") : Trim(name)) + "/";
    };
    // An unchecked signature becomes an empty text, which the loops below skip.
    const std::string umpair = UmpairSign->Checked() ? sign("Председатель ГК", regatta.Umpire) : "";
    const std::string measurer =
        MeasurerSign->Checked() ? sign("Главный меритель", regatta.Measurer) : "";
    const std::string secretar =
        SecretarSign->Checked() ? sign("Главный секретарь", regatta.Secretary) : "";
    if (SignOneLine->Checked()) {
      std::string line;
      // On one line the umpire comes last, while on separate lines the umpire comes first.
      for (const std::string* text : {&secretar, &measurer, &umpair})
        if (!text->empty()) line += *text + "    ";
      if (!line.empty()) ReportSignLines.push_back(line);
    } else {
      for (const std::string* text : {&umpair, &measurer, &secretar})
        if (!text->empty()) ReportSignLines.push_back(*text);
    }
    // Print needs room for signing, so a blank line goes around each signature: two signatures
    // become five lines. The blanks do not affect the width in WeatherText, which skips them.
    if (!ReportHtml) {
      std::vector<std::string> spaced;
      for (const std::string& line : ReportSignLines) {
        spaced.push_back(" ");
        spaced.push_back(line);
      }
      if (!spaced.empty()) spaced.push_back(" ");
      ReportSignLines = spaced;
    }
  }
  StartProtocolLines.clear();
  if (ReportStartProtocol) {
    StartProtocolLines = {
        "",
        Tr("Стартовый протокол") + " № ____________ \"_______\"______________ 20_____",
        "",
        Tr("Ветер (направление, сила)") + " ___________________  " + Tr("Волнение моря") + " ________________",
        "",
        Tr("Облачность") + " ______________________ " + Tr("Температура воздуха") + " ___________ " + Tr("воды") +
            " ___________",
        "",
        Tr("Время старта по программе") + " __________________ " + Tr("Фактическое время старта") +
            " _____________________",
        "",
        Tr("Контрольное время истекает в") + " _________________________ " + Tr("Дистанция") +
            " ____________________",
        "",
        Tr("Судья на старте") + " __________________________________ " + Tr("Секретарь") +
            " ____________________________",
        "",
        ""};
  }
  ReportWeatherLines.clear();
  // For lists and start protocols the weather lines stay empty, and WeatherText then returns
  // nothing.
  if (Kind.IsResults() && PrintWeather->Checked()) Regatta.WeatherInfo(ReportWeatherLines, false, true);
  // The user's own title and signatures, once edited, stand for the
  // program's.
  for (auto [key, lines] : {std::pair{"header", &ReportTitleLines}, {"sign", &ReportSignLines}}) {
    // The coordinates -1, -1 stand for no cell of the table; the key tells the title from the
    // signatures. A blank edit keeps the program's lines, and blank lines inside an edit are
    // dropped.
    const std::string edited = FindReportCellEdit(-1, -1, key, "");
    if (IsBlank(edited)) continue;
    lines->clear();
    for (const std::string& line : SplitLines(edited))
      if (!IsBlank(line)) lines->push_back(Trim(line));
  }
  // Copied last so that the printer gets the user's edited title too.
  Print.TitleLines = ReportTitleLines;
}

// Puts the title into the label above the table and fills the grid's two title rows: signatures in
// row 0, weather or the start protocol's form in row 1.
void TPrintForm::FillTitleRows() {
  // The title above the table: the program's paragraph around the user's
  // lines, which show as text.
  std::string html = "<P align=\"center\">" + HtmlBoldOpen;
  for (const std::string& line : ReportTitleLines) html += EscapeHtml(Trim(line)) + "<br>";
  HeaderLabel->Caption = html;
  std::string signs;
  for (const std::string& line : ReportSignLines) signs += Trim(line) + WRAPDELIMITER;
  if (SignOnTop->Checked()) {
    // Marks row 0 as the signature row, which the alignment event then follows.
    PrintSignRow = 0;
    PrintGrid->SetCells(0, 0, signs);
  }
  std::string second;
  if (ReportStartProtocol) {
    // A separator is added only once there is text, so the empty line that opens the form leaves
    // no gap at the top, while the later empty lines do.
    for (const std::string& line : StartProtocolLines) second += (second.empty() ? "" : WRAPDELIMITER) + line;
  } else if (Kind.IsResults()) {
    second = WeatherText();
  }
  // Written even when empty, which clears the text of an earlier report.
  PrintGrid->SetCells(0, 1, second);
}

// Appends the signatures as one merged row under the table, so the body must be complete by then.
void TPrintForm::FillBottomRows() {
  std::string signs;
  for (const std::string& line : ReportSignLines) signs += Trim(line) + WRAPDELIMITER;
  // Without this, a report with no signatures would end in an empty row.
  if (!SignOnBottom->Checked() || IsBlank(signs)) return;
  const int row = PrintGrid->RowCount();
  PrintGrid->SetRowCount(row + 1);
  // PrintRowKeys runs parallel to the grid's rows and must grow with them. The signature row gets
  // an empty key, as it stands for no entry.
  PrintRowKeys.resize(static_cast<size_t>(row + 1));
  PrintRowKeys[static_cast<size_t>(row)].clear();
  PrintGrid->SetCells(0, row, signs);
  PrintGrid->MergeCells(0, row, PrintGrid->ColCount(), 1);
  // From here on the alignment and border events treat this row as the signatures.
  PrintSignRow = row;
}

namespace {

// Turns the dialog's state into the one request that printing, preview and the picture page share.
// It changes nothing in the dialog and expects PrinterSetParams to have run.
PrintRequest MakeRequest(const TPrintForm& dialog, PrintTarget target, int copies) {
  PrintRequest request;
  request.jobName = dialog.Print.JobName;
  // The time is taken when the request is made, so each print or preview shows its own.
  if (dialog.Print.DateTime) request.titleLines.push_back(FormatDateTime("dd/mm/yyyy hh:nn", Now()));
  // The regatta's texts are the user's: shown as text in the program's
  // own title mark-up.
  for (const std::string& line : dialog.Print.TitleLines) request.titleLines.push_back(EscapeHtml(line));
  request.grids.push_back(dialog.PrintGrid);
  // The closing line is the program's own mark-up (a link), so it goes
  // below the table rather than into a cell, whose text is shown as text.
  if (dialog.On(dialog.TextAboutMe)) request.footerLines.push_back(dialog.ProgramLine());
  request.orientation = dialog.Print.Landscape ? PrintOrientation::Landscape : PrintOrientation::Portrait;
  // The margins are added to those the request starts with, so an indent of zero keeps the
  // request's own margin.
  request.marginLeftMm += dialog.Print.LeftSize / 10;
  request.marginRightMm += dialog.Print.RightSize / 10;
  request.marginTopMm += dialog.Print.HeaderSize / 10;
  request.marginBottomMm += dialog.Print.FooterSize / 10;
  request.copies = copies;
  request.target = target;
  request.repeatHeaderRows = dialog.Print.RepeatFixedRows;
  request.fitToPage = dialog.Print.FitToPage;
  request.centred = dialog.Print.Centered;
  request.titleCentred = true;
  request.titleBold = dialog.UseBold->Checked();
  request.titleOnEveryPage = dialog.TitlesOnEveryPage->Checked();
  request.pageNumbers = true;
  // The page range is asked of the document as printed; an open end is
  // left to the printer.
  if (!dialog.PrintAll->Checked()) {
    // The number of pages is not known yet, so the largest int is passed as the page total.
    const auto [first, last] = dialog.PageRange(std::numeric_limits<int>::max());
    request.firstPage = first;
    request.lastPage = last;
  }
  // With the default font chosen, the request's own font settings stay untouched.
  if (dialog.PrintFont->Text() != DEFAULT_TEXT) {
    request.fontName = dialog.FontPanel->Font.Name;
    request.fontSize = dialog.FontPanel->Font.Size;
    request.fontStyle = dialog.FontPanel->Font.Style;
  }
  // A start protocol starts a new page at each of its continuation rows.
  if (dialog.ReportStartProtocol) {
    const TAdvStringGrid& grid = *dialog.PrintGrid;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
      if (grid.Cells(0, r) == Tr("продолжение")) request.pageBreakRows.push_back(r);
  }
  return request;
}

}  // namespace

// Lets the picture page start from the same request and then change it, as CreateJpeg does with
// margins and page numbers. Call PrinterSetParams first, since this only reads its results.
PrintRequest TPrintForm::ReportPrintRequest(PrintTarget target, int copies) const {
  return MakeRequest(*this, target, copies);
}

void TPrintForm::PrintButtonClick() {
  ParamsPageControl->SetActivePageIndex(1);
  PrintClassesClick();
  const int copies = Copyes->Value();
  // Checked before PrinterSetParams, so a refused print leaves the caption and text lines as they
  // were.
  if (copies <= 0) {
    CurrentPresenter().ShowPlainMessage("Не задано число копий");
    return;
  }
  PrinterSetParams();
  // With the table hidden there is nothing to print, though the caption and lines are already up
  // to date.
  if (!PrintGrid->Visible) return;
  // One printer dialog for all copies: each copy goes to the printer and in
  // the orientation confirmed there.
  CurrentPresenter().Print(MakeRequest(*this, PrintTarget::Printer, copies));
}

// Takes the same steps as printing, but for one copy, so the number of copies is not checked.
void TPrintForm::ViewButtonClick() {
  ParamsPageControl->SetActivePageIndex(1);
  PrintClassesClick();
  PrinterSetParams();
  if (!PrintGrid->Visible) return;
  CurrentPresenter().Print(MakeRequest(*this, PrintTarget::Preview, 1));
}
