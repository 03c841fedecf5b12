// The sailor dialog's controls, its validation and its confirmation.
#include "participants/sailor_form.h"

#include "core/class_columns.h"
#include "core/colour.h"
#include "core/text.h"
#include "dictionaries/dictionaries_state.h"
#include "document/class_row_cells.h"
#include "participants/participants_regatta.h"
#include "document/participant_index.h"
#include "document/yacht.h"
#include "participants/dialog_marks.h"
#include "platform/form_build.h"
#include "platform/key_codes.h"

// Builds a modal entry form panel by panel, preselects a class, and decides on each change whether
// the entered values may be confirmed. The constructor creates the controls first, fills them,
// runs ClassChange, and binds the handlers last, so the initial filling triggers none of them.
// After that, changes arrive at ParamChange, which recomputes valid_ from scratch and passes it to
// the confirm button and the status bar. AppendClick repeats that check, gathers the crew grid
// into CrewTexts and sets ModalResult. The caller reads the results from CrewTexts and the
// controls.
int TAddSailorForm::RememberedClass = -1;

// The order matters: the four Build methods create the controls that the rest of the body
// dereferences, and ClassChange needs a class already selected to find its extra scorings.
TAddSailorForm::TAddSailorForm(TMainForm& main) : TForm("AddSailorForm"), regatta_(main) {
  Caption = "Добавление участника";
  BuildTop();
  BuildMiddle();
  BuildChange();
  BuildButtons();
  StatusBar = Add<TStatusBar>("StatusBar");
  StatusBar->AddPanel();
  // When the country column serves as the name, the field is locked because CrewGridCellValidate
  // copies the first crew row's name into it.
  Country->Enabled = !regatta_.CountryAsName();

  // The four lists are read once and kept for the life of the dialog, for the look-up of crew
  // names and ids. Without a dictionary they stay empty and the form still works.
  if (TSailorDictionary* dic = Dictionary()) {
    dic->GetNames(&dicNames_);
    dic->GetYears(&dicYears_);
    dic->GetTowns(&dicTowns_);
    dic->GetIds(&dicIds_);
  }
  // The classes, the one preselected, and the fleets of the current class.
  Class->Items = regatta_.ClassNames();
  const int active = regatta_.ActivePageIndex();
  // Pages 0 and 1 are not treated as class pages. On a later page the class whose caption matches
  // replaces the remembered one at once, even if the dialog is then cancelled.
  if (active > 1 && regatta_.ClassPage()) {
    for (size_t i = 0; i < Class->Items.size(); ++i)
      if (Class->Items[i] == regatta_.ClassPage()->Caption) RememberedClass = static_cast<int>(i);
    Fleet->Items = regatta_.Fleets();
  }
  // Fleets are loaded only when a class page is active, so from other pages the list is empty and
  // the three fleet controls disappear.
  Fleet->Visible = FleetLabel->Visible = FleetCheck->Visible = !Fleet->Items.empty();
  filling_ = true;
  // The initial -1, meaning nothing confirmed yet, falls back to the first class, index 0.
  Class->SetItemIndex(RememberedClass > 0 ? RememberedClass : 0);
  filling_ = false;
  Error->Caption.clear();
  ClassChange();
  // The captions given while building are emptied for these six labels; the class and fleet labels
  // keep theirs. This comes after ClassChange, whose check sets label colours and fonts but no
  // label captions.
  for (TLabel* label : {CountryLabel, SailNumLabel, BowNumLabel, CoachLabel, TownLabel, TeamLabel})
    label->Caption.clear();
  BindHandlers();
  ActiveControl = SailNum;
}

// The dictionary keeps ownership of the object; the pointer may be null, so each caller tests it
// before use.
TSailorDictionary* TAddSailorForm::Dictionary() const { return regatta_.Dictionaries().SailorsForm().Dic.get(); }

