/*
 * Checks that the input controls of a dialog go into a section of an INI text and come back, and
 * that fonts do the same. Dialog builds one tree of controls and Fill gives it known values; the
 * tests save that tree, load it into a second one, or load hand-written sections over it. The
 * expected lines follow the order in which the controls were added, so moving a control in Dialog
 * changes the save test. The font tests stand apart and use no dialog.
 */
#include "platform/control_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "core/datetime.h"
#include "platform/controls.h"

namespace {

using Lines = std::vector<std::string>;

// An edit of a kind the store does not know: a derived class is not its base.
class TLabeledEdit : public TCustomEdit {
 public:
  // It passes its own class name to TCustomEdit, and the tests expect it neither saved nor loaded,
  // although it holds text like any edit.
  explicit TLabeledEdit(std::string name) : TCustomEdit("TLabeledEdit", std::move(name), {}) {}
};

// A dialog with every kind of control the store walks, nested in containers.
struct Dialog {
  // The form must stay the first member: members are initialised in the order of declaration, and
  // each pointer below comes from an Add call on the form or on a container made before it.
  TForm form{"Dialog"};
  TEdit* name = form.Add<TEdit>("Name");
  TEdit* locked = form.Add<TEdit>("Locked");
  TAdvEdit* password = form.Add<TAdvEdit>("Password");
  TPageControl* pages = form.Add<TPageControl>("Pages");
  TTabSheet* mainSheet = pages->Add<TTabSheet>("Main");
  TMemo* countries = mainSheet->Add<TMemo>("Countries");
  TAdvSpinEdit* length = mainSheet->Add<TAdvSpinEdit>("Length");
  TAdvSpinEdit* ratio = mainSheet->Add<TAdvSpinEdit>("Ratio");
  TCheckBox* autoRecalc = mainSheet->Add<TCheckBox>("Auto");
  TTabSheet* more = pages->Add<TTabSheet>("More");
  TGroupBox* box = more->Add<TGroupBox>("Box");
  TRadioButton* r1 = box->Add<TRadioButton>("R1");
  THTMLRadioButton* r2 = box->Add<THTMLRadioButton>("R2");
  TRadioGroup* group = box->Add<TRadioGroup>("Group");
  TComboBox* list = more->Add<TComboBox>("List");
  TComboBox* freeText = more->Add<TComboBox>("Free");
  TPanel* bottom = form.Add<TPanel>("Bottom");
  TPlannerDatePicker* begDate = bottom->Add<TPlannerDatePicker>("RegBegDat");
  TDateTimePicker* startTime = bottom->Add<TDateTimePicker>("StartTime");
  TDateTimePicker* day = bottom->Add<TDateTimePicker>("Day");
  TUpDown* up = bottom->Add<TUpDown>("Up");
  TColorBox* colour = bottom->Add<TColorBox>("Colour");
  THTMLCheckBox* html = bottom->Add<THTMLCheckBox>("Html");
  TLabel* label = form.Add<TLabel>("Label", "text");
  TLabeledEdit* labeled = form.Add<TLabeledEdit>("Labeled");

  Dialog() {
    locked->ReadOnly = true;
    password->PasswordChar = '*';
    // A spin edit of this type is passed over by the store: Ratio has no line in the saved text,
    // and loading leaves its value as it was.
    ratio->SpinType = sptFloat;
    group->Items = {"a", "b", "c"};
    // The style decides what is stored. This list is saved as its item index, -1 when nothing is
    // picked, while the other combo box is saved as its text, even a text outside its items.
    list->Style = csDropDownList;
    list->Items = {"x", "y"};
    freeText->Items = {"x", "y"};
    startTime->Kind = dtkTime;
    html->ReadOnly = true;
  }

