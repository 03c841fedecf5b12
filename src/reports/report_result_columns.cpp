// The result columns of a results report: the races, the totals, the extra
// rankings and, in cruising regattas, the times and coefficients; the class
// grid's footer rows below the participants.
#include <algorithm>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/keywords.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "reports/report_builder.h"
#include "reports/report_text.h"

int ReportTableBuilder::ReportColsPerRace() const {
  int cols = m_.ColsPerRace();
  if (!d_.On(d_.PointsInRacesCheck) || d_.On(d_.PointsInRacesCommon)) --cols;
  if (m_.IsOffshore() && !d_.On(d_.CTETCheck)) --cols;
  return std::max(cols, 1);
}

void ReportTableBuilder::WriteResults(const TAdvStringGrid& s, int r, int row, bool header) {
  ReportColumns& c = d_.PrintCols;
  const bool common = d_.On(d_.CommonTable);
  // A common table keeps one block of race columns, as wide as the class
  // with most races needs; every class writes its races from its left.
  if (common && raceBlock_ < 0) raceBlock_ = col_;
  if (common) col_ = raceBlock_;
  const int start = col_;
  int race = 0;
  for (int first = m_.FirstRaceCol(); first <= m_.LastRaceCol(); first += m_.ColsPerRace(), ++race)
    WriteRaceGroup(s, r, row, header, first, race);
  if (common) {
    col_ = std::max(col_, start + maxRaces_ * ReportColsPerRace());
    if (col_ > g_.ColCount()) g_.SetColCount(col_);
    if (col_ > start) c.LastRace = col_ - 1;
  }
  if (d_.On(d_.TotalPointsCheck)) {
    std::string total = header ? s.Cells(COL_POINTS, ROW_HEADERS) : GetGridCell(&s, COL_POINTS, r);
    // Totals holding more than a number (brackets, words) wrap at their
    // blanks; a plain number never does.
    if (HasNonNumericChars(total)) total = WrapAtBlanks(total, 10);
    Column(c.TotalPoints, row, header, total, total);
  }
  if (d_.On(d_.TotalPlaseCheck) && !d_.On(d_.PrintOnlyIfHasPlace)) {
    const int placeCol = replacingDop_ >= 0 ? COL_PLACE + replacingDop_ + 1 : COL_PLACE;
    Column(c.TotalPlace, row, header, ReportText(s.Cells(COL_PLACE, ROW_HEADERS)), GetGridCell(&s, placeCol, r));
  }
  if (replacingDop_ < 0 && (d_.ReportOfficial || d_.ReportPreliminary || d_.ReportStat)) {
    const std::vector<std::string>& dops = m_.DopNames();
    const int count = d_.ReportStat ? static_cast<int>(dops.size()) : std::max(maxDops_, static_cast<int>(dops.size()));
    const ReportCaptions& captions = ReportCaptionTexts();
    for (int i = 0; i < count; ++i) {
      const bool has = i < static_cast<int>(dops.size());
      if (d_.DopCheck->Checked() && !(has && DopChosen(dops[static_cast<size_t>(i)]))) continue;
      const int col = NextColumn();
      const std::string caption = has ? GetGridCell(&s, COL_PLACE + i + 1, ROW_HEADERS) : std::string();
      if (header) {
        const bool band = d_.PrintTwoHeaderRows && (!d_.ReportStat || d_.PrintRacesBand);
        g_.SetCells(col, row, band ? ReportText(captions.Dop) : caption);
        if (d_.PrintTwoHeaderRows) g_.SetCells(col, row + 1, caption);
        if (d_.PrintTwoHeaderRows && !band && firstClass_) headerSpans_.push_back(col);
        if (band && firstClass_) dopBand_.push_back(col);
      } else {
        g_.SetCells(col, row, has ? GetGridCell(&s, COL_PLACE + i + 1, r) : std::string());
      }
    }
  }
  if (m_.IsOffshore()) {
    if (d_.On(d_.CTETSumCheck)) {
      const std::string caption = GetGridCell(&s, COL_SUMCTET, ROW_HEADERS);
      Column(c.CtEtSum, row, header, caption, RaceText(GetGridCell(&s, COL_SUMCTET, r)));
    }
    if (d_.On(d_.KofCheck)) {
      const std::string kof = Trim(GetGridCell(&s, COL_KOF, r));
      Column(c.Kof, row, header, Trim(GetGridCell(&s, COL_KOF, ROW_HEADERS)), KofText(kof));
    }
  }
}

