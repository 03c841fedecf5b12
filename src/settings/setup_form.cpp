// The settings dialog's controls. The order in which they are made is the
// order of the keys in the settings file's "MainParams" section, so it is
// kept exactly.
#include "settings/setup_form.h"

#include "core/default_lists.h"
#include "core/newest_alive.h"
#include "core/text.h"
#include "core/time_text.h"
#include "core/presenter.h"
#include "platform/form_build.h"
#include "platform/form_layouts.h"

namespace {

TSetupForm* g_settings = nullptr;

std::function<void(TimeTextSettings&)>& RegattaTimeTextFiller() {
  static std::function<void(TimeTextSettings&)> filler;
  return filler;
}

}  // namespace

TSetupForm& Settings() {
  // g_settings is null until a form has been fully constructed, and again when the last one dies.
  // The default form is then made here, and its constructor installs it like any other, so the
  // next call returns at this line. Nothing run while the default form is being constructed may
  // call Settings(), as that would re-enter the static's initialisation.
  if (g_settings) return *g_settings;
  static TSetupForm defaults;
  return defaults;
}

// Forms already alive pick the new filler up at the next read, as the reader looks it up on each
// call; an empty function removes it.
void SetRegattaTimeTextFiller(std::function<void(TimeTextSettings&)> filler) {
  RegattaTimeTextFiller() = std::move(filler);
}

namespace {

TFont DialogFont() {
  TFont font;
  font.Name = SETUP_FONT_NAME;
  font.SetHeight(SETUP_FONT_HEIGHT);
  font.Color = clWindowText;
  return font;
}

TFont TahomaFont() {
  TFont font;
  font.Name = "Tahoma";
  font.SetHeight(-13);
  font.Color = clWindowText;
  return font;
}

template <class Parent>
TMemo* Memo(Parent* parent, const char* name, const char* caption) {
  // The control's name is also the key of its first-start lines: a memo renamed here without a
  // change in the built-in lists would come up empty.
  auto* memo = parent->template Add<TMemo>(name, caption);
  memo->SetLines(DesignMemoLines(name));
  return memo;
}

// Tests the buttons in turn and takes the first one ticked. The last line is reached only when
// none is, and gives DDmmmYYYY, not the System format the dialog starts with.
RegattaDateFormat ChosenDateFormat(const TSetupForm& form) {
  if (form.DDMMYYYY->Checked()) return RegattaDateFormat::DDMMYYYY;
  if (form.DDmmmYYYY->Checked()) return RegattaDateFormat::DDmmmYYYY;
  if (form.DDmmmmYYYY->Checked()) return RegattaDateFormat::DDmmmmYYYY;
  if (form.DDMM->Checked()) return RegattaDateFormat::DDMM;
  if (form.SystemDatFormat->Checked()) return RegattaDateFormat::System;
  return RegattaDateFormat::DDmmmYYYY;  // none chosen
}

// The newest settings form alive is the program's; one made and dropped
// inside another's life hands the place back to it.
NewestAlive<TSetupForm>& LiveSettings() {
  // First used from a form's constructor at the latest, so this static is complete before the
  // default form is and is destroyed after it; the default form's destructor can still call Died.
  static NewestAlive<TSetupForm> forms;
  return forms;
}

// Texts read their settings from the current settings form.
void InstallReaders(TSetupForm* form) {
  // Moves the pointer and both readers together. The lambdas hold the bare form pointer, so they
  // must be replaced before that form's controls are gone, which the destructor does.
  g_settings = form;
  if (!form) {
    SetSettingsMemoReader(nullptr);
    SetTimeTextSettingsReader(nullptr);
    return;
  }
  SetSettingsMemoReader([form](std::string_view name) { return form->MemoLines(std::string(name)); });
  SetTimeTextSettingsReader([form] {
    TimeTextSettings settings;
    settings.dateFormat = ChosenDateFormat(*form);
    // Runs after the date format is set, so a filler that writes dateFormat would override the
    // dialog's choice. With no filler the other fields keep their defaults.
    if (RegattaTimeTextFiller()) RegattaTimeTextFiller()(settings);
    return settings;
  });
}

}  // namespace

void ClearToOneDataRow(TAdvStringGrid& grid) {
  // Shrinking comes first, so that only one data row is left to blank: with one fixed row the grid
  // is cut to two rows and row 1 is cleared, while the heading in row 0 stays.
  grid.SetRowCount(grid.FixedRows() + 1);
  grid.ClearRows(grid.FixedRows(), 1);
}

