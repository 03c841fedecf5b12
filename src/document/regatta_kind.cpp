// Switching the main window to a regatta kind: the kind boxes, the
// parameters and commands each kind offers, the class list and the races
// table.
#include <initializer_list>

#include "core/class_columns.h"
#include "document/main_form.h"
#include "document/race_columns.h"
#include "platform/grid_table.h"

namespace {

// A column's place in the class list and the caption for its header row.
struct ClassListColumn {
  int col;
  const char* caption;
};

// Sets the width first, so that the captions go into columns that exist; count must exceed every
// col in the list.
void LayoutClassList(TAdvStringGrid& grid, int count, std::initializer_list<ClassListColumn> columns) {
  grid.SetColCount(count);
  for (const ClassListColumn& column : columns) grid.SetCells(column.col, 0, column.caption);
}

}  // namespace

// Works in three steps: a common state for every kind, then the kind's own differences, then the
// grids and hints that depend on them. A control changed in one branch has to be put back in the
// common part or in the other branches, since the window may have shown another kind before.
void TMainForm::RegTypeSet(int kind) {
  // What the kind calls its classes, and how many columns a race takes.
  auto classWording = [this](int colsPerRace, const char* about, const char* noun) {
    ColsPerRace = colsPerRace;
    AboutClasses->Caption = about;
    // The noun follows a verb, so callers pass it in the accusative: "группу" gives "Добавить
    // группу".
    AddClass->Hint = std::string("Добавить ") + noun;
    DelClass->Hint = std::string("Удалить ") + noun;
  };
  // Undoes what an earlier kind left: the class cup, for one, renames this page to "Этапы", hides
  // both full recalculation commands and shows its two own sheets.
  Races->Caption = "Гонки";
  KubokSheet->TabVisible = false;
  Kubok2Sheet->TabVisible = false;
  ThisResultsCalcPlaces->Visible = true;
  ThisResultsCalcPlaces->Caption = "Текущий класс: пересчет только итоговых мест и суммы очков";
  AllResultsCalcPlaces->Visible = true;
  AllResultsCalcPlaces->Caption = "Все классы: пересчет только итоговых мест и суммы очков";
  ThisResultsRecalc->Visible = true;
  AllResultsCalc->Visible = true;
  ThisResultsRecalcButton->Visible = true;
  OffRaces->TabVisible = true;
  OtherRegParams->TabVisible = true;
  // The fleets grid is emptied on every call, even for the same kind, so fleets must be filled in
  // after it.
  FleetsGrid->Clear();
  FleetsGrid->SetColCount(4);
  FleetsGrid->SetRowCount(2);

  // A regatta is of one kind: the kind's flag is the only one set, whatever
  // a file or an earlier regatta left in the others.
  if (kind == REGATTA_KIND_OFFSHORE) {
    RegSport->SetChecked(false);
    RegOffshore->SetChecked(true);
    RegKubok->SetChecked(false);
    RegType->Caption = "Регата крейсерских яхт";
    OffshoreScoreSystem->TabVisible = true;
    OffshoreOutLinear->Visible = true;
    SportEqPlacesDrob->Visible = false;
    ParamsPages->SetActivePage(RegattaSheet);
    OffshoreCalculation->TabVisible = true;
    ORCPage->TabVisible = true;
    BowNumbers->Enabled = false;
    // Stored choices survive; a regatta without one gets the defaults.
    bool anyScores = false;
    for (TRadioButton* b : {OffshoreRegScoresPkg, OffshoreRegScoresLinear, OffshoreRegScoresPremial,
                            OffshoreRegScoresOwn, OffshoreRegScoresLinear75})
      anyScores = anyScores || b->Checked();
    // With OffshoreRegScoresLinear already checked, anyScores is true and this default is not
    // applied.
    if (!anyScores) OffshoreRegScoresPkg->SetChecked(true);
    PanelOffshorePenaltyPlacesFormat->Visible = true;
    bool anyFormat = false;
    for (TRadioButton* b : {PlaceAfterPenalty, PlaceBeforePenalty, PlaceSlashPenalty, PlaceBracketPenalty})
      anyFormat = anyFormat || b->Checked();
    if (!anyFormat) PlaceSlashPenalty->SetChecked(true);
    SportScoreSystem->TabVisible = false;
    // The full recalculation commands stay visible but without text and disabled; the disabled
    // state also decides the button's hint further down.
    ThisResultsRecalc->Caption.clear();
    ThisResultsRecalc->Enabled = false;
    AllResultsCalc->Caption.clear();
    AllResultsCalc->Enabled = false;
    // Three columns a race: place, points and the time column that only cruising races have.
    classWording(3, "Зачетные группы", "группу");
    LayoutClassList(*RegClasses, 5,
                    {{COL_CLASS, "Название"},
                     {COL_CALCTYPE, "Формула"},
                     {COL_TYPE, "Тип группы"},
                     {COL_CALCPOINTS, "Система зачета"},
                     {COL_STARTGROUP, "Стартовая группа"}});
  } else if (kind == REGATTA_KIND_KUBOK) {
    RegSport->SetChecked(false);
    RegOffshore->SetChecked(false);
    RegKubok->SetChecked(true);
    RegType->Caption = "Кубок классов";
    Races->Caption = "Этапы";
    classWording(2, "Классы", "класс");
    SportScoreSystem->TabVisible = false;
    KubokSheet->TabVisible = true;
    Kubok2Sheet->TabVisible = true;
    // No kind hides RegattaSheet, so it can be brought to the front whatever tabs are hidden next.
    ParamsPages->SetActivePage(RegattaSheet);
    for (TTabSheet* tab : {OffshoreScoreSystem, OffshoreCalculation, OtherRegParams, ORCPage}) tab->TabVisible = false;
    OffRaces->TabVisible = true;
    for (TComponent* c : std::initializer_list<TComponent*>{OffshorePenaltyPlacesFormat, PanelOffshorePenaltyPlacesFormat,
                                                            OffshoreOutLinear, RegOutKvalRaces, AddCountOfKvalRaces})
      c->Visible = false;
    BowNumbers->Enabled = true;
    LayoutClassList(*RegClasses, 3, {{COL_CLASS, "Класс"}, {COL_SHORT, "Соответствие"}, {COL_DOP, "Прочее"}});
    ThisResultsCalcPlaces->Caption = "Текущий класс: пересчет итоговых мест и суммы очков";
    ThisResultsRecalc->Caption = "Текущий класс: пересчет итоговых мест и очков";
    AllResultsCalc->Caption = "Все классы: пересчет итоговых мест и очков";
    // Enabled although hidden just below: the hint of ThisResultsRecalcButton is chosen by
    // Enabled, not by Visible, so in a class cup it takes this command's caption.
    ThisResultsRecalc->Enabled = true;
    AllResultsCalc->Enabled = true;
    ThisResultsRecalc->Visible = false;
    AllResultsCalc->Visible = false;
  } else {
    // Every number other than the cruising and cup kinds ends here, so an unknown kind is shown as
    // a sport regatta.
    RegSport->SetChecked(true);
    RegOffshore->SetChecked(false);
    RegKubok->SetChecked(false);
    RegType->Caption = "Регата спортивных яхт";
    classWording(2, "Классы", "класс");
    SportEqPlacesDrob->Visible = true;
    SportScoreSystem->TabVisible = true;
    ParamsPages->SetActivePage(RegattaSheet);
    for (TTabSheet* tab : {OffshoreScoreSystem, OffshoreCalculation, ORCPage}) tab->TabVisible = false;
    OffshoreOutLinear->Visible = false;
    BowNumbers->Enabled = true;
    // Unlike the cruising choices, which are kept when present, this one is set on each switch to
    // sport; a stored choice has to be applied after this call to last.
    UseFirstFinishPlace->SetChecked(true);
    LayoutClassList(*RegClasses, 9,
                    {{COL_CLASS, "Класс"},
                     {COL_SHORT, "Кратко"},
                     {COL_DOP, "Доп.зачеты"},
                     {COL_DOPBEG, "Нач.место доп.з."},
                     {COL_DIVISION, "Флоты"},
                     {COL_BEGPLACE, "Нач.место"},
                     {COL_DOSKA, "Парусная доска"},
                     {COL_SEPARATED, "Раздельный старт флотов"},
                     {COL_CLASSVIBROS, "Выбросы"}});
    ThisResultsRecalc->Caption = "Текущий класс: пересчет итоговых мест и очков с пересчетом очков в гонках";
    AllResultsCalc->Caption = "Все классы: пересчет итоговых мест и очков с пересчетом очков в гонках";
    ThisResultsRecalc->Enabled = true;
    AllResultsCalc->Enabled = true;
  }
  // The grid is laid out only now, when the branch has set the kind's flags and ColsPerRace.
  LayoutRacesGridColumns(*RacesGrid, kind);
  SetRacesGridColsRows();

  // The hint follows the command that is available: a cruising regatta has ThisResultsRecalc
  // disabled with an empty caption, so the button is described by ThisResultsCalcPlaces instead.
  ThisResultsRecalcButton->Hint =
      ThisResultsRecalc->Enabled ? ThisResultsRecalc->Caption : ThisResultsCalcPlaces->Caption;
  ThisResultsCalcProtButton->Hint = ThisResultsCalcProt->Caption;
  AllResultsCalcProtButton->Hint = AllResultsCalcProt->Caption;
  // The button is brought in line with the stored option before its click handler is called
  // directly, so the handler finds both in agreement.
  ShortLinesButton->Down = ShortLines->Checked();
  PShortLines->ImageName = ShortLinesButton->Name;
  PShortLines->Caption = "Уменьшить высоту строк";
  ShortLinesButtonClick();
  RegClasses->AutoSizeColumns(false, 2);
  // Comes last, because the branches above enable controls without looking at IsReadonly.
  SetReadonly(IsReadonly->Checked());
}
