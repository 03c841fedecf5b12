/*
 * Runs the presenter's colour and font choosers through real modal dialogs. Each answer is
 * registered with WhenModalShown before the chooser is called, because the call returns only once
 * the dialog is closed. Accepting must hand back the new choice, and cancelling must change
 * nothing.
 */
#include "qt/choosers.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>

#include "qt/qt_look.h"
#include "qt/qt_presenter.h"
#include "qt_app.h"

TEST(Choosers, ColourPickedOrNothingWhenCancelled) {
  TestApp();
  QtPresenter presenter;
  WhenModalShown([](QWidget* modal) {
    auto* dialog = qobject_cast<QColorDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currentColor(), QColor(0, 0, 255));  // starts from the colour given
    dialog->setCurrentColor(QColor(255, 0, 0));
    dialog->accept();
  });
  EXPECT_EQ(presenter.ChooseColour(clBlue), std::optional<TColor>(clRed));

  WhenModalShown([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  EXPECT_EQ(presenter.ChooseColour(clBlue), std::nullopt);
}

TEST(Choosers, FontPickedKeepsWhatTheChooserDoesNotShow) {
  TestApp();
  QtPresenter presenter;
  // Takes an installed family, so the font picked below is one the system has.
  const QString family = QFontDatabase::families().value(0);
  ASSERT_FALSE(family.isEmpty());
  TFont font;
  font.Color = clRed;
  font.Size = 9;
  WhenModalShown([&family](QWidget* modal) {
    auto* dialog = qobject_cast<QFontDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currentFont().pointSize(), 9);
    QFont picked(family, 14);
    picked.setBold(true);
    dialog->setCurrentFont(picked);
    dialog->accept();
  });
  ASSERT_TRUE(presenter.ChooseFont(font));
  EXPECT_EQ(font.Size, 14);
  // Masks out the bold bit, so other style bits cannot affect the check.
  EXPECT_EQ(font.Style & fsBold, fsBold);
  EXPECT_EQ(font.Color, clRed);

  // Copied after the first pick, so cancelling is checked against the 14 point bold font.
  const TFont before = font;
  WhenModalShown([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  EXPECT_FALSE(presenter.ChooseFont(font));
  EXPECT_EQ(font, before);
}
