// The frame of the report table as it is printed and written as HTML: the
// race headers spanning their columns (and the columns sharing the width
// they need), the borders each row keeps, the HTML table's cells with their
// discard marks and joins, and the title edited by a double click.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/file_write.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "platform/grid_table.h"
#include "report_fixture.h"

namespace {

// Each test hands its checks to Open as callbacks, because the dialog and its table are reached
// through the answer that AnswerDialog registers. ScoredClass has to come first: it builds the
// class and binds the commands that Open then runs. Html goes through Open as well, but returns
// the written file's text, so those checks can follow after the dialog is done.
class ReportFrameTest : public ReportFixture<ScoredReportDocumentTest> {
 protected:
  // Four boats, three races, boat 4 with a code; with `discard` each boat
  // drops its worst race.
  void ScoredClass(bool discard = false) {
    SportClass(4, 3);
    // All seven entries are written, so nothing set up earlier can change the outcome: with
    // `discard` entry 0 becomes 3 and the rest 0, without it they are all 0.
    for (int i = 0; i < 7; ++i) SetDiscardFrom(i, discard && i == 0 ? 3 : 0);
    // Each list holds one race's places in boat order, and the second argument is the race counted
    // from 0. Boat 1 thus gets 1, 2, 3 and boat 4 gets 4, the code, 4.
    SetPlaces({"1", "2", "3", "4"}, 0);
    SetPlaces({"2", "1", "3", ResultCodeTextDNF()}, 1);
    SetPlaces({"3", "1", "2", "4"}, 2);
    // Recalculation follows the last SetPlaces, since the totals and places the report takes come
    // from all three races.
    Recalc();
    BindReportCommands(form);
  }

  // Runs `change` before `look`, so the checks see the table as the chosen options leave it.
  // `change` may be null, but `look` is called without a test and must be given.
  void Open(GridCommandSlot slot, std::function<void(TPrintForm&)> change,
            std::function<void(TPrintForm&, TAdvStringGrid&)> look) {
    // The answer is registered before the command runs. It holds the parameters by reference, so
    // the dialog must be answered before Open returns.
    AnswerDialog([&](TPrintForm& dialog) {
      if (change) change(dialog);
      look(dialog, *dialog.PrintGrid);
    });
    RunCommand(slot);
  }

  // A failed read is reported with EXPECT, because googletest's ASSERT macros can't be used in a
  // function that returns a value. The caller then goes on with whatever `bytes` holds.
  static std::string Read(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes, 1 << 20)) << path;
    return bytes;
  }

  // The HTML of the report the command opens, as the dialog writes it;
  // `nameCaption` gets the name column's header.
  std::string Html(GridCommandSlot slot, std::function<void(TPrintForm&)> change, std::string* nameCaption = nullptr) {
    // Stays empty if the write fails: ASSERT_TRUE leaves the lambda, not Html, so the caller's
    // searches for expected cells fail too.
    std::string html;
    Open(slot, change, [&](TPrintForm& dialog, TAdvStringGrid& table) {
      // Taken from the upper header row while the dialog is still there, so the test can look for
      // the caption without repeating its wording.
      if (nameCaption) *nameCaption = table.Cells(dialog.PrintCols.Name, PrintTitleRows);
      const std::string file = scratch.Path("report.html");
      ASSERT_TRUE(dialog.WriteHtmlReport(file));
      html = Read(file);
    });
    return html;
  }

  // The search resumes one byte after each hit, so overlapping matches count as well: "aa" is
  // found twice in "aaa". `part` must not be empty, or every position would match.
  static size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
};