void TAddSailorForm::BuildTop() {
  PanelTop = Add<TPanel>("PanelTop");
  PanelTop->Layout.Kind = TLayoutKind::Grid;
  // Columns 1, 3 and 5, which hold the entry fields, take the spare width, while the label columns
  // keep their own.
  PanelTop->Layout.ColStretch = {0, 1, 0, 1, 0, 1};
  SailNumLabel = PanelTop->Add<TLabel>("SailNumLabel", "<P align=\"right\">№ на парусе</P>");
  SailNumLabel->PlaceAt(0, 0);
  SailNum = PanelTop->Add<TAdvEdit>("SailNum");
  SailNum->PlaceAt(0, 1);
  CountryLabel = PanelTop->Add<TLabel>("CountryLabel", "<P align=\"right\">Страна</P>");
  CountryLabel->PlaceAt(0, 2);
  Country = PanelTop->Add<TComboBox>("Country");
  Country->Items = {"RUS", "UKR", "BLR", "UZB", "EST", "FIN"};
  Country->PlaceAt(0, 3);
  CountryCheck = Hidden(PanelTop->Add<TCheckBox>("CountryCheck", "изменить у всех"));
  CountryCheck->PlaceAt(0, 4);
  BowNumLabel = PanelTop->Add<TLabel>("BowNumLabel", "<P align=\"right\">№ на борту</P>");
  BowNumLabel->PlaceAt(1, 0);
  BowNum = PanelTop->Add<TEdit>("BowNum");
  BowNum->PlaceAt(1, 1);
  ClassLabel = PanelTop->Add<TLabel>("ClassLabel", "Класс");
  ClassLabel->PlaceAt(1, 2);
  Class = PanelTop->Add<TComboBox>("Class");
  // The class has to be picked from the list because ClassChange looks its text up by exact
  // comparison in the class list.
  Class->Style = csDropDownList;
  Class->PlaceAt(1, 3);
  FleetLabel = PanelTop->Add<TLabel>("FleetLabel", "Флот");
  FleetLabel->PlaceAt(1, 4);
  Fleet = PanelTop->Add<TComboBox>("Fleet");
  Fleet->Style = csDropDownList;
  Fleet->PlaceAt(1, 5);
  FleetCheck = PanelTop->Add<TCheckBox>("FleetCheck", "изменить у всех");
  FleetCheck->PlaceAt(1, 6);
  // The fleet is shown here, never chosen: the fleet distribution sets it.
  Fleet->Enabled = FleetLabel->Enabled = FleetCheck->Enabled = false;
  Error = PanelTop->Add<TLabel>("Error");
  Error->Font.Color = clRed;
  Error->Font.Style = fsBold;
  // The error line spans all seven grid columns, 0 to 6, under the two rows of fields.
  Error->PlaceAt(2, 0, 1, 7);
}

void TAddSailorForm::BuildMiddle() {
  PanelMiddle = Add<TPanel>("PanelMiddle");
  PanelMiddle->Layout.Kind = TLayoutKind::Row;
  PanelCrew = PanelMiddle->Add<TGroupBox>("PanelCrew", "Экипаж");
  // Four rows are one header and three crew rows; row numbers passed around for the crew therefore
  // start at FixedRows, which is 1.
  CrewGrid = PanelCrew->Add<TAdvStringGrid>("CrewGrid", kCrewColumns, 4);
  CrewGrid->SetFixedRows(1);
  CrewGrid->SetFixedCols(0);
  // Entering the crew starts at the name of the helmsman.
  CrewGrid->SetCol(0);
  SetHeaders(*CrewGrid, 0, {"ФИО или ID ВФПС", "ДатаР", "Пол", "Разряд", "Роль", "ID ВФПС", "Тренер", "Город", "Команда"});
  // The widths, the headers and the editors set below share one column order, the same as that of
  // CrewTexts and of the columns array in FillCrewRowFromDictionary. Moving a column means
  // changing all of them.
  const int widths[kCrewColumns] = {180, 84, 40, 56, 90, 76, 93, 120, 120};
  for (int c = 0; c < kCrewColumns; ++c) CrewGrid->SetColWidths(c, widths[c]);
  CrewGrid->EditInPlace = true;
  CrewGrid->Navigation.CursorWalkEditor = true;
  CrewGrid->Navigation.AdvanceOnEnter = true;
  // These are the starting editors per column. Once the handlers are bound, CrewGridGetEditorType
  // chooses the type again and supplies the list entries.
  CrewGrid->SetColumnEditor(0, edLookup);
  CrewGrid->SetColumnEditor(2, edComboEdit, {"м", "ж", "ю", "д"});
  CrewGrid->SetColumnEditor(3, edComboEdit);
  CrewGrid->SetColumnEditor(4, edComboEdit);
  for (int c : {5, 6, 7, 8}) CrewGrid->SetColumnEditor(c, edLookup);
  CrewGrid->SizeHint.VisibleRows = 5;
  CrewGrid->SizeHint.MinChars = 100;

  PanelDopZachet = PanelMiddle->Add<TPanel>("PanelDopZachet");
  DopZachetGroup = PanelDopZachet->Add<TGroupBox>("DopZachetGroup", "Участие в доп.зачетах");
  DopZachet = DopZachetGroup->Add<TCheckListBox>("DopZachet");
  DopZachet->SizeHint.PreferredChars = 22;
  PanelDopZachetCheck = PanelDopZachet->Add<TPanel>("PanelDopZachetCheck");
  DopZachetCheck = PanelDopZachetCheck->Add<TCheckBox>("DopZachetCheck", "изменить у всех");
}

