// What the user's actions on the report dialog's class list do: which
// classes and extra rankings go into the report, in which order, merged or
// not, and the page range to print.
#include <algorithm>

#include "core/class_columns.h"
#include "core/text.h"
#include "platform/grid_table.h"
#include "reports/print_form.h"

// An empty list counts as all checked.
bool TPrintForm::AllChecked() const {
  return std::all_of(PrintClasses->Items().begin(), PrintClasses->Items().end(),
                     [](const TCheckListItem& item) { return item.Checked; });
}

// Walks up from the line to the nearest one that is not an extra ranking, so a class line is its
// own owner. The result is -1 when only extra rankings stand there.
int TPrintForm::ClassOf(int index) const {
  for (int i = index; i >= 0; --i)
    if (!IsDopItem(PrintClasses->Item(i).Text)) return i;
  return -1;
}

// Returns the index one past the last extra ranking following the line: a class at 2 with rankings
// at 3 and 4 gives 5.
int TPrintForm::BlockEnd(int index) const {
  int end = index + 1;
  while (end < PrintClasses->Count() && IsDopItem(PrintClasses->Item(end).Text)) ++end;
  return end;
}

// Brings the other checks into line after a click; the item already holds its new state when this
// runs.
void TPrintForm::PrintClassesClickCheck(int index) {
  if (index < 0 || index >= PrintClasses->Count()) return;
  const bool common = CommonTable->Checked();
  TCheckBox* all = AllClasses;
  if (DopCheck->Checked()) {
    const bool isDop = IsDopItem(PrintClasses->Item(index).Text);
    const int owner = ClassOf(index);
    if (PrintClasses->Item(index).Checked) {
      const bool ownerChecked = owner >= 0 && PrintClasses->Item(owner).Checked;
      // Without a common table a newly checked class replaces the former choice. A ranking whose
      // class is already checked is added to it instead.
      if (!common && (!isDop || !ownerChecked))
        for (int i = 0; i < PrintClasses->Count(); ++i) PrintClasses->SetChecked(i, false);
      PrintClasses->SetChecked(index, true);
      // Checking a class takes its rankings along, and checking a ranking takes its class, so a
      // ranking is not left checked alone.
      if (!isDop)
        for (int i = index + 1; i < BlockEnd(index); ++i) PrintClasses->SetChecked(i, true);
      else if (owner >= 0)
        PrintClasses->SetChecked(owner, true);
    } else if (!isDop) {
      for (int i = index + 1; i < BlockEnd(index); ++i) PrintClasses->SetChecked(i, false);
    }
    all->SetChecked(PrintClasses->Count() == 1);
  } else {
    // With the all-classes box hidden the list acts as a single choice: the clicked line ends up
    // checked even if the click cleared it.
    if (!common && !all->Visible)
      for (int i = 0; i < PrintClasses->Count(); ++i) PrintClasses->SetChecked(i, i == index);
    all->SetChecked(AllChecked());
  }
  RebuildDoc->SetChecked(true);
}

// Only ticking the box acts; clearing it leaves the list's checks as they are.
void TPrintForm::AllClassesClick() {
  if (!showing_ || !AllClasses->Checked()) return;
  for (int i = 0; i < PrintClasses->Count(); ++i) PrintClasses->SetChecked(i, true);
  RebuildDoc->SetChecked(true);
  PrintClassesClick();
}

void TPrintForm::CommonTableClick() {
  if (!ReportHtml) {
    bool seenChecked = false;
    for (int i = 0; i < PrintClasses->Count(); ++i) {
      if (!PrintClasses->Item(i).Checked) continue;
      if (!seenChecked) {
        seenChecked = true;
        continue;
      }
      PrintClasses->SetChecked(i, false);
      AllClasses->SetChecked(false);
    }
  }
  HeaderChange();
}