void ReportTableBuilder::WriteRaceGroup(const TAdvStringGrid& s, int r, int row, bool header, int first, int race) {
  ReportColumns& c = d_.PrintCols;
  const bool points = d_.On(d_.PointsInRacesCheck);
  const bool common = points && d_.On(d_.PointsInRacesCommon);
  const bool times = m_.IsOffshore() && d_.On(d_.CTETCheck);
  const ReportCaptions& captions = ReportCaptionTexts();
  const std::string place = RaceText(GetGridCell(&s, first, r));
  const std::string racePoints = RaceText(GetGridCell(&s, first + 1, r));
  const int placeCol = NextColumn();
  if (c.FirstRace < 0) c.FirstRace = placeCol;
  c.LastRace = std::max(c.LastRace, placeCol);
  int pointsCol = -1, timesCol = -1;
  if (points && !common) c.LastRace = std::max(c.LastRace, pointsCol = NextColumn());
  if (times) c.LastRace = std::max(c.LastRace, timesCol = NextColumn());
  const int span = 1 + (pointsCol >= 0) + (timesCol >= 0);
  if (!header) {
    g_.SetCells(placeCol, row, common ? place + WRAPDELIMITER + racePoints : place);
    if (pointsCol >= 0) g_.SetCells(pointsCol, row, racePoints);
    if (timesCol >= 0) g_.SetCells(timesCol, row, EtCtText(RaceText(GetGridCell(&s, first + 2, r))));
    return;
  }
  const std::string title = RaceHeader(s, first, race);
  if (!d_.PrintTwoHeaderRows) {
    // One header row: the race columns carry no race header.
    if (d_.RacesNamesInHeaders->Checked()) {
      if (pointsCol >= 0) g_.SetCells(pointsCol, row, ReportText("Очки"));
      if (timesCol >= 0) g_.SetCells(timesCol, row, GetGridCell(&s, first + 2, ROW_HEADERS));
    }
    return;
  }
  if (d_.PrintRacesBand) {
    g_.SetCells(placeCol, row, ReportText("Гонки"));
    g_.SetCells(placeCol, row + 1, title);
    return;
  }
  g_.SetCells(placeCol, row, title);
  g_.SetCells(placeCol, row + 1,
              common ? ReportText(captions.Place) + WRAPDELIMITER + ReportText(captions.Points)
                     : ReportText(captions.Place));
  if (pointsCol >= 0) g_.SetCells(pointsCol, row + 1, ReportText("Очки"));
  if (timesCol >= 0) {
    std::string caption = GetGridCell(&s, first + 2, ROW_HEADERS);
    if (IsBlank(caption)) caption = "ET/CT";
    g_.SetCells(timesCol, row + 1, caption);
  }
  if (span > 1 && firstClass_) raceSpans_.push_back({placeCol, span});
}

// The elapsed and corrected times of a race, with their durations below
// them when asked (not for groups rated by the method that scores by
// speed).
std::string ReportTableBuilder::EtCtText(const std::string& cell) const {
  if (!d_.On(d_.TimeFormatCheck) || IsCalcTypeRpo(m_.CalcType())) return cell;
  const std::vector<std::string> lines = SplitLines(cell);
  if (StrToFloatLenient(lines[0]) <= 0) return cell;
  const std::string et = lines[0] + WRAPDELIMITER + "=" + DurationText(StrToFloatLenient(lines[0]));
  std::string ct;
  if (lines.size() > 2 && IsDurationText(lines[1]))
    ct = lines[2];
  else if (lines.size() > 1)
    ct = lines[1];
  if (IsBlank(ct)) return et;
  return et + WRAPDELIMITER + ct + WRAPDELIMITER + "=" + DurationText(StrToFloatLenient(ct));
}

void ReportTableBuilder::ChooseDops(const std::string& name) {
  chosenDops_.clear();
  replacingDop_ = -1;
  filterByDops_ = false;
  if (!d_.DopCheck->Checked() || !d_.Kind.IsResults()) return;
  for (size_t i = 0; i < m_.DopNames().size(); ++i)
    if (DopChosen(m_.DopNames()[i])) chosenDops_.push_back(static_cast<int>(i));
  std::string firstChecked;
  for (const TCheckListItem& item : d_.PrintClasses->Items())
    if (item.Checked) {
      firstChecked = item.Text;
      break;
    }
  if (!d_.CommonTable->Checked() && d_.On(d_.SingleDopReplaceMainPlace) && chosenDops_.size() == 1 &&
      firstChecked == name)
    replacingDop_ = chosenDops_[0];
  filterByDops_ = replacingDop_ >= 0 || d_.On(d_.PrintOnlyIfHasPlace);
}

bool ReportTableBuilder::HasDopPlace(int r) const {
  for (int dop : chosenDops_)
    if (!IsBlank(GetGridCell(m_.ClassGrid(), COL_PLACE + dop + 1, r))) return true;
  return false;
}

bool ReportTableBuilder::DopChosen(const std::string& dop) const {
  bool inClass = false;
  for (const TCheckListItem& item : d_.PrintClasses->Items()) {
    if (IsClassItem(item.Text)) {
      inClass = item.Text == className_ && item.Checked;
      continue;
    }
    if (inClass && item.Checked && SameText(item.Text.substr(DOP_TEXT.size()), dop)) return true;
  }
  return false;
}

