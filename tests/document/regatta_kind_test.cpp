// The three regatta kinds: the class list, the races table and the layout
// of a new class grid.
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "document_fixture.h"
#include "platform/grid_table.h"
#include "strict_presenter.h"

namespace {

using Headers = std::vector<std::string>;

TEST_F(DocumentTest, RacesTableColumnsFitTheirTitlesInEveryKind) {
  // The sport kind comes again at the end because the form is reused: after the cup's shorter
  // table the sport columns must get their own titles and widths back.
  for (int kind : {REGATTA_KIND_SPORT, REGATTA_KIND_OFFSHORE, REGATTA_KIND_KUBOK, REGATTA_KIND_SPORT}) {
    NewRegatta(kind);
    TAdvStringGrid* grid = form.RacesGrid;
    for (int c = 0; c < grid->ColCount(); ++c)
      EXPECT_GE(grid->ColWidths(c), TAdvStringGrid::TextWidth(grid->Cells(c, 0))) << "kind " << kind << " col " << c;
    // The COL_ constants of the races table are set anew for each kind, and a column the kind
    // lacks is negative. Column 0 then stands in, so that the grid is never asked for a negative
    // column.
    EXPECT_GE(grid->RowHeights(0), TAdvStringGrid::TextHeight(grid->Cells(COL_UMPAIR >= 0 ? COL_UMPAIR : 0, 0)));
  }
}

TEST_F(DocumentTest, SportClassGridHasSixteenColumnsAndSportCaptions) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* grid = AddClass("Лазер", "LSR");

  // Each race of a sport regatta takes two columns, place and points; a cruising race takes three.
  EXPECT_EQ(form.ColsPerRace, 2);
  EXPECT_EQ(form.RegType->Caption, "Регата спортивных яхт");
  EXPECT_EQ(grid->FixedRows(), FIXED_HEADER_ROWS);
  EXPECT_EQ(grid->FixedCols(), 4);
  // A new class starts with one participant row below the headers, already numbered 1.
  EXPECT_EQ(grid->RowCount(), FIXED_HEADER_ROWS + 1);
  EXPECT_EQ(HeaderRow(grid), (Headers{"№", "Страна", "Парус", "Борт", "Участник (ФИО)", "Очки", "Место", "ДатаР", "Пол",
                                      "Рзр", "Роль", "ID ВФПС", "Тренер", "Город", "Команда",
                                      "Распределение по флотам"}));
  EXPECT_EQ(grid->Cells(COL_NN, 2), "1");

  // The class list row and the class lists.
  EXPECT_EQ(form.RegClasses->ColCount(), 9);
  EXPECT_EQ(form.RegClasses->Cells(COL_DIVISION, 0), "Флоты");
  EXPECT_EQ(form.RegClasses->Cells(COL_CLASS, 1), "Лазер");
  EXPECT_EQ(form.RegClasses->Cells(COL_SHORT, 1), "LSR");
  EXPECT_EQ(form.ClassNames, (Headers{"Лазер"}));
  EXPECT_EQ(form.ClassShortNames, (Headers{"LSR"}));
  // Group kinds belong to cruising regattas, so the list stays empty here while the name lists
  // grow with each class.
  EXPECT_TRUE(form.ClassGroupTypes.empty());
  EXPECT_EQ(form.CurShortName, "LSR");

  // The races table: 16 columns, 3 fixed, the sport captions.
  EXPECT_EQ(form.RacesGrid->ColCount(), 16);
  EXPECT_EQ(form.RacesGrid->FixedCols(), 3);
  // The constant itself is checked, since it changes with the kind and the later cell lookup
  // relies on it.
  EXPECT_EQ(COL_STATUS, 14);
  EXPECT_EQ(form.RacesGrid->Cells(COL_STATUS, 0), "Статус");
}

TEST_F(DocumentTest, SportExtraScoringsGetTheirOwnColumnsAfterThePlace) {
  NewRegatta(REGATTA_KIND_SPORT);
  // The blank middle entry gets no column: 16 columns and two named scorings make 18, and "B"
  // follows "A" directly.
  TAdvStringGrid* grid = AddClass("Оптимист", "OPT", CellOf({"A", "", "B"}));

  EXPECT_EQ(grid->ColCount(), 18);
  EXPECT_EQ(grid->Cells(COL_PLACE + 1, ROW_HEADERS), "A");
  EXPECT_EQ(grid->Cells(COL_PLACE + 2, ROW_HEADERS), "B");
  EXPECT_EQ(grid->Cells(COL_PLACE + 3, ROW_HEADERS), "ДатаР");
  // A negative column in Cell counts from the right edge, so -1 is the last column however many
  // scorings or races stand before it.
  EXPECT_EQ(Cell(grid, -1, ROW_HEADERS), "Распределение по флотам");

  ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
  EXPECT_EQ(form.CurDopNames, (Headers{"A", "B"}));
  // Races begin after the place and both extra scorings. With no race yet, the first race column
  // and the place for a new race are the same, and the birth date column standing there moves
  // right when a race is added.
  EXPECT_EQ(form.FirstRaceCol, COL_PLACE + 3);
  EXPECT_EQ(form.NewRaceCol, COL_PLACE + 3);
  EXPECT_EQ(form.RaceCount, 0);
}

