// The report dialog's set-up per report kind and the handlers that keep its
// options consistent and rebuild the document.
#include "core/fixed_words.h"
#include "core/presenter.h"
#include "core/text.h"
#include "platform/window_layout.h"
#include "reports/print_form.h"
#include "settings/setup_form.h"

namespace {

using Controls = std::initializer_list<TComponent*>;

void SetVisible(TComponent* control, bool on) { control->Visible = on; }

}  // namespace

// Sets the dialog up before it is shown: first visibility and default ticks for the report kind,
// then the handlers. Binding comes last, so the ticks set here do not run the handlers bound
// further down.
void TPrintForm::FormCreate() {
  if (Regatta.IsKubok()) RoleCheck->Caption = "Экипаж";
  PrintGrid->Color = clWhite;
  IsChanged->SetChecked(false);
  IsChangedJpeg->SetChecked(true);
  RebuildDoc->SetChecked(true);

  // HTML and printed output exclude each other, so each panel below follows either this flag or
  // ReportHtml. With ReportHtml true, the page with index 2 loses its tab as well.
  const bool printed = !ReportHtml;
  for (TComponent* control : Controls{PanelPrintParams, HeadersOnEveryPage, WeatherEveryRaceOnNewLine, EqualRowHeight,
                                      Copyes})
    SetVisible(control, printed);
  ParamsPageControl->Page(2)->TabVisible = printed;
  SetVisible(WeatherAsHtmlTable, ReportHtml);
  SetVisible(PanelWebBrowser, ReportHtml);
  // The HTML options steer only HTML output; a printed report's dialog
  // leaves them out so that it fits the screen.
  SetVisible(PanelHtml, ReportHtml);
  SetVisible(PanelPrintGrid, printed);

  SetVisible(FirstWiners, ReportWinners);
  SetVisible(OnlyDopWinners, ReportWinners);
  SetVisible(NumMarks, ReportStartProtocol);
  // The sort list serves plain lists and start protocols. A list that is also a winners report
  // hides it, unless ReportStartProtocol is set too.
  SetVisible(SortOrder, (ReportList && !ReportWinners) || ReportStartProtocol);
  SetVisible(RowMaxLinesHtml, ReportHtml && !ReportWinners && !ReportStartProtocol && !ReportStat);
  SetVisible(RowMaxLines, printed && !ReportWinners && !ReportStartProtocol);
  // These three start hidden, and only the start protocol branch below shows them again, so this
  // must stay ahead of that branch.
  Show(StartColumnsCheckGroup, false);
  SetVisible(ShowShortClass, false);
  SetVisible(LinesOnPage, false);
  ParamsPageControl->SetActivePageIndex(1);

  // Lists and start protocols carry no race results, so the weather and result options are taken
  // away here. The other branch restores them for result reports.
  if (ReportList || ReportStartProtocol) {
    for (TComponent* control :
         Controls{PrintWeatherBeforeEveryClass, PrintWeather, WeatherEveryRaceOnNewLine, RacesHeadersRadioGroup})
      Show(control, false);
    for (TCheckBox* box : {TotalPlaseCheck, TotalPointsCheck, PointsInRacesCheck, PointsInRacesCommon, CTETCheck,
                           CTETSumCheck, TimeFormatCheck}) {
      Show(box, false);
      // Hiding a box leaves its tick standing, so the tick is cleared too. Otherwise a result
      // column could stay switched on with no way for the user to turn it off.
      box->SetChecked(false);
    }
    Show(SailNumCheck, true);
    for (TCheckBox* box :
         {RzrCheck, RoleCheck, IDCheck, SexCheck, CoachCheck, TownCheck, TeamCheck, CoachTownTeamCommon})
      box->Enabled = true;
    SetVisible(ColumnsCheckGroup, true);
    Show(NumbersRadioGroup, false);
    Show(ClassesNames, false);
    // A start protocol first goes through the list set-up above and then overrides parts of it:
    // ColumnsCheckGroup, just made visible, is hidden again in favour of StartColumnsCheckGroup.
    // The order of the two steps matters.
    if (ReportStartProtocol) {
      for (TComponent* control :
           Controls{NumbersRadioGroup, StartColumnsCheckGroup, ClassesNames, LinesOnPage, ShowShortClass})
        Show(control, true);
      SetVisible(PanelMore, false);
      SetVisible(ColumnsCheckGroup, false);
      SetVisible(BowShow, !Regatta.BowNumbers());
      SetVisible(StartFleetShow, Regatta.WithFleets());
    }
  } else {
    Show(ClassesNames, false);
    Show(PrintWeatherBeforeEveryClass, ReportHtml);
    Show(PrintWeather, true);
    Show(RacesHeadersRadioGroup, true);
    Show(RacesNamesInHeaders, true);
    for (TCheckBox* box : {TotalPlaseCheck, TotalPointsCheck, PointsInRacesCheck, RzrCheck, RoleCheck, IDCheck,
                           SexCheck, CoachCheck, TownCheck, TeamCheck})
      box->Enabled = true;
    Show(SailNumCheck, true);
    SailNumCheck->SetChecked(true);
    Show(NumbersRadioGroup, false);
  }
  // GroupCheck belongs to the common list alone. For other reports it is both hidden and cleared,
  // so an earlier tick has no effect.
  Show(GroupCheck, ReportListCommon);
  if (!ReportListCommon) GroupCheck->SetChecked(false);

  // Reads the Visible flags settled above, so it must follow all the code that shows or hides
  // these controls. One visible option is enough to keep PanelGridParams; with none, the empty
  // panel goes as well.
  bool anyGridOption = false;
  for (TComponent* control :
       Controls{EqualRowHeight, FirstWiners, LinesOnPage, SortOrder, NumMarks, RowMaxLines, RowMaxLinesHtml})
    anyGridOption = anyGridOption || control->Visible;
  SetVisible(PanelGridParams, anyGridOption);

  // Option changes: each control's reaction.
  static const auto check = +[](TPrintForm& f, TComponent&) { f.CheckClick(); };
  // Unlike the check reaction, this one passes through HeaderChange, which ignores changes made
  // while the dialog is not showing.
  static const auto header = +[](TPrintForm& f, TComponent&) { f.HeaderChange(); };
  static const auto params = +[](TPrintForm& f, TComponent&) { f.ParamsClick(); };
  // The reactions capture nothing, so they convert to plain function pointers. Each control's
  // closure copies that pointer together with this, and therefore stays valid after FormCreate
  // returns. The control list itself is read only during the call.
  auto bind = [this](Controls controls, void (*handler)(TPrintForm&, TComponent&)) {
    for (TComponent* control : controls)
      control->OnChange = [this, handler](TComponent& sender) { handler(*this, sender); };
  };
  bind({GroupTable, OnlyNameInStat, OnlyNameInNames, RacesHeadersText, RacesNamesInHeaders,
        TextInRacesHeaders, LinesOnPage, FirstWiners, EqualRowHeight, RowMaxLines, RowMaxLinesHtml,
        MultiLinesFIO, FitToPage, OnlyDopWinners, StatSailorsNum, StatSexNum, StatSportLevels,
        StatYachtLevels, StatYoungMan, StatOldMan, StatBySex, StatCoachList, StatYachtsNum,
        StatYachtTypes, StatFastYacht, YachtNewPage, WorldNewPage, StatTeamNum, StatTeamList,
        StatTownNum, StatTownList, StatContryNum, StatContryList,
        CoachTownTeamCommon},
       check);
  // Column boxes: the hand edits of the table's rows go with the columns.
  static const auto columns = +[](TPrintForm& f, TComponent&) { f.ChangedColumns(); };
  // These go to ChangedColumns rather than CheckClick, because adding or removing a column shifts
  // the column numbers under which cell edits are stored.
  bind({ShowClass, SailNumCheck, BowNumCheck, GroupCheck, CrewCheck, KofCheck, BdCheck, SexCheck,
        RzrCheck, RoleCheck, IDCheck, CrewDataCommon, ShowFleet, ShowFleetColor, PointsInRacesCheck,
        PointsInRacesCommon, TotalPointsCheck, TotalPlaseCheck, CTETCheck, CTETSumCheck, TimeFormatCheck,
        CoachCheck, TownCheck, TeamCheck},
       columns);
  TitlesOnEveryPage->OnChange = [this](TComponent&) { TitlesOnEveryPageClick(); };
  HeadersOnEveryPage->OnChange = [this](TComponent&) { HeadersOnEveryPageClick(); };
  SortOrder->OnChange = [this](TComponent&) { SortOrderChange(); };
  BindPresentation();
  BindCellEdits();
  bind({PrintWeather, PrintWeatherBeforeEveryClass, WeatherAsHtmlTable, WeatherEveryRaceOnNewLine,
        TextAboutMe, NumbersAll, NumbersByClasses, NumbersOff, StartZone, StartStart, StartFalsh,
        Start303, Start302, Start301, BowShow, CountryShow, StartFleetShow, NumMarks, ClassesMultiple,
        ClassesAlways, ClassesNot, ShowShortClass, SecretarSign, MeasurerSign, UmpairSign, SignTwoLeft,
        SignOneLine, SignTwoRight, SignNone, ClassOnNewPage, CommonClassName, SingleDopReplaceMainPlace,
        PrintOnlyIfHasPlace},
       header);
  bind({SignOnBottom, SignOnTop, Tag1251, UseCss, AllCellsNoWrap, HtmlColor, TableFontSize,
        HeaderFontSize, TableFontSizeType, HeaderFontSizeType},
       params);
  for (TComponent* control :
       Controls{PrintFont, UseBold, HeaderColor, BorderColor, TableColor, PrintFontSize, PrintFontStyle})
    control->OnChange = [this](TComponent& sender) { PrintFontClickChange(sender); };
  // PrinterSetParams has to run before CheckClick, since CheckClick may rebuild the document and
  // the rebuild should find the new page settings in place.
  for (TComponent* control :
       Controls{IndentLeft, IndentRight, IndentBottom, IndentTop, IndentSize, Landscape, Portrait})
    control->OnChange = [this](TComponent&) {
      PrinterSetParams();
      CheckClick();
    };
  // OnChange also arrives when the option is being cleared. The test on Checked lets only the
  // option that has just been chosen act; PrintRange does the same.
  PrintAll->OnChange = [this](TComponent&) {
    if (PrintAll->Checked()) PrintAllClick();
  };
  PrintRange->OnChange = [this](TComponent&) {
    if (PrintRange->Checked()) PrintRangeClick();
  };
  PageBeg->OnChange = [this](TComponent&) { PageBegChange(); };
  PageEnd->OnChange = [this](TComponent&) { PageEndChange(); };
  FontButton->OnClick = [this](TComponent&) { FontButtonClick(); };
  FontDefault->OnClick = [this](TComponent&) { FontDefaultClick(); };
  DefaultFont->OnClick = [this](TComponent&) { DefaultFontClick(); };
  OtimalButton->OnClick = [this](TComponent&) { OtimalButtonClick(); };
  UpButton->OnClick = [this](TComponent&) { UpButtonClick(); };
  DownButton->OnClick = [this](TComponent&) { DownButtonClick(); };
  AllClasses->OnChange = [this](TComponent&) { AllClassesClick(); };
  CommonTable->OnChange = [this](TComponent&) { CommonTableClick(); };
  StartGroupBox->OnChange = [this](TComponent&) { StartGroupBoxChange(); };
  // SelectedClass is stored first, so both calls after it already see the clicked line.
  // PrintClassesClick comes last because it recounts the ticked classes and may rebuild.
  PrintClasses->OnClickCheck = [this](TCheckListBox&, int index) {
    SelectedClass = index;
    PrintClassesClickCheck(index);
    PrintClassesClick();
  };
  // No document is built while page 0 is active, so moving to a later page catches up on a pending
  // rebuild. On page 2 JpegSheetEnter runs after that, when the table is current.
  ParamsPageControl->OnChange = [this](TComponent&) {
    if (ParamsPageControl->ActivePageIndex() >= 1) PrintClassesClick();
    if (ParamsPageControl->ActivePageIndex() == 2) JpegSheetEnter();
  };
  OnKeyDown = [this](int& key, int) {
    if (key == 27) ModalResult = mrCancel;
  };
}

