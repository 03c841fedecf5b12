// The race dialog over a real regatta: the look-up of a typed number with
// the choice among yachts of the same number, the findings leading to their
// cells, the protocol tools, the title lines and the hand-off file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/file_write.h"
#include "core/private_temp.h"
#include "core/result_codes.h"
#include "document/participant_index.h"
#include "platform/grid_table.h"
#include "races_document.h"
#include "races/race_dialog_commands.h"
#include "races/race_form.h"
#include "races/select_double_form.h"
#include "settings/setup_form.h"

namespace {

// Every test works in the same order: set up a regatta on the main form, call Open to build the
// dialog over it, then drive the dialog's grids and buttons and read the results from cells,
// captions and the presenter. The presenter stands in for the desktop: it answers modal windows
// and records what was opened, printed or said.
class ProtocolToolsTest : public RacesDocumentTest {
 protected:
  std::unique_ptr<TRaceForm> dialog;
  // Open copies this into the settings, so a test that changes it must call Open again before the
  // look-up behaves differently.
  bool showDoubles = true;

  // Sport: Laser RUS 1..3 and 470 RUS 1..2 (the same numbers in two classes).
  void Sport(bool bowNumbers = false) {
    NewRegatta(REGATTA_KIND_SPORT);
    SetBowNumbers(bowNumbers);
    SportClass("Laser", 3);
    SportClass("470", 2);
    Open();
  }
  // Cruising: group А with RUS 1, RUS 2; group Б with RUS 2 again and RUS 7.
  void Cruising() {
    NewRegatta(REGATTA_KIND_OFFSHORE);
    TAdvStringGrid* a = AddClass("А");
    SetEntry(a, 0, "RUS", "1");
    SetEntry(a, 1, "RUS", "2");
    TAdvStringGrid* b = AddClass("Б");
    SetEntry(b, 0, "RUS", "2");
    SetEntry(b, 1, "RUS", "7");
    Open();
  }
  // Replaces the dialog with a new one whose protocols are empty. The old form is destroyed by the
  // assignment, so a grid pointer taken from it must not be used afterwards but fetched from
  // `dialog` again.
  void Open() {
    IndexClasses();
    settings.ShowDoubleYachts->SetChecked(showDoubles);
    IndexYachts();
    dialog = std::make_unique<TRaceForm>(RaceFormContext(form));
    FillRaceParticipants(form, *dialog, -1);
  }
  TAdvStringGrid* Grid(TAdvStringGrid* TRaceForm::*grid) { return (*dialog).*grid; }
  // Writes from column 1 on and leaves column 0, the row number, alone. {"Laser", "RUS", "1"} puts
  // the class in column 1, the letters in 2 and the number in 3; a fourth item is the result code
  // in 4. Columns past the end of a shorter list keep their text.
  void Row(TAdvStringGrid* grid, int row, const std::vector<std::string>& cells) {
    for (size_t c = 0; c < cells.size(); ++c) grid->SetCells(static_cast<int>(c) + 1, row, cells[c]);
  }
  // Answers the same-number window: `line` clicked (-1: none), then OK or Cancel.
  void Choose(int line, int result, std::vector<std::string>* shown = nullptr, int* preselected = nullptr) {
    // Only sets up the answer; it runs when the dialog opens the window, so this must be called
    // before the look-up. The two pointers are copied into the lambda, and what they point to must
    // still exist then.
    presenter.AnswerModal([=](TForm& f) {
      auto& choice = static_cast<TSelectDoubleForm&>(f);
      EXPECT_FALSE(choice.Exit->Enabled) << "nothing chosen before a line is";
      if (shown)
        for (int r = 0; r < choice.Count(); ++r) shown->push_back(choice.DoubleYachts->Cells(0, r));
      if (preselected) *preselected = choice.LastTicked();
      if (line >= 0) choice.DoubleYachtsClick(line);
      choice.Exit->Click();
      // OK returns the window's own result, so a click on its button counts only if the window
      // accepted it. For Cancel the given result is returned whatever that click did.
      return result == mrOk ? choice.ModalResult : result;
    });
  }
};

TEST_F(ProtocolToolsTest, TheLookUpCompletesANumberAndAsksWhenSeveralCarryIt) {
  Sport();
  TAdvStringGrid* finish = dialog->FinishProtocol;
  dialog->ProtocolEnter(finish);
  std::string cls, letters;

  // Only Laser goes up to 3, so the number alone settles both the class and the letters.
  EXPECT_TRUE(dialog->yachtfound("3", cls, letters));
  EXPECT_EQ(cls, "Laser");
  EXPECT_EQ(letters, "RUS");
  EXPECT_TRUE(presenter.modalForms.empty()) << "one yacht: no question";
  // A visible filler shows that a failed look-up writes to neither output; empty strings could not
  // tell "kept" from "cleared".
  cls = letters = "x";
  EXPECT_FALSE(dialog->yachtfound("3 ", cls, letters)) << "a trailing blank finds nothing";
  EXPECT_EQ(cls + letters, "xx") << "outputs kept";

  // Two boats carry 1; the one in the protocol already is marked, the other
  // pre-ticked, and the clicked line is taken.
  Row(finish, 1, {"Laser", "RUS", "1"});
  std::vector<std::string> lines;
  // Neither a line nor the -1 that means nothing ticked, so a value left unset would show.
  int preselected = -2;
  Choose(1, mrOk, &lines, &preselected);
  EXPECT_TRUE(dialog->yachtfound("1", cls, letters));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Laser RUS 1 (100) (уже есть в протоколе)");
  EXPECT_EQ(lines[1], "470 RUS 1 (100)");
  EXPECT_EQ(preselected, 1);
  EXPECT_EQ(cls, "470");

  // Cancel chooses nothing; OK without a click is refused by the window.
  cls = letters = "";
  Choose(-1, mrCancel);
  EXPECT_FALSE(dialog->yachtfound("1", cls, letters));
  EXPECT_EQ(cls, "");

  // Both in the protocol: nothing pre-ticked.
  Row(finish, 2, {"470", "RUS", "1"});
  Choose(0, mrOk, nullptr, &preselected);
  EXPECT_TRUE(dialog->yachtfound("1", cls, letters));
  EXPECT_EQ(preselected, -1);
  EXPECT_EQ(cls, "Laser");

  // Without the setting the first one is taken.
  showDoubles = false;
  Open();
  // The presenter still holds the windows of the earlier steps, so the test compares the count
  // before and after instead of expecting an empty list.
  const size_t asked = presenter.modalForms.size();
  EXPECT_TRUE(dialog->yachtfound("1", cls, letters));
  EXPECT_EQ(cls, "Laser");
  EXPECT_EQ(presenter.modalForms.size(), asked);
}

// Two entries with the same letters and number in different cruising groups are one yacht, so RUS
// 2 raises no question although the setting is on, and the class comes back empty. With bow
// numbers the typed number is the bow number, and the sail number is returned behind the letters:
// 7 gives "RUS 123".
TEST_F(ProtocolToolsTest, ACruisingYachtInTwoGroupsIsOfferedOnceAndBowNumbersGiveTheSail) {
  Cruising();
  std::string cls, letters;
  EXPECT_TRUE(dialog->yachtfound("2", cls, letters));
  EXPECT_TRUE(presenter.modalForms.empty());
  EXPECT_EQ(letters, "RUS");
  EXPECT_EQ(cls, "");

  NewRegatta(REGATTA_KIND_SPORT);
  SetBowNumbers(true);
  TAdvStringGrid* laser = AddClass("Laser");
  SetEntry(laser, 0, "RUS", "123", "7");
  Open();
  EXPECT_TRUE(dialog->yachtfound("7", cls, letters));
  EXPECT_EQ(letters, "RUS 123");
}

TEST_F(ProtocolToolsTest, FindingsLeadToTheirCellsAndEnterAMissingYacht) {
  Sport();
  TAdvStringGrid* finish = dialog->FinishProtocol;
  TAdvStringGrid* start = dialog->StartProtocol;
  // Laser 1 is in both protocols and Laser 2 only in the finish, which gives one yacht missing
  // from the start. Laser 3 and both 470 yachts are in no protocol at all.
  Row(start, 1, {"Laser", "RUS", "1"});
  Row(finish, 1, {"Laser", "RUS", "1"});
  Row(finish, 2, {"Laser", "RUS", "2"});
  ASSERT_TRUE(dialog->CheckProtocols(true));
  TAdvStringGrid* e = dialog->ErrorsGrid;
  EXPECT_TRUE(e->Visible);
  // The findings of the dialog now open.
  auto findRow = [this](const std::string& text) {
    const TAdvStringGrid* errors = dialog->ErrorsGrid;
    for (int r = 1; r < errors->RowCount(); ++r)
      if (errors->Cells(2, r).find(text) != std::string::npos) return r;
    return -1;
  };
  const int missingStart = findRow("нет в стартовом");
  ASSERT_GT(missingStart, 0);
  TFont font;
  dialog->ErrorsGridGetCellColor(missingStart, 2, font);
  EXPECT_EQ(font.Color, clFuchsia);
  // Starts from a colour the handler would not leave by chance, so an untouched font can be told
  // from one set to a default.
  TFont untouched;
  untouched.Color = clGreen;
  dialog->ErrorsGridGetCellColor(missingStart, 0, untouched);
  EXPECT_EQ(untouched.Color, clGreen) << "only the protocol and message columns are coloured";
  EXPECT_EQ(dialog->ErrorsCount4->Caption, "1");

  // Before any protocol grid was entered a yacht in no protocol cannot be entered.
  const int nowhere = findRow("<470 RUS 1 (100)> нет ни в одном протоколе");
  ASSERT_GT(nowhere, 0);
  dialog->ErrorsGridDblClickCell(nowhere, 2);
  EXPECT_EQ(dialog->CurrentProtocolGrid, nullptr);

  // This finding names its own protocol, so it needs no grid entered beforehand: the double click
  // itself makes the start protocol current and turns to its page.
  dialog->ErrorsGridDblClickCell(missingStart, 2);
  EXPECT_EQ(dialog->CurrentProtocolGrid, start);
  EXPECT_EQ(dialog->ProtocolPages->ActivePage(), start->Parent);
  EXPECT_EQ(start->Row(), 2) << "the first blank start row";
  EXPECT_EQ(start->Col(), 2);

  // Entered from the finding into the finish protocol, filled by the look-up,
  // and no DNC there: only the penalty protocol takes one.
  dialog->ProtocolEnter(finish);
  const int rows = finish->RowCount();
  // Rows 1 and 2 are taken, and this fills the others, so no blank row is left and the yacht has
  // to be appended. The old row count is then the index of the new row.
  for (int r = 3; r < rows; ++r) Row(finish, r, {"Laser", "RUS", "3"});
  ASSERT_TRUE(dialog->CheckProtocols(true));
  const int missing = findRow("<470 RUS 1 (100)> нет ни в одном протоколе");
  ASSERT_GT(missing, 0);
  // Entering the yacht puts 1 in the number column and runs the look-up, which finds Laser and 470
  // and opens the window. The answer must be waiting before the double click; after Cancel the
  // number still stands in its row.
  Choose(-1, mrCancel);  // two boats carry 1: the user picks none
  dialog->ErrorsGridDblClickCell(missing, 2);
  EXPECT_EQ(finish->RowCount(), rows + 2) << "a row for the number and an empty one below";
  EXPECT_EQ(finish->Cells(3, rows), "1");
  EXPECT_EQ(finish->Cells(4, rows), "") << "no code in the finish protocol";

  // RUS 2 is also carried by two boats, Laser and 470. With the setting off the first one is taken
  // without a window, which is the Laser the finding names.
  showDoubles = false;
  Open();
  Row(dialog->FinishProtocol, 1, {"Laser", "RUS", "1"});
  // The protocol entered last receives the yacht, so this decides that the double click fills the
  // penalty protocol and adds the DNC code.
  dialog->ProtocolEnter(dialog->UmpairProtocol);
  ASSERT_TRUE(dialog->CheckProtocols(true));
  const int absent = findRow("<Laser RUS 2 (101)> нет ни в одном протоколе");
  ASSERT_GT(absent, 0);
  dialog->ErrorsGridDblClickCell(absent, 2);
  TAdvStringGrid* penalties = dialog->UmpairProtocol;
  EXPECT_EQ(penalties->Cells(1, 1), "Laser");
  EXPECT_EQ(penalties->Cells(2, 1), "RUS");
  EXPECT_EQ(penalties->Cells(3, 1), "2");
  EXPECT_EQ(penalties->Cells(4, 1), ResultCodeTextDNC());
  EXPECT_EQ(findRow("<Laser RUS 2 (101)> нет ни в одном протоколе"), -1) << "checked again";
}

TEST_F(ProtocolToolsTest, TheAutomaticCheckCanBeSwitchedOff) {
  Sport();
  // Laser has only the numbers 1 to 3, so 9 names no yacht and gives one finding.
  Row(dialog->FinishProtocol, 1, {"Laser", "RUS", "9"});
  dialog->AutoTest->SetChecked(false);
  EXPECT_FALSE(dialog->ErrorsGrid->Visible);
  EXPECT_EQ(dialog->PanelErrorsGrid->Caption, "Протоколы не проверны");
  EXPECT_TRUE(dialog->TestButton->Visible);
  // The automatic recheck respects the switch and leaves the findings hidden; only the button
  // below runs the check while it is off.
  dialog->RecheckProtocols();
  EXPECT_FALSE(dialog->ErrorsGrid->Visible);
  dialog->TestButton->Click();
  EXPECT_TRUE(dialog->ErrorsGrid->Visible);
  EXPECT_EQ(dialog->ErrorsCount5->Caption, "1");

  // Nothing at all: no findings.
  Open();
  // The result says whether there are findings. With every protocol empty, absent yachts are not
  // reported, and the findings grid shrinks to its header and one blank row.
  EXPECT_FALSE(dialog->CheckProtocols(true));
  EXPECT_EQ(dialog->PanelErrorsGrid->Caption, "Нет ошибок в протоколах");
  EXPECT_EQ(dialog->ErrorsGrid->RowCount(), 2);
}

// Follows one zone list through filling, looking up again and editing. The expected "470|RUS 12|3"
// comes first although that class was added last, because the list is sorted by class before
// letters and number.
TEST_F(ProtocolToolsTest, AutoFillReenterAndTheRowMenu) {
  // Bow numbers: the sail goes with the letters, the bow number is the number.
  NewRegatta(REGATTA_KIND_SPORT);
  SetBowNumbers(true);
  TAdvStringGrid* laser = AddClass("Laser");
  SetEntry(laser, 0, "RUS", "10", "1");
  SetEntry(laser, 1, "RUS", "11", "2");
  SetEntry(AddClass("470"), 0, "RUS", "12", "3");
  Open();
  TAdvStringGrid* zone = dialog->ZoneProtocol;
  dialog->ProtocolEnter(zone);
  EXPECT_TRUE(dialog->AutoFillButton->Enabled);
  Row(zone, 5, {"x", "y", "z"});
  dialog->AutoFillButton->Click();
  std::vector<std::string> rows;
  for (int r = 1; r < zone->RowCount() && !zone->Cells(3, r).empty(); ++r)
    rows.push_back(zone->Cells(1, r) + "|" + zone->Cells(2, r) + "|" + zone->Cells(3, r));
  EXPECT_EQ(rows, (std::vector<std::string>{"470|RUS 12|3", "Laser|RUS 10|1", "Laser|RUS 11|2"}))
      << "every participant sorted by class, letters and number, the stray row gone";

  // Re-enter: class and letters come back from the number.
  zone->SetCells(1, 1, "");
  zone->SetCells(2, 1, "???");
  dialog->ReenterButton->Click();
  EXPECT_EQ(zone->Cells(1, 1) + "|" + zone->Cells(2, 1), "470|RUS 12");
  EXPECT_EQ(zone->Cells(0, 1), "1") << "the row numbers stay";

  // The row menu.
  zone->SetRow(1);
  dialog->ProtocolMenuPopup();
  EXPECT_EQ(dialog->ProtocolGridDeleteRow->Caption, "Удалить строку <470 RUS 12 3...>");
  const int count = zone->RowCount();
  // The blank row goes in at row 1 and pushes the 470 entry down to row 2, while row 1 stays
  // current. The delete that follows therefore removes the blank row and brings the entry back.
  dialog->ProtocolGridInsertRow->Click();
  EXPECT_EQ(zone->RowCount(), count + 1);
  EXPECT_EQ(zone->Cells(3, 1), "");
  EXPECT_EQ(zone->Cells(3, 2), "3");
  dialog->ProtocolGridDeleteRow->Click();
  EXPECT_EQ(zone->RowCount(), count);
  EXPECT_EQ(zone->Cells(3, 1), "3");

  // The only data row is emptied, not removed.
  zone->SetRowCount(2);
  zone->SetRow(1);
  dialog->ProtocolGridDeleteRow->Click();
  EXPECT_EQ(zone->RowCount(), 2);
  EXPECT_EQ(zone->Cells(3, 1), "");

  dialog->ProtocolEnter(dialog->FinishProtocol);
  EXPECT_FALSE(dialog->AutoFillButton->Enabled) << "only the zone and start lists are filled";
}

TEST_F(ProtocolToolsTest, TitleLinesWrapTheGroupsAtWholeGroups) {
  Cruising();
  SetRegattaName({"Кубок", "залива"});
  SetRegattaPlace("Таганрог");
  Open();
  dialog->RaceName->SetText("Гонка 2");
  dialog->RaceDate->SetText("01.06.2024");
  TAdvStringGrid* g = dialog->RaceGroups;
  // Column 1 is the number admitted, columns 5 to 7 are the start's hour, minute and second,
  // joined without leading zeros as 10:0:0, and column 8 is the last value of the line. Columns 2
  // to 4 stay blank, and their labels are printed with nothing behind them.
  g->SetCells(1, 1, "2");
  g->SetCells(5, 1, "10");
  g->SetCells(6, 1, "0");
  g->SetCells(7, 1, "0");
  g->SetCells(8, 1, "130%");
  const std::vector<std::string> lines = dialog->MakeProtocolTitle();
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[0], "Кубок");
  EXPECT_EQ(lines[1], "залива");
  EXPECT_EQ(lines[3], "Таганрог");
  EXPECT_EQ(lines[6], "Гонка : Гонка 2, дата :01.06.2024");
  EXPECT_EQ(lines[8], "Протокол : Финишный протокол");
  EXPECT_EQ(lines[10], "Участвующие группы");
  EXPECT_EQ(lines[11],
            "А; Допущено : 2; Тип дистанции : ; Длина : ; Коэфф. : ; Время старта - 10:0:0; КВ - 130%")
      << "a group longer than a line is a line of its own";
  EXPECT_EQ(lines[12].rfind("Б; ", 0), 0u) << "the next group starts a line";
  EXPECT_EQ(lines.back(), " ");

