// The report table's features beyond one sport class: a common table of
// classes with different race counts, cruising times, crews and
// coefficients, the fleet column, transliteration and the sort box.
#include <gtest/gtest.h>

#include "core/class_columns.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "platform/grid_table.h"
#include "races/race_cells.h"
#include "report_fixture.h"

namespace {

// Most tests compare with the source grid or with texts built from the same values, and find their
// rows by content, because the report's own order and columns shift with the options.
class ReportFeatureTest : public ReportTest {
 protected:
  // A sport class of boats with hand-set places, points and race places
  // (race cells "r<race>-<sail>"), sorted as the places say.
  TAdvStringGrid* SportClassOf(const std::string& name, int boats, int races) {
    // The race groups are added before the entries, and race cells are written after
    // BindShownClass, since RaceCol is asked for the columns of the bound class. Points are ten
    // times the place, so a place and a total cannot be mistaken for each other: boat 2 has place
    // 2 and 20 points.
    TAdvStringGrid* g = AddClass(name);
    for (int r = 0; r < races; ++r) AddRaceGroup("R_" + std::to_string(r + 1));
    for (int e = 0; e < boats; ++e) {
      const std::string sail = name.substr(0, 1) + std::to_string(e + 1);
      SetEntry(g, e, "RUS", sail, "", "Гонщик " + sail);
      const int row = g->FixedRows() + e;
      g->SetCells(COL_PLACE, row, std::to_string(e + 1));
      g->SetCells(COL_POINTS, row, std::to_string(10 * (e + 1)));
      EXPECT_TRUE(BindShownClass());
      // Each race cell names its race and its sail, so a value that lands in a wrong row or column
      // is recognised by its text.
      for (int r = 0; r < races; ++r) g->SetCells(RaceCol(r), row, "r" + std::to_string(r + 1) + "-" + sail);
    }
    return g;
  }

  // As the dialog is answered while the command runs, `look` can safely be held by reference, and
  // the test's locals can be used in it.
  void Open(GridCommandSlot slot, std::function<void(TPrintForm&)> look) {
    BindReportCommands(form);
    AnswerDialog([&](TPrintForm& dialog) { look(dialog); });
    RunCommand(slot);
  }

  // Finds the first row whose cell is exactly the text, header and footer rows included, or gives
  // -1. Callers check for -1 before they use the result as a row.
  static int RowOfCell(const TAdvStringGrid& table, int col, const std::string& text) {
    for (int r = 0; r < table.RowCount(); ++r)
      if (table.Cells(col, r) == text) return r;
    return -1;
  }
};

// Лазер has five races and Финн three. The common table takes the larger number, so the rows of
// Финн leave the last two race columns blank and the totals do not move to the left.
TEST_F(ReportFeatureTest, CommonTableMakesRoomForTheClassWithMostRaces) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* five = SportClassOf("Лазер", 2, 5);
  TAdvStringGrid* three = SportClassOf("Финн", 2, 3);
  Open(OfficialResultsSlot, [&](TPrintForm& dialog) {
    dialog.CommonTable->SetChecked(true);
    // ClickCheck flips a box, so a class that is already ticked is passed over; clicking it would
    // take it out of the table.
    for (int i = 0; i < dialog.PrintClasses->Count(); ++i)
      if (!dialog.PrintClasses->Item(i).Checked) dialog.PrintClasses->ClickCheck(i);
    dialog.ParamsPageControl->SetActivePageIndex(1);
    const TAdvStringGrid& table = *dialog.PrintGrid;
    const ReportColumns& c = dialog.PrintCols;
    ASSERT_EQ(c.LastRace - c.FirstRace + 1, 5) << "one column a race, five races";
    EXPECT_EQ(table.RowCount() - table.FixedRows(), 4) << "both classes in one table";
    for (const auto& [source, races] : {std::pair{five, 5}, {three, 3}})
      for (int e = 0; e < 2; ++e) {
        const std::string sail = source->Cells(COL_SAIL, source->FixedRows() + e);
        SCOPED_TRACE(sail);
        // The report joins country and sail number into one cell, while the class grid keeps them
        // in separate columns.
        const int row = RowOfCell(table, c.Sail, "RUS " + sail);
        ASSERT_GE(row, 0);
        for (int r = 0; r < 5; ++r)
          EXPECT_EQ(table.Cells(c.FirstRace + r, row), r < races ? "r" + std::to_string(r + 1) + "-" + sail : "");
        EXPECT_EQ(table.Cells(c.TotalPoints, row), source->Cells(COL_POINTS, source->FixedRows() + e))
            << "the totals stand in one column for every class";
      }
  });
}