// showing_ must be set before CorrectParams, whose last step builds the document only while the
// dialog counts as showing. The first document is thus prepared before ShowModal. Clearing the
// flag afterwards keeps later changes made by code from counting as the user's.
int TPrintForm::Execute() {
  showing_ = true;
  CorrectParams();
  ArrangeParams();
  const int result = ShowModal();
  showing_ = false;
  return result;
}

// Brings the dependent state in line with the ticks: the bold HTML fragments, then which
// sub-options can be used, then the rebuild. It can be called repeatedly, as everything is derived
// afresh from the controls.
void TPrintForm::CorrectParams() {
  const bool bold = UseBold->Checked();
  HtmlBoldOpen = bold ? "<B>" : "";
  HtmlBoldClose = bold ? "</B>" : "";
  HtmlBoldStyle = bold ? " font-weight:bold; " : "";
  PointsInRacesCommon->Enabled = On(PointsInRacesCheck);
  // Merging needs at least one of the three columns. With the coach and team off and the town on,
  // the option stays enabled; with all three off it is disabled but keeps its tick.
  CoachTownTeamCommon->Enabled = On(CoachCheck) || On(TownCheck) || On(TeamCheck);
  const bool weather = On(PrintWeather);
  for (TCheckBox* box : {PrintWeatherBeforeEveryClass, WeatherAsHtmlTable, WeatherEveryRaceOnNewLine})
    box->Enabled = weather;
  const bool common = On(CommonTable);
  ShowClass->Enabled = common;
  Show(CommonClassName, common);
  Show(CommonClassNameLabel, common);
  // Must stay last: the rebuild started here uses the fragments and options set above.
  PrintClassesClick();
}

