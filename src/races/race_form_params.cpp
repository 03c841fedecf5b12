// The race dialog's upper half: which classes or scoring groups sail the
// race, the groups' race parameters (course, distance, start, time limit),
// the start date, and the medal and final race flags.
#include <algorithm>
#include <cmath>

#include "core/keywords.h"
#include "core/presenter.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "core/time_text.h"
#include "platform/message_form.h"
#include "races/race_form.h"
#include "races/time_limit.h"

namespace {

namespace group_col {
// Builds and drives the controls that say who sails the race and on what terms: the class list,
// the class grid with fleets, and the grid of group parameters. Handlers that change who sails end
// in ParticipationChanged, which drops the cached lists and checks the protocols again; a new
// start goes through StartChange, which recalculates the elapsed times. In the group grid
// autoracecell fills cells as the cursor moves and RaceGroupsCellValidate judges what was typed,
// both sharing enteredGroupCellText_ so that an unchanged cell sets nothing off. The column order
// matters, because the code walks ranges such as Hour to Second and Course to Wind.
constexpr int Admitted = 1, Course = 2, Length = 3, Coefficient = 4, Hour = 5, Minute = 6, Second = 7, Limit = 8,
              StartGroup = 9, Formula = 10, Wind = 11, RpoCourse = 12, Count = 13;
}

// Eleven items from 0 to 100 in steps of ten, the numbers padded to three characters so that they
// line up.
std::vector<std::string> UpwindShares() {
  std::vector<std::string> shares;
  for (int p = 0; p <= 100; p += 10) shares.push_back(PadLeft(std::to_string(p), 3, " ") + "% лавировки");
  return shares;
}

// The courses offered for a group with that rating method or race formula.
std::vector<std::string> CourseTypes(const std::string& method, const std::string& formula) {
  // The group's method and the formula of this race are tested together, and the first family that
  // either belongs to wins: an RS2000 method with an ORC formula still gets the RS2000 courses.
  if (IsCalcTypeRs2000(method) || IsCalcTypeRs2000(formula))
    return {DIST_ROUND, DIST_LOOP, DIST_UPWIND, DIST_DOWNWIND, DIST_OLYMPIC};
  if (IsCalcTypeOrc(method) || IsCalcTypeOrc(formula)) {
    std::vector<std::string> items;
    // Each of the two courses gets two plain items and two options with three winds, 8 in all, so
    // the list has 16.
    for (const std::string& course : {DIST_ORC_OFFSHORE, DIST_ORC_INSHORE}) {
      items.push_back(course + ", " + DIST_ORC_TOD);
      items.push_back(course + ", " + DIST_ORC_TOT);
      for (const std::string& option : {DIST_ORC_TN_TOD, DIST_ORC_TN_TOT})
        for (const std::string& wind : {DIST_ORC_LOW, DIST_ORC_MEDIUM, DIST_ORC_HIGH})
          items.push_back(course + ", " + option + ", " + wind);
    }
    return items;
  }
  if (IsCalcTypeOrcByPlot(method) || IsCalcTypeOrcByPlot(formula)) return {DIST_ORC_1, DIST_ORC_2};
  // The empty item lets the user clear the cell.
  std::vector<std::string> items{""};
  if (!IsCalcTypeRpo(method) && !IsCalcTypeRpo(formula)) items.push_back("Актуально если есть общая группа РПО");
  for (const std::string& share : UpwindShares()) items.push_back(share);
  return items;
}

}  // namespace