std::string ReportTableBuilder::RaceHeader(const TAdvStringGrid& s, int col, int race) const {
  if (d_.RacesNamesInHeaders->Checked()) return s.Cells(col, ROW_RACENAME);
  const std::string id = s.Cells(col, ROW_HEADERS);
  const std::string text = d_.RacesHeadersText->Text();
  if (d_.PrintRacesBand && IsQualifyingRaceId(id) && PosText(RACEPLACEHEADER, id, false) == 0)
    return text + RACEKVALHEADER3;
  std::string number = TextAfterDelim(RACEPLACEHEADER, id, 1);
  if (IsBlank(number)) number = TextAfterDelim(RACEKVALHEADER, id, 1);
  if (IsBlank(number)) number = std::to_string(race + 1);
  return text + number;
}

void ReportTableBuilder::AppendFooters(const TAdvStringGrid& s) {
  if (s.FixedFooters() <= 1) return;
  for (int r = s.RowCount() - s.FixedFooters(); r < s.RowCount(); ++r) {
    const int row = g_.RowCount();
    g_.SetRowCount(row + 1);
    d_.PrintRowKeys.resize(static_cast<size_t>(row + 1));
    d_.PrintRowKeys[static_cast<size_t>(row)] = className_ + "|footer|" + std::to_string(r - s.RowCount());
    const int name = std::max(d_.PrintCols.Name, 1);
    g_.SetCells(0, row, s.Cells(0, r));
    g_.MergeCells(0, row, name, 1);
    // The note stands where the footer's join starts: the class grid joins
    // it from the yacht column on, so the crew column alone is blank.
    const TPoint note = s.BaseCell(COL_FIO, r);
    g_.SetCells(name, row, s.Cells(note.X, note.Y));
    g_.MergeCells(name, row, g_.ColCount() - name, 1);
  }
  nextRow_ = g_.RowCount();
  // Fixed footers only where they end the table.
  if (!d_.On(d_.CommonTable) && !d_.ReportSingleTable) g_.SetFixedFooters(s.FixedFooters());
}

// Merges made once the rows are written: the non-race header cells over
// both header rows, the race headers over their columns, the bands over
// the races and the extra rankings.
void ReportTableBuilder::MergeHeaders() {
  if (!d_.PrintTwoHeaderRows) return;
  std::sort(headerSpans_.begin(), headerSpans_.end());
  headerSpans_.erase(std::unique(headerSpans_.begin(), headerSpans_.end()), headerSpans_.end());
  for (int col : headerSpans_) g_.MergeCells(col, PrintTitleRows, 1, 2);
  for (auto [col, span] : raceSpans_) g_.MergeCells(col, PrintTitleRows, span, 1);
  const ReportColumns& c = d_.PrintCols;
  if (d_.PrintRacesBand && c.FirstRace >= 0)
    g_.MergeCells(c.FirstRace, PrintTitleRows, c.LastRace - c.FirstRace + 1, 1);
  if (dopBand_.size() > 1) g_.MergeCells(dopBand_.front(), PrintTitleRows, dopBand_.back() - dopBand_.front() + 1, 1);
}

// Header texts over several columns (the races' band, a race over its
// place and points, the extra rankings' band) are kept out of the columns'
// own sizing, so that such a text does not widen the first column it
// stands over; the columns then share the width it needs.
std::vector<ReportTableBuilder::SpanningText> ReportTableBuilder::TakeSpanningHeaders() {
  std::vector<SpanningText> taken;
  if (!d_.PrintTwoHeaderRows || !(d_.ReportOfficial || d_.ReportPreliminary)) return taken;
  for (const TGridRect& join : g_.MergedCells()) {
    if (join.Top != PrintTitleRows || join.Right <= join.Left) continue;
    SpanningText span{join.Left, join.Right, {}};
    for (int col = join.Left; col <= join.Right; ++col) {
      span.texts.push_back(g_.Cells(col, PrintTitleRows));
      g_.SetCells(col, PrintTitleRows, "");
    }
    taken.push_back(std::move(span));
  }
  return taken;
}

void ReportTableBuilder::FitSpanningHeaders(const std::vector<SpanningText>& spans) {
  for (const SpanningText& span : spans) {
    int width = 0;
    for (int col = span.left; col <= span.right; ++col) {
      g_.SetCells(col, PrintTitleRows, span.texts[static_cast<size_t>(col - span.left)]);
      width += g_.ColWidths(col);
    }
    for (const std::string& line : SplitLines(span.texts.front()))
      if (!IsBlank(line)) width = std::max(width, TAdvStringGrid::TextWidth(" " + line + " "));
    const int count = span.right - span.left + 1;
    for (int col = span.left; col <= span.right; ++col)
      g_.SetColWidths(col, std::max(g_.ColWidths(col), width / count + 1));
  }
}