// Builds the whole control tree first, since the steps after it work on the control pointers,
// which are null until then. The form becomes the program's settings store only in the last two
// lines, so the readers are not pointed at one that is half made.
TSetupForm::TSetupForm() : TForm("SetupForm", "TSetupForm") {
  Caption = "Параметры работы программы";
  Font = DialogFont();
  CreateControls();
  BindHandlers();

  // Creation: no current skin, the templates grid is the current grid, the
  // hidden page keeps its tab hidden and the first page shows.
  CurrentGrid = TemplatesGrid;
  SetFontParams();
  HiddenSheet->TabVisible = false;
  SetupPages->SetActivePageIndex(0);
  NumberScoresGrid();
  FillDesignTemplates();
  // Comes after the filling steps, so that a tick they cause does not count as a user's change.
  IsChanged->SetChecked(false);

  LiveSettings().Born(this);
  InstallReaders(this);
}

// A destructor's body runs before the members and the base are destroyed, so the readers are
// switched to the next form alive, or to none, while this one's controls still exist.
TSetupForm::~TSetupForm() { InstallReaders(LiveSettings().Died(this)); }

void TSetupForm::CreateControls() {
  IsChanged = Hidden(Add<TCheckBox>("IsChanged", "IsChanged"));
  SetupPages = Add<TPageControl>("SetupPages");
  MainParams = SetupPages->Add<TTabSheet>("MainParams", "Основные");
  ListParams = SetupPages->Add<TTabSheet>("ListParams", "Списки-люди");
  ListParams2 = SetupPages->Add<TTabSheet>("ListParams2", "Списки-яхты");
  ColorParams = SetupPages->Add<TTabSheet>("ColorParams", "Оформление");
  ScoresParams = SetupPages->Add<TTabSheet>("ScoresParams", "Нестандартная система зачета");
  HiddenSheet = SetupPages->Add<TTabSheet>("HiddenSheet", "Скрытые от пользователя");
  TemplatesSheet = SetupPages->Add<TTabSheet>("TemplatesSheet", "Прочие документы");
  LangSheet = SetupPages->Add<TTabSheet>("LangSheet", "Языки");
  TranslitSheet = SetupPages->Add<TTabSheet>("TranslitSheet", "Транслитерация");
  Reports = SetupPages->Add<TTabSheet>("Reports", "Отчеты");
  Internet = SetupPages->Add<TTabSheet>("Internet", "Интернет");

  TTabSheet* p = MainParams;
  AutoReload = AddCheck(p, "AutoReload", "автоматически загружать последнюю регату", true);
  AutoDic = AddCheck(p, "AutoDic",
                  "при вводе параметров яхт(участников) использовать автопоиск подходящих значений параметров в "
                  "справочниках",
                  true);
  ShowDoubleYachts = AddCheck(p, "ShowDoubleYachts",
                           "если при вводе протоколов обнаружено несколько яхт с одинаковым номером паруса, выводить "
                           "окно выбора из списка таких яхт",
                           true);
  AutoRecalc = AddCheck(p, "AutoRecalc",
                     "автоматически пересчитывать результаты, при каждом изменении параметров регаты влияющих на них "
                     "(не рекомендуется включать эту опцию для медленных компьютеров)",
                     false);
  HistroyLength = AddSpin(p, "HistroyLength", "Длина списка ранее открытых регат", 99, 5);
  AutoResort = AddCheck(p, "AutoResort",
                     "при вводе/изменении яхты обновлять сортировку по заданному столбцу, иначе новая яхта всегда "
                     "добавляется в конец списка, а сортировка по столбцу снимается",
                     true);
  MultiLineTable = AddCheck(p, "MultiLineTable", "вкладки названий классов в несколько строк", true);
  AlwaysAdvEdit = AddCheck(p, "AlwaysAdvEdit",
                        "при вводе данных имеющих списки, вместо списка выбора использовать ввод строки с "
                        "предложением похожих вариантов",
                        false);
  GoCrewFirst = AddCheck(p, "GoCrewFirst",
                      "при входе в форму заполнения параметров гонщика сразу вставать в первую строку экипажа, а не "
                      "номера яхты",
                      false);
  AlwaysEditor = AddCheck(p, "AlwaysEditor",
                       "при входе в каждую ячейку таблицы экипажа сразу включать редактирование, иначе надо нажать "
                       "ENTER или начать ввод данных",
                       false);
  EditOnlySailNumber = AddCheck(p, "EditOnlySailNumber",
                             "при вводе протоколов не давать редактировать колонки \"название яхты\", \"класс\", "
                             "\"страна\" и двигаться автоматически вниз по колонке номера на парусе",
                             true);
  TimerOnAllRows = AddCheck(p, "TimerOnAllRows",
                         "при финише в реальном времени, показывать отсчет времени и на пустых строках протокола, а "
                         "не только на тех где есть номер яхты",
                         false);
  NotCheckIsProtocol = AddCheck(p, "NotCheckIsProtocol",
                             "не предупреждать об отсутствии протоколов при включении гонки в результаты", false);
  PaintSailorToFleetColor = AddCheck(p, "PaintSailorToFleetColor", "красить ФИО в результатх в цыет флота", false);
  PaintProtocolToFleetColor = AddCheck(p, "PaintProtocolToFleetColor", "красить строки в гонках в цвет флота", false);

  CreateListPages();
  CreateLookPages();
  CreateTablePages();
  CreateInternetPage();

  Applay = Add<TButton>("Applay", "Применить");
  Applay->ModalResult = SETUP_APPLY_RESULT;
  ButtonOk = Add<TButton>("ButtonOk", "ОК");
  ButtonOk->ModalResult = mrOk;
  // Closes through FormCloseQuery, which may keep the dialog open.
  CancelButton = Add<TButton>("CancelButton", "Отмена");
}