// Creates the check list, the class grid and the group grid side by side. Which of the first two
// is visible is more than looks: Selection takes the participants from the visible one.
void TRaceForm::BuildClasses() {
  ClassesGroupBox = Add<TGroupBox>("ClassesGroupBox", "Участвующие классы");
  // The box keeps the size of its rows; the protocols below take the rest.
  RaceClasses = ClassesGroupBox->Add<TCheckListBox>("RaceClasses");
  RaceClasses->OnClickCheck = [this](TCheckListBox&, int index) { RaceClassesClickCheck(index); };

  RaceClassesGrid = ClassesGroupBox->Add<TAdvStringGrid>("RaceClassesGrid", 3, 2);
  RaceClassesGrid->SetFixedRows(1);
  RaceClassesGrid->SetFixedCols(0);
  RaceClassesGrid->SetCells(0, 0, "Класс");
  RaceClassesGrid->SetCells(1, 0, "Флоты");
  RaceClassesGrid->SetCells(2, 0, "Распределение по флотам");
  RaceClassesGrid->Visible = false;
  // Only the ticks and the distribution are typed; the fleets cell is the
  // fleets' own controls.
  RaceClassesGrid->EditInPlace = true;
  RaceClassesGrid->OnCanEditCell = [this](TAdvStringGrid* grid, int row, int col, bool& canEdit) {
    // A blank fleets cell means the class is not split, so there is nothing to distribute.
    canEdit = col == 2 && !IsBlank(grid->Cells(1, row));
  };
  RaceClassesGrid->OnEditingDone = [this](TAdvStringGrid*, int, int) { ParticipationChanged(true); };
  RaceClassesGrid->OnGetEditorType = [this](TAdvStringGrid* grid, int col, int, TEditorType& type) {
    if (col != 2) return;
    // The saved distributions, sorted, and the empty item that clears the cell.
    type = edComboList;
    std::vector<std::string> variants = context_.FleetVariants ? context_.FleetVariants() : std::vector<std::string>{};
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    std::sort(variants.begin(), variants.end());
    variants.erase(std::unique(variants.begin(), variants.end()), variants.end());
    grid->ClearComboString();
    grid->AddComboString("");
    for (const std::string& variant : variants)
      if (!IsBlank(variant)) grid->AddComboString(variant);
  };
  // RaceClassesGridVariantChosen writes the value into the grid itself, for all rows of the class,
  // before the participants are built again.
  RaceClassesGrid->OnCellValidate = [this](TAdvStringGrid*, int col, int row, std::string& value, bool&, std::string&) {
    if (col == 2) RaceClassesGridVariantChosen(row, value);
  };
  RaceClassesGrid->OnCheckBoxClick = [this](TAdvStringGrid*, int col, int row, bool state) {
    RaceClassesGridCheckBoxClick(col, row, state);
  };
  // A fleet turned on or off changes who sails the race.
  RaceClassesGrid->SetColumnEditor(1, edCheckControls);
  RaceClassesGrid->OnControlClick = [this](TAdvStringGrid*, int, int, const std::string&, bool) {
    ParticipationChanged(true);
  };

  SetupGroupsGrid();
}

