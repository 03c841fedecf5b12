#include "reports/print_form.h"

#include "core/fixed_words.h"
#include "core/text.h"
#include "document/main_form.h"

namespace {

template <class T>
T* Put(TComponent* parent, const std::string& name, const std::string& caption) {
  return parent->Add<T>(name, caption);
}

TCheckBox* Check(TComponent* parent, const std::string& name, const std::string& caption, bool on) {
  TCheckBox* box = parent->Add<TCheckBox>(name, caption);
  box->SetChecked(on);
  return box;
}

TRadioButton* Choice(TComponent* parent, const std::string& name, const std::string& caption, bool on) {
  TRadioButton* radio = parent->Add<TRadioButton>(name, caption);
  radio->SetChecked(on);
  return radio;
}

TAdvSpinEdit* Number(TComponent* parent, const std::string& name, const std::string& caption, int min, int max,
                     int value) {
  TAdvSpinEdit* spin = parent->Add<TAdvSpinEdit>(name, caption);
  spin->MinValue = min;
  spin->MaxValue = max;
  spin->SetValue(value);
  spin->SizeHint.PreferredChars = 8;
  return spin;
}

TColorBox* Colour(TComponent* parent, const std::string& name, const std::string& caption) {
  TColorBox* box = parent->Add<TColorBox>(name, caption);
  box->SetSelected(clBlack);
  box->SizeHint.PreferredChars = 10;
  return box;
}

TComponent* Row(TComponent* parent, const std::string& name, const std::string& caption = {}) {
  TComponent* row = parent->Add<TPanel>(name, caption);
  row->Layout.Kind = TLayoutKind::Row;
  return row;
}

}  // namespace

ReportCaptions& ReportCaptionTexts() {
  static ReportCaptions captions;
  return captions;
}

bool IsDopItem(const std::string& text) { return PosText(DOP_TEXT, text, true) == 1; }
bool IsClassItem(const std::string& text) { return PosText(DOP_TEXT, text, true) == 0; }

TPrintForm::TPrintForm(TMainForm& main, const ReportKind& kind)
    : TForm("PrintForm"),
      Main(main),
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
      Offshore(main.IsOffshore()) {
  Caption = "Печать отчета";
  CreateControls();
  FormCreate();
}

TPrintForm::~TPrintForm() {
  AnnounceDestroyed();
  // The grid's popup goes before the grid.
  PrintGrid->PopupMenu = nullptr;
}

bool TPrintForm::On(const std::string& name) const {
  const TComponent* control = FindComponent(name);
  const auto* check = dynamic_cast<const TCheckableControl*>(control);
  return check && check->Visible && check->Enabled && check->Checked();
}

void TPrintForm::Show(const std::string& name, bool on) {
  if (TComponent* control = FindComponent(name)) control->Visible = control->Enabled = on;
}

