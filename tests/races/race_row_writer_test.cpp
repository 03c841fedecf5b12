// Writing race rows from what the race dialog gives and from the fleet
// schedule; the weather text and the report weather lines.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "platform/grid_table.h"
#include "races_document.h"
#include "races/race_commands_state.h"
#include "races/race_row_input.h"
#include "races/race_weather.h"

namespace {

using Strings = std::vector<std::string>;

class RaceRowWriterTest : public RacesDocumentTest {
 protected:
  // The least input for a sport race. With all set, the class list may stay empty, as in the first
  // race below.
  TRaceRowInput Sport(const std::string& name, Strings classes, bool all = false) {
    TRaceRowInput in;
    in.Name = name;
    in.Classes = std::move(classes);
    in.AllClasses = all;
    return in;
  }
  // Lists the names of all data rows from top to bottom; a free row shows as an empty string.
  Strings NameColumn() {
    Strings names;
    for (int r = RacesGrid()->FixedRows(); r < RacesGrid()->RowCount(); ++r)
      names.push_back(RacesGrid()->Cells(COL_RACENAME, r));
    return names;
  }
};

TEST_F(RaceRowWriterTest, NewRacesFillTheAddRowThenAppend) {
  NewRegatta(REGATTA_KIND_SPORT);
  SportClass("Laser", 2);
  // The blanks around the name are there to be trimmed: the table holds "Гонка 1".
  TRaceRowInput first = Sport("  Гонка 1 ", {}, true);
  first.Finish = {{"Laser", "RUS", "1", "1"}};
  first.Date = "";
  ASSERT_TRUE(AddRaceRow(-1, false, first));
  ASSERT_TRUE(AddRaceRow(-1, false, Sport("Гонка 2", {"Laser"})));
  // The first race went into the free row that a new regatta's table has, and the second was
  // appended, so no blank name is left between them.
  EXPECT_EQ(NameColumn(), (Strings{"Гонка 1", "Гонка 2"}));
  const int row = RacesGrid()->FixedRows();
  EXPECT_EQ(Cell(RacesGrid(), COL_CLASSES, row), ALL_TEXT);
  // A new race starts as not held: its state cell is the trimmed name followed by NOTACTIVE_RACE.
  EXPECT_EQ(Cell(RacesGrid(), COL_RACEBUTTON, row), "Гонка 1" + NOTACTIVE_RACE);
  EXPECT_EQ(Cell(RacesGrid(), COL_RACEDATE, row), "");
  // "(Все)" is one entry: the marker line and one filler line before the protocol lines.
  const std::string finish = Cell(RacesGrid(), COL_FINISH, row);
  // The comparison stops at the first PARDELIMITER, which leaves the marker, the filler line and
  // the first cell of the first protocol line.
  EXPECT_EQ(finish.substr(0, finish.find(PARDELIMITER)),
            EST_TEXT + " " + WRAPDELIMITER + " " + WRAPDELIMITER + "Laser");
  EXPECT_EQ(ProtocolGridRows(Cell(RacesGrid(), COL_ZONE, row)).size(), 0u);
}

TEST_F(RaceRowWriterTest, ABlankOrTakenNameWritesNothing) {
  NewRegatta(REGATTA_KIND_SPORT);
  SportClass("Laser", 2);
  ASSERT_TRUE(AddRaceRow(-1, false, Sport("Гонка 1", {"Laser"})));
  ASSERT_TRUE(AddRaceRow(-1, false, Sport("Гонка 2", {"Laser"})));
  // The whole table is kept for comparison, so a refusal that had already written one cell would
  // show.
  const std::vector<std::string> before = Snapshot(RacesGrid());
  struct Case {
    const char* what;
    std::string name;
    int row;
    bool insert;
  };
  const int first = RacesGrid()->FixedRows();
  // Row -1 asks for a new race. The trailing blank in "Гонка 2 " does not make it a different
  // name, and the last case shows that a row's own name is taken when inserting at that row, while
  // editing the row may keep it.
  for (const Case& c : {Case{"blank new race", "  ", -1, false}, Case{"name of another row", "Гонка 2 ", -1, false},
                        Case{"edit taking the next row's name", "Гонка 2", first, false},
                        Case{"insert with a taken name", "Гонка 1", first, true}}) {
    // Cleared for every case, so that the count below means exactly one message per refusal.
    presenter.messages.clear();
    EXPECT_FALSE(AddRaceRow(c.row, c.insert, Sport(c.name, {"Laser"}))) << c.what;
    EXPECT_EQ(Snapshot(RacesGrid()), before) << c.what;
    EXPECT_EQ(presenter.messages.size(), 1u) << c.what;
  }
  // Editing a row under its own name is no conflict.
  TRaceRowInput same = Sport("Гонка 1", {"Laser"});
  same.Note = " заметка ";
  EXPECT_TRUE(AddRaceRow(first, false, same));
  EXPECT_EQ(Cell(RacesGrid(), COL_NOTE, first), "заметка");
}

TEST_F(RaceRowWriterTest, ATakenNameWithMarkUpShowsAsTextInTheMessage) {
  NewRegatta(REGATTA_KIND_SPORT);
  SportClass("Laser", 2);
  // The name holds tags of its own, and it is accepted as a race name; only its display in the
  // message is changed.
  const std::string name = "<img src=\"file:///dev/zero\"><b>1";
  ASSERT_TRUE(AddRaceRow(-1, false, Sport(name, {"Laser"})));
  presenter.messages.clear();
  EXPECT_FALSE(AddRaceRow(-1, false, Sport(name, {"Laser"})));
  ASSERT_EQ(presenter.messages.size(), 1u);
  const std::string& text = presenter.messages[0].text;
  // The outer bold tags belong to the message. Inside them the angle brackets of the name are
  // escaped, while its quotes stay as they are.
  EXPECT_NE(text.find("<b>&lt;img src=\"file:///dev/zero\"&gt;&lt;b&gt;1</b>"), std::string::npos) << text;
  EXPECT_EQ(text.find("<img"), std::string::npos) << text;
}

TEST_F(RaceRowWriterTest, CruisingGroupsAndTheirFillerLines) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  AddClass("ORC", GroupParams("ORC"));
  AddClass("Open", GroupParams("По приходу"));
  AddClass("Mini", GroupParams("По приходу"));
  TRaceRowInput in;
  in.Name = "Гонка 1";
  // A group row has 13 cells, of which the tests fill the name (0), the number admitted (1) and a
  // text in cell 9.
  auto group = [](const std::string& name, const std::string& admitted) {
    Strings cells(13);
    cells[0] = name;
    cells[1] = admitted;
    cells[9] = "старт";
    return cells;
  };
  // Only ORC has a positive number admitted. Both "0" and a text that is no number keep a group
  // out of the race.
  in.GroupRows = {group("ORC", "5"), group("Open", "0"), group("Mini", "абв")};
  in.Finish = {{"RUS", "1"}};
  ASSERT_TRUE(AddRaceRow(-1, false, in));
  const int row = RacesGrid()->FixedRows();
  const std::string classes = Cell(RacesGrid(), COL_CLASSES, row);
  EXPECT_TRUE(IsClassInRace(RacesGrid(), "ORC", row));
  EXPECT_FALSE(IsClassInRace(RacesGrid(), "Open", row));
  EXPECT_FALSE(IsClassInRace(RacesGrid(), "Mini", row));
  EXPECT_EQ(classes.find(ALL_TEXT), std::string::npos);
  RaceGroupParams params;
  // The number is read back out of the classes cell, which carries the group's parameters along
  // with its name.
  ASSERT_TRUE(GetRaceClassParams(classes, "ORC", params));
  EXPECT_EQ(params.admitted, "5");
  // One listed group: the marker line and one filler.
  EXPECT_EQ(Cell(RacesGrid(), COL_START, row), NET_TEXT + " " + WRAPDELIMITER + " " + WRAPDELIMITER);
}