void TAddSailorForm::BuildChange() {
  PanelChange = Add<TPanel>("PanelChange");
  PanelChange->Layout.Kind = TLayoutKind::Grid;
  PanelChange->Layout.ColStretch = {0, 1};
  // The pointers are taken by reference so the helper fills the class members themselves. The
  // control names are derived from one stem: "Coach" gives CoachLabel, Coach and CoachCheck.
  const auto field = [this](TLabel*& label, TMemo*& memo, TCheckBox*& check, const char* name, const char* caption,
                            int row) {
    label = PanelChange->Add<TLabel>(std::string(name) + "Label", std::string("<P align=\"right\">") + caption + "</P>");
    label->PlaceAt(row, 0);
    memo = PanelChange->Add<TMemo>(name);
    memo->SizeHint.VisibleRows = 2;
    memo->PlaceAt(row, 1);
    // The tick box starts hidden, yet BindHandlers still ticks it whenever the field beside it
    // changes.
    check = Hidden(PanelChange->Add<TCheckBox>(std::string(name) + "Check", "изменить у всей группы"));
    check->PlaceAt(row, 2);
  };
  field(CoachLabel, Coach, CoachCheck, "Coach", "Тренер", 0);
  field(TownLabel, Town, TownCheck, "Town", "Город", 1);
  field(TeamLabel, Team, TeamCheck, "Team", "Команда", 2);
}

void TAddSailorForm::BuildButtons() {
  PanelButtons = Add<TPanel>("PanelButtons");
  PanelButtons->Layout.Kind = TLayoutKind::Row;
  Append = PanelButtons->Add<TButton>("Append", "Добавить этого участника");
  // Append gets no ModalResult of its own, unlike Exit: AppendClick sets mrOk only after the
  // values pass, so a refused click leaves the dialog open.
  Append->OnClick = [this](TComponent&) { AppendClick(); };
  Exit = PanelButtons->Add<TButton>("Exit", "Отмена");
  Exit->OnClick = [this](TComponent&) { ExitClick(); };
  Exit->ModalResult = mrCancel;
  GroupOper = Hidden(PanelButtons->Add<TCheckBox>("GroupOper"));
  StopAutoOper = Hidden(
      PanelButtons->Add<TCheckBox>("StopAutoOper", "Прекратить операцию автоматического добавления"));
}

// Rebuilds the extra scorings from the first class-list row whose name equals the chosen class.
// Earlier ticks are lost, since the list is cleared first. A class without extra scorings, or a
// blank one, hides the whole panel.
void TAddSailorForm::ClassChange() {
  DopZachet->Clear();
  DopGrayed.clear();
  const std::string name = Class->Text();
  if (!IsBlank(name)) {
    const TAdvStringGrid* list = &regatta_.ClassList();
    for (int r = 1; r < list->RowCount(); ++r) {
      if (list->Cells(COL_CLASS, r) != name) continue;
      for (const std::string& dop : ReadSportClassCells(*list, r).DopNames) DopZachet->AddItem(dop);
      break;
    }
  }
  // DopGrayed must have one flag per list item, because the click handler uses the item index to
  // address it.
  DopGrayed.assign(static_cast<size_t>(DopZachet->Count()), false);
  DopZachet->Enabled = DopZachet->Count() > 0;
  PanelDopZachet->Visible = DopZachet->Count() > 0;
  Repaint(DopZachet);
  Repaint(PanelDopZachet);
  ParamChange();
}