void TSetupForm::CreateListPages() {
  // The group's caption is part of the lists' names: ListName puts it before the memo's own
  // caption, as both memos here are headed by language only. The same holds for the yacht classes
  // group.
  auto* ranks = ListParams->Add<TGroupBox>("RzrGroup", "Разряды");
  RzrRusMemo = Memo(ranks, "RzrRusMemo", "По русски");
  RzrEngMemo = Memo(ranks, "RzrEngMemo", "По английски");
  ranks->Layout.Kind = TLayoutKind::Row;
  CountryesMemo = Memo(ListParams, "CountryesMemo", "Страны");
  CvalMemo = Memo(ListParams, "CvalMemo", "Квалификация");
  RoleMemo = Memo(ListParams, "RoleMemo", "Должность");
  MemoLabel = ListParams->Add<TLabel>("MemoLabel");
  MemoSortButton = ListParams->Add<TButton>("MemoSortButton", "Отсортировать");
  MemoDefaultButton = ListParams->Add<TButton>("MemoDefaultButton", "Заполнить стандартно");

  YachtTypesMemo = Memo(ListParams2, "YachtTypesMemo", "Типы яхт");
  auto* classes = ListParams2->Add<TGroupBox>("ClassTypesGroup", "Классы яхт");
  ClassTypesRusMemo = Memo(classes, "ClassTypesRusMemo", "По русски");
  ClassTypesEngMemo = Memo(classes, "ClassTypesEngMemo", "По английски");
  classes->Layout.Kind = TLayoutKind::Row;
  MemoLabel2 = ListParams2->Add<TLabel>("MemoLabel2");
  MemoSortButton2 = ListParams2->Add<TButton>("MemoSortButton2", "Отсортировать");
  MemoDefaultButton2 = ListParams2->Add<TButton>("MemoDefaultButton2", "Заполнить стандартно");
}

