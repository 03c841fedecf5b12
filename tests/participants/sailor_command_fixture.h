#pragma once
// A sport regatta with the participant commands registered, helpers that
// answer the sailor dialog as a user would (typing into the crew grid
// through its editor) and read class-grid rows.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "class_command_fixture.h"
#include "core/cell_marks.h"
#include "core/file_write.h"
#include "core/races_columns.h"
#include "document/recovery_copy.h"
#include "dictionaries/dictionaries_state.h"
#include "participants/copy_form.h"
#include "participants/sailor_form.h"
#include "platform/grid_table.h"

class SailorCommandTest : public ClassCommandTest {
 protected:
  TAdvStringGrid* laser = nullptr;

  void SetUp() override {
    ClassCommandTest::SetUp();
    NewRegatta(REGATTA_KIND_SPORT);
    laser = AddClass("Лазер", "", "Юниоры" + FILEWRAPDELIMITER + "Ветераны" + FILEWRAPDELIMITER);
    regatta.ClassListChanged();
    // The class list's row names the extra scorings the dialog offers.
    ASSERT_TRUE(SelectClass("Лазер"));
    BindParticipantGridEvents(form, laser);
  }
  // Whether the recovery copy has been written since the last call.
  bool RecoveryCopyWritten() {
    FinishFileWrites();
    const std::string path = ProgramFolder() + UNNAMED_RECOVERY_COPY;
    const bool written = std::filesystem::exists(NativePath(path));
    if (written) std::filesystem::remove(NativePath(path));
    return written;
  }

  void AnswerSailor(std::function<void(TAddSailorForm&)> fill, bool confirm = true) {
    presenter.AnswerModal([fill = std::move(fill), confirm](TForm& dialog) {
      auto& d = static_cast<TAddSailorForm&>(dialog);
      fill(d);
      if (!confirm) return static_cast<int>(mrCancel);
      d.AppendClick();
      return d.ModalResult == mrOk ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
    });
  }
  // Types into a crew cell through the grid's editor, as the user would.
  static void Type(TAddSailorForm& d, int row, int col, const std::string& text) {
    const int r = d.CrewGrid->FixedRows() + row;
    d.CrewGrid->SetRow(r);
    d.CrewGrid->SetCol(col);
    ASSERT_TRUE(d.CrewGrid->OpenEditor(col, r));
    std::string message;
    ASSERT_TRUE(d.CrewGrid->CommitEditor(text, message)) << message;
    d.CrewGrid->CloseEditor();
  }
  // Adds one participant through the add command and stops.
  void AddThroughDialog(const std::string& country, const std::string& sail, const std::vector<std::string>& names) {
    AnswerSailor([=](TAddSailorForm& d) {
      d.Country->SetText(country);
      d.SailNum->SetText(sail);
      for (size_t i = 0; i < names.size(); ++i) Type(d, static_cast<int>(i), 0, names[i]);
    });
    CancelDialog();
    Run(SailorAddSlot);
  }
  using ClassCommandTest::Cell;
  // A cell of the bound class's data row.
  std::string Cell(int col, int dataRow) {
    return Cell(regatta.ClassGrid(), col, regatta.ClassGrid()->FixedRows() + dataRow);
  }
  int DataRow(int n) const { return laser->FixedRows() + n; }
  // A protocol cell with a header line and the lines given.
  static std::string Protocol(const std::vector<std::string>& lines) {
    std::string cell = "Есть " + WRAPDELIMITER;
    for (const std::string& line : lines) cell += line + WRAPDELIMITER;
    return cell;
  }
  static std::string Line(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields) text += field + PARDELIMITER;
    return text;
  }
  int AddRace() {
    TAdvStringGrid* races = RacesGrid();
    const int row = races->RowCount();
    races->SetRowCount(row + 1);
    races->SetCells(COL_RACENAME, row, "Гонка " + std::to_string(row));
    return row;
  }
  TSailorDictionary& Dictionary() { return *regatta.Dictionaries().SailorsForm().Dic; }
  // A dictionary sailor in data row n.
  void AddDictionarySailor(int n, const std::vector<std::pair<SailorColumn, std::string>>& cells) {
    TSailorDictionary& dic = Dictionary();
    const int row = dic.SailorsGrid.FixedRows() + n;
    if (dic.SailorsGrid.RowCount() <= row) dic.SailorsGrid.SetRowCount(row + 1);
    for (const auto& [column, text] : cells) dic.SailorsGrid.SetCells(dic.Column(column), row, text);
  }
};
