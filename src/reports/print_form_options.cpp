// The report dialog's set-up per report kind and the handlers that keep its
// options consistent and rebuild the document.
#include "core/fixed_words.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/main_form.h"
#include "platform/window_layout.h"
#include "reports/print_form.h"
#include "settings/setup_form.h"

namespace {

void SetVisible(TComponent* control, bool on) {
  if (control) control->Visible = on;
}

}  // namespace

void TPrintForm::FormCreate() {
  if (Main.IsKubok()) FindComponent("RoleCheck")->Caption = "Экипаж";
  PrintGrid->Color = clWhite;
  IsChanged->SetChecked(false);
  IsChangedJpeg->SetChecked(true);
  RebuildDoc->SetChecked(true);

  const bool printed = !ReportHtml;
  for (const char* name : {"PanelPrintParams", "HeadersOnEveryPage", "WeatherEveryRaceOnNewLine", "EqualRowHeight",
                           "Copyes"})
    SetVisible(FindComponent(name), printed);
  ParamsPageControl->Page(2)->TabVisible = printed;
  SetVisible(FindComponent("WeatherAsHtmlTable"), ReportHtml);
  SetVisible(FindComponent("PanelWebBrowser"), ReportHtml);
  // The HTML options steer only HTML output; a printed report's dialog
  // leaves them out so that it fits the screen.
  SetVisible(FindComponent("PanelHtml"), ReportHtml);
  SetVisible(FindComponent("PanelPrintGrid"), printed);

  SetVisible(FindComponent("FirstWiners"), ReportWinners);
  SetVisible(FindComponent("OnlyDopWinners"), ReportWinners);
  SetVisible(FindComponent("NumMarks"), ReportStartProtocol);
  SetVisible(SortOrder, (ReportList && !ReportWinners) || ReportStartProtocol);
  SetVisible(FindComponent("RowMaxLinesHtml"), ReportHtml && !ReportWinners && !ReportStartProtocol && !ReportStat);
  SetVisible(FindComponent("RowMaxLines"), printed && !ReportWinners && !ReportStartProtocol);
  Show("StartColumnsCheckGroup", false);
  SetVisible(FindComponent("ShowShortClass"), false);
  SetVisible(FindComponent("LinesOnPage"), false);
  ParamsPageControl->SetActivePageIndex(1);

  if (ReportList || ReportStartProtocol) {
    for (const char* name :
         {"PrintWeatherBeforeEveryClass", "PrintWeather", "WeatherEveryRaceOnNewLine", "RacesHeadersRadioGroup"})
      Show(name, false);
    for (const char* name : {"TotalPlaseCheck", "TotalPointsCheck", "PointsInRacesCheck", "PointsInRacesCommon",
                             "CTETCheck", "CTETSumCheck", "TimeFormatCheck"}) {
      Show(name, false);
      Box(name)->SetChecked(false);
    }
    Show("SailNumCheck", true);
    for (const char* name : {"RzrCheck", "RoleCheck", "IDCheck", "SexCheck", "CoachCheck", "TownCheck", "TeamCheck",
                             "CoachTownTeamCommon"})
      FindComponent(name)->Enabled = true;
    SetVisible(FindComponent("ColumnsCheckGroup"), true);
    Show("NumbersRadioGroup", false);
    Show("ClassesNames", false);
    if (ReportStartProtocol) {
      for (const char* name :
           {"NumbersRadioGroup", "StartColumnsCheckGroup", "ClassesNames", "LinesOnPage", "ShowShortClass"})
        Show(name, true);
      SetVisible(FindComponent("PanelMore"), false);
      SetVisible(FindComponent("ColumnsCheckGroup"), false);
      SetVisible(FindComponent("BowShow"), !Main.BowNumbers->Checked());
      SetVisible(FindComponent("StartFleetShow"), Main.Is_Regata_With_Fleets());
    }
  } else {
    Show("ClassesNames", false);
    Show("PrintWeatherBeforeEveryClass", ReportHtml);
    Show("PrintWeather", true);
    Show("RacesHeadersRadioGroup", true);
    Show("RacesNamesInHeaders", true);
    for (const char* name : {"TotalPlaseCheck", "TotalPointsCheck", "PointsInRacesCheck", "RzrCheck", "RoleCheck",
                             "IDCheck", "SexCheck", "CoachCheck", "TownCheck", "TeamCheck"})
      FindComponent(name)->Enabled = true;
    Show("SailNumCheck", true);
    Box("SailNumCheck")->SetChecked(true);
    Show("NumbersRadioGroup", false);
  }
  Show("GroupCheck", ReportListCommon);
  if (!ReportListCommon) Box("GroupCheck")->SetChecked(false);

  bool anyGridOption = false;
  for (const char* name :
       {"EqualRowHeight", "FirstWiners", "LinesOnPage", "SortOrder", "NumMarks", "RowMaxLines", "RowMaxLinesHtml"})
    anyGridOption = anyGridOption || FindComponent(name)->Visible;
  SetVisible(FindComponent("PanelGridParams"), anyGridOption);

  // Option changes: each control's reaction.
  static const auto check = +[](TPrintForm& f, TComponent&) { f.CheckClick(); };
  static const auto header = +[](TPrintForm& f, TComponent&) { f.HeaderChange(); };
  static const auto params = +[](TPrintForm& f, TComponent&) { f.ParamsClick(); };
  auto bind = [this](std::initializer_list<const char*> names, void (*handler)(TPrintForm&, TComponent&)) {
    for (const char* name : names)
      if (TComponent* control = FindComponent(name))
        control->OnChange = [this, handler](TComponent& sender) { handler(*this, sender); };
  };
  bind({"GroupTable", "OnlyNameInStat", "OnlyNameInNames", "RacesHeadersText", "RacesNamesInHeaders",
        "TextInRacesHeaders", "LinesOnPage", "FirstWiners", "EqualRowHeight", "RowMaxLines", "RowMaxLinesHtml",
        "MultiLinesFIO", "FitToPage", "OnlyDopWinners", "StatSailorsNum", "StatSexNum", "StatSportLevels",
        "StatYachtLevels", "StatYoungMan", "StatOldMan", "StatBySex", "StatCoachList", "StatYachtsNum",
        "StatYachtTypes", "StatFastYacht", "YachtNewPage", "WorldNewPage", "StatTeamNum", "StatTeamList",
        "StatTownNum", "StatTownList", "StatContryNum", "StatContryList",
        "CoachTownTeamCommon"},
       check);
  // Column boxes: the hand edits of the table's rows go with the columns.
  static const auto columns = +[](TPrintForm& f, TComponent&) { f.ChangedColumns(); };
  bind({"ShowClass", "SailNumCheck", "BowNumCheck", "GroupCheck", "CrewCheck", "KofCheck", "BdCheck", "SexCheck",
        "RzrCheck", "RoleCheck", "IDCheck", "CrewDataCommon", "ShowFleet", "ShowFleetColor", "PointsInRacesCheck",
        "PointsInRacesCommon", "TotalPointsCheck", "TotalPlaseCheck", "CTETCheck", "CTETSumCheck", "TimeFormatCheck",
        "CoachCheck", "TownCheck", "TeamCheck"},
       columns);
  Box("TitlesOnEveryPage")->OnChange = [this](TComponent&) { TitlesOnEveryPageClick(); };
  Box("HeadersOnEveryPage")->OnChange = [this](TComponent&) { HeadersOnEveryPageClick(); };
  SortOrder->OnChange = [this](TComponent&) { SortOrderChange(); };
  BindPresentation();
  BindCellEdits();
  bind({"PrintWeather", "PrintWeatherBeforeEveryClass", "WeatherAsHtmlTable", "WeatherEveryRaceOnNewLine",
        "TextAboutMe", "NumbersAll", "NumbersByClasses", "NumbersOff", "StartZone", "StartStart", "StartFalsh",
        "Start303", "Start302", "Start301", "BowShow", "CountryShow", "StartFleetShow", "NumMarks", "ClassesMultiple",
        "ClassesAlways", "ClassesNot", "ShowShortClass", "SecretarSign", "MeasurerSign", "UmpairSign", "SignTwoLeft",
        "SignOneLine", "SignTwoRight", "SignNone", "ClassOnNewPage", "CommonClassName", "SingleDopReplaceMainPlace",
        "PrintOnlyIfHasPlace"},
       header);
  bind({"SignOnBottom", "SignOnTop", "Tag1251", "UseCss", "AllCellsNoWrap", "HtmlColor", "TableFontSize",
        "HeaderFontSize", "TableFontSizeType", "HeaderFontSizeType"},
       params);
  for (const char* name : {"PrintFont", "UseBold", "HeaderColor", "BorderColor", "TableColor", "PrintFontSize",
                           "PrintFontStyle"})
    FindComponent(name)->OnChange = [this](TComponent& sender) { PrintFontClickChange(sender); };
  for (const char* name : {"IndentLeft", "IndentRight", "IndentBottom", "IndentTop", "IndentSize", "Landscape",
                           "Portrait"})
    FindComponent(name)->OnChange = [this](TComponent&) {
      PrinterSetParams();
      CheckClick();
    };
  Radio("PrintAll")->OnChange = [this](TComponent&) {
    if (Radio("PrintAll")->Checked()) PrintAllClick();
  };
  Radio("PrintRange")->OnChange = [this](TComponent&) {
    if (Radio("PrintRange")->Checked()) PrintRangeClick();
  };
  Spin("PageBeg")->OnChange = [this](TComponent&) { PageBegChange(); };
  Spin("PageEnd")->OnChange = [this](TComponent&) { PageEndChange(); };
  Find<TButton>("FontButton")->OnClick = [this](TComponent&) { FontButtonClick(); };
  Find<TButton>("FontDefault")->OnClick = [this](TComponent&) { FontDefaultClick(); };
  Find<TButton>("DefaultFont")->OnClick = [this](TComponent&) { DefaultFontClick(); };
  Find<TButton>("OtimalButton")->OnClick = [this](TComponent&) { OtimalButtonClick(); };
  Find<TButton>("UpButton")->OnClick = [this](TComponent&) { UpButtonClick(); };
  Find<TButton>("DownButton")->OnClick = [this](TComponent&) { DownButtonClick(); };
  Box("AllClasses")->OnChange = [this](TComponent&) { AllClassesClick(); };
  Box("CommonTable")->OnChange = [this](TComponent&) { CommonTableClick(); };
  StartGroupBox->OnChange = [this](TComponent&) { StartGroupBoxChange(); };
  PrintClasses->OnClickCheck = [this](TCheckListBox&, int index) {
    SelectedClass = index;
    PrintClassesClickCheck(index);
    PrintClassesClick();
  };
  ParamsPageControl->OnChange = [this](TComponent&) {
    if (ParamsPageControl->ActivePageIndex() == 1) PrintClassesClick();
  };
  OnKeyDown = [this](int& key, int) {
    if (key == 27) ModalResult = mrCancel;
  };
}