void TSetupForm::CreateLookPages() {
  TTabSheet* p = ColorParams;
  NotUseSkins = AddCheck(p, "NotUseSkins",
                      "Не использовать оформление таблиц (будет чуть быстрее перерисовываться экран)", false);
  RowsPadding = AddSpin(p, "RowsPadding", "Дополнительное увеличение высоты строк", 9999, 4);
  NoActiveCellColumnsShow = AddCheck(p, "NoActiveCellColumnsShow", "Не выделять цветом заголовки текущей ячейки", false);
  UseSystemFont = Hidden(AddCheck(p, "UseSystemFont", "Использовать шрифт системы", false));
  SkinGroup = p->Add<TGroupBox>("SkinGroup", "Элементы оформления");
  const auto& skins = SkinElementDefaults();
  // Element i goes into Skins[i], so both arrays keep the same order, and SKIN_ELEMENT_COUNT sizes
  // them both. The name given to the button is what Skin() searches for.
  for (size_t i = 0; i < skins.size(); ++i) {
    TRadioButton* skin = SkinGroup->Add<TRadioButton>(skins[i].name, skins[i].caption);
    skin->Font = DialogFont();
    skin->Font.Color = skins[i].fontColour;
    skin->Font.Style = skins[i].bold ? fsBold : 0;
    skin->Color = skins[i].background;
    Skins[i] = skin;
  }
  FontButton = p->Add<TButton>("FontButton", "Шрифт");
  BackgroundButton = p->Add<TButton>("BackgroundButton", "Цвет фона");
  NoBackgroundButton = p->Add<TButton>("NoBackgroundButton", "Прозрачный фон");
  DefaultButton = p->Add<TButton>("DefaultButton", "Восстановить стандартные параметры оформления");
  FontForAllButton = p->Add<TButton>("FontForAllButton", "Задать один шрифт для всех");
  // The elements one under another, the buttons that change the chosen one
  // beside them: the page stays narrow enough for a small screen.
  ArrangeInRows(*SkinGroup, 1);
  p->Layout.Kind = TLayoutKind::Grid;
  // Ten rows, of which only row 9 takes up spare height. SkinGroup starts at row 4 and spans six,
  // so it covers rows 4 to 9, while the five buttons fill rows 4 to 8 of the second column; row 9
  // below them stretches and keeps the buttons close together.
  p->Layout.RowStretch = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  p->Layout.ColStretch = {1, 0};
  NotUseSkins->PlaceAt(0, 0, 1, 2);
  RowsPadding->PlaceAt(1, 0, 1, 2);
  NoActiveCellColumnsShow->PlaceAt(2, 0, 1, 2);
  UseSystemFont->PlaceAt(3, 0, 1, 2);
  SkinGroup->PlaceAt(4, 0, 6, 1);
  int row = 4;
  for (TButton* button : {FontButton, BackgroundButton, NoBackgroundButton, DefaultButton, FontForAllButton})
    button->PlaceAt(row++, 1);

  p = ScoresParams;
  p->Add<TLabel>("ScoresHelp",
                 "Задайте все возможные места и штрафы и укажите суммы очков за них\nтекст N в графе Место - "
                 "означает место на финише");
  // Three columns and three rows: one heading row and the two data rows that NumberScoresGrid
  // numbers.
  ScoresGrid = p->Add<TAdvStringGrid>("ScoresGrid", 3, 3);
  ScoresGrid->Caption = "Места и очки за них";
  ScoresGrid->SetFixedRows(1);
  ScoresGrid->EditInPlace = true;
  ScoresGrid->SetFixedCols(0);
  ScoresGrid->Font = TahomaFont();
  SetHeaders(*ScoresGrid, 0, {"Место", "Сумма очков или константа", "И модификатор +  - * /"});
  OwnMaxMinSortOrder = AddCheck(p, "OwnMaxMinSortOrder",
                             "правило присвоения итоговых мест, чем больше сумма очков - тем лучше место (если не "
                             "задано, то чем меньше очков - тем лучше место)",
                             false);

  // The constructor hides this page's tab. Its controls stay in the tree and can still be read:
  // ChosenDateFormat uses the date buttons made here, and the spin edit can be found by name.
  p = HiddenSheet;
  ColsPadding = Hidden(AddSpin(p, "ColsPadding", "Дополнительное увеличение ширины столбцов", 9999, 4));
  TPanel* dates = AddChoice(p, RadioGroup1, "RadioGroup1", "Формат дат", "DateFormatPanel");
  SystemDatFormat =
      dates->Add<TRadioButton>("SystemDatFormat", "По умолчанию (использовать формат заданный в системе)");
  DDMMYYYY = dates->Add<TRadioButton>("DDMMYYYY", "ДД-ММ-ГГГГ");
  DDmmmYYYY = dates->Add<TRadioButton>("DDmmmYYYY", "ДД мес ГГГГ");
  DDmmmmYYYY = dates->Add<TRadioButton>("DDmmmmYYYY", "ДД месяц ГГГГ");
  DDMM = dates->Add<TRadioButton>("DDMM", "DD-MM");
  // Makes ChosenDateFormat return System until another format is chosen; with no button ticked the
  // fallback DDmmmYYYY would apply.
  SystemDatFormat->SetChecked(true);
  UseMyTmpDir = AddCheck(p, "UseMyTmpDir",
                      "Хранить временные файлы в папке tmp внутри папки программы (не используется)", false);
}

