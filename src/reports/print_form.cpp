/*
 * Builds the report dialog in code: the constructor copies the report kind's flags, creates the
 * whole tree of controls and then runs the form's own start-up. Small helpers add a control to its
 * parent, store its pointer in a field of the dialog and give it a starting value, so the rest of
 * the dialog reads options through those fields. Controls for every kind are created, whichever
 * kind is asked for; which of them count depends on their visibility, and the Parameters page is
 * laid out from that visibility.
 */
#include "reports/print_form.h"

#include <algorithm>

#include "core/fixed_words.h"
#include "core/text.h"

namespace {

// Each maker adds the control and sets the dialog's field for it; the name
// is the control's key in the stored settings.
template <class T, class Field>
T* Put(TComponent* parent, Field*& field, const std::string& name, const std::string& caption) {
  // Field is deduced apart from T, so a dialog field may be declared as a base of the control
  // made; the caller still gets the control in its own type and can go on setting it up.
  T* control = parent->Add<T>(name, caption);
  field = control;
  return control;
}

// Returns the box so that the caller can chain PlaceAt or another setting onto the creation.
TCheckBox* Check(TComponent* parent, TCheckBox*& field, const std::string& name, const std::string& caption, bool on) {
  Put<TCheckBox>(parent, field, name, caption)->SetChecked(on);
  return field;
}

TRadioButton* Choice(TComponent* parent, TRadioButton*& field, const std::string& name, const std::string& caption,
                     bool on) {
  Put<TRadioButton>(parent, field, name, caption)->SetChecked(on);
  return field;
}

// The range is inclusive and is in place before the starting value is set, so a value passed here
// should lie within it.
TAdvSpinEdit* Number(TComponent* parent, TAdvSpinEdit*& field, const std::string& name, const std::string& caption,
                     int min, int max, int value) {
  TAdvSpinEdit* spin = Put<TAdvSpinEdit>(parent, field, name, caption);
  spin->MinValue = min;
  spin->MaxValue = max;
  spin->SetValue(value);
  spin->SizeHint.PreferredChars = 8;
  return spin;
}

TColorBox* Colour(TComponent* parent, TColorBox*& field, const std::string& name, const std::string& caption) {
  TColorBox* box = Put<TColorBox>(parent, field, name, caption);
  box->SetSelected(clBlack);
  box->SizeHint.PreferredChars = 10;
  return box;
}

TComponent* Row(TComponent* parent, const std::string& name) {
  TComponent* row = parent->Add<TPanel>(name);
  row->Layout.Kind = TLayoutKind::Row;
  return row;
}

// The field has to be declared as exactly TComponent*: a reference to that pointer type cannot
// bind to a TPanel* field.
TComponent* Row(TComponent* parent, TComponent*& field, const std::string& name) {
  field = Row(parent, name);
  return field;
}

}  // namespace

// One object, made at the first call, serves every dialog of the run. The reference is writable,
// so captions changed through it by one dialog are what the next one starts with.
ReportCaptions& ReportCaptionTexts() {
  static ReportCaptions captions;
  return captions;
}

// PosText counts from 1 and gives 0 when nothing is found. The two tests are not opposites: a text
// that holds DOP_TEXT at position 5, say, is neither an extra ranking nor a class, so code that
// sorts items has to ask both questions.
bool IsDopItem(const std::string& text) { return PosText(DOP_TEXT, text, true) == 1; }
bool IsClassItem(const std::string& text) { return PosText(DOP_TEXT, text, true) == 0; }

// The flags overlap: a winners report sets both ReportWinners and ReportList, and a common list
// sets both ReportListCommon and ReportList, so a test of ReportList alone takes in all three
// kinds. Regatta is declared before Offshore in the class and therefore exists when Offshore asks
// it; that order of declaration must be kept.
TPrintForm::TPrintForm(TMainForm& main, const ReportKind& kind)
    : TForm("PrintForm"),
      Main(main),
      Regatta(main),
      Kind(kind),
      ReportOfficial(kind.Official),
      ReportPreliminary(kind.Preliminary),
      ReportList(kind.List || kind.Winners || kind.ListCommon),
      ReportListCommon(kind.ListCommon),
      ReportWinners(kind.Winners),
      ReportStartProtocol(kind.StartProtocol),
      ReportStat(kind.Stat),
      ReportHtml(kind.Html),
      ReportSingleTable(kind.SingleTable()),
      Offshore(Regatta.IsOffshore()) {
  Caption = "Печать отчета";
  // The control pointers are null until this call has filled them in, so it goes before
  // FormCreate.
  CreateControls();
  FormCreate();
}

