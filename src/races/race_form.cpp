// The race dialog's frame: its controls and layout, the changed flag, the
// name check of every confirmation, closing and the form's keys.
#include "races/race_form.h"

#include <algorithm>

#include "core/presenter.h"
#include "core/text.h"
#include "platform/message_form.h"
#include "races/protocol_cells.h"

namespace {
constexpr int kRetryResult = 4;
// Rows of the groups or classes grid shown without scrolling.
constexpr int kParticipantRowsShown = 6;
}

TRaceForm::TRaceForm(TRaceFormContext context) : TForm("RaceForm"), context_(std::move(context)) {
  Caption = "Добавление гонки";
  Layout.Kind = TLayoutKind::VSplitter;
  BuildTop();
  BuildClasses();
  BuildProtocols();
  if (context_.Timers) {
    finishTimer_ = context_.Timers(1000, false);
    // A tick is no action of the user: the dialog is told that its grid
    // changed, or the clock would stand still on screen.
    finishTimer_->OnTimeout = [this] {
      FinishTimerTimer();
      OnViewUpdate(*this);
    };
  }
  OnCloseQuery = [this](int) { return FormCloseQuery(); };
  OnKeyDown = [this](int& key, int shift) { FormKeyDown(key, shift); };
  ParamChange();
}

TRaceForm::~TRaceForm() {
  // The timer goes before the grids its ticks write into.
  finishTimer_.reset();
  AnnounceDestroyed();
}

void TRaceForm::BuildTop() {
  PanelTop = Add<TPanel>("PanelTop");
  PanelTop->Layout.Kind = TLayoutKind::Grid;
  PanelTop->Layout.ColStretch = {3, 2, 3, 2};
  auto* names = PanelTop->Add<TPanel>("PanelName");
  names->Layout.Kind = TLayoutKind::Row;
  names->PlaceAt(0, 0, 1, 4);
  RaceName = names->Add<TEdit>("RaceName", "Название гонки");
  RaceName->Place.Stretch = 1;
  ConfirmButton = names->Add<TButton>("ConfirmButton", "Добавить гонку");
  CloseButton = names->Add<TButton>("CloseButton", "Отмена");
  SaveReturnButton = names->Add<TButton>("SaveReturnButton", "Сохранить и продолжить (Ctrl+S)");
  SaveReturnButton->Hint = "Сохранить данные гонки и продолжить редактирование (Cntr+S)";
  ConfirmButton->OnClick = [this](TComponent&) { ConfirmWith(mrOk); };
  SaveReturnButton->OnClick = [this](TComponent&) { ConfirmWith(kRetryResult); };
  CloseButton->OnClick = [this](TComponent&) {
    if (FormCloseQuery()) ModalResult = mrCancel;
  };

  auto* left = PanelTop->Add<TPanel>("PanelLeft");
  left->PlaceAt(1, 0, 1, 2);
  RaceGroupName = left->Add<TEdit>("RaceGroupName", "Входит как часть в гонку флотов");
  RaceGroupName->Visible = false;
  RaceDate = left->Add<TPlannerDatePicker>("RaceDate", "Дата старта");
  TimerButton = left->Add<TButton>("TimerButton", "Включить отсчет времени(Ctrl+Shift+T)");
  TimerButton->OnClick = [this](TComponent&) { ToggleFinishTimer(); };
  TimerButton->Visible = context_.Cruising;
  RaceToRecalc = left->Add<TCheckBox>("RaceToRecalc", "гонку надо пересчитать");
  RaceToRecalc->Enabled = false;
  RaceContinueEdit = left->Add<TCheckBox>("RaceContinueEdit", "гонку надо пересчитать");
  RaceContinueEdit->Enabled = false;
  RaceContinueEdit->Visible = false;

  auto* right = PanelTop->Add<TPanel>("PanelRight");
  right->PlaceAt(1, 2, 1, 2);
  auto* weather = right->Add<TPanel>("PanelWeather");
  weather->Layout.Kind = TLayoutKind::Row;
  RaceWeather = weather->Add<TEdit>("RaceWeather", "Погода");
  RaceWeather->Place.Stretch = 1;
  WeatherButton = weather->Add<TButton>("WeatherButton", "...");
  WeatherButton->Hint = "Ввести данные о погодных условиях";
  WeatherButton->OnClick = [this](TComponent&) {
    if (OnWeatherButton) OnWeatherButton();
  };
  RaceNote = right->Add<TEdit>("RaceNote", "Комментарий");
  RaceDoNotOut = right->Add<TCheckBox>("RaceDoNotOut", "Гонка не может быть выброшена");
  RaceDoNotOut->Hint = "Эта гонка не может быть выброшена";
  // One flag a line: side by side they would widen the dialog.
  MedalRace = right->Add<TCheckBox>("MedalRace", "Это \"медальная\" гонка (очки * на 2)");
  auto* finals = right->Add<TPanel>("PanelFinal");
  finals->Layout.Kind = TLayoutKind::Row;
  FinalRace = finals->Add<TCheckBox>("FinalRace", "Это финальная гонка, к очкам +");
  FinalRacePlace = finals->Add<TAdvSpinEdit>("FinalRacePlace");
  FinalRacePlace->MinValue = 0;
  FinalRacePlace->MaxValue = 999;
  const bool sport = !context_.Cruising;
  MedalRace->Visible = FinalRace->Visible = FinalRacePlace->Visible = sport;

  for (TComponent* field : {static_cast<TComponent*>(RaceName), static_cast<TComponent*>(RaceGroupName),
                            static_cast<TComponent*>(RaceWeather), static_cast<TComponent*>(RaceNote),
                            static_cast<TComponent*>(RaceDoNotOut)})
    field->OnChange = [this](TComponent&) { ParamChange(); };
  RaceDate->OnChange = [this](TComponent&) { RaceDateChange(); };
  RaceDate->OnExit = [this](TComponent&) { RaceDateExit(); };
  MedalRace->OnChange = [this](TComponent&) { MedalRaceClick(); };
  FinalRace->OnChange = [this](TComponent&) { FinalRaceClick(); };
  FinalRacePlace->OnChange = [this](TComponent&) { FinalRacePlaceChange(); };
}