TEST_F(ReportFrameTest, RaceHeadersSpanTheirColumnsAndOtherHeadersBothRows) {
  ScoredClass();
  const struct {
    const char* name;
    bool points;
    int columnsPerRace;
  } cases[] = {{"band over the races", false, 1}, {"race over place and points", true, 2}};
  // The same class is opened once for each layout: first a single column a race, then place and
  // points side by side.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Open(OfficialResultsSlot, [&](TPrintForm& dialog) { dialog.PointsInRacesCheck->SetChecked(k.points); },
         [&](TPrintForm& dialog, TAdvStringGrid& table) {
           const ReportColumns& c = dialog.PrintCols;
           const int upper = PrintTitleRows, lower = PrintTitleRows + 1;
           ASSERT_EQ(table.FixedRows(), lower + 1);
           // Three races give 3 columns in the first case and 6 in the second.
           ASSERT_EQ(c.LastRace - c.FirstRace + 1, 3 * k.columnsPerRace);
           // The name, the total and the place head both header rows in one cell.
           for (int col : {0, c.Name, c.TotalPoints, c.TotalPlace}) {
             // BaseCell names the cell that a joined cell belongs to. A lower cell whose base lies
             // in the upper row proves the join downwards, and an unchanged X proves that the
             // neighbours are not drawn in.
             EXPECT_EQ(table.BaseCell(col, lower).Y, upper) << col;
             EXPECT_EQ(table.BaseCell(col, lower).X, col) << col;
           }
           if (k.points) {
             for (int race = 0; race < 3; ++race) {
               // Place and points alternate, so the race with index 1 starts at FirstRace + 2 and
               // has its points at FirstRace + 3.
               const int place = c.FirstRace + 2 * race;
               EXPECT_EQ(table.Cells(place, upper), "гн." + std::to_string(race + 1));
               EXPECT_EQ(table.BaseCell(place + 1, upper).X, place) << "the race header spans its points";
               // The last race is left out, since the column after its points belongs to no race.
               if (race < 2) {
                 EXPECT_EQ(table.BaseCell(place + 2, upper).X, place + 2) << "and not the next race";
               }
               EXPECT_EQ(table.BaseCell(place + 1, lower).X, place + 1) << "place and points stay apart below";
             }
           } else {
             EXPECT_EQ(table.Cells(c.FirstRace, upper), "Гонки");
             // Across the upper row all race columns share the first one as their base, while
             // below each column remains its own base and can carry its own race number.
             for (int col = c.FirstRace; col <= c.LastRace; ++col) {
               EXPECT_EQ(table.BaseCell(col, upper).X, c.FirstRace) << "one band over every race";
               EXPECT_EQ(table.BaseCell(col, lower).X, col);
             }
           }
         });
  }
}

TEST_F(ReportFrameTest, ALongRaceHeaderIsSharedByTheColumnsItSpans) {
  ScoredClass();
  const std::string name = "Гонка вокруг острова и обратно";
  NameRace(0, name);
  Open(
      OfficialResultsSlot,
      [](TPrintForm& dialog) {
        // With points shown the race header lies over two columns, and with names in the headers
        // it holds the long name, so the width has to be shared.
        dialog.PointsInRacesCheck->SetChecked(true);
        dialog.RacesNamesInHeaders->SetChecked(true);
      },
      [&](TPrintForm& dialog, TAdvStringGrid& table) {
        const int place = dialog.PrintCols.FirstRace;
        ASSERT_EQ(table.Cells(place, PrintTitleRows), name);
        // The width asked for includes a blank on both sides of the name.
        const int needed = TAdvStringGrid::TextWidth(" " + name + " ");
        EXPECT_GE(table.ColWidths(place) + table.ColWidths(place + 1), needed) << "the name fits over both";
        // Equal columns whose sum reaches `needed` are each at least half of it. The next race's
        // column must stay below that half, which shows the widening stops at the joined pair.
        EXPECT_EQ(table.ColWidths(place), table.ColWidths(place + 1)) << "the place column is not widened alone";
        // The second race's columns keep their own widths.
        EXPECT_LT(table.ColWidths(place + 2), needed / 2);
      });
}

TEST_F(ReportFrameTest, TitleRowsHaveNoBordersAndTheSignaturesBelowOnlyALineAbove) {
  ScoredClass();
  Open(
      OfficialResultsSlot,
      [](TPrintForm& dialog) {
        dialog.BorderColor->SetSelected(clRed);
        dialog.SignOnBottom->SetChecked(true);
        dialog.UmpairSign->SetChecked(true);
      },
      [&](TPrintForm& dialog, TAdvStringGrid& table) {
        // The signature row must lie below the header, or the last case would test a header row
        // instead.
        ASSERT_GT(dialog.PrintSignRow, table.FixedRows());
        const TCellBorders all = cbLeft | cbTop | cbRight | cbBottom;
        const struct {
          int row;
          TCellBorders kept;
        } cases[] = {{0, 0}, {1, 0}, {PrintTitleRows, all}, {table.FixedRows(), all}, {dialog.PrintSignRow, cbTop}};
        // Both handlers are called directly for column 0 of each row, and must agree on which
        // sides are drawn.
        for (const auto& k : cases) {
          SCOPED_TRACE(k.row);
          TPen pen;
          // Starts with all four sides set, so a row that should lose some passes only if the
          // handler clears them.
          TCellBorders borders = all;
          ASSERT_TRUE(table.OnGetCellBorder);
          table.OnGetCellBorder(&table, k.row, 0, pen, borders);
          EXPECT_EQ(borders, k.kept);
          EXPECT_EQ(pen.Color, clRed);
          TPen left, top, right, bottom;
          ASSERT_TRUE(table.OnGetCellBorderProp);
          table.OnGetCellBorderProp(&table, k.row, 0, left, top, right, bottom);
          const std::pair<const TPen*, TCellBorders> sides[] = {
              {&left, cbLeft}, {&top, cbTop}, {&right, cbRight}, {&bottom, cbBottom}};
          for (auto [side, flag] : sides) {
            EXPECT_EQ(side->Color, clRed);
            // In the pen form a missing side is a width of 0. The colour is expected on all four
            // pens, drawn or not.
            EXPECT_EQ(side->Width > 0, (k.kept & flag) != 0) << flag;
          }
        }
      });
}