TEST_F(RaceRowWriterTest, NewRaceLooksThroughEveryRowBeforeTakingAFreeOne) {
  NewRegatta(REGATTA_KIND_SPORT);
  SportClass("Laser", 2);
  TAdvStringGrid* races = RacesGrid();
  // A free row above an existing start of the same name.
  races->SetRowCount(races->FixedRows() + 2);
  const int lower = races->FixedRows() + 1;
  SetCell(races, COL_RACENAME, lower, "Старт 1");
  SetCell(races, COL_RACEGROUP, lower, "1");
  SetCell(races, COL_CLASSES, lower, "Laser");
  // Filled in beforehand to show that giving the start a fleet clears the old variant.
  SetCell(races, COL_RACEFLEETVARIANT, lower, "v1,");

  // Three refusals: a blank name, a known name with another series, and a known name and series
  // with a class the start does not have.
  EXPECT_FALSE(NewRace("  ", "1", "Laser", "Red"));
  EXPECT_FALSE(NewRace("Старт 1", "2", "Laser", "Red"));
  EXPECT_FALSE(NewRace("Старт 1", "1", "Finn", "Red"));
  // The refused calls left the free row blank.
  EXPECT_EQ(NameColumn(), (Strings{"", "Старт 1"}));

  // Name, series and class all match, so the existing start gets the fleet in place and no row is
  // added.
  ASSERT_TRUE(NewRace("Старт 1", "1", "Laser", "Red"));
  EXPECT_EQ(NameColumn(), (Strings{"", "Старт 1"}));
  EXPECT_EQ(Cell(races, COL_RACEFLEET, lower), "Red");
  EXPECT_EQ(Cell(races, COL_RACEFLEETVARIANT, lower), "");
  ASSERT_TRUE(NewRace("Старт 2", "1", "Laser", "Blue"));
  // "Старт 2" matches no row, so now the free upper row is used.
  EXPECT_EQ(NameColumn(), (Strings{"Старт 2", "Старт 1"}));
}

