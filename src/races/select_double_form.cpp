// The choice among yachts with the same number. The chosen line's text is
// shown below the list; OK closes only once a line was chosen by a click,
// Enter or the space bar, so a pre-ticked line is never taken unseen; Enter
// on a line also takes it and closes the window.
#include "races/select_double_form.h"

#include "core/presenter.h"
#include "core/text.h"
#include "platform/key_codes.h"

namespace {
const char* const kInProtocol = " (уже есть в протоколе)";
}  // namespace

TSelectDoubleForm::TSelectDoubleForm() : TForm("SelectDoubleForm") {
  Caption = "Выбор яхты";
  HTMLStaticText1 = Add<TLabel>(
      "HTMLStaticText1",
      "<font color=\"clNavy\"><b>Обнаружены яхты с одинаковыми номерами на парусе.<br>Выберите  нужную яхту.</b></font>");
  DoubleYachts = Add<TAdvStringGrid>("DoubleYachts", 1, 1);
  DoubleYachts->SetFixedRows(0);
  DoubleYachts->SetFixedCols(0);
  DoubleYachts->SetRowCount(0);
  DoubleYachts->SizeHint.VisibleRows = 6;
  DoubleYachts->SizeHint.MinChars = 50;
  DoubleYachts->OnClickCell = [this](TAdvStringGrid*, int row, int) { DoubleYachtsClick(row); };
  DoubleYachts->OnKeyDown = [this](TAdvStringGrid*, int& key, TShiftState) { DoubleYachtsKeyUp(key); };
  // A click on the tick alone chooses nothing.
  DoubleYachts->OnCheckBoxClick = [this](TAdvStringGrid*, int, int, bool) { CheckParams(); };
  DoubleYachts->OnGetCellColor = [this](TAdvStringGrid*, int row, int, TGridDrawState, TBrush&, TFont& font) {
    if (row >= 0 && row < static_cast<int>(inProtocol_.size()) && inProtocol_[static_cast<size_t>(row)])
      font.Color = clRed;
  };
  SelectedYacht = Add<TLabel>("SelectedYacht");
  Exit = Add<TButton>("Exit", "OK");
  Exit->OnClick = [this](TComponent&) { ExitClick(); };
  HTMLStaticText2 = Add<TLabel>("HTMLStaticText2",
                                "<b>ENTER</b> - выбор текущей, <b>Cтрелки вверх/вниз</b> - выбор "
                                "предыдущей/следующей, <b>ПРОБЕЛ</b> - циклический выбор следующей");
  OnKeyDown = [this](int& key, int) {
    if (key == kKeyEscape) {
      ModalResult = mrCancel;
      key = 0;
    }
  };
  ActiveControl = DoubleYachts;
  FormActivate();
}

TSelectDoubleForm::~TSelectDoubleForm() { AnnounceDestroyed(); }

void TSelectDoubleForm::AddYacht(const std::string& label, bool inProtocol) {
  const int row = Count();
  DoubleYachts->SetRowCount(row + 1);
  texts_.push_back(label + (inProtocol ? kInProtocol : ""));
  inProtocol_.push_back(inProtocol);
  DoubleYachts->SetCells(0, row, texts_.back());
  DoubleYachts->AddCheckBox(0, row, false);
  DoubleYachts->AutoSizeCol(0);
}

// The grid keeps one row even when empty: the lines are counted apart.
int TSelectDoubleForm::Count() const { return static_cast<int>(texts_.size()); }

void TSelectDoubleForm::Preselect(int line) {
  if (line < 0 || line >= Count()) return;
  DoubleYachts->SetRow(line);
  DoubleYachts->SetCheckBoxState(0, line, true);
}

bool TSelectDoubleForm::Ticked(int line) const {
  bool ticked = false;
  return DoubleYachts->GetCheckBoxState(0, line, ticked) && ticked;
}

int TSelectDoubleForm::LastTicked() const {
  for (int line = Count() - 1; line >= 0; --line)
    if (Ticked(line)) return line;
  return -1;
}

void TSelectDoubleForm::FormActivate() {
  SelectedYacht->Caption.clear();
  SelectedYacht->Changed();
  CheckParams();
}

void TSelectDoubleForm::CheckParams() {
  const bool chosen = !SelectedYacht->Caption.empty();
  if (Exit->Enabled == chosen) return;
  Exit->Enabled = chosen;
  Exit->Changed();
}

void TSelectDoubleForm::DoubleYachtsClick(int line) {
  if (line < 0 || line >= Count()) return;
  for (int r = 0; r < Count(); ++r) DoubleYachts->SetCheckBoxState(0, r, r == line);
  // Names come from the regatta's files: shown as text inside the label's mark-up.
  SelectedYacht->Caption = "<b>" + EscapeHtml(texts_[static_cast<size_t>(line)]) + "</b>";
  SelectedYacht->Changed();
  CheckParams();
}

void TSelectDoubleForm::DoubleYachtsKeyUp(int& key) {
  if (key == kKeyEnter || key == kKeySpace) {
    DoubleYachtsClick(DoubleYachts->Row());
    // Enter also presses the default button: the line chosen is taken.
    if (key == kKeyEnter) ExitClick();
    key = 0;
  } else if (key == kKeyEscape) {
    ModalResult = mrCancel;
    key = 0;
  }
}

void TSelectDoubleForm::ExitClick() {
  if (LastTicked() >= 0 && !SelectedYacht->Caption.empty()) ModalResult = mrOk;
}