TEST_F(ReportFrameTest, TheStartProtocolsGapHasNoLinesAcrossIt) {
  SportClass(6, 0);
  BindReportCommands(form);
  Open(PrintStartProtocolSlot, nullptr, [&](TPrintForm& dialog, TAdvStringGrid& table) {
    // HalfWidth is used here as the index of the gap column between the two halves, so 0 would
    // mean there is no left half to check.
    const int gap = dialog.StartCols.HalfWidth;
    ASSERT_GT(gap, 0);
    const TCellBorders all = cbLeft | cbTop | cbRight | cbBottom;
    TPen pen;
    TCellBorders borders = all;
    table.OnGetCellBorder(&table, table.FixedRows(), gap, pen, borders);
    // The side lines close off the halves next to the gap, while the missing top and bottom keep
    // the row lines from crossing it.
    EXPECT_EQ(borders, cbLeft | cbRight);
    // The handler changes `borders` in place, so it is filled again before the neighbouring column
    // is asked.
    borders = all;
    table.OnGetCellBorder(&table, table.FixedRows(), gap - 1, pen, borders);
    EXPECT_EQ(borders, all);
  });
}

TEST_F(ReportFrameTest, HtmlTableMarksDiscardsAndJoinsCellsAsPrinted) {
  ScoredClass(true);
  // A discarded race cell of the class grid, with a value set by hand.
  int discardSail = 0, discardRace = -1;
  for (int sail = 1; sail <= 4 && discardRace < 0; ++sail)
    for (int race = 0; race < 3; ++race)
      if (IsDiscarded(VisibleCellPart(Place(sail, race)))) {
        discardSail = sail;
        discardRace = race;
        break;
      }
  ASSERT_GE(discardRace, 0) << "the class has a discard";
  // The report shows the cell without the own mark and the hidden part, so the expected text is
  // cut down the same way.
  const std::string discard = VisibleCellPart(DeleteChars(OWN_SMB, Place(discardSail, discardRace)));

  std::string nameCaption;
  const std::string css = Html(
      OfficialResultsSlot,
      [](TPrintForm& dialog) {
        dialog.UseCss->SetChecked(true);
        dialog.PointsInRacesCheck->SetChecked(true);
      },
      &nameCaption);
  ASSERT_FALSE(nameCaption.empty());
  EXPECT_NE(css.find("<td class=\"ce off\">" + discard + "</td>"), std::string::npos) << css;
  EXPECT_EQ(css.find("class=ce class=off"), std::string::npos) << "one class attribute a cell";
  // Each race header spans its place and points; the other headers both rows.
  for (int race = 1; race <= 3; ++race)
    EXPECT_NE(css.find("<th colspan=2>гн." + std::to_string(race) + "</th>"), std::string::npos) << race;
  EXPECT_NE(css.find("<th rowspan=2>" + EscapeHtml(nameCaption) + "</th>"), std::string::npos);
  // One join for each of the three races. A joined title, name or total would raise the count.
  EXPECT_EQ(Count(css, "colspan=2"), 3u) << "nothing else is joined";
  EXPECT_NE(css.find("<td class=f>Гонщик 1</td>"), std::string::npos);
  // Every second body row is shaded.
  EXPECT_EQ(Count(css, "<tr class=e>"), 2u);

  const std::string plain = Html(OfficialResultsSlot, [](TPrintForm& dialog) {
    dialog.UseCss->SetChecked(false);
    dialog.AllCellsNoWrap->SetChecked(false);
    dialog.PointsInRacesCheck->SetChecked(false);
    dialog.HtmlColor->SetChecked(true);
    dialog.UseBold->SetChecked(true);
  });
  EXPECT_NE(plain.find("<td align=\"center\">" + discard + "</td>"), std::string::npos);
  // With points off a race takes one column, so the band over three races spans 3 rather than the
  // 2 of the layout above.
  EXPECT_NE(plain.find("<th bgcolor=\"#FDFEE4\" colspan=3>Гонки</th>"), std::string::npos) << plain;
  // The program's blue and bold open and close inside the name's cell.
  EXPECT_NE(plain.find("<td align=\"left\"><B><font color=\"#000099\">Гонщик 1</font></B></td>"), std::string::npos);
}