int TRaceForm::Show() {
  ModalResult = 0;
  raceChanged_ = false;
  RaceToRecalc->SetChecked(false);
  for (TAdvStringGrid* grid : {ZoneProtocol, StartProtocol, FinishProtocol, UmpairProtocol}) {
    grid->SetCol(context_.Cruising ? 2 : 3);
    grid->SetRow(grid->FixedRows());
  }
  StoreLayout(true);
  // The window opens at the kept size (the face cuts it to the screen) and
  // tells the size it closed at back through the same fields.
  ShowWidth = FormBounds.Width;
  ShowHeight = FormBounds.Height;
  RaceClasses->Columns = std::max(2, RaceClasses->Count() / 3);
  // As tall as its items run down a column, within bounds.
  RaceClasses->SizeHint.VisibleRows =
      std::clamp((RaceClasses->Count() + RaceClasses->Columns - 1) / RaceClasses->Columns, 2, kParticipantRowsShown);
  // The participants box shows its groups or classes, a few rows at least,
  // and gives the rest of the height to the protocols.
  // Two rows more than the data rows shown: the horizontal scroll bar the
  // wide groups grid always has, and the taller rows of its cell buttons.
  const auto shownRows = [](const TAdvStringGrid* grid) {
    return std::clamp(grid->RowCount() - grid->FixedRows(), 1, kParticipantRowsShown) + 2;
  };
  if (RaceGroups->Visible) {
    RaceGroups->SizeHint.VisibleRows = shownRows(RaceGroups);
    // The group names and start groups are buttons: the start group's one
    // gives its parameters to every group that starts with it.
    RaceGroups->AutoSizeCol(0);
    for (int r = RaceGroups->FixedRows(); r < RaceGroups->RowCount(); ++r)
      if (!RaceGroups->HasButton(9, r) && !IsBlank(RaceGroups->Cells(9, r)))
        RaceGroups->AddButton(9, r, RaceGroups->ColWidths(9), RaceGroups->RowHeights(1) - 4, RaceGroups->Cells(9, r));
  }
  if (RaceClassesGrid->Visible) {
    RaceClassesGrid->SizeHint.VisibleRows = shownRows(RaceClassesGrid);
    RaceClassesGrid->AutoSizeCol(1);
    RaceClassesGrid->AutoSizeCol(2);
    RaceGroupName->Visible = true;
  }
  ParamChange();
  raceChanged_ = false;
  showing_ = true;
  const int result = ShowModal();
  showing_ = false;
  FormClose();
  return result;
}

void TRaceForm::MarkRaceChanged() {
  if (showing_) raceChanged_ = true;
}

bool TRaceForm::NameTaken(const std::string& name) const {
  const std::string trimmed = Trim(name);
  if (IsBlank(trimmed)) return true;
  return std::any_of(context_.RaceNames.begin(), context_.RaceNames.end(),
                     [&trimmed](const std::string& other) { return Trim(other) == trimmed; });
}