TPrintForm::~TPrintForm() {
  // Done while the dialog is still whole: its members, and after them the base form, are destroyed
  // once this body ends.
  AnnounceDestroyed();
  // The grid's popup goes before the grid.
  PrintGrid->PopupMenu = nullptr;
}

// A ticked box that is hidden or disabled counts as off, so a tick left over from an option that
// does not apply has no effect. The box's own Visible is tested, not that of its parents: hiding a
// panel alone does not switch off the boxes in it. The pointer must not be null.
bool TPrintForm::On(const TCheckableControl* box) { return box->Visible && box->Enabled && box->Checked(); }

// On reads both properties, so they are changed together. Showing a control also enables it again;
// a rule that disables it because of another option has to be applied after this call.
void TPrintForm::Show(TComponent* control, bool on) { control->Visible = control->Enabled = on; }

// Creates every control once, without looking at the kind. Names matter more than captions here:
// since a name is the key of the stored value, renaming a control cuts it off from what was saved
// before. Some panels and controls share one grid cell and rely on being shown one at a time.
void TPrintForm::CreateControls() {
  Layout.Kind = TLayoutKind::Column;
  TComponent* top = Row(this, "PanelTopTop");
  // The table holds addresses of the dialog's fields, so *field writes into the dialog itself. The
  // first entry fixes the tuple's type and the others convert to it, which means that the fields
  // of one such loop must all have the same type. The later loops work the same way.
  for (auto [field, name, caption] :
       {std::tuple{&ExportButton, "ExportButton", "в HTML"}, {&PrintButton, "PrintButton", "Печать..."},
        {&ViewButton, "ViewButton", "Предварительный просмотр"}, {&ExcelButton, "ExcelButton", "в EXCEL"},
        {&BrowserButton, "BrowserButton", "в браузер"}, {&EditorButton, "EditorButton", "в WORD"}})
    Put<TButton>(top, *field, name, caption);
  PrintButton->OnClick = [this](TComponent&) { PrintButtonClick(); };
  ViewButton->OnClick = [this](TComponent&) { ViewButtonClick(); };
  ExportButton->OnClick = [this](TComponent&) { ExportButtonClick(); };
  // The three hand-off buttons share one routine and differ in the suffix they pass, which is what
  // decides the program the file opens in.
  BrowserButton->OnClick = [this](TComponent&) { HandOff(".html"); };
  EditorButton->OnClick = [this](TComponent&) { HandOff(".doc"); };
  ExcelButton->OnClick = [this](TComponent&) { HandOff(".xls"); };

  ParamsPageControl = Add<TPageControl>("ParamsPageControl");
  ParamsPageControl->Place.Stretch = 1;
  TComponent* params = ParamsPageControl->Add<TTabSheet>("ParamsSheet", "Параметры");
  TComponent* gridSheet = ParamsPageControl->Add<TTabSheet>("GridSheet", "Документ");
  TComponent* jpegSheet = ParamsPageControl->Add<TTabSheet>("JpegSheet", "JPEG рисунок ");
  // So that the page fits a small screen: on the left the classes, the
  // font and colours; on the right the report's columns and texts; below
  // both, side by side, the merging options and the weather and closing
  // line, whose long captions need the width. The HTML options stand on the
  // Document page, where a printed report has its print options.
  // The spare height goes below the options, never between them.
  params->Layout = {TLayoutKind::Grid, {0, 1}, {0, 1}};

  // Classes.
  TComponent* left = PanelClassesLeft = params->Add<TPanel>("PanelClassesLeft");
  TComponent* classesBox = GroupBoxClasses = left->Add<TGroupBox>("GroupBoxClasses", "Включить классы");
  PrintClasses = classesBox->Add<TCheckListBox>("PrintClasses");
  PrintClasses->SizeHint = {16, 18, 8};
  TComponent* allPanel = PanelAllClasses = classesBox->Add<TPanel>("PanelAllClasses");
  Check(allPanel, AllClasses, "AllClasses", "выбрать все", false);
  StartGroupBox = classesBox->Add<TComboBox>("StartGroupBox", "Стартовая группа");
  StartGroupBox->Style = csDropDown;
  StartGroupLabel = classesBox->Add<TLabel>("StartGroupLabel", "Стартовая группа");
  TComponent* lower = PanelLower = params->Add<TPanel>("PanelLower");
  lower->Layout.Kind = TLayoutKind::Row;
  // The merging tick with the class order buttons beside it, and the
  // merged class's name (shown once merging is ticked) on one line.
  TComponent* common = PanelCommonTable = lower->Add<TPanel>("PanelCommonTable");
  common->Layout = {TLayoutKind::Grid, {}, {0, 1}};
  // PlaceAt takes the row, the column, and then how many rows and columns to span. The tick here
  // is in row 0, column 0, while (2, 0, 1, 2) further down means row 2 across both columns.
  Check(common, CommonTable, "CommonTable", "объединять в одну таблицу", false)->PlaceAt(0, 0);
  CommonClassNameLabel = common->Add<TLabel>("CommonClassNameLabel", "Название объед.класса");
  CommonClassNameLabel->PlaceAt(1, 0);
  Put<TEdit>(common, CommonClassName, "CommonClassName", "Название объед.класса")->PlaceAt(1, 1);
  TComponent* order = Row(common, "PanelClassOrder");
  order->PlaceAt(0, 1);
  Put<TButton>(order, UpButton, "UpButton", "Выше")->Hint = "Переместить текущий класс выше";
  Put<TButton>(order, DownButton, "DownButton", "Ниже")->Hint = "Переместить текущий класс ниже";
  Check(common, SingleDopReplaceMainPlace, "SingleDopReplaceMainPlace", "если один доп то вместо итог.места", false)
      ->PlaceAt(2, 0, 1, 2);
  Check(common, PrintOnlyIfHasPlace, "PrintOnlyIfHasPlace", "выводить только имеющих место в выбранных допах без общего места", false)
      ->PlaceAt(3, 0, 1, 2);

  // Font, colours and HTML.
  TComponent* center = left->Add<TPanel>("PanelCenter");
  TComponent* sample = center->Add<TPanel>("PanelFontSample");
  FontPanel = sample->Add<TPanel>("FontPanel", "АаБбВв 123");
  TComponent* fontRow = Row(sample, "PanelFontButtons");
  Put<TButton>(fontRow, FontButton, "FontButton", "Шрифт...");
  Put<TButton>(fontRow, DefaultFont, "DefaultFont", "X");
  Put<TButton>(sample, FontDefault, "FontDefault", "Восстановить умолчания");
  // The font's name, size and style are kept in ordinary inputs so that they are stored like the
  // other options, but all three are hidden: the user sees the sample panel and its buttons
  // instead. DEFAULT_TEXT is the one item the list starts with and also its starting text.
  PrintFont = center->Add<TComboBox>("PrintFont", "Шрифт");
  PrintFont->Items = {DEFAULT_TEXT};
  PrintFont->SetText(DEFAULT_TEXT);
  PrintFont->Visible = false;
  Number(center, PrintFontSize, "PrintFontSize", "Размер", 1, 9999999, 10)->Visible = false;
  Number(center, PrintFontStyle, "PrintFontStyle", "Стиль", 0, 15, 0)->Visible = false;
  TComponent* looks = center->Add<TPanel>("PanelColours");
  Check(looks, UseBold, "UseBold", "важный текст  жирным", true);
  Colour(looks, HeaderColor, "HeaderColor", "Заголовки");
  Colour(looks, BorderColor, "BorderColor", "Рамки");
  Colour(looks, TableColor, "TableColor", "Текст таблицы");
  Put<TButton>(looks, OtimalButton, "OtimalButton", "Задать оптимальные параметры");

  // Report options, in two columns that each stack the controls the kind
  // shows, so that a hidden one leaves no gap: the table's columns and how
  // its rows are numbered and named; the race headers, signatures and the
  // start protocol's columns.
  TComponent* report = PanelReportParams = params->Add<TPanel>("PanelReportParams");
  report->PlaceAt(0, 1);
  report->Layout = {TLayoutKind::Grid, {0, 1}, {}};
  TComponent* main = report->Add<TPanel>("PanelReportColumns");
  main->PlaceAt(0, 0);
  TComponent* columns = ColumnsCheckGroup = main->Add<TGroupBox>("ColumnsCheckGroup", "Колонки");
  // No positions are given while the boxes are added; ArrangeParams places each of them
  // afterwards.
  columns->Layout = {TLayoutKind::Grid, {}, {}};
  // The order of this table is the order on the page, and ArrangeParams counts on it: the first 25
  // boxes go into the two columns, and the last two, with long captions, take full lines. A new
  // box with a short caption belongs before those two, and kShortCaptions has to grow with it.
  for (auto [field, name, caption, on] :
       {std::tuple{&ShowClass, "ShowClass", "Класс", false}, {&SailNumCheck, "SailNumCheck", "Номер на парусе", false},
        {&BowNumCheck, "BowNumCheck", "Номер на борту", false}, {&GroupCheck, "GroupCheck", "Название группы", true},
        {&CrewCheck, "CrewCheck", "Экипаж", false}, {&KofCheck, "KofCheck", "Коэффициенты", false}, {&BdCheck, "BdCheck", "Дата рождения", true},
        {&SexCheck, "SexCheck", "Пол", false}, {&RzrCheck, "RzrCheck", "Разряд", true}, {&RoleCheck, "RoleCheck", "Роль", false},
        {&IDCheck, "IDCheck", "ID ВФПС", false}, {&CrewDataCommon, "CrewDataCommon", "Объединить в один", false},
        {&MultiLinesFIO, "MultiLinesFIO", "ФИО в несколько строк", false}, {&ShowFleet, "ShowFleet", "Флот", false},
        {&ShowFleetColor, "ShowFleetColor", "цвет", false}, {&PointsInRacesCheck, "PointsInRacesCheck", "Очки в гонках", false},
        {&PointsInRacesCommon, "PointsInRacesCommon", "Объединить с местом", false}, {&TotalPointsCheck, "TotalPointsCheck", "Очки", true},
        {&TotalPlaseCheck, "TotalPlaseCheck", "Общее место", true}, {&CTETCheck, "CTETCheck", "CT/ET/НГ", true},
        {&CTETSumCheck, "CTETSumCheck", "СуммаCT/ET/НГ", true}, {&TimeFormatCheck, "TimeFormatCheck", "и в формате чч:мм:сс", false},
        {&CoachCheck, "CoachCheck", "Тренер", true}, {&TownCheck, "TownCheck", "Город", true}, {&TeamCheck, "TeamCheck", "Команда", true},
        {&CoachTownTeamCommon, "CoachTownTeamCommon", "Объединить тренер, город, команда", false},
        {&OnlyNameInNames, "OnlyNameInNames", "не печатать тип яхты и год постройки", false}}) {
    Check(columns, *field, name, caption, on);
  }
  // Can run from here on: the panels it places exist and the column group has all its boxes. It
  // needs none of the controls created below.
  ArrangeParams();
  Check(main, TitlesOnEveryPage, "TitlesOnEveryPage", "титульные строки на каждой странице", true);
  Check(main, HeadersOnEveryPage, "HeadersOnEveryPage", "заголовок таблицы на каждой странице", true);
  TComponent* numbers = NumbersRadioGroup = main->Add<TGroupBox>("NumbersRadioGroup", "Нумерация");
  Choice(numbers, NumbersAll, "NumbersAll", "сквозная", false);
  Choice(numbers, NumbersByClasses, "NumbersByClasses", "по классам", true);
  Choice(numbers, NumbersOff, "NumbersOff", "не нужна", false);
  TComponent* classNames = ClassesNames = main->Add<TGroupBox>("ClassesNames", "Название класса в каждой строке");
  Choice(classNames, ClassesMultiple, "ClassesMultiple", "если включено несколько классов", true);
  Choice(classNames, ClassesAlways, "ClassesAlways", "да", false);
  Choice(classNames, ClassesNot, "ClassesNot", "нет", false);
  Check(main, ShowShortClass, "ShowShortClass", "указывать сокращенное название класса  (если есть)", true);
  TComponent* texts = report->Add<TPanel>("PanelReportTexts");
  texts->PlaceAt(0, 1);
  TComponent* races = RacesHeadersRadioGroup = texts->Add<TGroupBox>("RacesHeadersRadioGroup", "Заголовки гонок");
  Choice(races, RacesNamesInHeaders, "RacesNamesInHeaders", "названия гонок", false);
  Choice(races, TextInRacesHeaders, "TextInRacesHeaders", "текст", true);
  TEdit* racesText = Put<TEdit>(races, RacesHeadersText, "RacesHeadersText", "Текст");
  racesText->SetText("гн.");
  racesText->SizeHint.PreferredChars = 8;
  TComponent* signs = texts->Add<TGroupBox>("SignGroup", "Подписи");
  Check(signs, SecretarSign, "SecretarSign", "гл.секретарь", true);
  Check(signs, MeasurerSign, "MeasurerSign", "гл.меритель", true);
  Check(signs, UmpairSign, "UmpairSign", "председатель ГК", true);
  // Where the signatures stand and how they are set on the line are two separate choices, so each
  // has its own panel of radio buttons.
  TComponent* signPlace = Row(signs, "SignPlace");
  Choice(signPlace, SignOnBottom, "SignOnBottom", "в конце", false);
  Choice(signPlace, SignOnTop, "SignOnTop", "в начале", true);
  TComponent* signLines = signs->Add<TPanel>("SignLines");
  signLines->Layout = {TLayoutKind::Grid, {}, {}};
  int signLine = 0;
  for (auto [field, name, caption] : {std::tuple{&SignTwoLeft, "SignTwoLeft", "все влево"}, {&SignOneLine, "SignOneLine", "одна по центру"},
                                      {&SignTwoRight, "SignTwoRight", "все вправо"}, {&SignNone, "SignNone", "нет"}}) {
    // The quotient by 2 is the row and the remainder the column: signLine 2, SignTwoRight, goes to
    // row 1, column 0. None of the four starts ticked.
    Choice(signLines, *field, name, caption, false)->PlaceAt(signLine / 2, signLine % 2);
    ++signLine;
  }
  TComponent* start = StartColumnsCheckGroup = texts->Add<TGroupBox>("StartColumnsCheckGroup", "Колонки протокола");
  // The boxes in the table share one starting value, on; those added after the loop each state
  // their own.
  for (auto [field, name, caption] : {std::tuple{&StartZone, "StartZone", "приход в зону"}, {&StartStart, "StartStart", "взятие старта"},
                               {&StartFalsh, "StartFalsh", "фальшстарт"}, {&Start303, "Start303", "нарушение 30.3"},
                               {&Start302, "Start302", "нарушение 30.2"}, {&Start301, "Start301", "нарушение 30.1"}})
    Check(start, *field, name, caption, true);
  Check(start, BowShow, "BowShow", "борт", false);
  Check(start, CountryShow, "CountryShow", "страна", true);
  Check(start, StartFleetShow, "StartFleetShow", "флот", false);

  // Statistics.
  TComponent* stat = PanelStatParams = params->Add<TPanel>("PanelStatParams");
  // The same cell as PanelReportParams, so the two would overlap if both were shown.
  stat->PlaceAt(0, 1);
  stat->Layout = {TLayoutKind::Grid, {}, {}};
  // Spans the three columns in which the people, yachts and geography groups stand below it.
  Check(stat, GroupTable, "GroupTable", "группировать  в горизонтальные таблицы", true)->PlaceAt(0, 0, 1, 3);
  TComponent* people = stat->Add<TGroupBox>("GroupBoxPeople", "Участники");
  people->PlaceAt(1, 0);
  for (auto [field, name, caption] : {std::tuple{&StatSailorsNum, "StatSailorsNum", "Число участников"}, {&StatSexNum, "StatSexNum", "Мужчин и женщин"},
                               {&StatSportLevels, "StatSportLevels", "Спортивные разряды"}, {&StatYachtLevels, "StatYachtLevels", "Квалификация"},
                               {&StatYoungMan, "StatYoungMan", "Самый молодой"}, {&StatOldMan, "StatOldMan", "Самый старший"},
                               {&StatBySex, "StatBySex", "учитывать пол"}})
    Check(people, *field, name, caption, true);
  Check(people, StatCoachList, "StatCoachList", "Тренерский состав", false);
  TComponent* yachts = GroupBoxYacht = stat->Add<TGroupBox>("GroupBoxYacht", "Яхты");
  yachts->PlaceAt(1, 1);
  for (auto [field, name, caption] : {std::tuple{&StatYachtsNum, "StatYachtsNum", "Число яхт"}, {&StatYachtTypes, "StatYachtTypes", "Типы яхт"},
                               {&StatFastYacht, "StatFastYacht", "Самая быстрая и медленная"}})
    Check(yachts, *field, name, caption, true);
  Check(yachts, YachtNewPage, "YachtNewPage", "на новом листе", false);
  Check(yachts, OnlyNameInStat, "OnlyNameInStat", "не печатать тип яхты и год постройки", false);
  TComponent* world = stat->Add<TGroupBox>("GroupBoxWorld", "География");
  world->PlaceAt(1, 2);
  // Several boxes here carry the same caption, "их перечень", and are told apart by the count box
  // just before them: teams, towns, then countries. Each pair has to stay together and in this
  // order for the captions to make sense.
  for (auto [field, name, caption] : {std::tuple{&StatTeamNum, "StatTeamNum", "Сколько команд"}, {&StatTeamList, "StatTeamList", "их перечень"},
                               {&StatTownNum, "StatTownNum", "Сколько городов"}, {&StatTownList, "StatTownList", "их перечень"}})
    Check(world, *field, name, caption, true);
  Check(world, StatContryNum, "StatContryNum", "Сколько стран", false);
  Check(world, StatContryList, "StatContryList", "их перечень", false);
  Check(world, WorldNewPage, "WorldNewPage", "на новом листе", false);

  // Weather and the closing line.
  TComponent* more = PanelMore = lower->Add<TPanel>("PanelMore");
  Check(more, PrintWeather, "PrintWeather", "печатать данные о погодных условиях", false);
  Check(more, PrintWeatherBeforeEveryClass, "PrintWeatherBeforeEveryClass", "перед каждой таблицей результатов", false);
  Check(more, WeatherAsHtmlTable, "WeatherAsHtmlTable",
        "в HTML отчетах, погодные условия печатать как таблицу, иначе это будут просто строки текста", true);
  Check(more, WeatherEveryRaceOnNewLine, "WeatherEveryRaceOnNewLine",
        "в текстовых отчетах, печатать погодные условия для каждой гонки на новой строке, иначе все подряд в "
        "одну строку",
        true);
  Check(more, TextAboutMe, "TextAboutMe",
        "в конце отчета вывести строку, что именно эта программа использована для подсчета результатов", true);

  // Document page.
  gridSheet->Layout.Kind = TLayoutKind::Column;
  // One line of the table's options. Each kind shows at most one control
  // of each place (the winners' count, the start protocol's lines a page
  // and the lines a cell of a printed or an HTML report; the winners'
  // extra rankings and the start protocol's marks), so the line is never
  // wider than the controls one kind shows side by side.
  TComponent* gridParams = PanelGridParams = gridSheet->Add<TPanel>("PanelGridParams");
  gridParams->Layout = {TLayoutKind::Grid, {}, {0, 0, 0, 0, 1}};
  // The controls of this line use columns 0 to 3. Column 4 stays empty and takes all the spare
  // width, so that the controls stand together at the left instead of spreading over the page; the
  // HTML group below does the same.
  Check(gridParams, EqualRowHeight, "EqualRowHeight", "Выровнять высоты всех строк", false)->PlaceAt(0, 0);
  Number(gridParams, FirstWiners, "FirstWiners", "Мест", 1, 9999999, 3)->PlaceAt(0, 1);
  Check(gridParams, OnlyDopWinners, "OnlyDopWinners", "Только доп зачеты", false)->PlaceAt(0, 2);
  Number(gridParams, LinesOnPage, "LinesOnPage", "Строк на листе", 2, 9999999, 40)->PlaceAt(0, 1);
  Number(gridParams, NumMarks, "NumMarks", "Знаков", 0, 9999999, 0)->PlaceAt(0, 2);
  Number(gridParams, RowMaxLines, "RowMaxLines", "Строк в ячейке", 0, 9999999, 0)->PlaceAt(0, 1);
  Number(gridParams, RowMaxLinesHtml, "RowMaxLinesHtml", "Строк в ячейке HTML", 0, 9999999, 0)->PlaceAt(0, 1);
  SortOrder = gridParams->Add<TComboBox>("SortOrder", "Сортировка");
  SortOrder->PlaceAt(0, 3);
  SortOrder->Style = csDropDown;
  SortOrder->SizeHint.PreferredChars = 20;
  TComponent* printParams = Row(gridSheet, PanelPrintParams, "PanelPrintParams");
  TComponent* orientation = Orientation = printParams->Add<TGroupBox>("Orientation", "Ориентация");
  // Neither orientation starts ticked, unlike the page choice beside it, so a default has to come
  // from somewhere other than this method.
  Choice(orientation, Landscape, "Landscape", "альбомная", false);
  Choice(orientation, Portrait, "Portrait", "книжная", false);
  TComponent* pages = Pages = printParams->Add<TGroupBox>("Pages", "Страницы");
  Choice(pages, PrintAll, "PrintAll", "все", true);
  Choice(pages, PrintRange, "PrintRange", "с ... по", false);
  // The two page numbers start disabled because "все" is the choice ticked at the start; they have
  // a meaning with "с ... по".
  Number(pages, PageBeg, "PageBeg", "с", 0, 100, 1)->Enabled = false;
  Number(pages, PageEnd, "PageEnd", "по", 0, 100, 1)->Enabled = false;
  Number(printParams, Copyes, "Copyes", "Копий", 1, 9999999, 1);
  Check(printParams, FitToPage, "FitToPage", "уместить таблицу в ширину листа", true);
  TComponent* indent = IndentGroup = printParams->Add<TGroupBox>("IndentGroup", "Поле для подшивки");
  // The four sides two by two, so that the band stays low and the table
  // below keeps its rows on a small screen.
  indent->Layout = {TLayoutKind::Grid, {}, {}};
  Choice(indent, IndentLeft, "IndentLeft", "слева", false)->PlaceAt(0, 0);
  Choice(indent, IndentRight, "IndentRight", "справа", false)->PlaceAt(0, 1);
  Choice(indent, IndentBottom, "IndentBottom", "снизу", false)->PlaceAt(1, 0);
  Choice(indent, IndentTop, "IndentTop", "сверху", true)->PlaceAt(1, 1);
  // In a row of its own under the four sides, across both columns, since the size applies to
  // whichever side is chosen.
  Number(indent, IndentSize, "IndentSize", "мм", 0, 999999, 0)->PlaceAt(2, 0, 1, 2);
  // The HTML options in a band of three lines above the document they
  // shape, each font size with its units beside it.
  TComponent* html = PanelHtml = gridSheet->Add<TGroupBox>("PanelHtml", "HTML");
  html->Layout = {TLayoutKind::Grid, {}, {0, 0, 0, 0, 1}};
  Check(html, Tag1251, "Tag1251", "кодировка windows-1251", true)->PlaceAt(0, 0);
  Check(html, UseCss, "UseCss", "стили CSS", true)->PlaceAt(1, 0);
  Check(html, AllCellsNoWrap, "AllCellsNoWrap", "не переносить текст в ячейках", true)->PlaceAt(0, 1);
  Check(html, HtmlColor, "HtmlColor", "цвета", false)->PlaceAt(2, 0);
  Number(html, TableFontSize, "TableFontSize", "Шрифт таблицы", 1, 9999999, 12)->PlaceAt(0, 2);
  Number(html, HeaderFontSize, "HeaderFontSize", "Шрифт заголовков", 1, 9999999, 12)->PlaceAt(1, 2);
  // Counts the rows so that each units list lands beside its font size: the table's in row 0 and
  // the headers' in row 1, both in column 3, next to the sizes in column 2. The order of the pairs
  // must therefore match the rows of the sizes.
  int unitsRow = 0;
  for (auto [field, name] : {std::pair{&TableFontSizeType, "TableFontSizeType"},
                             {&HeaderFontSizeType, "HeaderFontSizeType"}}) {
    TComboBox* units = Put<TComboBox>(html, *field, name, "Единицы");
    units->PlaceAt(unitsRow++, 3);
    units->Style = csDropDownList;
    // The list is filled before an item is selected, since the index refers to an item in it.
    // Index 0 is pixels; reordering the texts changes which unit an index stands for.
    units->Items = {"пикселей (px)", "точек (pt)", "мм (mm)", "см (cm)"};
    units->SetItemIndex(0);
    units->SizeHint.PreferredChars = 16;
  }
  Check(html, ClassOnNewPage, "ClassOnNewPage", "каждый класс на новом листе", false)->PlaceAt(1, 1);

  TComponent* gridPanel = PanelPrintGrid = gridSheet->Add<TPanel>("PanelPrintGrid");
  gridPanel->Place.Stretch = 1;
  HeaderLabel = gridPanel->Add<TLabel>("HeaderLabel");
  PrintGrid = gridPanel->Add<TAdvStringGrid>("PrintGrid", 1, 3);
  PrintGrid->Place.Stretch = 1;
  PrintGrid->SizeHint.VisibleRows = 12;
  // Starts hidden behind the choice of the grid panel. Both have the same stretch, so whichever of
  // the two is shown takes the height left under the options.
  TComponent* webPanel = PanelWebBrowser = gridSheet->Add<TPanel>("PanelWebBrowser");
  webPanel->Visible = false;
  webPanel->Place.Stretch = 1;
  WebBrowser = webPanel->Add<TWebBrowser>("WebBrowser");
  WebBrowser->Place.Stretch = 1;

  // The picture page.
  jpegSheet->Layout.Kind = TLayoutKind::Column;
  TComponent* jpegBar = Row(jpegSheet, "PanelJpegButtons");
  Put<TButton>(jpegBar, RefreshJpegButton, "RefreshJpegButton", "Обновить");
  Number(jpegBar, JpegWidth, "JpegWidth", "Ширина", 1, 99999, 800);
  Number(jpegBar, JpegHeight, "JpegHeight", "Высота", 1, 99999, 600);
  Put<TCheckBox>(jpegBar, ShrinkButton, "ShrinkButton", "Показать рисунок целиком");
  Put<TButton>(jpegBar, SaveButton, "SaveButton", "Сохранить...");
  JpegNote = jpegSheet->Add<TLabel>("JpegNote");
  JpegPicture = jpegSheet->Add<TImage>("JpegPicture");
  JpegPicture->Place.Stretch = 1;
  // With centring off and scrolling on, a picture larger than the page can be viewed part by part
  // at its own size.
  JpegPicture->Center = false;
  JpegPicture->Scrolls = true;
  RefreshJpegButton->OnClick = [this](TComponent&) { CreateJpeg(); };
  // Bound after the starting width and height are set and after the note and the picture exist, so
  // creating the controls does not start a drawing. Both fields get the same handler: a change of
  // either one makes the picture again.
  JpegWidth->OnChange = JpegHeight->OnChange = [this](TComponent&) { CreateJpeg(); };
  ShrinkButton->OnChange = [this](TComponent&) { ShrinkButtonClick(); };
  SaveButton->OnClick = [this](TComponent&) { SaveButtonClick(); };

  // Flags the program keeps; stored with the rest, never read back.
  TComponent* flags = this->Add<TPanel>("PanelFlags");
  flags->Visible = false;
  // Each flag is a check box, so it is stored under its name like an option. It is hidden and
  // read-only for the user and is set from code through SetFlag. Because it is hidden, On gives
  // false for it whatever its state; read it with Checked.
  auto flag = [flags](const char* name) {
    THTMLCheckBox* box = flags->Add<THTMLCheckBox>(name);
    box->ReadOnly = true;
    box->Visible = false;
    return box;
  };
  IsChanged = flag("IsChanged");
  IsChangedJpeg = flag("IsChangedJpeg");
  RebuildDoc = flag("RebuildDoc");
  DopCheck = flag("DopCheck");
}