int TPrintForm::Execute() {
  showing_ = true;
  CorrectParams();
  const int result = ShowModal();
  showing_ = false;
  return result;
}

void TPrintForm::CorrectParams() {
  const bool bold = Box("UseBold")->Checked();
  HtmlBoldOpen = bold ? "<B>" : "";
  HtmlBoldClose = bold ? "</B>" : "";
  HtmlBoldStyle = bold ? " font-weight:bold; " : "";
  FindComponent("PointsInRacesCommon")->Enabled = On("PointsInRacesCheck");
  FindComponent("CoachTownTeamCommon")->Enabled = On("CoachCheck") || On("TownCheck") || On("TeamCheck");
  const bool weather = On("PrintWeather");
  for (const char* name : {"PrintWeatherBeforeEveryClass", "WeatherAsHtmlTable", "WeatherEveryRaceOnNewLine"})
    FindComponent(name)->Enabled = weather;
  const bool common = On("CommonTable");
  FindComponent("ShowClass")->Enabled = common;
  Show("CommonClassName", common);
  Show("CommonClassNameLabel", common);
  PrintClassesClick();
}

void TPrintForm::CheckClick() {
  RebuildDoc->SetChecked(true);
  CorrectParams();
  IsChanged->SetChecked(IsChanged->Checked() || showing_);
  IsChangedJpeg->SetChecked(showing_);
}