TEST(RaceWeatherText, DialogValuesAndComposition) {
  const WeatherValues none{};
  // Six empty fields give five commas; the text is not empty.
  EXPECT_EQ(ComposeWeatherText(WeatherDialogValues("", none)), ",,,,,");
  const std::string full = "NW,5м/с,волн.0.5м.,18°С,ясно,дождь";
  const WeatherValues shown = WeatherDialogValues(full, none);
  // The dialog gets bare values: "5м/с" becomes "5" and "волн.0.5м." becomes "0.5". Composing puts
  // the units back, so the two functions must agree on them.
  EXPECT_EQ(shown, (WeatherValues{"NW", "5", "0.5", "18", "ясно", "дождь"}));
  EXPECT_EQ(ComposeWeatherText(shown), full);
  // A blank text starts from the weather last entered.
  EXPECT_EQ(WeatherDialogValues(" ", shown), shown);
  // Only the part after the label is compared. Wind direction and speed share one pair of bold
  // tags, and the separator stays at the end.
  EXPECT_EQ(WeatherReportText("NW,5м/с,,,,", true, true).substr(std::string("Ветер").size()), " <b>NW 5м/с</b>, ");
  // Without labels the empty fields are dropped together with their commas.
  EXPECT_EQ(WeatherReportText("NW,,,18°С,,дождь", false, false), "NW,18°С,дождь");
}

TEST_F(RaceRowWriterTest, WeatherLinesOfTheHeldRacesOfTheClass) {
  NewRegatta(REGATTA_KIND_SPORT);
  SportClass("Finn", 2);
  SportClass("Laser", 2);
  CommandsState().RacesHeadersText = [] { return std::string("Гонка "); };
  const int r1 = AddRace("R1", "Laser", {});
  const int r2 = AddRace("R2", "Laser", {});
  const int r3 = AddRace("R3", "Laser", {});
  const int r4 = AddRace("R4", "Laser", {});
  // R5 is in Finn only, so its weather must not appear among the lines for Laser.
  const int r5 = AddRace("R5", "Finn", {});
  SetCell(RacesGrid(), COL_WEATHER, r1, "NW,5м/с,,,,");
  SetCell(RacesGrid(), COL_WEATHER, r2, ",,,,,");
  SetCell(RacesGrid(), COL_WEATHER, r3, "NW,5м/с,,,,");
  SetCell(RacesGrid(), COL_WEATHER, r4, "N,,,,,");
  SetCell(RacesGrid(), COL_WEATHER, r5, "S,,,,,");
  SetRaceStateButton(RacesGrid(), IsKubok(), r4, NOTACTIVE_RACE, true);
  SelectClass("Laser", false);
  // The old line shows that the list is replaced and not appended to.
  Strings lines{"old"};
  WeatherInfo(lines, false, false);
  // Race 2 has no weather but still counts; race 4 is not held.
  EXPECT_EQ(lines, (Strings{"Гонка 1, Гонка 3", "NW,5м/с"}));
  // With this hook true the headings use the races' names in place of the prefix and number.
  CommandsState().RacesNamesInHeaders = [] { return true; };
  WeatherInfo(lines, false, false);
  EXPECT_EQ(lines, (Strings{"R1, R3", "NW,5м/с"}));
}

}  // namespace
