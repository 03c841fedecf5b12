// The report table: built from the class grids as they were scored, one
// class at a time (or all chosen classes in one table), with the columns
// the options ask for.
#include <algorithm>

#include "core/constants.h"
#include "core/report_translation.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/error_mark.h"
#include "document/main_form.h"
#include "platform/window_layout.h"
#include "reports/print_form.h"

namespace {

std::string Tr(const std::string& text) { return TranslateReportText(text, true); }

// The value cleaned as a race cell is shown: no mark of a hand-set value,
// no hidden tail.
std::string RaceText(const std::string& cell) { return VisibleCellPart(DeleteChars(OWN_SMB, cell)); }

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text.find(WRAPDELIMITER, start)) != std::string::npos; start = at + 1)
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  return lines;
}

// Line i of both joined by ", " when the new value has several lines,
// otherwise the new value on a new line.
std::string ZipLines(const std::string& sofar, const std::string& value) {
  if (sofar.empty()) return value;
  std::vector<std::string> a = SplitLines(sofar), b = SplitLines(value);
  if (b.size() <= 1) return sofar + WRAPDELIMITER + value;
  std::string out;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    std::string line = i < a.size() ? a[i] : std::string();
    if (i < b.size()) line += (line.empty() ? "" : ", ") + b[i];
    out += (i ? WRAPDELIMITER : std::string()) + line;
  }
  return out;
}

class TableBuilder {
 public:
  TableBuilder(TPrintForm& dialog) : d_(dialog), m_(dialog.Main), g_(*dialog.PrintGrid) {}

  // One class table; false when its page could not be bound.
  bool BuildClass(const std::string& name, bool first) {
    if (!m_.SelectClassPage(name, false, "Не выбрать страницу")) return false;
    // A printed class shows its error mark as the screen does.
    NoteClassGridErrors(m_);
    TAdvStringGrid& source = *m_.CurClassGrid;
    className_ = name;
    results_ = d_.Kind.IsResults();
    if (results_) SortByPlace(source);
    ChooseDops(name);
    if (first || (!d_.ReportSingleTable && !d_.On("CommonTable"))) LayoutHeader(source);
    const int footers = source.FixedFooters();
    const int lastRow = source.RowCount() - footers - 1;
    int target = g_.FixedRows();
    if (!first && (d_.On("CommonTable") || d_.ReportSingleTable)) target = g_.RowCount();
    for (int r = 0; r <= lastRow; ++r) {
      const bool header = r == ROW_HEADERS;
      if (!header && r < source.FixedRows()) continue;
      if (!header && Key(source, r).empty()) continue;
      if (!header && filterByDops_ && !HasDopPlace(r)) continue;
      const int row = header ? PrintTitleRows : target++;
      if (row >= g_.RowCount()) g_.SetRowCount(row + 1);
      WriteRow(source, r, row, header);
    }
    g_.MergeCells(0, 0, g_.ColCount(), 1);
    g_.MergeCells(0, 1, g_.ColCount(), 1);
    if (results_) AppendFooters(source);
    return true;
  }

 private:
  static std::string Key(const TAdvStringGrid& grid, int row) {
    std::string key = grid.Cells(COL_YACHT, row);
    if (IsBlank(key)) key = grid.Cells(COL_FIO, row);
    if (IsBlank(key)) return {};
    return grid.Cells(COL_COUNTRY, row) + " " + grid.Cells(COL_SAIL, row) + " " + key;
  }

  void SortByPlace(TAdvStringGrid& source) {
    auto order = [&source] {
      std::vector<std::string> rows;
      for (int r = source.FirstDataRow(); r <= source.LastDataRow(); ++r)
        rows.push_back(source.Cells(COL_NN, r) + "|" + Key(source, r));
      return rows;
    };
    const std::vector<std::string> before = order();
    source.SortByColumn(COL_PLACE, true);
    source.AutoNumberCol(COL_NN);
    // The sorted class grid stays in the document: a change like any other.
    if (order() != before) m_.SaveTemp();
  }

  void LayoutHeader(const TAdvStringGrid& source) {
    d_.PrintTwoHeaderRows = results_ && !d_.ReportSingleTable && m_.RaceCount >= 1;
    d_.PrintRacesBand = d_.PrintTwoHeaderRows && !m_.IsOffshore() && !d_.Box("PointsInRacesCheck")->Checked();
    const int rows = PrintTitleRows + 2 + (d_.PrintTwoHeaderRows ? 1 : 0);
    g_.SplitAllCells();
    g_.SetColCount(2);
    g_.SetRowCount(rows);
    g_.SetFixedRows(rows - 1);
    g_.SetFixedCols(0);
    g_.SetFixedFooters(0);
    for (int r = 0; r < rows; ++r) g_.ClearRows(r, 1);
    (void)source;
  }