// The column keeps its place right after the name and stays without a caption, so the columns
// behind it, such as the coach, are counted with it.
TEST_F(ReportFeatureTest, FleetColumnIsTakenEvenWhenTheClassHasNoFleets) {
  NewRegatta(REGATTA_KIND_SPORT);
  SportClassOf("Лазер", 2, 1);
  Open(ReportSailorsSlot, [&](TPrintForm& dialog) {
    dialog.ShowFleet->SetChecked(true);
    dialog.CoachCheck->SetChecked(true);
    const ReportColumns& c = dialog.PrintCols;
    ASSERT_GE(c.Fleet, 0);
    EXPECT_EQ(c.Fleet, c.Name + 1);
    // The last of the fixed rows is the one that holds the column captions.
    EXPECT_EQ(dialog.PrintGrid->Cells(c.Fleet, dialog.PrintGrid->FixedRows() - 1), "") << "no fleets, no caption";
    EXPECT_GT(c.Coach, c.Fleet);
  });
}

TEST_F(ReportFeatureTest, CruisingResultsShowTimesCrewAndCoefficients) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  TAdvStringGrid* g = AddClass("ORC", GroupParams(CALCTYPE_RS2000));
  AddRaceGroup("R_1");
  SetEntry(g, 0, "RUS", "7");
  const int row = g->FixedRows();
  // The second line is a comma list with a blank item; the report drops that item, so `J-24,1990,
  // ,RUS` is shown as `J-24,1990,RUS`.
  g->SetCells(COL_YACHT, row, CellOf({"Ветер", "J-24,1990, ,RUS"}));
  SetCell(g, COL_FIO, row, CellOf({"Иванов", "Петров"}));
  // The lines of the crew columns belong together by their position. The second sailor has no
  // birth year, so his brackets hold the role alone, without a stray comma.
  SetCell(g, COL_BD, row, CellOf({"1980", ""}));
  SetCell(g, COL_ROLE, row, CellOf({"рулевой", "матрос"}));
  SetCell(g, COL_KOF, row, CellOf({"1,1", "2,2"}));
  g->SetCells(COL_PLACE, row, "1");
  ASSERT_TRUE(BindShownClass());
  g->SetCells(RaceCol(0), row, "1");
  // The times stand two columns after the start of the race group, one on each line and with a
  // decimal comma. The report follows each with a line of `=` and the same time as a duration, so
  // two lines become four.
  g->SetCells(RaceCol(0) + 2, row, CellOf({"1,5", "1,25"}));
  Open(OfficialResultsSlot, [&](TPrintForm& dialog) {
    for (TCheckBox* box : {dialog.CrewCheck, dialog.KofCheck, dialog.TimeFormatCheck, dialog.CTETCheck})
      box->SetChecked(true);
    const TAdvStringGrid& table = *dialog.PrintGrid;
    const ReportColumns& c = dialog.PrintCols;
    const int r = table.FixedRows();
    EXPECT_EQ(table.Cells(c.Name, r), "Ветер\rJ-24,1990,RUS") << "the comma list tidied";
    EXPECT_EQ(table.Cells(c.Crew, r), "Иванов (1980,рулевой)\rПетров (матрос)");
    EXPECT_EQ(table.Cells(c.Kof, r), CALCTYPE_RS2000 + ": 1,1\r2,2") << "RS-2000 keeps its lines";
    // With the times switched on a single race takes two columns, so the span from FirstRace to
    // LastRace is not the number of races here.
    EXPECT_EQ(c.LastRace - c.FirstRace + 1, 2) << "place and times";
    EXPECT_EQ(table.Cells(c.LastRace, r), Trim("1,5\r=" + DurationText(1.5) + "\r1,25\r=" + DurationText(1.25)));
  });
}

