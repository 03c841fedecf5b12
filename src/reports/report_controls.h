/*
 * Gathers pointers to the report dialog's controls, through which the HTML writer and the race
 * naming callbacks read the user's choices at the moment of use. The HTML writer calls many of
 * them with no null check, so the dialog must have set them before a report is written.
 */
#pragma once
// The report dialog's controls, each in a field of its own type, set once
// as the dialog makes them. The code reads the options through these
// fields; a control's name is only its key in the stored settings.
class TButton;
// Forward declarations are enough for pointers; code that calls Checked(), Text() or Value() must
// include the control's own header.
class TCheckBox;
class TColorBox;
class TComboBox;
class TComponent;
class TEdit;
class TLabel;
class TAdvSpinEdit;
class TRadioButton;

// Every pointer starts as null, and the struct deletes nothing: it refers to controls but doesn't
// own them.
struct TReportControls {
  // Output buttons.
  TButton *ExportButton = nullptr, *PrintButton = nullptr, *ViewButton = nullptr, *ExcelButton = nullptr,
          *BrowserButton = nullptr, *EditorButton = nullptr;

  // Classes.
  TComponent *GroupBoxClasses = nullptr, *PanelAllClasses = nullptr, *PanelCommonTable = nullptr;
  TCheckBox* AllClasses = nullptr;
  TLabel* StartGroupLabel = nullptr;
  // When ticked, the HTML report writes one table for all ticked classes: after the first table is
  // built the remaining classes are skipped, and the heading shows SelectedClassesTitle instead of
  // one class name.
  TCheckBox* CommonTable = nullptr;
  TLabel* CommonClassNameLabel = nullptr;
  TEdit* CommonClassName = nullptr;
  TButton *UpButton = nullptr, *DownButton = nullptr;
  TCheckBox *SingleDopReplaceMainPlace = nullptr, *PrintOnlyIfHasPlace = nullptr;

  // Font and colours.
  TButton *FontButton = nullptr, *DefaultFont = nullptr, *FontDefault = nullptr, *OtimalButton = nullptr;
  TAdvSpinEdit *PrintFontSize = nullptr, *PrintFontStyle = nullptr;
  TCheckBox* UseBold = nullptr;
  // HtmlBorderColour reads BorderColor whether or not HtmlColor is ticked, while the stylesheet's
  // header background is a fixed value that HtmlColor switches on.
  TColorBox *HeaderColor = nullptr, *BorderColor = nullptr, *TableColor = nullptr;

  // HTML.
  TComponent* PanelHtml = nullptr;
  // UseCss decides where the look is written: as class names backed by a stylesheet, or as
  // attributes and font tags in the cells. AllCellsNoWrap follows it, going into the sheet or into
  // the cells. ClassOnNewPage puts a page break before the second and later class tables.
  TCheckBox *Tag1251 = nullptr, *UseCss = nullptr, *AllCellsNoWrap = nullptr, *HtmlColor = nullptr,
            *ClassOnNewPage = nullptr;
  // WriteHtmlReport applies these sizes only with UseCss, since they go into the stylesheet.
  TAdvSpinEdit *TableFontSize = nullptr, *HeaderFontSize = nullptr;
  // The unit is the text between the item's brackets: 12 with "пикселей (px)" becomes
  // font-size:12px. An item without brackets counts as px.
  TComboBox *TableFontSizeType = nullptr, *HeaderFontSizeType = nullptr;

  // The report's columns.
  TComponent *PanelReportParams = nullptr, *ColumnsCheckGroup = nullptr;
  // CTETCheck and the PointsInRaces pair also set how many columns HtmlTable counts per race. From
  // ColsPerRace() it takes one if CTETCheck is off and one if PointsInRacesCheck is off or
  // PointsInRacesCommon is on, but never goes below one: 3 columns with CTETCheck off and
  // PointsInRacesCommon on leave 1.
  TCheckBox *ShowClass = nullptr, *SailNumCheck = nullptr, *BowNumCheck = nullptr, *GroupCheck = nullptr,
            *CrewCheck = nullptr, *KofCheck = nullptr, *BdCheck = nullptr, *SexCheck = nullptr, *RzrCheck = nullptr,
            *RoleCheck = nullptr, *IDCheck = nullptr, *CrewDataCommon = nullptr, *MultiLinesFIO = nullptr,
            *ShowFleet = nullptr, *ShowFleetColor = nullptr, *PointsInRacesCheck = nullptr,
            *PointsInRacesCommon = nullptr, *TotalPointsCheck = nullptr, *TotalPlaseCheck = nullptr,
            *CTETCheck = nullptr, *CTETSumCheck = nullptr, *TimeFormatCheck = nullptr, *CoachCheck = nullptr,
            *TownCheck = nullptr, *TeamCheck = nullptr, *CoachTownTeamCommon = nullptr, *OnlyNameInNames = nullptr;