void TPrintForm::CreateControls() {
  Layout.Kind = TLayoutKind::Column;
  TComponent* top = Row(this, "PanelTopTop");
  for (auto [name, caption] : {std::pair{"ExportButton", "в HTML"}, {"PrintButton", "Печать..."},
                               {"ViewButton", "Предварительный просмотр"}, {"ExcelButton", "в EXCEL"},
                               {"BrowserButton", "в браузер"}, {"EditorButton", "в WORD"}})
    Put<TButton>(top, name, caption);
  Find<TButton>("PrintButton")->OnClick = [this](TComponent&) { PrintButtonClick(); };
  Find<TButton>("ViewButton")->OnClick = [this](TComponent&) { ViewButtonClick(); };
  Find<TButton>("ExportButton")->OnClick = [this](TComponent&) { ExportButtonClick(); };
  Find<TButton>("BrowserButton")->OnClick = [this](TComponent&) { HandOff(".html"); };
  Find<TButton>("EditorButton")->OnClick = [this](TComponent&) { HandOff(".doc"); };
  Find<TButton>("ExcelButton")->OnClick = [this](TComponent&) { HandOff(".xls"); };

  ParamsPageControl = Add<TPageControl>("ParamsPageControl");
  ParamsPageControl->Place.Stretch = 1;
  TComponent* params = ParamsPageControl->Add<TTabSheet>("ParamsSheet", "Параметры");
  TComponent* gridSheet = ParamsPageControl->Add<TTabSheet>("GridSheet", "Документ");
  TComponent* jpegSheet = ParamsPageControl->Add<TTabSheet>("JpegSheet", "JPEG рисунок ");
  // So that the page fits a small screen: on the left the classes, the
  // font and colours (and the HTML options); on the right the report's
  // columns and texts; below both, side by side, the merging options and
  // the weather and closing line, whose long captions need the width.
  params->Layout = {TLayoutKind::Grid, {1, 0}, {0, 1}};

  // Classes.
  TComponent* left = params->Add<TPanel>("PanelClassesLeft");
  left->PlaceAt(0, 0);
  TComponent* classesBox = left->Add<TGroupBox>("GroupBoxClasses", "Включить классы");
  PrintClasses = classesBox->Add<TCheckListBox>("PrintClasses");
  PrintClasses->SizeHint = {16, 18, 8};
  TComponent* allPanel = classesBox->Add<TPanel>("PanelAllClasses");
  Check(allPanel, "AllClasses", "выбрать все", false);
  StartGroupBox = classesBox->Add<TComboBox>("StartGroupBox", "Стартовая группа");
  StartGroupBox->Style = csDropDown;
  classesBox->Add<TLabel>("StartGroupLabel", "Стартовая группа");
  TComponent* lower = params->Add<TPanel>("PanelLower");
  lower->Layout.Kind = TLayoutKind::Row;
  lower->PlaceAt(1, 0, 1, 2);
  TComponent* common = lower->Add<TPanel>("PanelCommonTable");
  Check(common, "CommonTable", "объединять в одну таблицу", false);
  common->Add<TLabel>("CommonClassNameLabel", "Название объед.класса");
  Put<TEdit>(common, "CommonClassName", "Название объед.класса");
  TComponent* order = Row(common, "PanelClassOrder");
  Put<TButton>(order, "UpButton", "Выше")->Hint = "Переместить текущий класс выше";
  Put<TButton>(order, "DownButton", "Ниже")->Hint = "Переместить текущий класс ниже";
  Check(common, "SingleDopReplaceMainPlace", "если один доп то вместо итог.места", false);
  Check(common, "PrintOnlyIfHasPlace", "выводить только имеющих место в выбранных допах без общего места", false);

  // Font, colours and HTML.
  TComponent* center = left->Add<TPanel>("PanelCenter");
  TComponent* sample = center->Add<TPanel>("PanelFontSample");
  FontPanel = sample->Add<TPanel>("FontPanel", "АаБбВв 123");
  TComponent* fontRow = Row(sample, "PanelFontButtons");
  Put<TButton>(fontRow, "FontButton", "Шрифт...");
  Put<TButton>(fontRow, "DefaultFont", "X");
  Put<TButton>(sample, "FontDefault", "Восстановить умолчания");
  PrintFont = center->Add<TComboBox>("PrintFont", "Шрифт");
  PrintFont->Items = {DEFAULT_TEXT};
  PrintFont->SetText(DEFAULT_TEXT);
  PrintFont->Visible = false;
  Number(center, "PrintFontSize", "Размер", 1, 9999999, 10)->Visible = false;
  Number(center, "PrintFontStyle", "Стиль", 0, 15, 0)->Visible = false;
  TComponent* looks = center->Add<TPanel>("PanelColours");
  Check(looks, "UseBold", "важный текст  жирным", true);
  Colour(looks, "HeaderColor", "Заголовки");
  Colour(looks, "BorderColor", "Рамки");
  Colour(looks, "TableColor", "Текст таблицы");
  Put<TButton>(looks, "OtimalButton", "Задать оптимальные параметры");
  TComponent* html = left->Add<TGroupBox>("PanelHtml", "HTML");
  Check(html, "Tag1251", "кодировка windows-1251", true);
  Check(html, "UseCss", "стили CSS", true);
  Check(html, "AllCellsNoWrap", "не переносить текст в ячейках", true);
  Check(html, "HtmlColor", "цвета", false);
  Number(html, "TableFontSize", "Шрифт таблицы", 1, 9999999, 12);
  Number(html, "HeaderFontSize", "Шрифт заголовков", 1, 9999999, 12);
  for (const char* name : {"TableFontSizeType", "HeaderFontSizeType"}) {
    TComboBox* units = html->Add<TComboBox>(name, "Единицы");
    units->Style = csDropDownList;
    units->Items = {"пикселей (px)", "точек (pt)", "мм (mm)", "см (cm)"};
    units->SetItemIndex(0);
    units->SizeHint.PreferredChars = 14;
  }
  Check(html, "ClassOnNewPage", "каждый класс на новом листе", false);

  // Report options.
  TComponent* report = params->Add<TPanel>("PanelReportParams");
  report->PlaceAt(0, 1);
  report->Layout = {TLayoutKind::Grid, {}, {1, 0}};
  TComponent* columns = report->Add<TGroupBox>("ColumnsCheckGroup", "Колонки");
  columns->Layout = {TLayoutKind::Grid, {}, {}};
  columns->PlaceAt(0, 0);
  // Down the first column, then the second; the two long captions end the
  // list across both, so that neither column is as wide as they are.
  static constexpr int kColumnRows = 13, kShortCaptions = 25;
  for (auto [name, caption, on] :
       {std::tuple{"ShowClass", "Класс", false}, {"SailNumCheck", "Номер на парусе", false},
        {"BowNumCheck", "Номер на борту", false}, {"GroupCheck", "Название группы", true},
        {"CrewCheck", "Экипаж", false}, {"KofCheck", "Коэффициенты", false}, {"BdCheck", "Дата рождения", true},
        {"SexCheck", "Пол", false}, {"RzrCheck", "Разряд", true}, {"RoleCheck", "Роль", false},
        {"IDCheck", "ID ВФПС", false}, {"CrewDataCommon", "Объединить в один", false},
        {"MultiLinesFIO", "ФИО в несколько строк", false}, {"ShowFleet", "Флот", false},
        {"ShowFleetColor", "цвет", false}, {"PointsInRacesCheck", "Очки в гонках", false},
        {"PointsInRacesCommon", "Объединить с местом", false}, {"TotalPointsCheck", "Очки", true},
        {"TotalPlaseCheck", "Общее место", true}, {"CTETCheck", "CT/ET/НГ", true},
        {"CTETSumCheck", "СуммаCT/ET/НГ", true}, {"TimeFormatCheck", "и в формате чч:мм:сс", false},
        {"CoachCheck", "Тренер", true}, {"TownCheck", "Город", true}, {"TeamCheck", "Команда", true},
        {"CoachTownTeamCommon", "Объединить тренер, город, команда", false},
        {"OnlyNameInNames", "не печатать тип яхты и год постройки", false}}) {
    const int index = static_cast<int>(columns->Children().size());
    if (index < kShortCaptions)
      Check(columns, name, caption, on)->PlaceAt(index % kColumnRows, index / kColumnRows);
    else
      Check(columns, name, caption, on)->PlaceAt(kColumnRows + index - kShortCaptions, 0, 1, 2);
  }
  // Race headers and signatures beside the columns.
  TComponent* texts = report->Add<TPanel>("PanelReportTexts");
  texts->PlaceAt(0, 1);
  TComponent* races = texts->Add<TGroupBox>("RacesHeadersRadioGroup", "Заголовки гонок");
  Choice(races, "RacesNamesInHeaders", "названия гонок", false);
  Choice(races, "TextInRacesHeaders", "текст", true);
  TEdit* racesText = Put<TEdit>(races, "RacesHeadersText", "Текст");
  racesText->SetText("гн.");
  racesText->SizeHint.PreferredChars = 8;
  TComponent* numbers = report->Add<TGroupBox>("NumbersRadioGroup", "Нумерация");
  numbers->PlaceAt(3, 0);
  Choice(numbers, "NumbersAll", "сквозная", false);
  Choice(numbers, "NumbersByClasses", "по классам", true);
  Choice(numbers, "NumbersOff", "не нужна", false);
  TComponent* classNames = report->Add<TGroupBox>("ClassesNames", "Название класса в каждой строке");
  classNames->PlaceAt(4, 0);
  Choice(classNames, "ClassesMultiple", "если включено несколько классов", true);
  Choice(classNames, "ClassesAlways", "да", false);
  Choice(classNames, "ClassesNot", "нет", false);
  Check(report, "ShowShortClass", "указывать сокращенное название класса  (если есть)", true)->PlaceAt(5, 0);
  TComponent* start = report->Add<TGroupBox>("StartColumnsCheckGroup", "Колонки протокола");
  start->PlaceAt(6, 0);
  for (auto [name, caption] : {std::pair{"StartZone", "приход в зону"}, {"StartStart", "взятие старта"},
                               {"StartFalsh", "фальшстарт"}, {"Start303", "нарушение 30.3"},
                               {"Start302", "нарушение 30.2"}, {"Start301", "нарушение 30.1"}})
    Check(start, name, caption, true);
  Check(start, "BowShow", "борт", false);
  Check(start, "CountryShow", "страна", true);
  Check(start, "StartFleetShow", "флот", false);
  TComponent* signs = texts->Add<TGroupBox>("SignGroup", "Подписи");
  Check(signs, "SecretarSign", "гл.секретарь", true);
  Check(signs, "MeasurerSign", "гл.меритель", true);
  Check(signs, "UmpairSign", "председатель ГК", true);
  TComponent* signPlace = Row(signs, "SignPlace");
  Choice(signPlace, "SignOnBottom", "в конце", false);
  Choice(signPlace, "SignOnTop", "в начале", true);
  TComponent* signLines = signs->Add<TPanel>("SignLines");
  signLines->Layout = {TLayoutKind::Grid, {}, {}};
  int signLine = 0;
  for (const auto& [name, caption] : {std::pair{"SignTwoLeft", "все влево"}, {"SignOneLine", "одна по центру"},
                                      {"SignTwoRight", "все вправо"}, {"SignNone", "нет"}}) {
    Choice(signLines, name, caption, false)->PlaceAt(signLine / 2, signLine % 2);
    ++signLine;
  }
  Check(report, "TitlesOnEveryPage", "титульные строки на каждой странице", true)->PlaceAt(1, 0);
  Check(report, "HeadersOnEveryPage", "заголовок таблицы на каждой странице", true)->PlaceAt(2, 0);

  // Statistics.
  TComponent* stat = params->Add<TPanel>("PanelStatParams");
  stat->PlaceAt(0, 1);
  stat->Layout = {TLayoutKind::Grid, {}, {}};
  Check(stat, "GroupTable", "группировать  в горизонтальные таблицы", true)->PlaceAt(0, 0, 1, 3);
  TComponent* people = stat->Add<TGroupBox>("GroupBoxPeople", "Участники");
  people->PlaceAt(1, 0);
  for (auto [name, caption] : {std::pair{"StatSailorsNum", "Число участников"}, {"StatSexNum", "Мужчин и женщин"},
                               {"StatSportLevels", "Спортивные разряды"}, {"StatYachtLevels", "Квалификация"},
                               {"StatYoungMan", "Самый молодой"}, {"StatOldMan", "Самый старший"},
                               {"StatBySex", "учитывать пол"}})
    Check(people, name, caption, true);
  Check(people, "StatCoachList", "Тренерский состав", false);
  TComponent* yachts = stat->Add<TGroupBox>("GroupBoxYacht", "Яхты");
  yachts->PlaceAt(1, 1);
  for (auto [name, caption] : {std::pair{"StatYachtsNum", "Число яхт"}, {"StatYachtTypes", "Типы яхт"},
                               {"StatFastYacht", "Самая быстрая и медленная"}})
    Check(yachts, name, caption, true);
  Check(yachts, "YachtNewPage", "на новом листе", false);
  Check(yachts, "OnlyNameInStat", "не печатать тип яхты и год постройки", false);
  TComponent* world = stat->Add<TGroupBox>("GroupBoxWorld", "География");
  world->PlaceAt(1, 2);
  for (auto [name, caption] : {std::pair{"StatTeamNum", "Сколько команд"}, {"StatTeamList", "их перечень"},
                               {"StatTownNum", "Сколько городов"}, {"StatTownList", "их перечень"}})
    Check(world, name, caption, true);
  Check(world, "StatContryNum", "Сколько стран", false);
  Check(world, "StatContryList", "их перечень", false);
  Check(world, "WorldNewPage", "на новом листе", false);

  // Weather and the closing line.
  TComponent* more = lower->Add<TPanel>("PanelMore");
  Check(more, "PrintWeather", "печатать данные о погодных условиях", false);
  Check(more, "PrintWeatherBeforeEveryClass", "перед каждой таблицей результатов", false);
  Check(more, "WeatherAsHtmlTable",
        "в HTML отчетах, погодные условия печатать как таблицу, иначе это будут просто строки текста", true);
  Check(more, "WeatherEveryRaceOnNewLine",
        "в текстовых отчетах, печатать погодные условия для каждой гонки на новой строке, иначе все подряд в "
        "одну строку",
        true);
  Check(more, "TextAboutMe",
        "в конце отчета вывести строку, что именно эта программа использована для подсчета результатов", true);

  // Document page.
  gridSheet->Layout.Kind = TLayoutKind::Column;
  TComponent* gridParams = Row(gridSheet, "PanelGridParams");
  Check(gridParams, "EqualRowHeight", "Выровнять высоты всех строк", false);
  Number(gridParams, "FirstWiners", "Мест", 1, 9999999, 3);
  Check(gridParams, "OnlyDopWinners", "Только доп зачеты", false);
  Number(gridParams, "LinesOnPage", "Строк на листе", 2, 9999999, 40);
  Number(gridParams, "NumMarks", "Знаков", 0, 9999999, 0);
  Number(gridParams, "RowMaxLines", "Строк в ячейке", 0, 9999999, 0);
  Number(gridParams, "RowMaxLinesHtml", "Строк в ячейке HTML", 0, 9999999, 0);
  SortOrder = gridParams->Add<TComboBox>("SortOrder", "Сортировка");
  SortOrder->Style = csDropDown;
  SortOrder->SizeHint.PreferredChars = 20;
  TComponent* printParams = Row(gridSheet, "PanelPrintParams");
  TComponent* orientation = printParams->Add<TGroupBox>("Orientation", "Ориентация");
  Choice(orientation, "Landscape", "альбомная", false);
  Choice(orientation, "Portrait", "книжная", false);
  TComponent* pages = printParams->Add<TGroupBox>("Pages", "Страницы");
  Choice(pages, "PrintAll", "все", true);
  Choice(pages, "PrintRange", "с ... по", false);
  Number(pages, "PageBeg", "с", 0, 100, 1)->Enabled = false;
  Number(pages, "PageEnd", "по", 0, 100, 1)->Enabled = false;
  Number(printParams, "Copyes", "Копий", 1, 9999999, 1);
  Check(printParams, "FitToPage", "уместить таблицу в ширину листа", true);
  TComponent* indent = printParams->Add<TGroupBox>("IndentGroup", "Поле для подшивки");
  Choice(indent, "IndentLeft", "слева", false);
  Choice(indent, "IndentRight", "справа", false);
  Choice(indent, "IndentBottom", "снизу", false);
  Choice(indent, "IndentTop", "сверху", true);
  Number(indent, "IndentSize", "мм", 0, 999999, 0);
  TComponent* gridPanel = gridSheet->Add<TPanel>("PanelPrintGrid");
  gridPanel->Place.Stretch = 1;
  HeaderLabel = gridPanel->Add<TLabel>("HeaderLabel");
  PrintGrid = gridPanel->Add<TAdvStringGrid>("PrintGrid", 1, 3);
  PrintGrid->Place.Stretch = 1;
  PrintGrid->SizeHint.VisibleRows = 12;
  TComponent* webPanel = gridSheet->Add<TPanel>("PanelWebBrowser");
  webPanel->Visible = false;
  webPanel->Place.Stretch = 1;
  WebBrowser = webPanel->Add<TWebBrowser>("WebBrowser");
  WebBrowser->Place.Stretch = 1;

  // The picture's size.
  Number(jpegSheet, "JpegWidth", "Ширина", 1, 99999, 800);
  Number(jpegSheet, "JpegHeight", "Высота", 1, 99999, 600);

  // Flags the program keeps; stored with the rest, never read back.
  TComponent* flags = this->Add<TPanel>("PanelFlags");
  flags->Visible = false;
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
