// Adding another regatta's data: the command asks for the file, then for
// the texts around the added race names, and hands those to the reader.
#include <gtest/gtest.h>

#include <string>

#include "core/races_columns.h"
#include "document/regatta_file_fixture.h"
#include "exchange/add_regatta_form.h"
#include "platform/grid_table.h"

namespace {

class AddRegattaCommandTest : public RegattaFileTest {
 protected:
  // A sport regatta saved as `name` and opened from there.
  std::string SavedRegatta(const std::string& name) {
    FillRegatta(REGATTA_KIND_SPORT);
    form.ShowRegattaControls(true);
    const std::string path = Path(name);
    EXPECT_TRUE(form.SaveRegatta(path));
    EXPECT_TRUE(form.LoadRegatta(path, 0, false));
    return path;
  }

  std::vector<std::string> RaceNames() {
    std::vector<std::string> names;
    for (int r = form.RacesGrid->FixedRows(); r < form.RacesGrid->RowCount(); ++r)
      names.push_back(form.RacesGrid->Cells(COL_RACENAME, r));
    return names;
  }
};

TEST_F(AddRegattaCommandTest, TheDialogsTextsRenameTheAddedRaces) {
  const std::string other = SavedRegatta("other.rgd");
  const std::vector<std::string> before = RaceNames();
  ASSERT_FALSE(before.empty());
  presenter.AnswerFile(other);
  presenter.AnswerModal([](TForm& dialog) {
    auto& names = static_cast<TAddRegattaForm&>(dialog);
    names.Prefix->SetText("Доп-");
    names.Suffix->SetText("-2");
    return static_cast<int>(mrOk);
  });
  form.AddRegattaItemClick();
  ASSERT_EQ(presenter.modalForms.size(), 1u);
  EXPECT_EQ(presenter.modalForms[0], "AddRegattaForm");
  const std::vector<std::string> after = RaceNames();
  EXPECT_NE(std::find(after.begin(), after.end(), "Доп-" + before[0] + "-2"), after.end());
  EXPECT_TRUE(form.IsChanged->Checked());
}

TEST_F(AddRegattaCommandTest, CancelledDialogOrFileAddsNothingButMarksTheRegattaChanged) {
  const std::string other = SavedRegatta("other.rgd");
  const std::vector<std::string> before = RaceNames();
  presenter.AnswerFile(other);
  presenter.AnswerModal([](TForm&) { return static_cast<int>(mrCancel); });
  form.AddRegattaItemClick();
  EXPECT_EQ(RaceNames(), before);
  EXPECT_TRUE(form.IsChanged->Checked());

  form.IsChanged->SetChecked(false);
  presenter.AnswerFile(std::nullopt);
  form.AddRegattaItemClick();
  EXPECT_EQ(RaceNames(), before);
  EXPECT_TRUE(form.IsChanged->Checked());
}

}  // namespace