  // The next column of the row being written, growing the table as needed.
  int NextColumn() {
    const int col = col_++;
    if (col >= g_.ColCount()) g_.SetColCount(col + 1);
    return col;
  }

  void Put(int col, int row, bool header, const std::string& text) {
    g_.SetCells(col, row, text);
    if (header && d_.PrintTwoHeaderRows) {
      g_.SetCells(col, row + 1, text);
      headerSpans_.push_back(col);
    }
  }

  // A participant column: its header caption and its cell.
  int Column(int& slot, int row, bool header, const std::string& caption, const std::string& cell) {
    slot = NextColumn();
    Put(slot, row, header, header ? caption : cell);
    return slot;
  }

  void WriteRow(const TAdvStringGrid& s, int r, int row, bool header) {
    col_ = 1;
    ReportColumns& c = d_.PrintCols;
    auto cell = [&](int col) { return m_.getgridcell(&s, col, r); };
    Put(0, row, header, header ? s.Cells(COL_NN, ROW_HEADERS) : std::to_string(row - g_.FixedRows() + 1));
    if (d_.On("ShowClass")) Column(c.Class, row, header, Tr("Класс"), className_);
    if (d_.On("SailNumCheck")) {
      const std::string sail =
          m_.CountryAsName->Checked() ? cell(COL_SAIL) : Trim(cell(COL_COUNTRY) + " " + cell(COL_SAIL));
      Column(c.Sail, row, header, Tr("Парус") + WRAPDELIMITER + "№", sail);
    }
    if (d_.On("BowNumCheck")) Column(c.Bow, row, header, s.Cells(COL_BOW, ROW_HEADERS), cell(COL_BOW));
    if (d_.On("GroupCheck")) Column(c.Group, row, header, Tr("Класс"), className_);
    if (m_.IsOffshore()) {
      std::string yacht = cell(COL_YACHT);
      if (d_.On("OnlyNameInNames")) yacht = TextBeforeDelim(WRAPDELIMITER, yacht, 1);
      Column(c.Name, row, header, s.Cells(COL_YACHT, ROW_HEADERS), yacht);
    } else {
      std::string fio = cell(COL_FIO);
      if (!header && d_.On("MultiLinesFIO") && fio.find(WRAPDELIMITER) == std::string::npos)
        std::replace(fio.begin(), fio.end(), ' ', WRAPDELIMITER[0]);
      Column(c.Name, row, header, s.Cells(COL_FIO, ROW_HEADERS), fio);
      WriteCrewData(s, r, row, header);
    }
    if (results_ && m_.RaceCount >= 1) WriteResults(s, r, row, header);
    for (auto [option, slot, column] : {std::tuple{"CoachCheck", &c.Coach, COL_COACH},
                                        {"TownCheck", &c.Town, COL_TOWN}, {"TeamCheck", &c.Team, COL_TEAM}})
      if (d_.On(option)) Column(*slot, row, header, cell(column), Trim(cell(column)));
    if (!d_.On("EqualRowHeight"))
      for (int col = 0; col < g_.ColCount(); ++col) g_.SetCells(col, row, Trim(g_.Cells(col, row)));
  }

  void WriteCrewData(const TAdvStringGrid& s, int r, int row, bool header) {
    ReportColumns& c = d_.PrintCols;
    const bool merged = d_.On("CrewDataCommon");
    int opened = -1;  // the merged column of this row, once opened
    for (auto [option, slot, column] :
         {std::tuple{"BdCheck", &c.Birth, COL_BD}, {"SexCheck", &c.Sex, COL_SEX}, {"RzrCheck", &c.Rank, COL_RZR},
          {"RoleCheck", &c.Role, COL_ROLE}, {"IDCheck", &c.Id, COL_ID}}) {
      if (!d_.On(option)) continue;
      const std::string text = Trim(m_.getgridcell(&s, column, r));
      if (merged && opened >= 0) {
        Put(opened, row, header, ZipLines(g_.Cells(opened, row), text));
        *slot = opened;
        continue;
      }
      Column(*slot, row, header, text, text);
      if (merged) c.CrewData = opened = *slot;
    }
  }