// Works from the visibility the controls have at the moment of the call, so it must be called
// again after options are shown or hidden. It moves controls and changes neither their visibility
// nor their values.
void TPrintForm::ArrangeParams() {
  // Without the merging options the weather options fit under the report's
  // own, beside the classes; with them the two need the page's width.
  const bool across = PanelCommonTable->Visible;
  // With merging options the classes take row 0 and the lower panel takes row 1 across both
  // columns. Without them the classes span both rows on the left, which leaves row 1 of the right
  // column free for the lower panel.
  PanelClassesLeft->PlaceAt(0, 0, across ? 1 : 2, 1);
  if (across)
    PanelLower->PlaceAt(1, 0, 1, 2);
  else
    PanelLower->PlaceAt(1, 1);

  // The last boxes have long captions: they end the list across both
  // columns, so that neither column is as wide as they are.
  constexpr size_t kShortCaptions = 25;
  std::vector<TComponent*> shortBoxes, longBoxes, hidden;
  const auto& boxes = ColumnsCheckGroup->Children();
  // A hidden box goes to the hidden list whatever its place. The index counts all the boxes,
  // hidden ones included, so hiding some short ones does not turn a long one into a short one:
  // indexes 25 and 26 stay long.
  for (size_t i = 0; i < boxes.size(); ++i)
    (!boxes[i]->Visible ? hidden : i < kShortCaptions ? shortBoxes : longBoxes).push_back(boxes[i].get());
  // The boxes the report shows, down the first column and then the second;
  // the hidden ones below them all, so that none leaves a gap.
  const int rows = static_cast<int>(shortBoxes.size() + 1) / 2;
  int row = 0;
  // With 7 short boxes there are 4 rows: boxes 0 to 3 fill column 0, and boxes 4 to 6 fill rows 0
  // to 2 of column 1. An odd count leaves the gap at the foot of the second column.
  for (TComponent* box : shortBoxes) {
    box->PlaceAt(row % std::max(rows, 1), row / std::max(rows, 1));
    ++row;
  }
  // Goes back from the count of boxes to the first line below the taller column. With the same 7
  // short boxes and two long ones shown, row drops from 7 to 4, the long boxes take rows 4 and 5,
  // and the hidden ones follow from row 6.
  row = rows;
  for (TComponent* box : longBoxes) box->PlaceAt(row++, 0, 1, 2);
  // Hidden boxes get cells of their own too, so none keeps an earlier position that a visible box
  // now occupies.
  for (TComponent* box : hidden) box->PlaceAt(row++, 0, 1, 2);
}
