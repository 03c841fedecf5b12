// The controls that show rather than take input: a page with its history,
// a status bar, a picture.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/file_write.h"
#include "platform/image.h"
#include "platform/status_bar.h"
#include "platform/web_browser.h"
#include "scratch_folder.h"

TEST(WebBrowserModel, HistoryGoesBackAndForwardAndANewPageCutsTheForwardPart) {
  TWebBrowser browser("WebBrowser");
  int loads = 0, changes = 0;
  // Both hooks are counted because a page load must reach the program and the views alike; the two
  // counts are compared at the end.
  browser.OnDownloadComplete = [&] { ++loads; };
  browser.OnChange = [&](TComponent&) { ++changes; };
  EXPECT_EQ(browser.LocationURL(), "");
  browser.GoBack();
  browser.GoForward();
  EXPECT_EQ(loads, 0) << "nothing to go to";
  for (const char* page : {"a.htm", "b.htm", "c.htm"}) browser.Navigate(page);
  browser.GoBack();
  browser.GoBack();
  EXPECT_EQ(browser.LocationURL(), "a.htm");
  EXPECT_FALSE(browser.CanGoBack());
  browser.GoForward();
  EXPECT_EQ(browser.LocationURL(), "b.htm");
  browser.Navigate("d.htm");
  EXPECT_FALSE(browser.CanGoForward()) << "c.htm is gone";
  browser.GoBack();
  EXPECT_EQ(browser.LocationURL(), "b.htm");
  // Three pages opened, two steps back, one forward, one new page and one more step back make 8.
  // The two calls on the empty history add nothing.
  EXPECT_EQ(loads, 8);
  EXPECT_EQ(changes, loads);
}

TEST(StatusBarModel, PanelsHoldTextAndReportRealChangesOnly) {
  TStatusBar bar("StatusBar");
  int changes = 0;
  bar.OnChange = [&](TComponent&) { ++changes; };
  EXPECT_EQ(bar.AddPanel("Класс", 120), 0);
  EXPECT_EQ(bar.AddPanel(), 1);
  bar.SetPanelText(1, "Гонка 1");
  bar.SetPanelText(1, "Гонка 1");
  bar.SetPanelText(2, "нет такой");
  bar.SetPanelText(-1, "нет такой");
  // Two panels added and one text changed. Setting the same text again does not count, and neither
  // do the texts for panels 2 and -1, which do not exist and are ignored.
  EXPECT_EQ(changes, 3);
  ASSERT_EQ(bar.PanelCount(), 2);
  EXPECT_EQ(bar.Panel(0).Width, 120);
  EXPECT_EQ(bar.Panel(1).Text, "Гонка 1");
}

TEST(ImageModel, TakesOnlyAPlainLocalFile) {
  ScratchFolder folder;
  const std::string picture = folder.Path("logo.png");
  // The content is no image, yet the file is taken: what decides here is the kind of path and
  // file, not what is inside.
  ASSERT_TRUE(WriteFileAtomically(picture, "not really a picture"));
  const std::string pipe = folder.Path("pipe.png");
  // Opening a named pipe for reading normally waits until something writes to it, so a load that
  // simply opened the path could hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  TImage image("Picture");
  struct Case {
    std::string path;
    bool taken;
  };
  for (const Case& c : {Case{picture, true}, Case{"file://" + picture, false}, Case{"http://example.org/a.png", false},
                        Case{folder.Path("missing.png"), false}, Case{"/dev/zero", false}, Case{pipe, false},
                        Case{folder.Path(""), false}, Case{"", false}}) {
    // Puts a good picture in first, so that a refused path is seen to clear the old file name and
    // not merely to leave it blank.
    image.LoadFromFile(picture);
    EXPECT_EQ(image.LoadFromFile(c.path), c.taken) << c.path;
    EXPECT_EQ(image.PictureFile(), c.taken ? c.path : "") << c.path;
  }
  image.Clear();
  EXPECT_EQ(image.PictureFile(), "");
}