// The usual reaction to an option change. RebuildDoc is ticked first because PrintClassesClick,
// reached through CorrectParams, builds nothing without it.
void TPrintForm::CheckClick() {
  RebuildDoc->SetChecked(true);
  CorrectParams();
  // IsChanged is sticky: once set it stays set, and a call made while the dialog is not showing
  // leaves it as it was. IsChangedJpeg below simply takes the value of showing_, so such a call
  // clears it.
  IsChanged->SetChecked(IsChanged->Checked() || showing_);
  IsChangedJpeg->SetChecked(showing_);
}

void TPrintForm::ParamsClick() {
  CheckClick();
  IsChangedJpeg->SetChecked(showing_);
}

// Guards against control changes made by code before or after the dialog is on screen; those
// neither rebuild the document nor touch the change flags.
void TPrintForm::HeaderChange() {
  if (showing_) ParamsClick();
}

// Derives the class count and the title text from the ticked lines of the list. Lines that
// IsClassItem rejects are skipped even when ticked.
void TPrintForm::RecountClasses() {
  SelectedMainClassCount = 0;
  std::vector<std::string> names;
  for (const TCheckListItem& item : PrintClasses->Items())
    if (item.Checked && IsClassItem(item.Text)) {
      ++SelectedMainClassCount;
      names.push_back("\"" + item.Text + "\"");
    }
  // The names are appended below, so the previous title has to go first. Ticked classes A and B
  // give "A", "B", with the quotes and a comma between them.
  SelectedClassesTitle.clear();
  for (const std::string& name : names) SelectedClassesTitle += (SelectedClassesTitle.empty() ? "" : ", ") + name;
  // A common table may have a name of its own, which then replaces the list of classes, trimmed. A
  // blank name keeps the list. SelectedMainClassCount is not affected: two ticked classes still
  // count as two.
  const std::string commonName = CommonClassName->Text();
  if (CommonTable->Checked() && !IsBlank(commonName)) SelectedClassesTitle = Trim(commonName);
}