TEST_F(DocumentTest, CruisingGroupGetsEighteenColumnsAndCaptionsOfItsRatingMethod) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  TAdvStringGrid* grid = AddClass("Группа 1", GroupParams(CALCTYPE_TOD, "", "Старт 1"));

  // The third column of a race holds the elapsed and corrected times, which is why the grid also
  // has a sum column for them after the place.
  EXPECT_EQ(form.ColsPerRace, 3);
  EXPECT_EQ(form.RegType->Caption, "Регата крейсерских яхт");
  EXPECT_EQ(HeaderRow(grid),
            (Headers{"№", "Страна", "Парус", "Яхта", "Экипаж", "Очки", "Место",
                     CellOf({"Сумма", form.CreateEtCt("ET", "CT", "/")}), "Квалификация", "ДатаР", "Пол", "Рзр", "Роль",
                     "ID ВФПС", CellOf({"Коэффициенты", " B"}), "Город", "Команда/Спонсор",
                     "Распределение по флотам"}));

  // The class list: five columns; a blank group kind is written as the normal kind.
  EXPECT_EQ(form.RegClasses->ColCount(), 5);
  EXPECT_EQ(form.RegClasses->Cells(COL_CALCTYPE, 0), "Формула");
  EXPECT_EQ(form.RegClasses->Cells(COL_CALCTYPE, 1), CALCTYPE_TOD);
  EXPECT_EQ(form.RegClasses->Cells(COL_TYPE, 1), NORMAL_GROUP);
  EXPECT_EQ(form.RegClasses->Cells(COL_STARTGROUP, 1), "Старт 1");
  EXPECT_EQ(form.CurStartGroup, "Старт 1");
  EXPECT_EQ(form.ClassGroupTypes, (Headers{NORMAL_GROUP}));
  EXPECT_EQ(form.ClassStartGroups, (Headers{"Старт 1"}));

  // The races table of a cruising regatta: 12 columns, 2 fixed.
  EXPECT_EQ(form.RacesGrid->ColCount(), 12);
  EXPECT_EQ(form.RacesGrid->FixedCols(), 2);
  EXPECT_EQ(COL_RACENAME, 1);
  // Cruising races have no such column, so the constant holds the marker and must not be used as
  // an index.
  EXPECT_EQ(COL_RACEGROUP, RACE_COL_NONE);
}

TEST_F(DocumentTest, CoefficientCaptionFollowsTheRatingMethod) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  const struct {
    std::string method;
    // The suffix follows the fixed word in the caption. An empty first piece leaves the first line
    // as it is and puts the rest on the next line, while a piece such as " RS-2000" continues the
    // first line.
    std::string suffix;
  } cases[] = {
      {CALCTYPE_RPO, CellOf({"", " Vlav(i)/Vpol(i)"})},
      {CALCTYPE_TMF, CellOf({"", " A/R/R0"})},
      {CALCTYPE_ORC_BY_PLOT, " ORC by Plot"},
      {CALCTYPE_RS2000, CellOf({" RS-2000", "</b>RoundA;LoopA;UpwindA;DownwindA;OlympA",
                                "RoundB;LoopB;UpwindB;DownwindB;OlympB"})},
      {CALCTYPE_CTET, ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    // The counter gives each group its own name, G1 to G5, since all of them are added to one
    // regatta.
    TAdvStringGrid* grid = AddClass("G" + std::to_string(++n), GroupParams(c.method));
    EXPECT_EQ(Cell(grid, COL_KOF, ROW_HEADERS), "Коэффициенты" + c.suffix) << c.method;
  }
}