// Can only turn valid_ to false, never back to true, so ParamChange has to reset it before the
// first label is marked.
void TAddSailorForm::MarkLabel(TComponent* label, bool ok) {
  label->Font.Style = fsBold;
  label->Font.Color = ok ? clNavy : clRed;
  Repaint(label);
  if (!ok) valid_ = false;
}

// Does nothing while filling_ is set, so code that sets many fields can run one check at the end.
// With GroupOper ticked the tests are skipped and the values count as valid.
void TAddSailorForm::ParamChange() {
  if (filling_) return;
  std::string message;
  valid_ = true;
  if (!GroupOper->Checked()) {
    // The crew cells are joined into one string, so a single non-blank cell in any row and column
    // is enough to count as a crew.
    std::string crew;
    for (int r = CrewGrid->FixedRows(); r < CrewGrid->RowCount(); ++r)
      for (int c = 0; c < CrewGrid->ColCount(); ++c) crew += CrewGrid->Cells(c, r);
    // Each failing test overwrites the message, so the last failure is the one shown: with both
    // crew and class missing, the status bar speaks of the class, though both labels turn red.
    const auto test = [&](TComponent* label, bool ok, const char* text) {
      MarkLabel(label, ok);
      if (!ok) message = text;
    };
    test(PanelCrew, !IsBlank(crew), "Не задан экипаж, ");
    // A sail number may be blank in Circle mode, and a bow number may be blank when bow numbers
    // are off.
    test(SailNumLabel, !IsBlank(SailNum->Text()) || regatta_.Circle(), "Не задан номер на парусе, ");
    test(BowNumLabel, !IsBlank(BowNum->Text()) || !regatta_.BowNumbers(), "Не задан бортовой номер, ");
    test(ClassLabel, !IsBlank(Class->Text()), "Не задан класс, ");
    const clYacht probe(Class->Text(), Country->Text(), SailNum->Text(), BowNum->Text());
    int found = regatta_.IsYacht(probe);
    // With bow numbers on, the bow number alone names a boat in the whole
    // regatta: one used in another class is refused as well.
    if (found < 0 && regatta_.BowNumbers() && !IsBlank(probe.Bow))
      found = IndexOfYacht(probe, regatta_.Index().IndexYachts, true, true, false);
    if (found >= 0) {
      const clYacht& entry = *regatta_.Index().IndexYachts[static_cast<size_t>(found)];
      const std::string label = EscapeHtml(YachtLabel(entry, regatta_.BowNumbers(), true, false));
      // The caption is escaped because labels render markup, while the status message below takes
      // the plain text. IsDuplicate reads this caption, so it must be emptied when no duplicate is
      // found.
      Error->Caption = "Ошибка: яхта <" + label + "> уже есть в списке участников";
      message = "яхта <" + YachtLabel(entry, regatta_.BowNumbers(), true, false) + "> уже есть в списке участников";
      valid_ = false;
    } else {
      Error->Caption.clear();
    }
    Repaint(Error);
  }
  ShowConfirmable(Append, StatusBar, valid_, message);
}

void TAddSailorForm::AppendClick() {
  CrewGrid->HideInplaceEdit();
  // Ctrl+Enter and a script reach here too: invalid values never confirm.
  ParamChange();
  if (!Append->Enabled) return;
  // Each crew column becomes one text, built by CrewCellText. These texts are what AddSailor
  // writes, so they have to be filled before the dialog closes with mrOk.
  for (int c = 0; c < kCrewColumns; ++c) CrewTexts[c] = CrewCellText(*CrewGrid, c);
  RememberedClass = Class->ItemIndex();
  ModalResult = mrOk;
}

void TAddSailorForm::ExitClick() {
  CrewGrid->HideInplaceEdit();
  ModalResult = mrCancel;
}

void TAddSailorForm::FormKeyDown(int& key, int shift) {
  // Setting key to 0 consumes the keystroke. Ctrl+Enter is consumed even when Append is disabled,
  // in which case nothing is confirmed.
  if (key != kKeyEnter) return;
  if (shift & ssCtrl) {
    key = 0;
    if (Append->Enabled && Append->Visible) AppendClick();
    return;
  }
  // Inside the crew grid Enter keeps its grid meaning; elsewhere it never
  // presses a button.
  if (!CrewGrid->EditorVisible()) key = 0;
}