void TRaceForm::SetupGroupsGrid() {
  RaceGroups = ClassesGroupBox->Add<TAdvStringGrid>("RaceGroups", group_col::Count, 2);
  TAdvStringGrid* g = RaceGroups;
  g->SetFixedRows(1);
  g->SetFixedCols(1);
  // One text for each group_col column, in the same order; the loop below reads Count of them, so
  // a new column needs its header here.
  const char* headers[] = {"Группа", "Допущено", "Тип дистанции", "Длина", "Коэфф.", "Cтарт: час", "мин", "сек",
                           "К.время % или (дд-мм-гг чч:мин:сек)", "Старт.группа",
                           "Формула расчета СТ только в этой гонке", "Ветер (узлы)",
                           "Тип дистанции РПО для общего зачета"};
  for (int c = 0; c < group_col::Count; ++c) g->SetCells(c, 0, headers[c]);
  g->Visible = false;
  g->EditInPlace = true;
  g->Navigation.AdvanceOnEnter = true;
  g->Navigation.CursorWalkEditor = true;
  for (int c : {group_col::Admitted, group_col::Hour, group_col::Minute, group_col::Second})
    g->SetColumnEditor(c, edNumeric);
  // The item with the leading exclamation marks is a readable form of no formula:
  // RaceGroupsCellValidate stores it as an empty cell.
  g->SetColumnEditor(group_col::Formula, edComboList, {"", "!! По формуле группы", CALCTYPE_CTET});
  std::vector<std::string> rpo{""};
  for (const std::string& share : UpwindShares()) rpo.push_back(share);
  g->SetColumnEditor(group_col::RpoCourse, edComboList, rpo);
  // The start group is not typed here; its cell answers to the button, which copies the row's
  // parameters to the rest of the start group.
  g->OnCanEditCell = [](TAdvStringGrid*, int, int col, bool& canEdit) { canEdit = col != group_col::StartGroup; };
  g->OnGetEditorType = [this](TAdvStringGrid* grid, int col, int row, TEditorType& type) {
    if (col != group_col::Course) return;
    type = edComboList;
    const std::string group = grid->Cells(0, row);
    grid->ClearComboString();
    // Filled afresh for each edit, since the choice depends on the group's method and on the
    // Formula cell of the same row, which may have changed meanwhile.
    for (const std::string& item : CourseTypes(context_.GroupCalcType ? context_.GroupCalcType(group) : std::string(),
                                               grid->Cells(group_col::Formula, row)))
      grid->AddComboString(item);
  };
  g->OnCellValidate = [this](TAdvStringGrid*, int col, int row, std::string& value, bool& valid,
                             std::string& message) { RaceGroupsCellValidate(col, row, value, valid, message); };
  // Mind the argument order of autoracecell: old row, new column, new row, old column.
  g->OnCellChanging = [this](TAdvStringGrid*, int oldRow, int oldCol, int newRow, int newCol, bool&) {
    autoracecell(oldRow, newCol, newRow, oldCol);
  };
  // No cell is being left on entry; the zeros for the old row and column skip that half of
  // autoracecell.
  g->OnEnter = [this](TAdvStringGrid* grid) { autoracecell(0, grid->Col(), grid->Row(), 0); };
  g->OnKeyDown = [this](TAdvStringGrid*, int& key, TShiftState shift) { RaceGroupsKeyDown(key, shift); };
  g->OnButtonClick = [this](TAdvStringGrid*, int col, int row) { RaceGroupsButtonClick(col, row); };
}

// Clearing must come before the check, because CheckProtocols builds the lists again only when
// they are empty. The recalculation tick is set only while the dialog is up, so filling the
// controls beforehand does not request one.
void TRaceForm::ParticipationChanged(bool mark) {
  if (showing_) RaceToRecalc->SetChecked(true);
  if (mark) MarkRaceChanged();
  // Who sails may have changed: the lists are built again by the check.
  ClearParticipants();
  CheckProtocols(false);
}

// Item 0 stands for all classes: ticking it ticks the rest, and unticking a class unticks it.
// Unticking item 0 leaves the classes as they are, and ticking the last missing class does not
// tick it.
void TRaceForm::RaceClassesClickCheck(int index) {
  if (!showing_) return;
  if (index == 0 && RaceClasses->Item(0).Checked) {
    for (int i = 1; i < RaceClasses->Count(); ++i) RaceClasses->SetChecked(i, true);
  } else if (index > 0 && !RaceClasses->Item(index).Checked) {
    RaceClasses->SetChecked(0, false);
  }
  ParticipationChanged(true);
}

// A medal race cannot be a final race as well. The place goes back to 0 too, since
// FinalRacePlaceChange takes a place above 0 to mean a final race.
void TRaceForm::MedalRaceClick() {
  if (MedalRace->Checked()) {
    FinalRacePlace->SetValue(0);
    FinalRace->SetChecked(false);
  }
  ParamChange();
}

// Ticking keeps the place already set; unticking resets it, so no place is left behind without its
// flag.
void TRaceForm::FinalRaceClick() {
  if (FinalRace->Checked())
    MedalRace->SetChecked(false);
  else
    FinalRacePlace->SetValue(0);
  ParamChange();
}