  // Race headers, numbering and class names.
  TComponent *RacesHeadersRadioGroup = nullptr, *NumbersRadioGroup = nullptr, *ClassesNames = nullptr;
  TRadioButton *RacesNamesInHeaders = nullptr, *TextInRacesHeaders = nullptr;
  // An empty field gives an empty header text; the default "гн." is used only when no dialog is
  // open.
  TEdit* RacesHeadersText = nullptr;
  TRadioButton *NumbersAll = nullptr, *NumbersByClasses = nullptr, *NumbersOff = nullptr;
  TRadioButton *ClassesMultiple = nullptr, *ClassesAlways = nullptr, *ClassesNot = nullptr;
  TCheckBox* ShowShortClass = nullptr;

  // The start protocol's columns.
  TComponent* StartColumnsCheckGroup = nullptr;
  TCheckBox *StartZone = nullptr, *StartStart = nullptr, *StartFalsh = nullptr, *Start303 = nullptr,
            *Start302 = nullptr, *Start301 = nullptr, *BowShow = nullptr, *CountryShow = nullptr,
            *StartFleetShow = nullptr;

  // Signatures and the page options.
  TCheckBox *SecretarSign = nullptr, *MeasurerSign = nullptr, *UmpairSign = nullptr;
  // For alignment SignOneLine is tested first, then SignTwoRight, then SignTwoLeft. A statistics
  // report gets no signatures at top or bottom.
  TRadioButton *SignOnBottom = nullptr, *SignOnTop = nullptr, *SignTwoLeft = nullptr, *SignOneLine = nullptr,
               *SignTwoRight = nullptr, *SignNone = nullptr;
  // In HTML, TitlesOnEveryPage acts only together with ClassOnNewPage and from the second table
  // on; the repeated title includes the signatures when they stand on top.
  TCheckBox *TitlesOnEveryPage = nullptr, *HeadersOnEveryPage = nullptr;

  // Statistics.
  TComponent *PanelStatParams = nullptr, *GroupBoxYacht = nullptr;
  TCheckBox *GroupTable = nullptr, *StatSailorsNum = nullptr, *StatSexNum = nullptr, *StatSportLevels = nullptr,
            *StatYachtLevels = nullptr, *StatYoungMan = nullptr, *StatOldMan = nullptr, *StatBySex = nullptr,
            *StatCoachList = nullptr, *StatYachtsNum = nullptr, *StatYachtTypes = nullptr, *StatFastYacht = nullptr,
            *YachtNewPage = nullptr, *OnlyNameInStat = nullptr, *StatTeamNum = nullptr, *StatTeamList = nullptr,
            *StatTownNum = nullptr, *StatTownList = nullptr, *StatContryNum = nullptr, *StatContryList = nullptr,
            *WorldNewPage = nullptr;

  // Weather and the closing line.
  TComponent* PanelMore = nullptr;
  // The weather block is built once, at the first table of a results report, then written under
  // the title or, with PrintWeatherBeforeEveryClass, after each class heading. Its lines are read
  // in pairs of race and text, so four lines make two races.
  TCheckBox *PrintWeather = nullptr, *PrintWeatherBeforeEveryClass = nullptr, *WeatherAsHtmlTable = nullptr,
            *WeatherEveryRaceOnNewLine = nullptr, *TextAboutMe = nullptr;

  // The Document page: the table's options and the printing.
  TComponent *PanelGridParams = nullptr, *PanelPrintParams = nullptr, *Orientation = nullptr, *Pages = nullptr,
             *IndentGroup = nullptr, *PanelPrintGrid = nullptr, *PanelWebBrowser = nullptr;
  TCheckBox *EqualRowHeight = nullptr, *OnlyDopWinners = nullptr, *FitToPage = nullptr;
  TAdvSpinEdit *FirstWiners = nullptr, *LinesOnPage = nullptr, *NumMarks = nullptr, *RowMaxLines = nullptr,
               *RowMaxLinesHtml = nullptr;
  TRadioButton *Landscape = nullptr, *Portrait = nullptr, *PrintAll = nullptr, *PrintRange = nullptr;
  TAdvSpinEdit *PageBeg = nullptr, *PageEnd = nullptr, *Copyes = nullptr;
  TRadioButton *IndentLeft = nullptr, *IndentRight = nullptr, *IndentBottom = nullptr, *IndentTop = nullptr;
  TAdvSpinEdit* IndentSize = nullptr;

  // The picture page: its size, the refresh and save buttons, and the
  // toggle that fits the picture into the page.
  TAdvSpinEdit *JpegWidth = nullptr, *JpegHeight = nullptr;
  TButton *RefreshJpegButton = nullptr, *SaveButton = nullptr;
  // Declared as a check box despite its name, so it keeps an on or off state.
  TCheckBox* ShrinkButton = nullptr;
};