TEST_F(ReportFrameTest, HtmlBodyCellsLoseTheirPaddingHandMarksAndHiddenTails) {
  ScoredClass();
  const std::string html = Html(ReportSailorsSlot, [&](TPrintForm& dialog) {
    dialog.UseCss->SetChecked(true);
    // The edits are made in the `change` step, before Html writes the file, so they reach the
    // written cells.
    TAdvStringGrid& table = *dialog.PrintGrid;
    const int row = table.FixedRows(), name = dialog.PrintCols.Name;
    dialog.SetReportCellEdit(name, row, "", "Гонщик!" + HIDEDELIMITER + "скрыто");
    // This splits into the lines " ", "А ", "Б" and " ". The first and last go together with their
    // breaks, which leaves "А <br>Б".
    dialog.SetReportCellEdit(name, row + 1, "", " \rА \rБ\r ");
    dialog.SetReportCellEdit(name, row + 2, "", "\rВ");
    dialog.EqualRowHeight->SetChecked(true);
  });
  EXPECT_NE(html.find("<td class=f>Гонщик</td>"), std::string::npos) << html;
  EXPECT_EQ(html.find("скрыто"), std::string::npos);
  // Only the lines that are one blank are padding; "А " and "Б" are two
  // words of the name, never joined into one.
  EXPECT_NE(html.find("<td class=f>А <br>Б</td>"), std::string::npos) << "padding lines and their breaks go";
  EXPECT_NE(html.find("<td class=f><br>В</td>"), std::string::npos) << "an empty first line is the text's own";
}

TEST_F(ReportFrameTest, ADoubleClickOnTheTitleEditsIt) {
  ScoredClass();
  Open(OfficialResultsSlot, nullptr, [&](TPrintForm& dialog, TAdvStringGrid&) {
    ASSERT_TRUE(dialog.HeaderLabel->OnDblClick);
    ASSERT_NE(dialog.HeaderLabel->PopupMenu, nullptr);
    TMenuItem* item = dialog.HeaderLabel->PopupMenu->Find<TMenuItem>("HeaderEditItem");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, "Изменить содержимое");
    // The answer is registered before the double click, which opens the edit form.
    presenter.AnswerModal([](TForm& edit) {
      EXPECT_EQ(edit.Caption, "Изменение заголовка");
      TMemo* memo = edit.Find<TMemo>("EditMemo");
      EXPECT_FALSE(memo->Lines().empty()) << "the title's lines to change";
      memo->SetLines({"Кубок <залива>", "", "Итоги"});
      return static_cast<int>(mrOk);
    });
    dialog.HeaderLabel->OnDblClick(*dialog.HeaderLabel);
    EXPECT_EQ(item->Caption, "Изменить содержимое заголовка");
    // Three lines were typed and two remain: the blank one in the middle is dropped, while the
    // brackets are kept raw here and escaped only in the label.
    EXPECT_EQ(dialog.ReportTitleLines, (std::vector<std::string>{"Кубок <залива>", "Итоги"}));
    EXPECT_NE(dialog.HeaderLabel->Caption.find("Кубок &lt;залива&gt;<br>"), std::string::npos)
        << "the typed text shows as text";
    // A cancelled edit changes nothing.
    presenter.AnswerModal([](TForm&) { return static_cast<int>(mrCancel); });
    // The menu item opens the same edit as the double click, so cancelling there must leave the
    // lines from the first edit.
    item->Click();
    EXPECT_EQ(dialog.ReportTitleLines, (std::vector<std::string>{"Кубок <залива>", "Итоги"}));
  });
}

}  // namespace