void TPrintForm::StartGroupBoxChange() {
  if (!showing_) return;
  const std::string group = StartGroupBox->Text();
  const TAdvStringGrid& classes = Regatta.ClassList();
  for (int i = 0; i < PrintClasses->Count(); ++i) {
    bool checked = false;
    for (int r = classes.FixedRows(); r < classes.RowCount(); ++r)
      if (classes.Cells(COL_CLASS, r) == PrintClasses->Item(i).Text) {
        checked = Trim(classes.Cells(COL_STARTGROUP, r)) == group;
        // The first row with this name decides; a line whose name is not in the class table ends
        // up unchecked.
        break;
      }
    PrintClasses->SetChecked(i, checked);
  }
  RebuildDoc->SetChecked(true);
  PrintClassesClick();
  AllClasses->SetChecked(AllChecked());
}

// A class moves with its extra rankings past the neighbour's whole block,
// so an extra ranking never ends up under another class.
void TPrintForm::MoveBlock(bool up) {
  if (SelectedClass < 0 || SelectedClass >= PrintClasses->Count()) return;
  // A selected extra ranking stands for its whole class; one with no class above it starts the
  // block itself.
  const int begin = ClassOf(SelectedClass) < 0 ? SelectedClass : ClassOf(SelectedClass);
  const int end = BlockEnd(begin);
  std::vector<TCheckListItem> items = PrintClasses->Items();
  int newBegin = begin;
  if (up) {
    if (begin == 0) return;
    const int previous = ClassOf(begin - 1) < 0 ? begin - 1 : ClassOf(begin - 1);
    // With the previous block at 0-1 and this one at 2-4, the rotation puts this one at 0-2 and
    // the other at 3-4.
    std::rotate(items.begin() + previous, items.begin() + begin, items.begin() + end);
    newBegin = previous;
  } else {
    if (end >= PrintClasses->Count()) return;
    const int nextEnd = BlockEnd(end);
    std::rotate(items.begin() + begin, items.begin() + end, items.begin() + nextEnd);
    // The block moves down by the neighbour's length: from 0-1 past 2-4 it starts at 0 + (5 - 2) =
    // 3.
    newBegin = begin + (nextEnd - end);
  }
  PrintClasses->Clear();
  for (const TCheckListItem& item : items) PrintClasses->AddItem(item.Text, item.Checked, item.Enabled);
  // The offset inside the block is unchanged, so the same line stays selected.
  SelectedClass = newBegin + (SelectedClass - begin);
  HeaderChange();
}

void TPrintForm::UpButtonClick() { MoveBlock(true); }
void TPrintForm::DownButtonClick() { MoveBlock(false); }

void TPrintForm::PrintAllClick() {
  PageBeg->Enabled = PageEnd->Enabled = false;
  CheckClick();
}

void TPrintForm::PrintRangeClick() {
  PageBeg->Enabled = PageEnd->Enabled = true;
  CheckClick();
}

// The start page pushes the end page up when it passes it: 5 to 3 becomes 5 to 5. Editing it also
// switches printing to the page range.
void TPrintForm::PageBegChange() {
  TAdvSpinEdit* begin = PageBeg;
  TAdvSpinEdit* end = PageEnd;
  begin->SetValue(std::max(1, begin->Value()));
  end->SetValue(std::max({1, begin->Value(), end->Value()}));
  PrintRange->SetChecked(true);
  CheckClick();
}

// Here the end page wins and pulls the start page down: 5 to 3 becomes 3 to 3.
void TPrintForm::PageEndChange() {
  TAdvSpinEdit* begin = PageBeg;
  TAdvSpinEdit* end = PageEnd;
  end->SetValue(std::max(1, end->Value()));
  begin->SetValue(std::max(1, std::min(begin->Value(), end->Value())));
  PrintRange->SetChecked(true);
  CheckClick();
}

// The range is clipped to the document, and first may exceed last: pages 7 to 9 of a 5-page report
// give {7, 5}.
std::pair<int, int> TPrintForm::PageRange(int pageCount) const {
  if (PrintAll->Checked()) return {1, pageCount};
  return {std::max(1, PageBeg->Value()), std::min(pageCount, PageEnd->Value())};
}