TEST_F(DocumentTest, RpoGroupSumsThePerformanceIndex) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  TAdvStringGrid* grid = AddClass("РПО-1", GroupParams(CALCTYPE_RPO));
  EXPECT_EQ(grid->Cells(COL_SUMCTET, ROW_HEADERS), "Сумма НГ");

  // Race ids of an RPO group: the third column reads ET with НГ.
  AddRaceGroup("R_9");
  // Binding the class finds the race columns and writes their ids again from the left, so the only
  // race, added as "R_9", becomes "R_1".
  ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
  const int g = form.FirstRaceCol;
  EXPECT_EQ(g, COL_SUMCTET + 1);
  EXPECT_EQ(grid->Cells(g, ROW_RACESID), "R_1");
  EXPECT_EQ(grid->Cells(g + 1, ROW_RACESID), RACEPOINTSHEADER);
  EXPECT_EQ(grid->Cells(g + 2, ROW_RACESID), form.CreateEtCt(RACEETHEADER, "НГ", "/"));
  // One race of three columns starting at g leaves the next free place at g + 3.
  EXPECT_EQ(form.NewRaceCol, g + 3);
}

TEST_F(DocumentTest, ClassCupMatchesEntriesByTheCheckedRules) {
  NewRegatta(REGATTA_KIND_KUBOK);
  // The rules are checked before the class is added, because the class row takes up the names of
  // the checked ones at that moment.
  form.KubokSportUniqFio->SetChecked(true);
  form.KubokOffshoreUniqYacht->SetChecked(true);
  TAdvStringGrid* grid = AddClass("Кубок Лазер");

  EXPECT_TRUE(form.IsKubok());
  EXPECT_FALSE(form.IsSport());
  EXPECT_EQ(form.Races->Caption, "Этапы");
  EXPECT_EQ(grid->ColCount(), 16);
  EXPECT_EQ(grid->Cells(COL_FIO, ROW_HEADERS), "Участник");
  // In a cup the role column carries the crew caption, so code that looks for it has to go by the
  // constant and not by the title.
  EXPECT_EQ(Cell(grid, COL_ROLE, ROW_HEADERS), "Экипаж");
  EXPECT_EQ(grid->Cells(COL_BOW, ROW_HEADERS), "Борт");
  EXPECT_EQ(form.RegClasses->ColCount(), 3);
  // The cup uses the short-name column of the class list for the matching rules; each checked rule
  // adds its control's name and an underscore.
  EXPECT_EQ(form.RegClasses->Cells(COL_SHORT, 0), "Соответствие");
  EXPECT_EQ(form.RegClasses->Cells(COL_SHORT, 1), CellOf({"KubokSportUniqFio_", "KubokOffshoreUniqYacht_"}));

  // The cup's races table: 9 columns; sport-only keys address no column.
  EXPECT_EQ(form.RacesGrid->ColCount(), 9);
  EXPECT_EQ(form.RacesGrid->Cells(COL_REGTYPE, 0), "Тип этапа");
  // Code shared by the kinds may ask for a column the cup does not have. The answer must be an
  // empty text without any message, which the next check confirms.
  EXPECT_EQ(form.getgridcell(form.RacesGrid, COL_ZONE, 1), "");
  EXPECT_TRUE(presenter.plainMessages.empty()) << (presenter.plainMessages.empty() ? "" : presenter.plainMessages[0]);
}

TEST_F(DocumentTest, KindSwitchKeepsStoredCruisingChoicesAndSportForcesFirstFinish) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  EXPECT_TRUE(form.OffshoreRegScoresPkg->Checked());
  EXPECT_TRUE(form.PlaceSlashPenalty->Checked());
  // Both choices are moved away from what a new cruising regatta starts with. Setting the same
  // kind again must keep them, or reading a file would lose its stored choices.
  form.OffshoreRegScoresLinear->SetChecked(true);
  form.PlaceAfterPenalty->SetChecked(true);
  form.RegTypeSet(REGATTA_KIND_OFFSHORE);
  EXPECT_TRUE(form.OffshoreRegScoresLinear->Checked());
  EXPECT_FALSE(form.OffshoreRegScoresPkg->Checked());
  EXPECT_TRUE(form.PlaceAfterPenalty->Checked());
  EXPECT_FALSE(form.BowNumbers->Enabled);

  // Unlike the cruising choices, this one does not survive: setting the sport kind checks it
  // again.
  form.UseFirstFinishPlace->SetChecked(false);
  form.RegTypeSet(REGATTA_KIND_SPORT);
  EXPECT_TRUE(form.UseFirstFinishPlace->Checked());
  EXPECT_TRUE(form.BowNumbers->Enabled);
}