void TPrintForm::SortOrderChange() {
  // The builder fills the list itself: no rebuild from inside a build.
  if (building_) return;
  // The mode is stored before CheckClick so that the rebuild it starts already sorts by the new
  // choice.
  if (ReportStartProtocol) StartSortMode = SortOrder->ItemIndex();
  CheckClick();
}

// The option handlers end here when a rebuild may be due. building_ blocks re-entry: a build can
// change controls whose handlers lead back to this method, which would start a second build inside
// the first.
void TPrintForm::PrintClassesClick() {
  if (building_) return;
  SetBusyCursor(true);
  // Runs even when nothing is built below, so the count and title follow the ticks in any case.
  RecountClasses();
  // Three conditions hold for both kinds of output: the dialog is showing, a page other than 0 is
  // active and RebuildDoc is ticked. ReportHtml then decides between writing the file and filling
  // the grid.
  if (showing_ && ParamsPageControl->ActivePageIndex() != 0 && RebuildDoc->Checked() && ReportHtml) {
    // An HTML report is written again at every rebuild and shown.
    building_ = true;
    WriteHtmlReport(ReportHtmlFile());
    building_ = false;
  } else if (showing_ && ParamsPageControl->ActivePageIndex() != 0 && RebuildDoc->Checked()) {
    building_ = true;
    // With AllClasses visible the build gets "0" in place of a class name. Otherwise it gets the
    // first ticked class in list order: with B and C ticked out of A, B and C it is B. With none
    // ticked, an empty name is passed.
    if (AllClasses->Visible) {
      BuildReportTable("0");
    } else {
      std::string first;
      for (const TCheckListItem& item : PrintClasses->Items())
        if (item.Checked && IsClassItem(item.Text)) {
          first = item.Text;
          break;
        }
      BuildReportTable(first);
    }
    building_ = false;
  }
  SetBusyCursor(false);
}