void TSetupForm::CreateTablePages() {
  auto* documents = TemplatesSheet->Add<TGroupBox>("TemplatesGroup", "Дополнительные документы в меню");
  // Three columns and two rows: column 0 is fixed, the name goes in column 1 and the file path in
  // column 2, under one heading row. The constructor calls FillDesignTemplates later for the
  // design rows.
  TemplatesGrid = documents->Add<TAdvStringGrid>("TemplatesGrid", 3, 2);
  TemplatesGrid->SetFixedRows(1);
  TemplatesGrid->EditInPlace = true;
  TemplatesGrid->SetFixedCols(1);
  for (int col = 1; col < TemplatesGrid->ColCount(); ++col) TemplatesGrid->SetColumnEditor(col, edEditBtn);
  TemplatesGrid->Font = TahomaFont();
  SetHeaders(*TemplatesGrid, 1, {"Название", "Местоположение файла"});
  AddButton = TemplatesSheet->Add<TButton>("AddButton", "Добавить");
  DeleteButton = TemplatesSheet->Add<TButton>("DeleteButton", "Удалить");

  LangSheet->Add<TLabel>("LangLabel", "Переведите с русского на нужный вам язык");
  NewLang = LangSheet->Add<TEdit>("NewLang", "Новый язык");
  AddLang = LangSheet->Add<TButton>("AddLang", "+");
  AddLang->Hint = "Добавить";
  AddLang->Enabled = false;
  DelLang = LangSheet->Add<TButton>("DelLang", "Удалить язык");
  ResetLang = LangSheet->Add<TButton>("ResetLang", "Заполнить по умолчанию");
  const auto& languages = DesignLanguages();
  LangGrid = LangSheet->Add<TAdvStringGrid>("LangGrid", static_cast<int>(languages.size()), 2);
  LangGrid->SetFixedRows(1);
  LangGrid->EditInPlace = true;
  LangGrid->SetFixedCols(1);
  SetHeaders(*LangGrid, 0, languages);
  // The new language's name with its buttons on one line over the table.
  LangSheet->Layout.Kind = TLayoutKind::Grid;
  LangSheet->Layout.RowStretch = {0, 0, 1};
  // Four columns, with only the first stretching: the name field widens and the three buttons keep
  // their width. The label and the table span all four, in rows 0 and 2.
  LangSheet->Layout.ColStretch = {1};
  // The label is not kept in a member and is fetched as the page's first child, so it has to stay
  // the first control added to LangSheet.
  LangSheet->Children().front()->PlaceAt(0, 0, 1, 4);
  NewLang->PlaceAt(1, 0);
  AddLang->PlaceAt(1, 1);
  DelLang->PlaceAt(1, 2);
  ResetLang->PlaceAt(1, 3);
  LangGrid->PlaceAt(2, 0, 1, 4);

  TranslitSheet->Add<TLabel>("TranslitLabel", "Таблица транслитерации");
  TranslitGrid = TranslitSheet->Add<TAdvStringGrid>("TranslitGrid", 2, 2);
  TranslitGrid->SetFixedRows(1);
  TranslitGrid->EditInPlace = true;
  TranslitGrid->SetFixedCols(0);
  SetHeaders(*TranslitGrid, 0, {"Русские буквы", "Транслитерация"});
  TranslitButton = TranslitSheet->Add<TButton>("TranslitButton", "Восстановить стандартную таблицу");
  // Calls the button's handler directly to fill the grid for the first time. It runs in the middle
  // of creation: the grid exists, but the controls of the Reports and Internet pages and the
  // dialog's closing buttons are still null, so the handler must not use them.
  TranslitButtonClick();

  ReportFont = Reports->Add<TLabel>("ReportFont", REPORT_FONT_SAMPLE);
  ReportFont->Font = TahomaFont();
  DefaultReportFont = Hidden(Reports->Add<TLabel>("DefaultReportFont", "Default"));
  DefaultReportFont->Font = TahomaFont();
  ReportFontButton = Reports->Add<TButton>("ReportFontButton", "Задать свой шрифт");
  DefaultFont = Reports->Add<TButton>("DefaultFont", "X");
  DefaultFont->Hint = "Восстановить шрифт по умолчанию";
  // The sample on its own line, the buttons that change it below: side by
  // side they are wider than a small screen.
  Reports->Layout.Kind = TLayoutKind::Column;
}