// A place above 0 implies a final race and rules out a medal race; going back to 0 leaves both
// flags alone.
void TRaceForm::FinalRacePlaceChange() {
  if (FinalRacePlace->Value() > 0) {
    FinalRace->SetChecked(true);
    MedalRace->SetChecked(false);
  }
  ParamChange();
}

void TRaceForm::StartChange() {
  if (context_.Cruising) {
    // One moment serves all rows, so they do not drift apart while the loop runs. The column is
    // sized once, after the new texts are in.
    const TDateTime now = NowMoment();
    for (int r = FinishProtocol->FixedRows(); r < FinishProtocol->RowCount(); ++r) CalcEt(r, now);
    FinishProtocol->AutoSizeCol(EtColumn);
    if (showing_) RaceToRecalc->SetChecked(true);
  }
  ParamChange();
}

void TRaceForm::RaceDateChange() {
  // While the dialog is up the user types the date: it is re-written only
  // once the field is left, so the caret never jumps under the fingers.
  if (!showing_ && IsDateText(RaceDate->Text())) {
    // The whole part of the value is the day, so rounding down drops any time typed with the date.
    const std::string formatted = FormatRegattaDate(std::floor(ParseDateTime(RaceDate->Text())));
    if (formatted != RaceDate->Text()) {
      RaceDate->SetText(formatted);  // comes back here with the formatted text
      return;
    }
  }
  StartChange();
}

void TRaceForm::RaceDateExit() {
  // A date typed in any way is written in the regatta's format; a text that
  // is no date stays as typed and the elapsed times say the start date is missing.
  if (!IsDateText(RaceDate->Text())) return;
  const std::string formatted = FormatRegattaDate(std::floor(ParseDateTime(RaceDate->Text())));
  // Setting the text leads to RaceDateChange and from there to StartChange, so a date already in
  // the right form is left alone.
  if (formatted != RaceDate->Text()) RaceDate->SetText(formatted);
}

// Rows with the same class name share one distribution, so the choice is written to each of them.
void TRaceForm::RaceClassesGridVariantChosen(int row, const std::string& variant) {
  TAdvStringGrid* g = RaceClassesGrid;
  if (row < g->FixedRows() || row >= g->RowCount() || IsBlank(g->Cells(1, row))) return;
  const std::string className = g->Cells(0, row);
  std::string variants;
  for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
    if (g->Cells(0, r) == className) g->SetCells(2, r, variant);
    // Read after the write above, so the new choice is included. Each row adds its text and a
    // comma, blank and repeated ones too: x, x and blank give "x,x,,".
    variants += g->Cells(2, r) + ",";
  }
  // The look-ups and colours of the protocols follow the chosen distribution.
  if (context_.VariantsChosen) context_.VariantsChosen(variants);
  if (CurrentProtocolGrid) CurrentProtocolGrid->OnModelChanged();  // repainted with the new fleets
  ParticipationChanged(true);
}

void TRaceForm::RaceClassesGridCheckBoxClick(int col, int row, bool state) {
  TAdvStringGrid* g = RaceClassesGrid;
  if (col != 0 || row < g->FixedRows() || row >= g->RowCount()) return;
  // The rows of a class split into fleets are ticked together; a class without fleets changes only
  // its own row. Rows without a check box are passed over.
  if (!IsBlank(g->Cells(1, row)))
    for (int r = g->FixedRows(); r < g->RowCount(); ++r)
      if (r != row && g->Cells(0, r) == g->Cells(0, row) && g->HasCheckBox(0, r)) g->SetCheckBoxState(0, r, state);
  ParticipationChanged(true);
}

// Steps the coefficient by length, upper bounds included: 10 gives 0.6, 10.5 gives 0.75, 40 gives
// 1.0 and 81 gives 1.5. The callers test for a blank length first.
std::string TRaceForm::calc_kd(const std::string& length) const {
  const double l = StrToFloatLenient(length);
  const double kd = l <= 10 ? 0.6 : l <= 20 ? 0.75 : l <= 40 ? 1.0 : l <= 80 ? 1.25 : 1.5;
  return FloatToStrDigits(context_.OffshorePointsDigits, kd);
}