  // Sport: short class names share a line until it is longer than 49 characters.
  NewRegatta(REGATTA_KIND_SPORT);
  for (int i = 0; i < 12; ++i) AddClass("Класс" + std::to_string(i));
  Open();
  const std::vector<std::string> sport = dialog->MakeProtocolTitle();
  const auto head = std::find(sport.begin(), sport.end(), "Участвующие классы");
  ASSERT_NE(head, sport.end());
  // Six names with their separators make 46 characters, so a seventh is added; that makes 54 and
  // closes the line. The length is in characters: counted in UTF-8 bytes, four names would already
  // make 50.
  EXPECT_EQ(*(head + 1), "Класс0, Класс1, Класс2, Класс3, Класс4, Класс5, Класс6");
  EXPECT_EQ(*(head + 2), "Класс7, Класс8, Класс9, Класс10, Класс11");
}

// The file is HTML under a .doc name, so names and cells typed by users must be escaped to show as
// text. It lies in the private temporary folder, readable and writable by its owner only.
TEST_F(ProtocolToolsTest, TheHandOffFileShowsTheRegattaAsTextAndIsTheOwnersAlone) {
  Sport();
  SetRegattaName({"<script>alert(1)</script> & Co"});
  SetUmpire("Петров <b>");
  Open();
  TAdvStringGrid* finish = dialog->FinishProtocol;
  Row(finish, 1, {"Laser", "<i>RUS</i>", "1"});
  dialog->EditorButton->Click();
  EXPECT_TRUE(presenter.opened.empty()) << "no protocol entered yet";
  dialog->ProtocolEnter(finish);
  dialog->EditorButton->Click();
  ASSERT_EQ(presenter.opened.size(), 1u);
  const std::string path = presenter.opened[0];
  EXPECT_EQ(path.rfind(PrivateTempFolder(), 0), 0u);
  EXPECT_EQ(path.substr(path.size() - 4), ".doc");
  std::string html;
  ASSERT_TRUE(ReadFileBytes(path, html, 1 << 20));
  EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co<br>"), std::string::npos);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(html.find("&lt;i&gt;RUS&lt;/i&gt;"), std::string::npos);
  EXPECT_NE(html.find("/Петров &lt;b&gt;/"), std::string::npos);
  // No secretary was set, so a blank to sign in takes the place of the name, while the umpire's
  // name above appears between the slashes.
  EXPECT_NE(html.find("Главный секретарь_____________/_____________/"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(::stat(NativePath(path).c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also holds and leaves the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // A second hand-off is a new file; the name is not the time of day.
  dialog->EditorButton->Click();
  ASSERT_EQ(presenter.opened.size(), 2u);
  EXPECT_NE(presenter.opened[1], path);

  // A document the desktop cannot open is said so; the protocol stays.
  presenter.openSucceeds = false;
  dialog->EditorButton->Click();
  ASSERT_FALSE(presenter.messages.empty());
  EXPECT_NE(presenter.messages.back().text.find("Невозможно открыть файл"), std::string::npos);
  EXPECT_EQ(finish->Cells(3, 1), "1");

  // The opened files live until this folder is removed, which takes them with it.
  RemovePrivateTempFolder();
  EXPECT_FALSE(std::filesystem::exists(NativePath(path)));
}

TEST_F(ProtocolToolsTest, PrintingAsksForThePreviewWithTitleGridAndSignatures) {
  Sport();
  SetRegattaName({"Кубок & залив"});
  SetSecretary("Иванова");
  Open();
  dialog->PrintprotocolButton->Click();
  EXPECT_TRUE(presenter.printed.empty()) << "no protocol entered yet";
  dialog->ProtocolEnter(dialog->StartProtocol);
  Row(dialog->StartProtocol, 1, {"Laser", "RUS", "1"});
  dialog->PrintItem->Click();
  ASSERT_EQ(presenter.printed.size(), 1u);
  const PrintRequest& request = presenter.printed[0].request;
  EXPECT_EQ(request.target, PrintTarget::Preview);
  EXPECT_EQ(request.orientation, PrintOrientation::Portrait);
  ASSERT_FALSE(request.titleLines.empty());
  // Title and footer lines are markup for the printer, so the ampersand of the name is escaped and
  // each line is wrapped in a font tag.
  EXPECT_EQ(request.titleLines[0], "<font>Кубок &amp; залив</font>");
  EXPECT_EQ(request.footerLines.back(), "<font>Главный секретарь_____________/Иванова/</font>");
  ASSERT_EQ(presenter.printed[0].grids.size(), 1u);
  // Indexed by grid, row and column: the first data row's number, under the header in row 0.
  EXPECT_EQ(presenter.printed[0].grids[0][1][3], "1");
}

}  // namespace