  void WriteResults(const TAdvStringGrid& s, int r, int row, bool header) {
    ReportColumns& c = d_.PrintCols;
    const bool points = d_.Box("PointsInRacesCheck")->Checked();
    const bool common = points && d_.On("PointsInRacesCommon");
    const ReportCaptions& captions = ReportCaptionTexts();
    int race = 0;
    for (int first = m_.FirstRaceCol; first <= m_.LastRaceCol; first += m_.ColsPerRace, ++race) {
      const std::string place = RaceText(m_.getgridcell(&s, first, r));
      const std::string racePoints = RaceText(m_.getgridcell(&s, first + 1, r));
      const int placeCol = NextColumn();
      if (c.FirstRace < 0) c.FirstRace = placeCol;
      c.LastRace = placeCol;
      int pointsCol = -1;
      if (points && !common) pointsCol = c.LastRace = NextColumn();
      if (header) {
        const std::string title = RaceHeader(s, first, race);
        if (d_.PrintRacesBand) {
          g_.SetCells(placeCol, row, Tr("Гонки"));
          g_.SetCells(placeCol, row + 1, title);
        } else {
          g_.SetCells(placeCol, row, title);
          g_.SetCells(placeCol, row + 1,
                      common ? Tr(captions.Place) + WRAPDELIMITER + Tr(captions.Points) : Tr(captions.Place));
          if (pointsCol >= 0) {
            g_.SetCells(pointsCol, row + 1, Tr("Очки"));
            raceSpans_.push_back({placeCol, 2});
          }
        }
      } else {
        g_.SetCells(placeCol, row, common ? place + WRAPDELIMITER + racePoints : place);
        if (pointsCol >= 0) g_.SetCells(pointsCol, row, racePoints);
      }
    }
    if (d_.On("TotalPointsCheck")) {
      const std::string total = header ? s.Cells(COL_POINTS, ROW_HEADERS) : m_.getgridcell(&s, COL_POINTS, r);
      Column(c.TotalPoints, row, header, total, total);
    }
    if (d_.On("TotalPlaseCheck") && !d_.On("PrintOnlyIfHasPlace")) {
      const int placeCol = replacingDop_ >= 0 ? COL_PLACE + replacingDop_ + 1 : COL_PLACE;
      Column(c.TotalPlace, row, header, Tr(s.Cells(COL_PLACE, ROW_HEADERS)), m_.getgridcell(&s, placeCol, r));
    }
    if (replacingDop_ >= 0) return;
    // One column per extra ranking of the class, chosen under it when the
    // list holds extra rankings.
    const std::vector<std::string> dops = m_.CurDopNames;
    for (size_t i = 0; i < dops.size(); ++i) {
      if (d_.DopCheck->Checked() && !DopChosen(dops[i])) continue;
      const int col = NextColumn();
      if (header) {
        g_.SetCells(col, row, d_.PrintTwoHeaderRows ? Tr(captions.Dop) : dops[i]);
        if (d_.PrintTwoHeaderRows) g_.SetCells(col, row + 1, dops[i]);
      } else {
        g_.SetCells(col, row, m_.getgridcell(&s, COL_PLACE + static_cast<int>(i) + 1, r));
      }
    }
  }

  // The extra rankings chosen under the class, and whether one of them
  // stands in for the final place.
  void ChooseDops(const std::string& name) {
    chosenDops_.clear();
    replacingDop_ = -1;
    filterByDops_ = false;
    if (!d_.DopCheck->Checked()) return;
    for (size_t i = 0; i < m_.CurDopNames.size(); ++i)
      if (DopChosen(m_.CurDopNames[i])) chosenDops_.push_back(static_cast<int>(i));
    std::string firstChecked;
    for (const TCheckListItem& item : d_.PrintClasses->Items())
      if (item.Checked) {
        firstChecked = item.Text;
        break;
      }
    if (!d_.Box("CommonTable")->Checked() && d_.On("SingleDopReplaceMainPlace") && chosenDops_.size() == 1 &&
        firstChecked == name)
      replacingDop_ = chosenDops_[0];
    filterByDops_ = replacingDop_ >= 0 || d_.On("PrintOnlyIfHasPlace");
  }

  // Whether the participant has a place in one of the chosen rankings.
  bool HasDopPlace(int r) const {
    for (int dop : chosenDops_)
      if (!IsBlank(m_.getgridcell(m_.CurClassGrid, COL_PLACE + dop + 1, r))) return true;
    return false;
  }

  bool DopChosen(const std::string& dop) const {
    const TCheckListBox& list = *d_.PrintClasses;
    bool inClass = false;
    for (const TCheckListItem& item : list.Items()) {
      if (IsClassItem(item.Text)) {
        inClass = item.Text == className_ && item.Checked;
        continue;
      }
      if (inClass && item.Checked && SameText(item.Text.substr(DOP_TEXT.size()), dop)) return true;
    }
    return false;
  }

  std::string RaceHeader(const TAdvStringGrid& s, int col, int race) const {
    if (d_.Radio("RacesNamesInHeaders")->Checked()) return s.Cells(col, ROW_RACENAME);
    const std::string id = s.Cells(col, ROW_HEADERS);
    std::string number = TextAfterDelim(RACEPLACEHEADER, id, 1);
    if (IsBlank(number)) number = TextAfterDelim(RACEKVALHEADER, id, 1);
    if (IsBlank(number)) number = std::to_string(race + 1);
    return d_.Edit("RacesHeadersText")->Text() + number;
  }