void TSetupForm::CreateInternetPage() {
  TTabSheet* p = Internet;
  ORCUrl = p->Add<TEdit>("ORCUrl", "Ссылка для скачивания файла RMS ORC");
  ORCUrl->SetText(DefaultOrcUrl());
  auto* federation = p->Add<TGroupBox>("VFPSGroup", "Доступ к сайту ВФПС");
  VFPS_Username = federation->Add<TEdit>("VFPS_Username", "Имя пользователя");
  VFPS_Password = federation->Add<TEdit>("VFPS_Password", "Пароль");
  VFPS_Password->PasswordChar = '*';
  VfpsServiceBase = federation->Add<TEdit>("VfpsServiceBase", "Адрес сайта (https://...)");
  UseProxy = AddCheck(p, "UseProxy", "подключаться через прокси сервер", false);
  ProxyServer = p->Add<TEdit>("ProxyServer", "Прокси сервер");
  ProxyPort = p->Add<TEdit>("ProxyPort", "Порт");
  ProxyUsername = p->Add<TEdit>("ProxyUsername", "Имя пользователя");
  ProxyPassword = p->Add<TEdit>("ProxyPassword", "Пароль");
  ProxyPassword->PasswordChar = '*';
  SecretNote = p->Add<TLabel>("SecretNote");
  // The label must exist before this call. The note starts from the answer that passwords are not
  // kept between runs, until a later call says that the store is persistent.
  UpdateSecretNote(false);
}

// --- reading settings by name

bool TSetupForm::IsTicked(const std::string& name) const {
  // A name that is missing or belongs to another kind of control gives false, the same as an
  // unticked box, so the caller cannot tell the two apart.
  auto* box = Find<TCheckableControl>(name);
  return box && box->Checked();
}

int TSetupForm::SpinValue(const std::string& name) const {
  auto* spin = Find<TAdvSpinEdit>(name);
  return spin ? spin->Value() : 0;
}

std::string TSetupForm::EditText(const std::string& name) const {
  auto* edit = Find<TCustomEdit>(name);
  return edit ? edit->Text() : std::string();
}

std::vector<std::string> TSetupForm::MemoLines(const std::string& name) const {
  auto* memo = Find<TMemo>(name);
  return memo ? memo->Lines() : std::vector<std::string>();
}

TRadioButton* TSetupForm::Skin(std::string_view name) const {
  // The exact pass runs over all elements before the loose one, so a name that differs only in
  // case cannot win over an exact match further on. The null tests cover calls made before
  // CreateLookPages has filled Skins.
  for (TRadioButton* skin : Skins)
    if (skin && skin->Name == name) return skin;
  for (TRadioButton* skin : Skins)
    if (skin && SameText(skin->Name, name)) return skin;
  return nullptr;
}

std::vector<TranslitRow> TSetupForm::TranslitTable() const {
  std::vector<TranslitRow> table;
  // Starts below the heading row. Rows with a blank source are dropped, but a blank second cell is
  // kept, so a letter may map to empty text; a grid with no filled rows gives an empty table.
  for (int r = TranslitGrid->FixedRows(); r < TranslitGrid->RowCount(); ++r) {
    std::string source = TranslitGrid->Cells(0, r);
    if (source.empty()) continue;
    table.push_back({std::move(source), TranslitGrid->Cells(1, r)});
  }
  return table;
}

TMemo* TSetupForm::ListMemo(int number) const {
  // The numbers do not follow the order of the memos on the pages: the countries list is made
  // third there but is 6 here. CurrentList and ListName use the same numbers, so change them
  // together; 0, meaning no list yet, gives nullptr.
  switch (number) {
    case 1: return RzrRusMemo;
    case 2: return RzrEngMemo;
    case 3: return CvalMemo;
    case 4: return RoleMemo;
    case 5: return YachtTypesMemo;
    case 6: return CountryesMemo;
    case 7: return ClassTypesRusMemo;
    case 8: return ClassTypesEngMemo;
    default: return nullptr;
  }
}

std::string TSetupForm::ListName(int number) const {
  TMemo* memo = ListMemo(number);
  if (!memo) return {};
  // Memos 1, 2, 7 and 8 sit in group boxes, and their own captions repeat: 1 gives "Разряды По
  // русски" and 7 gives "Классы яхт По русски", while 4 gives just "Должность".
  if (number == 1 || number == 2 || number == 7 || number == 8) return memo->Parent->Caption + " " + memo->Caption;
  return memo->Caption;
}