// The scoring writes a cruising penalty note into the footer's value,
// joined from the yacht column on: the report, printed and HTML, carries it.
TEST_F(ReportFeatureTest, CruisingPenaltyNoteReachesThePrintedAndHtmlTable) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  TAdvStringGrid* g = AddClass("ORC", GroupParams(CALCTYPE_RS2000));
  AddRaceGroup("R_1");
  SetEntry(g, 0, "RUS", "7");
  g->SetCells(COL_PLACE, g->FixedRows(), "1");
  // The footer row is kept by its index, as the note is written into it later; a negative index
  // would mean that no row was added.
  const int corrections = AddFooterRow(RACE_CORRECTIONS_FOOTER);
  AddFooterRow("Гонка 1");
  ASSERT_GE(corrections, 0);
  SetCell(g, COL_YACHT, corrections, "RUS 7: +10% за неотметку знака");
  ASSERT_TRUE(BindShownClass());
  // The same expectations run for the printed and the HTML report, and the second also has to
  // carry the note into its generated text.
  for (GridCommandSlot slot : {OfficialResultsSlot, HtmlOfficialSlot})
    Open(slot, [&](TPrintForm& dialog) {
      const TAdvStringGrid& table = *dialog.PrintGrid;
      const int row = RowOfCell(table, 0, RACE_CORRECTIONS_FOOTER);
      ASSERT_GE(row, 0);
      // Column 0 holds the footer's caption, so the value is looked for in column 1 at the
      // earliest, even if the name column were 0.
      EXPECT_EQ(table.Cells(std::max(dialog.PrintCols.Name, 1), row), "RUS 7: +10% за неотметку знака");
      if (dialog.ReportHtml) {
        EXPECT_NE(dialog.HtmlTable().find("за неотметку знака"), std::string::npos);
      }
    });
}

// Sorted by sail number the order is 9, 10, 11, which as plain text would start with 10. A column
// name that does not exist gives the order of the names, not an error or the order of entry.
TEST_F(ReportFeatureTest, ParticipantListSortsByTheChosenColumnOrFallsBackToNames) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* g = AddClass("Лазер");
  const struct {
    const char *sail, *name;
  } boats[] = {{"10", "Борисов"}, {"9", "Волков"}, {"11", "Андреев"}};
  for (int e = 0; e < 3; ++e) SetEntry(g, e, "RUS", boats[e].sail, "", boats[e].name);
  const struct {
    const char* order;
    std::vector<std::string> names;
  } cases[] = {{"Парус №", {"Волков", "Борисов", "Андреев"}},  // 9 before 10 after the same country
               {"нет такой колонки", {"Андреев", "Борисов", "Волков"}}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.order);
    Open(ReportSailorsSlot, [&](TPrintForm& dialog) {
      // The sail column is switched on before it is chosen for sorting, so that the table has a
      // column of that name.
      dialog.SailNumCheck->SetChecked(true);
      dialog.SortOrder->SetText(k.order);
      const TAdvStringGrid& table = *dialog.PrintGrid;
      std::vector<std::string> names;
      for (int r = table.FixedRows(); r < table.RowCount(); ++r) {
        names.push_back(table.Cells(dialog.PrintCols.Name, r));
        // The row numbers are given after the sort: they run 1, 2, 3 down the table in either
        // order.
        EXPECT_EQ(table.Cells(0, r), std::to_string(r - table.FixedRows() + 1)) << "numbered again";
      }
      EXPECT_EQ(names, k.names);
    });
  }
}

// An edit belongs to the sailor and not to a row number. Борисов is first in the class table but
// second by sail number, so the two orders move him between rows, and an edit tied to the row
// would end up on Андреев.
TEST_F(ReportFeatureTest, AHandEditStaysWithItsSailorThroughSortsAndClassChoices) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* g = AddClass("Лазер");
  SetEntry(g, 0, "RUS", "2", "", "Борисов");
  SetEntry(g, 1, "RUS", "1", "", "Андреев");
  TAdvStringGrid* other = AddClass("Финн");
  SetEntry(other, 0, "RUS", "5", "", "Фомин");
  Open(ReportSailorsSlot, [&](TPrintForm& dialog) {
    TAdvStringGrid& table = *dialog.PrintGrid;
    dialog.SailNumCheck->SetChecked(true);
    dialog.PrintClasses->ClickCheck(0);
    dialog.ParamsPageControl->SetActivePageIndex(1);
    const int name = dialog.PrintCols.Name;
    const int row = RowOfCell(table, name, "Борисов");
    ASSERT_GE(row, 0);
    // The lines given here are joined with a line break, so the cell then reads
    // `Борисов\r(капитан)` and a search for the bare name no longer finds it.
    dialog.EditReportCell(name, row, {"Борисов", "(капитан)"});
    for (const char* order : {"Парус №", "Также как в таблице класса"}) {
      SCOPED_TRACE(order);
      dialog.SortOrder->SetText(order);
      EXPECT_GE(RowOfCell(table, name, "Борисов\r(капитан)"), 0);
      EXPECT_GE(RowOfCell(table, name, "Андреев"), 0) << "the other sailor keeps his own name";
    }
    // Another class in the table: the edit goes onto nobody there.
    dialog.PrintClasses->ClickCheck(1);
    // The common table is off, so choosing the second class takes the first out: one class is
    // shown at a time.
    ASSERT_EQ(Items(dialog, true), std::vector<std::string>{"Финн"});
    EXPECT_EQ(table.Cells(name, table.FixedRows()), "Фомин");
    dialog.PrintClasses->ClickCheck(0);
    EXPECT_GE(RowOfCell(table, name, "Борисов\r(капитан)"), 0) << "and it comes back with its sailor";
    // A change of columns drops the cell edits.
    dialog.TownCheck->SetChecked(!dialog.TownCheck->Checked());
    // The search is for the whole cell, so finding the bare name shows that the edited second line
    // is gone.
    EXPECT_GE(RowOfCell(table, name, "Борисов"), 0);
  });
}