// The text serves as both input and result. The start is the race date with the row's hour, minute
// and second, so the same limit text can read differently in another row.
bool TRaceForm::FormatTimeLimit(int row, std::string& text) const {
  const TDateTime start = ParseDateTime(RaceDate->Text() + " " + RaceGroups->Cells(group_col::Hour, row) + " " +
                                        RaceGroups->Cells(group_col::Minute, row) + " " +
                                        RaceGroups->Cells(group_col::Second, row));
  return TimeLimitForDialog(text, start, context_.CtDigits, false, text);
}

// Completes the cell being left, then prefills the one being entered. Row or column 0 means there
// is no such cell.
void TRaceForm::autoracecell(int oldRow, int newCol, int newRow, int oldCol) {
  TAdvStringGrid* g = RaceGroups;
  if (oldRow > 0 && oldCol > 0 && g->IsCell(oldCol, oldRow)) {
    // Only a blank coefficient is calculated, so one typed by hand survives: length 15 with no
    // coefficient gets 0.75.
    if ((oldCol == group_col::Length || oldCol == group_col::Coefficient) &&
        !IsBlank(g->Cells(group_col::Length, oldRow)) && IsBlank(g->Cells(group_col::Coefficient, oldRow)))
      g->SetCells(group_col::Coefficient, oldRow, calc_kd(g->Cells(group_col::Length, oldRow)));
  }
  if (newRow >= g->FixedRows() && newRow < g->RowCount() && newCol > 0) {
    // The prefills below, except that of this count itself, apply only to a group with admitted
    // yachts; the others stay blank.
    const int admitted = StrToIntLenient(g->Cells(group_col::Admitted, newRow));
    const std::string cell = g->Cells(newCol, newRow);
    if (newCol == group_col::Admitted && IsBlank(cell) && context_.EntriesOfGroup) {
      g->SetCells(newCol, newRow, std::to_string(context_.EntriesOfGroup(g->Cells(0, newRow))));
    } else if ((newCol == group_col::Course || newCol == group_col::Length ||
                (newCol >= group_col::Hour && newCol <= group_col::Second)) &&
               IsBlank(cell) && admitted > 0) {
      // Copies the nearest filled cell above: with hour 11 in the first row and none in the
      // second, entering the third gives 11.
      for (int r = newRow - 1; r >= g->FixedRows(); --r) {
        if (IsBlank(g->Cells(newCol, r))) continue;
        g->SetCells(newCol, newRow, g->Cells(newCol, r));
        break;
      }
    } else if (newCol == group_col::Coefficient && IsBlank(cell) && admitted > 0 &&
               !IsBlank(g->Cells(group_col::Length, newRow))) {
      g->SetCells(newCol, newRow, calc_kd(g->Cells(group_col::Length, newRow)));
    } else if (newCol == group_col::Limit && admitted >= 1) {
      if (IsBlank(cell)) {
        g->SetCells(newCol, newRow, "130%");
      } else {
        const TDateTime start = ParseDateTime(RaceDate->Text() + " " + g->Cells(group_col::Hour, newRow) + " " +
                                              g->Cells(group_col::Minute, newRow) + " " +
                                              g->Cells(group_col::Second, newRow));
        // A separate result keeps the cell as it stands when the conversion fails. The flag is
        // true here and false in FormatTimeLimit, so the two calls may write the same limit
        // differently.
        std::string stored;
        if (TimeLimitForDialog(cell, start, context_.CtDigits, true, stored)) g->SetCells(newCol, newRow, stored);
      }
    }
  }
  // Taken after the prefill, so leaving the filled cell as it is compares equal in
  // RaceGroupsCellValidate and starts no check.
  enteredGroupCellText_ = "[" + std::to_string(newCol) + ":" + std::to_string(newRow) + "]=" + g->Cells(newCol, newRow);
}

