/*
 * Checks how check boxes written as markup inside a grid cell's text are toggled and parsed. The
 * first test puts each text into a small grid, toggles one control by its id and compares the
 * result, the rewritten text and the click event. The second calls the parser directly and looks
 * at ids, labels, states and line breaks. Both build well-formed controls with CheckControl and
 * spell out the damaged ones by hand, so a change in CheckControl's output moves input and
 * expectation together.
 */
#include "platform/cell_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/grid_fixture.h"
#include "platform/grid_table.h"

TEST(CellControls, ToggleRewritesOnlyTheNamedControlsValue) {
  const std::string twoOff = CheckControl("Yellow", false) + CheckControl("Blue", false);
  const std::string wrapped = "<b>" + CheckControl("Gold", true) + "\r\n<b>" + CheckControl("Silver", false);
  struct Case {
    const char* what;
    std::string cell;
    std::string id;
    // Serves both as the expected return value and as the sign that exactly one click event must
    // follow; a refused toggle must raise none.
    bool toggled;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"on to off", CheckControl("Yellow", true), "Yellow", true, CheckControl("Yellow", false)},
      {"off to on", CheckControl("Yellow", false), "Yellow", true, CheckControl("Yellow", true)},
      {"the second of two", twoOff, "Blue", true, CheckControl("Yellow", false) + CheckControl("Blue", true)},
      {"one a line, wrapped in bold", wrapped, "Silver", true, "<b>" + CheckControl("Gold", true) + "\r\n<b>" + CheckControl("Silver", true)},
      {"an id the cell lacks", twoOff, "Red", false, twoOff},
      {"an id that is only a label's start", twoOff, "Yel", false, twoOff},
      {"no closing tag", "<CONTROL CONTROLVALUE=\"TRUE\" TYPE=\"CHECK\" ID=\"A\">A", "A", false,
       "<CONTROL CONTROLVALUE=\"TRUE\" TYPE=\"CHECK\" ID=\"A\">A"},
      {"a value that is no state", "<CONTROL CONTROLVALUE=\"MAYBE\" TYPE=\"CHECK\" ID=\"A\">A</b>", "A", false,
       "<CONTROL CONTROLVALUE=\"MAYBE\" TYPE=\"CHECK\" ID=\"A\">A</b>"},
      {"not a check", "<CONTROL CONTROLVALUE=\"TRUE\" TYPE=\"EDIT\" ID=\"A\">A</b>", "A", false,
       "<CONTROL CONTROLVALUE=\"TRUE\" TYPE=\"EDIT\" ID=\"A\">A</b>"},
      {"text around the control", "Crew: " + CheckControl("A", true), "A", false, "Crew: " + CheckControl("A", true)},
      {"a plain text", "Yellow", "Yellow", false, "Yellow"},
  };
  for (const Case& c : cases) {
    // A new grid for each case keeps one case's text and handler from reaching the next.
    TAdvStringGrid grid("g", 2, 2);
    grid.SetCells(1, 1, c.cell);
    int clicks = 0;
    std::string clickedId;
    bool clickedState = false;
    grid.OnControlClick = [&](TAdvStringGrid*, int col, int row, const std::string& id, bool state) {
      ++clicks;
      clickedId = id;
      clickedState = state;
      EXPECT_EQ(col, 1);
      EXPECT_EQ(row, 1);
    };
    EXPECT_EQ(grid.ToggleCellControl(1, 1, c.id), c.toggled) << c.what;
    EXPECT_EQ(grid.Cells(1, 1), c.after) << c.what;
    EXPECT_EQ(clicks, c.toggled ? 1 : 0) << c.what;
    if (c.toggled) {
      EXPECT_EQ(clickedId, c.id) << c.what;
      // The event must report the state after the toggle. For "on to off" the rewritten text no
      // longer holds the ticked form of Yellow, so the search fails and false is expected.
      EXPECT_EQ(clickedState, c.after.find(CheckControl(c.id, true)) != std::string::npos) << c.what;
    }
  }
  TAdvStringGrid grid("g", 2, 2);
  // Columns and rows of a 2 by 2 grid run from 0 to 1, so the call must refuse 5, 5 instead of
  // reading there.
  EXPECT_FALSE(grid.ToggleCellControl(5, 5, "A")) << "a cell outside the grid";
}

TEST(CellControls, ParsesLabelsStatesAndLinesAndRefusesAnythingElse) {
  const std::vector<TCellControl> side = ParseCellControls(CheckControl("Жёлтый", true) + CheckControl("Синий", false));
  ASSERT_EQ(side.size(), 2u);
  EXPECT_EQ(side[0].Id, "Жёлтый");
  EXPECT_EQ(side[0].Label, "Жёлтый") << "the blanks before the end tag are not part of the label";
  EXPECT_TRUE(side[0].On);
  EXPECT_FALSE(side[1].On);
  EXPECT_FALSE(side[1].LineBreakBefore);

  // The bold tag opening each line is accepted and yields no control of its own; the line break is
  // recorded on the control that follows it, here B.
  const std::vector<TCellControl> lines = ParseCellControls("<b>" + CheckControl("A", false) + "\r\n<b>" + CheckControl("B", true));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FALSE(lines[0].LineBreakBefore);
  EXPECT_TRUE(lines[1].LineBreakBefore);

  // A label holding a tag of its own, or a tag the control vocabulary does
  // not know, makes the whole text plain text.
  for (const std::string& text :
       {CheckControl("A", true) + "<i>x</i>", std::string("<CONTROL CONTROLVALUE=\"TRUE\" TYPE=\"CHECK\" ID=\"A\">A<i></b>"),
        std::string("<CONTROL CONTROLVALUE=TRUE TYPE=\"CHECK\" ID=\"A\">A</b>"), std::string(""),
        std::string("<CONTROL CONTROLVALUE=\"TRUE\" TYPE=\"CHECK\" ID=\"A\" onclick=\"x\"y>A</b>")})
    EXPECT_TRUE(ParseCellControls(text).empty()) << text;
}
