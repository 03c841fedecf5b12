#pragma once
// A cruising regatta with groups of several rating methods and the
// participant commands registered, helpers that answer the yacht dialog as
// a user would and read a group's rows.
#include <functional>
#include <string>

#include "class_command_fixture.h"
#include "core/cp1251.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "dictionaries/dictionaries_state.h"
#include "participants/yacht_form.h"
#include "core/certificate_columns.h"

class YachtCommandTest : public ClassCommandTest {
 protected:
  void SetUp() override {
    ClassCommandTest::SetUp();
    NewRegatta(REGATTA_KIND_OFFSHORE);
    AddClass("IOR", GroupParams(CALCTYPE_TOTD));
    AddClass("TMF группа", GroupParams(CALCTYPE_TMF));
    AddClass("RS", GroupParams(CALCTYPE_RS2000));
    AddClass("ORC", GroupParams(CALCTYPE_ORC));
    AddClass("IOR-2", GroupParams("TOTD"));
    regatta.ClassListChanged();
    ASSERT_TRUE(SelectClass("IOR"));
  }

  // The index of a group in the dialog's lists.
  static int GroupIndex(TAddYachtForm& d, const std::string& name) {
    for (int i = 0; i < d.YachtGroups->Count(); ++i)
      if (d.YachtGroups->Item(i).Text == name) return i;
    ADD_FAILURE() << "no group " << Cp1251ToUtf8(name);
    return -1;
  }
  // Ticks or unticks a group as the user clicks it.
  static void SetGroup(TAddYachtForm& d, const std::string& name, bool checked) {
    const int i = GroupIndex(d, name);
    if (i >= 0 && d.YachtGroups->Item(i).Checked != checked) d.YachtGroups->ClickCheck(i);
  }
  static void Identity(TAddYachtForm& d, const std::string& name, const std::string& country,
                       const std::string& sail) {
    d.YachtName->SetText(name);
    d.YachtCountry->SetText(country);
    d.YachtSail->SetText(sail);
  }
  // Types into a cell of one of the dialog's grids through its editor.
  static void Type(TAdvStringGrid& grid, int col, int row, const std::string& text) {
    grid.SetRow(row);
    grid.SetCol(col);
    std::string message;
    ASSERT_TRUE(grid.EditCell(col, row, text, message)) << Cp1251ToUtf8(message);
  }
  static void FillRs2000(TAddYachtForm& d) {
    for (int row = ROW_RS2000_ROUND; row <= ROW_RS2000_OLYMPIC; ++row)
      for (int col : {COL_RS2000_A, COL_RS2000_B}) Type(*d.RS2000Grid, col, row, std::to_string(row) + ".5");
  }
  void AnswerYacht(std::function<void(TAddYachtForm&)> fill, bool confirm = true) {
    presenter.AnswerModal([fill = std::move(fill), confirm](TForm& dialog) {
      auto& d = static_cast<TAddYachtForm&>(dialog);
      fill(d);
      if (!confirm) return static_cast<int>(mrCancel);
      d.AppendClick();
      return d.ModalResult == mrOk ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
    });
  }
  // The cell of the group's data row n (0-based).
  std::string GroupCell(const std::string& group, int col, int n = 0) {
    EXPECT_TRUE(SelectClass(group, false));
    return Cell(regatta.ClassGrid(), col, regatta.ClassGrid()->FixedRows() + n);
  }
  // The data rows of the group that hold a yacht.
  int Yachts(const std::string& group) {
    EXPECT_TRUE(SelectClass(group, false));
    TAdvStringGrid* grid = regatta.ClassGrid();
    int count = 0;
    for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r)
      if (!IsBlank(Cell(grid, COL_YACHT, r))) ++count;
    return count;
  }
  // Puts the cursor on the group's data row n and runs the edit command.
  void EditYacht(const std::string& group, int n = 0) {
    ASSERT_TRUE(SelectClass(group));
    regatta.ClassGrid()->SetRow(regatta.ClassGrid()->FixedRows() + n);
    Run(YachtEditSlot);
  }
  static std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : WRAPDELIMITER) + line;
    return text;
  }
};