// Rejects or rewrites the value first, and only then compares it with the text remembered on
// entry, so both sides of the comparison are in stored form.
void TRaceForm::RaceGroupsCellValidate(int col, int row, std::string& value, bool& valid, std::string& message) {
  TAdvStringGrid* g = RaceGroups;
  if (col == group_col::Limit && !IsBlank(value)) {
    // Only a text the control time reads as the user meant is stored.
    std::string stored = value;
    // Worked on a copy: a rejected limit reaches the user as typed, with the message.
    if (!FormatTimeLimit(row, stored)) {
      valid = false;
      message = "Контрольное время: проценты (130%), часы от старта (5,5) или дата и время окончания";
      return;
    }
    value = stored;
  }
  // Searching backwards from position 0 tests the prefix only; marks further inside the text do
  // not count.
  if ((col == group_col::Course || col == group_col::Formula) && value.rfind("!!", 0) == 0) value.clear();
  const std::string validated = "[" + std::to_string(col) + ":" + std::to_string(row) + "]=" + value;
  if (validated == enteredGroupCellText_) return;
  enteredGroupCellText_ = validated;
  // Unlike autoracecell, a new length replaces the coefficient even if it was typed by hand, and a
  // cleared length clears it.
  if (col == group_col::Length) {
    g->SetCells(group_col::Coefficient, row, IsBlank(value) ? std::string() : calc_kd(value));
  }
  if (col >= group_col::Hour && col <= group_col::Second) {
    // The finish times are measured from the start just typed.
    g->SetCells(col, row, value);
    StartChange();
  }
  ParticipationChanged(true);
}

// Ctrl+Delete empties columns 1 to 11 of the current row, the start group among them; the group's
// name and the RPO course in column 12 stay.
void TRaceForm::RaceGroupsKeyDown(int& key, TShiftState shift) {
  if (key != race_keys::Delete || !(shift & ssCtrl)) return;
  TAdvStringGrid* g = RaceGroups;
  const int row = g->Row();
  if (row < g->FixedRows()) return;
  for (int c = group_col::Admitted; c <= group_col::Wind; ++c) g->SetCells(c, row, "");
  key = 0;
  ParticipationChanged(true);
}

// Copies the parameters of this row to the other groups of the same start group, so that a common
// start is entered once.
void TRaceForm::RaceGroupsButtonClick(int col, int row) {
  TAdvStringGrid* g = RaceGroups;
  if (col != group_col::StartGroup || row < g->FixedRows() || row >= g->RowCount()) return;
  const std::string startGroup = Trim(g->Cells(group_col::StartGroup, row));
  if (startGroup.empty()) return;
  // The start group is left out of the test, as it is known to be filled here and would make no
  // row count as blank.
  bool blank = true;
  for (int c = group_col::Course; c <= group_col::Wind; ++c)
    if (c != group_col::StartGroup) blank = blank && IsBlank(g->Cells(c, row));
  // Copying a blank row would wipe the others, so it needs a yes; a filled row is copied without
  // asking. The names are escaped because the message is marked up.
  if (blank && MessageForm().SayMessage(
                   "Параметры гонки для зачетной группы \"<B>" + EscapeHtml(g->Cells(0, row)) +
                       "</B>\" не заданы.\nПараметры гонок всех зачетных групп входящих в стартовую группу <BR>\"<B>" +
                       EscapeHtml(startGroup) + "</B>\" будут обнулены.\n\n<b>Сделать так ?</b>",
                   "Восстановление данных", 4) != mrYes)
    return;
  for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
    // Compared without surrounding blanks, so "1 " and "1" are one start group.
    if (r == row || Trim(g->Cells(group_col::StartGroup, r)) != startGroup) continue;
    for (int c = group_col::Course; c <= group_col::Wind; ++c) g->SetCells(c, r, g->Cells(c, row));
    // The admitted count belongs to each group, so it is counted anew instead of being copied from
    // the source row.
    if (context_.EntriesOfGroup) g->SetCells(group_col::Admitted, r, std::to_string(context_.EntriesOfGroup(g->Cells(0, r))));
  }
  ParticipationChanged(true);
}