// Only the two small letters are listed, yet `Ом` becomes `Om`: a capital is written by the pair
// of its small letter. The pass in Russian shows that the table alone changes nothing until the
// language asks for it.
TEST_F(ReportFeatureTest, AReportInTheTransliteratedLanguageIsWrittenInItsLetters) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* g = AddClass("Лазер");
  SetEntry(g, 0, "RUS", "1", "", "Ом");
  TAdvStringGrid& translit = *settings.TranslitGrid;
  // The grid is cut or grown to exactly two pairs, so letters from earlier settings cannot take
  // part.
  translit.SetRowCount(translit.FixedRows() + 2);
  translit.SetCells(0, translit.FixedRows(), "о");
  translit.SetCells(1, translit.FixedRows(), "o");
  translit.SetCells(0, translit.FixedRows() + 1, "м");
  translit.SetCells(1, translit.FixedRows() + 1, "m");
  // The name of the transliterated language is read from the settings grid and not written out, so
  // the test follows the list.
  const std::string transliterated = settings.LangGrid->Cells(1, 0);
  for (const std::string& language : {std::string("Русский"), transliterated}) {
    SCOPED_TRACE(language);
    // The language is set before the dialog opens, as the table is built in the language of that
    // moment.
    SetLanguage(language);
    Open(ReportSailorsSlot, [&](TPrintForm& dialog) {
      const TAdvStringGrid& table = *dialog.PrintGrid;
      EXPECT_EQ(table.Cells(dialog.PrintCols.Name, table.FixedRows()), language == transliterated ? "Om" : "Ом");
    });
  }
}

// Two edit dialogs are answered in the order they were queued: the double click takes the first,
// the popup's second item the other. Blank lines typed in are dropped, so three lines come back as
// two in both the cell and the title.
TEST_F(ReportFeatureTest, CellsAndTheTitleAreEditedThroughTheirDialog) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* g = AddClass("Лазер");
  SetEntry(g, 0, "RUS", "1", "", "Андреев");
  Open(ReportSailorsSlot, [&](TPrintForm& dialog) {
    TAdvStringGrid& table = *dialog.PrintGrid;
    const int name = dialog.PrintCols.Name, row = table.FixedRows();
    // The cell dialog gets the cell's lines and gives back two, one blank.
    presenter.AnswerModal([](TForm& edit) {
      TMemo* memo = edit.Find<TMemo>("EditMemo");
      EXPECT_EQ(memo->Lines(), std::vector<std::string>{"Андреев"});
      memo->SetLines({"Андреев А.", " ", "капитан"});
      return static_cast<int>(mrOk);
    });
    presenter.AnswerModal([](TForm& edit) {
      edit.Find<TMemo>("EditMemo")->SetLines({"Мой заголовок", "", "вторая строка"});
      return static_cast<int>(mrOk);
    });
    // The handler is called directly and takes the row before the column, while Cells takes the
    // column first; swapping them would address another cell.
    table.OnDblClickCell(&table, row, name);
    EXPECT_EQ(table.Cells(name, row), "Андреев А.\rкапитан");
    table.PopupMenu->Items(1)->Click();
    EXPECT_EQ(dialog.ReportTitleLines, (std::vector<std::string>{"Мой заголовок", "вторая строка"}));
    // A rebuild keeps both.
    dialog.EqualRowHeight->SetChecked(true);
    EXPECT_EQ(table.Cells(name, row), "Андреев А.\rкапитан");
    EXPECT_EQ(dialog.ReportTitleLines, (std::vector<std::string>{"Мой заголовок", "вторая строка"}));
    // The popup names the cell it edits.
    table.OnRightClickCell(&table, row, name);
    // The caption has one line only, so the cell's line break is shown as a space.
    EXPECT_EQ(table.PopupMenu->Items(0)->Caption, "Изменить содержимое <Андреев А. капитан>");
    // A row beyond the end of the table stands for a click outside the cells: there is nothing to
    // edit, and the item is disabled.
    table.OnRightClickCell(&table, table.RowCount() + 5, name);
    EXPECT_FALSE(table.PopupMenu->Items(0)->Enabled);
  });
}

}  // namespace