void TPrintForm::ParamsClick() {
  CheckClick();
  IsChangedJpeg->SetChecked(showing_);
}

void TPrintForm::HeaderChange() {
  if (showing_) ParamsClick();
}

void TPrintForm::RecountClasses() {
  SelectedMainClassCount = 0;
  std::vector<std::string> names;
  for (const TCheckListItem& item : PrintClasses->Items())
    if (item.Checked && IsClassItem(item.Text)) {
      ++SelectedMainClassCount;
      names.push_back("\"" + item.Text + "\"");
    }
  SelectedClassesTitle.clear();
  for (const std::string& name : names) SelectedClassesTitle += (SelectedClassesTitle.empty() ? "" : ", ") + name;
  const std::string commonName = Edit("CommonClassName")->Text();
  if (Box("CommonTable")->Checked() && !IsBlank(commonName)) SelectedClassesTitle = Trim(commonName);
}

void TPrintForm::SortOrderChange() {
  // The builder fills the list itself: no rebuild from inside a build.
  if (building_) return;
  if (ReportStartProtocol) StartSortMode = SortOrder->ItemIndex();
  CheckClick();
}

void TPrintForm::PrintClassesClick() {
  if (building_) return;
  SetBusyCursor(true);
  RecountClasses();
  if (showing_ && ParamsPageControl->ActivePageIndex() != 0 && RebuildDoc->Checked() && ReportHtml) {
    // An HTML report is written again at every rebuild and shown.
    building_ = true;
    WriteHtmlReport(ReportHtmlFile());
    building_ = false;
  } else if (showing_ && ParamsPageControl->ActivePageIndex() != 0 && RebuildDoc->Checked()) {
    building_ = true;
    if (FindComponent("AllClasses")->Visible) {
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

void TPrintForm::PrintFontClickChange(TComponent& sender) {
  if (!showing_ || !sender.Visible) return;
  ApplyReportFont();
  HeaderChange();
  IsChanged->SetChecked(true);
  IsChangedJpeg->SetChecked(true);
}

void TPrintForm::ApplyReportFont() {
  if (PrintFont->Text() != DEFAULT_TEXT) {
    FontPanel->Font.Name = PrintFont->Text();
    FontPanel->Font.Size = Spin("PrintFontSize")->Value();
    const int style = Spin("PrintFontStyle")->Value();
    FontPanel->Font.Style = style & (fsBold | fsItalic | fsUnderline | fsStrikeOut);
  } else {
    FontPanel->Font = Settings().ReportFont->Font;
  }
  PrintGrid->Font = FontPanel->Font;
  PrintGrid->FixedFont = FontPanel->Font;
  HeaderLabel->Font = FontPanel->Font;
  HeaderLabel->Font.Color = Find<TColorBox>("HeaderColor")->Selected();
}

void TPrintForm::FontButtonClick() {
  TFont font = FontPanel->Font;
  if (!CurrentPresenter().ChooseFont(font)) return;
  FontPanel->Font = font;
  PrintGrid->Font = font;
  PrintGrid->FixedFont = font;
  // The chosen font decides the sample; the stored controls follow it.
  PrintFont->Items.push_back(font.Name);
  PrintFont->SetText(font.Name);
  Spin("PrintFontSize")->SetValue(font.Size);
  Spin("PrintFontStyle")->SetValue(font.Style);
  HeaderChange();
  IsChanged->SetChecked(IsChanged->Checked() || showing_);
  IsChangedJpeg->SetChecked(showing_);
}

void TPrintForm::FontDefaultClick() {
  for (const char* name : {"HeaderColor", "TableColor", "BorderColor"}) Find<TColorBox>(name)->SetSelected(clBlack);
  Box("UseBold")->SetChecked(true);
  PrintFont->SetText(DEFAULT_TEXT);
  Spin("PrintFontStyle")->SetValue(0);
  PrintFontClickChange(*Box("UseBold"));
}

void TPrintForm::DefaultFontClick() {
  FontPanel->Font = Settings().ReportFont->Font;
  PrintFont->SetText(DEFAULT_TEXT);
  Spin("PrintFontStyle")->SetValue(0);
  PrintFontClickChange(*Box("UseBold"));
}

void TPrintForm::OtimalButtonClick() {
  ReportCaptions& captions = ReportCaptionTexts();
  captions.OptimalParamsApplied = true;
  for (const char* name : {"MultiLinesFIO", "CrewDataCommon", "CoachTownTeamCommon"}) Box(name)->SetChecked(true);
  Radio("TextInRacesHeaders")->SetChecked(true);
  Edit("RacesHeadersText")->SetText("");
  if (Main.IsSport() && Main.RegScoresLinear->Checked())
    Box("PointsInRacesCheck")->SetChecked(false);
  else
    Box("PointsInRacesCommon")->SetChecked(true);
  for (const char* name : {"RoleCheck", "IDCheck", "SexCheck"}) Box(name)->SetChecked(false);
  captions.Place = "М";
  captions.Points = "О";
  captions.Dop = "Доп.зачет";
  CheckClick();
}