void TRaceForm::ParamChange() {
  const bool refused = NameTaken(RaceName->Text());
  ConfirmButton->Enabled = SaveReturnButton->Enabled = !refused;
  ConfirmButton->ModalResult = 0;
  ConfirmButton->Font.Style = refused ? 0 : fsBold;
  RaceName->Font.Color = refused ? clRed : clWindowText;
  // The views only: a change of colour is no change of the name.
  RaceName->OnViewUpdate(*RaceName);
  MarkRaceChanged();
}

bool TRaceForm::ConfirmWith(int result) {
  // Every way of confirming comes here, so none writes a blank name or the
  // name of another race.
  const std::string name = Trim(RaceName->Text());
  if (NameTaken(name)) {
    ConfirmButton->Enabled = SaveReturnButton->Enabled = false;
    ModalResult = 0;
    if (IsBlank(name))
      MessageForm().SayMessage("Не задано название гонки", "Гонка не записана", 0);
    else
      MessageForm().SayMessage("Гонка с названием <b>" + EscapeHtml(name) + "</b>\nуже существует",
                               "Гонка уже существует", 0);
    return false;
  }
  raceChanged_ = false;
  if (showing_) RaceToRecalc->SetChecked(true);
  ModalResult = result;
  return true;
}

bool TRaceForm::FormCloseQuery() {
  if (!raceChanged_) return true;
  return MessageForm().SayMessage("Прекратить ввод данных гонки с потерей всех изменений ?",
                                  "Данные гонки были изменены", 1) == mrYes;
}

void TRaceForm::FormClose() {
  ClearRunningClocks();
  ClearParticipants();
  if (ShowWidth > 0 && ShowHeight > 0) {
    FormBounds.Width = ShowWidth;
    FormBounds.Height = ShowHeight;
  }
  StoreLayout(false);
}

void TRaceForm::StoreLayout(bool restore) {
  FormLayoutRegistry(Name, FormBounds, restore, {"PanelTop", &PanelTopBounds}, {"PanelProtocols", &PanelProtocolsBounds},
                     {StartProtocol, ZoneProtocol, FinishProtocol, UmpairProtocol, RaceGroups});
}

void TRaceForm::FormKeyDown(int& key, TShiftState shift) {
  using namespace race_keys;
  if (key == Enter) {
    // Plain Enter belongs to the focused control (a grid's editor commits
    // and moves on); it never confirms the race.
    if (!(shift & ssCtrl)) return;
    if (ConfirmButton->Enabled) ConfirmWith(mrOk);
    key = 0;
    return;
  }
  if (key == S && (shift & ssCtrl) && !(shift & ssAlt)) {
    ConfirmWith(kRetryResult);
    key = 0;
    return;
  }
  if (key == T && (shift & ssShift) && (shift & (ssCtrl | ssAlt))) {
    if (context_.Cruising) ToggleFinishTimer();
    key = 0;
  }
}

// --- column functions

int TRaceForm::NumberColumn() const {
  const int fixed = CurrentProtocolGrid ? CurrentProtocolGrid->FixedCols() : 1;
  return fixed + (context_.Cruising ? 1 : 2);
}
int TRaceForm::LettersColumn() const { return std::max(0, NumberColumn() - 1); }
int TRaceForm::ClassColumn() const { return std::max(0, LettersColumn() - 1); }
int TRaceForm::ColumnAfterNumber() const { return NumberColumn() + 1; }
int TRaceForm::LastColumn() const { return CurrentProtocolGrid ? CurrentProtocolGrid->ColCount() - 1 : 0; }

void TRaceForm::ProtocolEnter(TAdvStringGrid* grid) {
  CurrentProtocolGrid = grid;
  AutoFillButton->Enabled = grid == ZoneProtocol || grid == StartProtocol;
  ReenterButton->Enabled = PrintprotocolButton->Enabled = EditorButton->Enabled = true;
  for (TButton* tool : {AutoFillButton, ReenterButton, PrintprotocolButton, EditorButton}) tool->Changed();
  enteredCellText_ =
      "[" + std::to_string(grid->Col()) + ":" + std::to_string(grid->Row()) + "]=" + grid->Cells(grid->Col(), grid->Row());
  // The clock runs only while the finish protocol is in front.
  if (grid != FinishProtocol && TimerRunning()) {
    TimerPausedByPage = true;
    finishTimer_->Stop();
  } else if (grid == FinishProtocol && TimerPausedByPage) {
    TimerPausedByPage = false;
    if (finishTimer_) finishTimer_->Start();
  }
}

void TRaceForm::SetShown(TComponent* control, bool visible) {
  if (control->Visible == visible) return;
  control->Visible = visible;
  control->TComponent::Changed();
}

TDateTime TRaceForm::NowMoment() const { return context_.Clock ? context_.Clock() : Now(); }