  void Fill() {
    name->SetText("Иван");
    locked->SetText("locked");
    password->SetText("секрет");
    // The blanks and the empty line test the clean-up on saving: these three lines are stored as
    // RUS and UKR only.
    countries->SetLines({" RUS ", "", "UKR"});
    length->SetValue(5);
    ratio->SetValue(7);
    autoRecalc->SetChecked(true);
    r2->SetChecked(true);
    group->SetItemIndex(2);
    freeText->SetText("typed");
    begDate->SetText("25.04.2024");
    startTime->SetDateTime(EncodeTime(9, 5, 7));
    TDateTime date = 0;
    TryEncodeDate(2024, 4, 25, date);
    day->SetDateTime(date);
    up->SetPosition(3);
    colour->SetSelected(clSkyBlue);
    html->SetChecked(true);
    labeled->SetText("never stored");
  }
};

TEST(ControlStoreTest, SavesEveryInputControlInWalkOrder) {
  Dialog dialog;
  dialog.Fill();
  IniText ini;
  SaveControls(dialog.form, ini, "S");
  ASSERT_GE(ini.Count(), 3);
  // The password line is third, after the section and Name. Its encoded value is cut from the
  // output and put into the expected lines, so the order is checked here and the encoding
  // separately, by decoding it below.
  const std::string stored = ini[2].substr(std::string("Password=").size());
  // Locked, Ratio and Labeled are absent, as is the plain label. Html is read-only too, yet it is
  // written.
  EXPECT_EQ(ini.Lines(), (Lines{"[S]", "Name=Иван", "Password=" + stored, "Countries=RUS" + FILEWRAPDELIMITER + "UKR",
                                "Length=5", "Auto=yes", "R1=no", "R2=yes", "Group=2", "List=-1", "Free=typed",
                                "RegBegDat=25.04.2024", "StartTime=09:05:07", "Day=25-04-2024", "Up=3",
                                "Colour=clSkyBlue", "Html=yes"}));
  EXPECT_EQ(stored.find("секрет"), std::string::npos);
  EXPECT_EQ(DecodePasswordValue(stored), "секрет");
}

TEST(ControlStoreTest, LoadRestoresWhatWasSaved) {
  Dialog saved;
  saved.Fill();
  IniText ini;
  SaveControls(saved.form, ini, "S");

  Dialog loaded;
  // Locked and Ratio get values that differ from the saved dialog's, so an unwanted restore would
  // show.
  loaded.locked->SetText("mine");
  loaded.ratio->SetValue(1);
  // The lower-case section name must still find [S].
  LoadControls(loaded.form, ini, "s");
  EXPECT_EQ(loaded.name->Text(), "Иван");
  EXPECT_EQ(loaded.locked->Text(), "mine");
  EXPECT_EQ(loaded.password->Text(), "секрет");
  EXPECT_EQ(loaded.countries->Lines(), (Lines{"RUS", "UKR"}));
  EXPECT_EQ(loaded.length->Value(), 5);
  EXPECT_EQ(loaded.ratio->Value(), 1);
  EXPECT_TRUE(loaded.autoRecalc->Checked());
  EXPECT_FALSE(loaded.r1->Checked());
  EXPECT_TRUE(loaded.r2->Checked());
  EXPECT_EQ(loaded.group->ItemIndex(), 2);
  EXPECT_EQ(loaded.list->ItemIndex(), -1);
  EXPECT_EQ(loaded.freeText->Text(), "typed");
  EXPECT_EQ(loaded.begDate->Text(), "25.04.2024");
  int h, m, s, ms;
  DecodeTime(loaded.startTime->DateTime(), h, m, s, ms);
  EXPECT_EQ((std::vector<int>{h, m, s}), (std::vector<int>{9, 5, 7}));
  EXPECT_DOUBLE_EQ(loaded.day->DateTime(), saved.day->DateTime());
  EXPECT_EQ(loaded.up->Position(), 3);
  EXPECT_EQ(loaded.colour->Selected(), clSkyBlue);
  EXPECT_FALSE(loaded.html->Checked());  // read-only HTML check box: written, never restored
  EXPECT_EQ(loaded.labeled->Text(), "");
}

TEST(ControlStoreTest, MissingOrBlankValuesLeaveControlsAlone) {
  Dialog dialog;
  dialog.Fill();
  // The second item is picked first, so that the fall back to the first one can be seen.
  dialog.list->SetItemIndex(1);
  // Three kinds of gap are mixed here: keys with nothing after the sign, a Day of one blank, and
  // keys such as Password, R2 and List that are not there at all.
  const IniText ini{"[S]", "Name=", "Countries=", "Length=", "Day= ", "Colour="};
  LoadControls(dialog.form, ini, "S");
  EXPECT_EQ(dialog.name->Text(), "");  // an edit takes the empty text
  EXPECT_EQ(dialog.password->Text(), "секрет");
  // The untrimmed lines prove that the memo was not touched, since a saved and reloaded one would
  // have lost its blanks.
  EXPECT_EQ(dialog.countries->Lines(), (Lines{" RUS ", "", "UKR"}));
  EXPECT_EQ(dialog.length->Value(), 5);
  EXPECT_EQ(dialog.colour->Selected(), clSkyBlue);
  EXPECT_TRUE(dialog.r2->Checked());
  EXPECT_EQ(dialog.list->ItemIndex(), 0);  // a drop-down list without its key: the first item
}

TEST(ControlStoreTest, TimesAndDatesReadWhateverTheSeparator) {
  // Missing seconds read as 0. Parts out of range are not refused: in 24:60:60 the hour becomes 0,
  // while minute and second stop at 59.
  struct Case {
    const char* time;
    int hour, minute, second;
  } times[] = {
      {"09:05:07", 9, 5, 7}, {"09.05.07", 9, 5, 7}, {"9:5", 9, 5, 0}, {"24:60:60", 0, 59, 59},
  };
  for (const auto& c : times) {
    Dialog dialog;
    dialog.Fill();
    const TDateTime date = dialog.startTime->Date();
    LoadControls(dialog.form, IniText{"[S]", std::string("StartTime=") + c.time}, "S");
    int h, m, s, ms;
    DecodeTime(dialog.startTime->DateTime(), h, m, s, ms);
    EXPECT_EQ((std::vector<int>{h, m, s}), (std::vector<int>{c.hour, c.minute, c.second})) << c.time;
    EXPECT_DOUBLE_EQ(dialog.startTime->Date(), date) << c.time;  // the date part stays
  }

  TDateTime april25 = 0;
  ASSERT_TRUE(TryEncodeDate(2024, 4, 25, april25));
  // All three are day, month, year; the two-digit year 24 must be read as 2024.
  for (const char* date : {"25-04-2024", "25.04.2024", "25/04/24"}) {
    Dialog dialog;
    LoadControls(dialog.form, IniText{"[S]", std::string("Day=") + date}, "S");
    EXPECT_DOUBLE_EQ(dialog.day->Date(), april25) << date;
  }
}

TEST(ControlStoreTest, DamagedPasswordReadsAsEmpty) {
  Dialog dialog;
  dialog.Fill();
  // The filled dialog already holds a password, so an empty result means the damaged value
  // replaced it and was not simply skipped.
  LoadControls(dialog.form, IniText{"[S]", "Password=%%not base64%%"}, "S");
  EXPECT_EQ(dialog.password->Text(), "");
}

TEST(ControlStoreTest, LoadingFiresTheChangeHookOfChangedControlsOnly) {
  Dialog dialog;
  dialog.Fill();
  std::vector<std::string> changed;
  // The hooks are set after Fill, otherwise its own changes would be recorded as well.
  for (TComponent* c : std::initializer_list<TComponent*>{dialog.name, dialog.autoRecalc, dialog.length})
    c->OnChange = [&](TComponent& sender) { changed.push_back(sender.Name); };
  // Name and Length repeat what Fill put in, so only Auto, going from yes to no, may report a
  // change.
  LoadControls(dialog.form, IniText{"[S]", "Name=Иван", "Auto=no", "Length=5"}, "S");
  EXPECT_EQ(changed, (Lines{"Auto"}));
}

TEST(FontStoreTest, WritesTenKeysIntoAFreshList) {
  TFont font;
  font.Name = "Tahoma";
  font.Size = 10;
  font.Color = clNavy;
  font.Style = fsBold | fsItalic;
  IniText ini{"[Old]", "junk=1"};
  // The list's earlier section does not survive the write: [Old] and its key are gone from the
  // expected lines.
  IniWriteFont(ini, "ReportFont", font);
  // Height follows from the size at 96 dots to the inch: 10 * 96 / 72 is 13.3, rounded to 13 and
  // written as a negative number.
  EXPECT_EQ(ini.Lines(), (Lines{"[ReportFont]", "Charset=1", "Name=Tahoma", "Color=clNavy", "Height=-13", "Pitch=0",
                                "Size=10", "StyleBold=yes", "StyleItalic=yes", "StyleUnderline=no",
                                "StyleStrikeOut=no"}));
  TFont read;
  IniReadFont(ini, "reportfont", read);
  EXPECT_EQ(read, font);
}

TEST(FontStoreTest, ReadKeepsWhatIsMissingAndSizeWins) {
  TFont font;
  font.Name = "Arial";
  font.Size = 11;
  font.Style = fsUnderline;
  const TFont before = font;
  IniReadFont(IniText{"[F]"}, "F", font);
  EXPECT_EQ(font, before);

  // Without a Size key the size is worked out from the height: 16 * 72 / 96 gives 12. The
  // underline stays because no style key is present.
  IniReadFont(IniText{"[F]", "Height=-16"}, "F", font);
  EXPECT_EQ(font.Size, 12);
  EXPECT_EQ(font.Style, fsUnderline);
  // Height alone would give 12 again, but the Size key overrides it. Each style key changes its
  // own flag, so bold is added and underline removed.
  IniReadFont(IniText{"[F]", "Height=-16", "Size=9", "StyleBold=yes", "StyleUnderline=no"}, "F", font);
  EXPECT_EQ(font.Size, 9);
  EXPECT_EQ(font.Style, fsBold);
}

}  // namespace
