// The report picture: drawn once for a report as it stands, kept within a
// bound on its pixels (and saying so), shown whole or at its own size, and
// saved as a JPEG file that reads back.
#include <gtest/gtest.h>

#include "core/file_write.h"
#include "report_fixture.h"
#include "reports/jpeg_picture.h"

namespace {

class ReportPictureTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    NewRegatta(REGATTA_KIND_SPORT);
    TAdvStringGrid* g = AddClass("Лазер");
    SetEntry(g, 0, "RUS", "1", "", "Иванов");
    SetEntry(g, 1, "RUS", "2", "", "Петров");
    BindReportCommands(form);
  }

  // Going by way of page 1 makes the step to page 2 a real change of page, even when the picture
  // page is already the open one.
  static void EnterPicturePage(TPrintForm& dialog) {
    dialog.ParamsPageControl->SetActivePageIndex(1);
    dialog.ParamsPageControl->SetActivePageIndex(2);
  }

  // Bytes that do not decode give (-1, -1), which no expected size equals, so a broken picture
  // fails the comparison instead of being dereferenced.
  static std::pair<int, int> DecodedSize(const std::string& bytes) {
    const std::optional<Picture> picture = DecodeJpeg(bytes);
    return picture ? std::pair{picture->width, picture->height} : std::pair{-1, -1};
  }
};

// Both sides shrink by the square root of the excess. 4000 x 1000 is four times the bound, so each
// side is halved to 2000 x 500; 20000 x 80000 is a hundred times over, so each side is divided by
// ten. A size exactly at the bound is kept, and an empty one becomes 1 x 1.
TEST(BoundedPictureSizeTest, KeepsWithinTheBoundAndTheProportions) {
  const struct {
    int width, height;
    long long bound;
    int expectedWidth, expectedHeight;
  } cases[] = {{800, 600, 1'000'000, 800, 600},
               {1000, 1000, 1'000'000, 1000, 1000},
               {4000, 1000, 1'000'000, 2000, 500},
               {20000, 80000, 16'000'000, 2000, 8000},
               {0, 0, 100, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(BoundedPictureSize(c.width, c.height, c.bound), std::pair(c.expectedWidth, c.expectedHeight));
  }
}

TEST(JpegPictureTest, APictureEncodesAndDecodesAndNoJpegIsRefused) {
  // Three bytes a pixel, all of the same value, which leaves little for the compression to
  // distort.
  Picture picture{37, 21, std::vector<unsigned char>(37 * 21 * 3, 200)};
  const std::optional<std::string> bytes = EncodeJpeg(picture);
  ASSERT_TRUE(bytes);
  const std::optional<Picture> back = DecodeJpeg(*bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(std::pair(back->width, back->height), std::pair(37, 21));
  // JPEG is lossy, so the value may come back slightly off.
  EXPECT_NEAR(back->rgb[0], 200, 3);
  EXPECT_FALSE(DecodeJpeg("no picture at all"));
  EXPECT_FALSE(DecodeJpeg(bytes->substr(0, 20))) << "a cut file";
  EXPECT_FALSE(EncodeJpeg(Picture{10, 10, {}})) << "pixels missing";
}

// The number of pictures the presenter was asked for tells whether the dialog drew again or used
// what it had.
TEST_F(ReportPictureTest, EnteringThePageTwiceDrawsOnceAndAChangeDrawsAgain) {
  presenter.pictureWidth = 300;
  presenter.pictureHeight = 120;
  AnswerDialog([&](TPrintForm& dialog) {
    EnterPicturePage(dialog);
    EnterPicturePage(dialog);
    ASSERT_EQ(presenter.pictures.size(), 1u) << "nothing changed: drawn once";
    EXPECT_EQ(presenter.pictures[0], std::pair(300, 120));
    EXPECT_EQ(DecodedSize(dialog.JpegBytes), std::pair(300, 120));
    EXPECT_EQ(std::pair(dialog.JpegWidth->Value(), dialog.JpegHeight->Value()), std::pair(300, 120));
    EXPECT_EQ(dialog.JpegNote->Caption, "") << "not shrunk";
    EXPECT_FALSE(dialog.JpegPicture->PictureFile().empty());
    // A smaller width typed in is the picture's own width again.
    dialog.JpegWidth->SetValue(100);
    EXPECT_EQ(dialog.JpegWidth->Value(), 300);

    dialog.ParamsPageControl->SetActivePageIndex(0);
    // The box is flipped from whatever state it has, so the report changes no matter what the
    // default is.
    dialog.SailNumCheck->SetChecked(!dialog.SailNumCheck->Checked());
    EnterPicturePage(dialog);
    EXPECT_EQ(presenter.pictures.size(), 2u) << "the report changed: drawn again";
  });
  RunCommand(OfficialResultsSlot);
}

// 4000 x 1000 is a hundred times the bound of 40,000 pixels, so each side is divided by ten, and
// 400 x 100 meets the bound exactly.
TEST_F(ReportPictureTest, ALargeTableIsShrunkWithinTheBoundAndSaysSo) {
  presenter.pictureWidth = 4000;
  presenter.pictureHeight = 1000;
  AnswerDialog([&](TPrintForm& dialog) {
    // The bound has to be lowered before the page is entered, because entering it draws the
    // picture.
    dialog.MaxJpegPixels = 40'000;
    EnterPicturePage(dialog);
    EXPECT_EQ(DecodedSize(dialog.JpegBytes), std::pair(400, 100));
    EXPECT_EQ(std::pair(dialog.JpegWidth->Value(), dialog.JpegHeight->Value()), std::pair(400, 100));
    EXPECT_NE(dialog.JpegNote->Caption.find("4000 x 1000"), std::string::npos) << dialog.JpegNote->Caption;
    // Shown whole, or at its own size.
    dialog.ShrinkButton->SetChecked(true);
    EXPECT_TRUE(dialog.JpegPicture->Stretch);
    dialog.ShrinkButton->SetChecked(false);
    EXPECT_FALSE(dialog.JpegPicture->Stretch);
  });
  RunCommand(OfficialResultsSlot);
}

// The first name has no extension and gets .jpg added; the second has one and is used as it is.
// The old file's text is no JPEG, so decoding it afterwards proves that it was replaced.
TEST_F(ReportPictureTest, ASavedPictureReadsBackAndReplacesAnOldFile) {
  const std::string named = scratch.Path("рисунок"), old = scratch.Path("старый.jpg");
  ASSERT_TRUE(WriteFileAtomically(old, "old bytes"));
  presenter.AnswerFile(named);
  presenter.AnswerFile(old);
  AnswerDialog([&](TPrintForm& dialog) {
    EnterPicturePage(dialog);
    // The two saves use up the two file answers in the order they were queued.
    dialog.SaveButton->Click();
    dialog.SaveButton->Click();
  });
  RunCommand(OfficialResultsSlot);
  ASSERT_EQ(presenter.fileChoices.size(), 2u);
  EXPECT_EQ(presenter.fileChoices[0].fileName, "Лазер") << "the class page's name";
  EXPECT_EQ(presenter.fileChoices[0].filter, "JPEG file|*.jpg;*.jpeg");
  for (const std::string& path : {named + ".jpg", old}) {
    SCOPED_TRACE(path);
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(path, bytes, 1 << 24));
    // This test sets no picture size of its own, so the presenter's usual 640 x 480 is expected.
    EXPECT_EQ(DecodedSize(bytes), std::pair(640, 480));
  }
}

}  // namespace