// Ids get their number from the position of the race, and qualifying and main races share one
// count. K_1, R_7, R_3 therefore become K_1, R_2, R_3: only the letter is kept, and the first main
// race does not start again at 1.
TEST_F(DocumentTest, RaceIdsAreRenumberedFromTheLeftOnEveryBinding) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* grid = AddClass("Финн");
  AddRaceGroup("K_1");
  AddRaceGroup("R_7");
  AddRaceGroup("R_3");
  const int first = COL_PLACE + 1;
  // The second column of the first group, in the first participant row. This single value is what
  // makes MaxKvalResults 1 below.
  grid->SetCells(first + 1, 2, "5");  // a qualifying result

  ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
  EXPECT_EQ(grid->Cells(first, ROW_RACESID), "K_1");
  EXPECT_EQ(grid->Cells(first + 2, ROW_RACESID), "R_2");
  EXPECT_EQ(grid->Cells(first + 3, ROW_RACESID), RACEPOINTSHEADER);
  EXPECT_EQ(grid->Cells(first + 4, ROW_RACESID), "R_3");
  EXPECT_EQ(form.RaceCount, 3);
  EXPECT_EQ(form.KvalRaceCount, 1);
  EXPECT_EQ(form.MainRaceCount, 2);
  EXPECT_EQ(form.FirstRaceCol, first);
  // The last race column is where the last group begins, not where it ends: three groups of two
  // columns start at first, first + 2 and first + 4, and a new race goes to first + 6.
  EXPECT_EQ(form.LastRaceCol, first + 4);
  EXPECT_EQ(form.NewRaceCol, first + 6);
  EXPECT_EQ(form.MaxKvalResults, 1);
  // The participant columns counted from the right keep their captions.
  EXPECT_EQ(Cell(grid, COL_FLEET, ROW_HEADERS), "Распределение по флотам");
}

TEST_F(DocumentTest, RaceHeadersAreMergedAcrossTheirGroupAndWidenedToFit) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* grid = AddClass("Финн");
  AddRaceGroup("R_1");
  ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
  const int g = form.FirstRaceCol;
  const std::string longLine = "Гонка номер один с очень длинным названием";
  // The cell has a long line in bold tags and a short second line. The width is compared with the
  // bare long line, because the tags are not drawn.
  grid->SetCells(g, ROW_RACENAME, CellOf({"<b>" + longLine + "</b>", "x"}));

  form.SetClassgridColsRows();
  // Asking for the second column returns the rectangle of the whole group, which shows that the
  // two cells are merged. The title may therefore spread over both, and only the sum of their
  // widths has to fit it.
  EXPECT_EQ(grid->FullCell(g + 1, ROW_RACENAME), (TGridRect{g, ROW_RACENAME, g + 1, ROW_RACENAME}));
  EXPECT_GE(grid->ColWidths(g) + grid->ColWidths(g + 1), TAdvStringGrid::TextWidth(longLine));

  // A group whose columns are all hidden is not widened.
  form.ColumnsOffList->SetLines({KEY_COL_RACE_PLACE, KEY_COL_RACE_POINTS});
  form.SetClassgridColsRows();
  EXPECT_LE(grid->ColWidths(g), 1);
  EXPECT_LE(grid->ColWidths(g + 1), 1);
}

TEST_F(DocumentTest, SettingTheKindKeepsTheLockOfTheRegatta) {
  // A question the test has not scripted counts as a failure, so the whole loop also proves that
  // no step asks the user anything.
  FailOnUnscripted(presenter);
  for (int kind : {REGATTA_KIND_SPORT, REGATTA_KIND_OFFSHORE, REGATTA_KIND_KUBOK}) {
    SCOPED_TRACE(kind);
    // A new regatta: nothing is asked and nothing is locked.
    NewRegatta(kind);
    form.ShowRegattaControls(true);
    // From the second round on, the form still comes from the locked regatta of the round before,
    // so a new regatta has to clear the lock and enable saving again.
    EXPECT_FALSE(form.IsReadonly->Checked());
    EXPECT_FALSE(form.SetReadonlyButton->Down);
    EXPECT_TRUE(form.SaveButton->Enabled);

    // A locked regatta, as a locked file is read: its kind is set after the
    // lock, and the lock holds without a question.
    form.IsReadonly->SetChecked(true);
    // Setting the kind updates the form's controls, and this must not enable saving or release the
    // button: the lock was set first and has to win.
    form.RegTypeSet(kind);
    EXPECT_TRUE(form.IsReadonly->Checked());
    EXPECT_TRUE(form.SetReadonlyButton->Down);
    // The menu item names the action it would do next, so a locked regatta offers to remove the
    // lock.
    EXPECT_EQ(form.SetReadonlyItem->Caption, "Снять блокировку от изменения");
    EXPECT_FALSE(form.SaveButton->Enabled);
    EXPECT_FALSE(form.FileSaveItem->Enabled);
  }
}

}  // namespace