// A control that is hidden for this report kind must not restyle it, hence the test on the sender.
// The font is applied before HeaderChange so that the rebuild finds it on the grid.
void TPrintForm::PrintFontClickChange(TComponent& sender) {
  if (!showing_ || !sender.Visible) return;
  ApplyReportFont();
  HeaderChange();
  IsChanged->SetChecked(true);
  IsChangedJpeg->SetChecked(true);
}

// FontPanel holds the working font, and the grid and title take copies of it. DEFAULT_TEXT as the
// font name means the whole font comes from the settings form, so the size and style controls are
// then not read.
void TPrintForm::ApplyReportFont() {
  if (PrintFont->Text() != DEFAULT_TEXT) {
    FontPanel->Font.Name = PrintFont->Text();
    FontPanel->Font.Size = PrintFontSize->Value();
    const int style = PrintFontStyle->Value();
    // Keeps only the four known style bits of the stored number; other bits are dropped.
    FontPanel->Font.Style = style & (fsBold | fsItalic | fsUnderline | fsStrikeOut);
  } else {
    FontPanel->Font = Settings().ReportFont->Font;
  }
  PrintGrid->Font = FontPanel->Font;
  PrintGrid->FixedFont = FontPanel->Font;
  HeaderLabel->Font = FontPanel->Font;
  // Set after the font was copied, because that assignment would overwrite the colour.
  HeaderLabel->Font.Color = HeaderColor->Selected();
}

void TPrintForm::FontButtonClick() {
  // The font dialog works on a copy, so cancelling leaves the sample, the grid and the stored
  // controls as they were.
  TFont font = FontPanel->Font;
  if (!CurrentPresenter().ChooseFont(font)) return;
  FontPanel->Font = font;
  PrintGrid->Font = font;
  PrintGrid->FixedFont = font;
  // The chosen font decides the sample; the stored controls follow it.
  PrintFont->Items.push_back(font.Name);
  PrintFont->SetText(font.Name);
  PrintFontSize->SetValue(font.Size);
  PrintFontStyle->SetValue(font.Style);
  HeaderChange();
  IsChanged->SetChecked(IsChanged->Checked() || showing_);
  IsChangedJpeg->SetChecked(showing_);
}

// Resets colours, bold and font together, while DefaultFontClick resets the font alone.
// PrintFontSize needs no reset, as ApplyReportFont ignores it under DEFAULT_TEXT.
void TPrintForm::FontDefaultClick() {
  for (TColorBox* box : {HeaderColor, TableColor, BorderColor}) box->SetSelected(clBlack);
  UseBold->SetChecked(true);
  PrintFont->SetText(DEFAULT_TEXT);
  PrintFontStyle->SetValue(0);
  // PrintFontClickChange looks only at the sender's Visible flag, so UseBold merely stands in as
  // the sender here.
  PrintFontClickChange(*UseBold);
}

void TPrintForm::DefaultFontClick() {
  FontPanel->Font = Settings().ReportFont->Font;
  PrintFont->SetText(DEFAULT_TEXT);
  PrintFontStyle->SetValue(0);
  PrintFontClickChange(*UseBold);
}

void TPrintForm::OtimalButtonClick() {
  // A reference, so the texts assigned below change the shared captions themselves and not a local
  // copy.
  ReportCaptions& captions = ReportCaptionTexts();
  captions.OptimalParamsApplied = true;
  for (TCheckBox* box : {MultiLinesFIO, CrewDataCommon, CoachTownTeamCommon}) box->SetChecked(true);
  TextInRacesHeaders->SetChecked(true);
  RacesHeadersText->SetText("");
  // A sport regatta with linear points drops the points in races altogether; any other regatta
  // ticks PointsInRacesCommon instead.
  if (Regatta.IsSport() && Regatta.LinearPoints())
    PointsInRacesCheck->SetChecked(false);
  else
    PointsInRacesCommon->SetChecked(true);
  for (TCheckBox* box : {RoleCheck, IDCheck, SexCheck}) box->SetChecked(false);
  captions.Place = "М";
  captions.Points = "О";
  captions.Dop = "Доп.зачет";
  // The captions are plain strings without a change handler, so this call is what brings them into
  // the document. It stays after the last assignment.
  CheckClick();
}