  void AppendFooters(const TAdvStringGrid& s) {
    if (s.FixedFooters() <= 1) return;
    for (int r = s.RowCount() - s.FixedFooters(); r < s.RowCount(); ++r) {
      const int row = g_.RowCount();
      g_.SetRowCount(row + 1);
      const int name = std::max(d_.PrintCols.Name, 1);
      g_.SetCells(0, row, s.Cells(0, r));
      g_.MergeCells(0, row, name, 1);
      g_.SetCells(name, row, s.Cells(COL_FIO, r));
      g_.MergeCells(name, row, g_.ColCount() - name, 1);
    }
    g_.SetFixedFooters(s.FixedFooters());
  }

 public:
  // Merges made once the rows are written: the non-race header cells over
  // both header rows, the race headers over their columns.
  void MergeHeaders() {
    if (!d_.PrintTwoHeaderRows) return;
    std::sort(headerSpans_.begin(), headerSpans_.end());
    headerSpans_.erase(std::unique(headerSpans_.begin(), headerSpans_.end()), headerSpans_.end());
    for (int col : headerSpans_) g_.MergeCells(col, PrintTitleRows, 1, 2);
    for (auto [col, span] : raceSpans_) g_.MergeCells(col, PrintTitleRows, span, 1);
    const ReportColumns& c = d_.PrintCols;
    if (d_.PrintRacesBand && c.FirstRace >= 0)
      g_.MergeCells(c.FirstRace, PrintTitleRows, c.LastRace - c.FirstRace + 1, 1);
  }

 private:
  TPrintForm& d_;
  TMainForm& m_;
  TAdvStringGrid& g_;
  std::string className_;
  std::vector<int> chosenDops_;
  int replacingDop_ = -1;
  bool filterByDops_ = false;
  bool results_ = false;
  int col_ = 1;
  std::vector<int> headerSpans_;
  std::vector<std::pair<int, int>> raceSpans_;
};

}  // namespace

bool TPrintForm::BuildReportTable(const std::string& className) {
  RebuildDoc->SetChecked(false);
  SetBusyCursor(true);
  PrintCols = ReportColumns();
  PrintGrid->Clear();
  PrintGrid->SplitAllCells();
  PrintGrid->SetRowCount(3);
  PrintGrid->SetFixedRows(0);
  PrintGrid->SetColCount(1);
  TableBuilder builder(*this);
  int built = 0;
  const bool oneByName = className != "0" && !ReportSingleTable && !On("CommonTable");
  const std::vector<TCheckListItem> items = PrintClasses->Items();
  for (const TCheckListItem& item : items) {
    if (IsDopItem(item.Text)) continue;
    if (oneByName ? item.Text != className : !item.Checked) continue;
    if (!builder.BuildClass(item.Text, built == 0)) {
      PrintGrid->Visible = HeaderLabel->Visible = false;
      continue;
    }
    ++built;
    PrinterSetParams();
    PrintGrid->Visible = HeaderLabel->Visible = true;
  }
  if (built == 0) {
    PrintGrid->Visible = HeaderLabel->Visible = false;
  } else {
    builder.MergeHeaders();
    // The columns take the width of the table's own cells; the texts that
    // span the whole width wrap within it.
    PrintGrid->AutoSizeColumns(false, 4);
    std::string signs;
    for (const std::string& line : ReportSignLines) signs += Trim(line) + WRAPDELIMITER;
    if (ReportStartProtocol) {
      std::string form;
      for (const std::string& line : StartProtocolLines) form += (form.empty() ? "" : WRAPDELIMITER) + line;
      PrintGrid->SetCells(0, 1, form);
    } else if (Kind.IsResults()) {
      PrintGrid->SetCells(0, 1, WeatherText());
    }
    if (Radio("SignOnTop")->Checked()) {
      PrintGrid->SetCells(0, 0, signs);
    } else if (Radio("SignOnBottom")->Checked() && !IsBlank(signs)) {
      const int row = PrintGrid->RowCount();
      PrintGrid->SetRowCount(row + 1);
      PrintGrid->SetCells(0, row, signs);
      PrintGrid->MergeCells(0, row, PrintGrid->ColCount(), 1);
    }
    PrintGrid->AutoSizeRows(true, 2);
    for (int r = 0; r < PrintTitleRows; ++r)
      if (IsBlank(PrintGrid->Cells(0, r))) PrintGrid->SetRowHeights(r, 0);
  }
  SetBusyCursor(false);
  IsChangedJpeg->SetChecked(Showing());
  return built > 0;
}
