// The class dialog's controls, the parts each regatta kind shows, and the
// texts read back from them.
#include "participants/class_form.h"

#include "core/cell_marks.h"
#include "core/cp1251.h"
#include "core/default_lists.h"
#include "core/presenter.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "document/cup_identity.h"
#include "participants/participants_regatta.h"
#include "platform/form_build.h"
#include "settings/setup_form.h"

namespace {

// Names are compared trimmed and in upper case, so " yacht " counts as the same name as "Yacht".
bool HasName(const std::vector<std::string>& names, const std::string& name) {
  const std::string key = Cp1251UpperCase(Trim(name));
  for (const std::string& other : names)
    if (Cp1251UpperCase(Trim(other)) == key) return true;
  return false;
}

}  // namespace

// Builds the parts of all three kinds whatever the regatta is; ShowPartsFor later decides which
// are visible. The order matters: PanelCentral must exist before the group, cup and class parts
// are added to it, and the handlers are bound once the controls are there.
TAddClassForm::TAddClassForm(TMainForm& main) : TForm("AddClassForm"), regatta_(main) {
  Caption = "Добавить класс";
  BuildTop();
  PanelCentral = Add<TPanel>("PanelCentral");
  BuildGroupParts();
  BuildCupParts();
  BuildClassGroup();
  BuildBottom();
  BindHandlers();
  ActiveControl = SelectClass;

  // The pick list: names the regatta has not taken yet.
  std::vector<std::string> offered;
  // An offshore regatta offers the default groups, while the others offer the class list from the
  // settings, in English or Russian.
  if (regatta_.IsOffshore()) {
    FillDefaultGroups(offered);
  } else {
    const bool english = regatta_.International();
    offered = (english ? Settings().ClassTypesEngMemo : Settings().ClassTypesRusMemo)->Lines();
  }
  // Blank lines of the settings list are skipped, and so are names that differ from a taken one
  // only in case or outer blanks.
  for (const std::string& name : offered)
    if (!IsBlank(name) && !HasName(regatta_.ClassNames(), name)) SelectClass->Items.push_back(name);
}

void TAddClassForm::BuildTop() {
  PanelTop = Add<TPanel>("PanelTop");
  PanelTop->Layout.Kind = TLayoutKind::Grid;
  // The second column, with the input boxes, takes the spare width.
  PanelTop->Layout.ColStretch = {0, 1};
  SelectClassLabel = PanelTop->Add<TLabel>("SelectClassLabel", "Выберите/введите название класса");
  SelectClassLabel->PlaceAt(0, 0);
  SelectClass = PanelTop->Add<TComboBox>("SelectClass");
  SelectClass->PlaceAt(0, 1);
  // Holds the name of the class being edited, as ClassEditExecute sets it. The adding command
  // leaves it unset.
  OldClassName = Hidden(PanelTop->Add<TEdit>("OldClassName"));
  StartGroupLabel = PanelTop->Add<TLabel>("StartGroupLabel", "Стартовая группа");
  StartGroupLabel->PlaceAt(1, 0);
  StartGroupBox = PanelTop->Add<TComboBox>("StartGroupBox");
  StartGroupBox->PlaceAt(1, 1);
  KubokCommonCrew = PanelTop->Add<TCheckBox>("KubokCommonCrew", "объединять экипажи из разных этапов");
  // The last two arguments are spans: one row and both columns, as for the error label below.
  KubokCommonCrew->PlaceAt(2, 0, 1, 2);
  ErrorLabel = PanelTop->Add<TLabel>("ErrorLabel");
  ErrorLabel->PlaceAt(3, 0, 1, 2);
}

void TAddClassForm::BuildGroupParts() {
  GroupBoxGroupType = PanelCentral->Add<TGroupBox>("GroupBoxGroupType", "Тип группы, метод выбора ЕТ для яхт группы");
  GroupType = GroupBoxGroupType->Add<TCheckBox>("GroupType", "Сводная группа.");
  CalcCtInCommonGroup = GroupBoxGroupType->Add<TCheckBox>("CalcCtInCommonGroup", "Считать СТ в сводной группе");
  // Starts disabled to match the unticked GroupType box. FillGroupDialog enables it for a stored
  // common group.
  CalcCtInCommonGroup->Enabled = false;
  HTMLStaticText1 = GroupBoxGroupType->Add<TLabel>(
      "HTMLStaticText1",
      "Все яхты входящие в эту группу будут получать ЕТ по своему времени финиша в финишном <BR>"
      "протоколе, но рассчитанному не от времени старта данной группы, а от времени старта первой по <BR>"
      "порядку группы, в которую входит данная яхта. <BR>"
      "Это позволяет яхты разных зачетных групп <BR>"
      "объединить в одну с ЕТ из зачетной группы каждой яхты и если задано рассчитать СТ по заданной формуле и <BR>"
      "тем самым определить результаты всех <BR>"
      "яхт вместе, в целом, независимо от их разделения по зачетным группам.<BR>"
      "Для РПО параметры гонки берутся по основной группе каждой яхты.");

  CalcTypeGroup = PanelCentral->Add<TGroupBox>("CalcTypeGroup", "Формула расчета СТ");
  CalcTypeGroup->Layout.Kind = TLayoutKind::Grid;
  // Creates one formula button in a grid of five rows and two columns. The texts saved for the
  // buttons are not set here but paired with them in Formulas().
  const auto formula = [this](const char* name, const char* caption, const char* hint, int row, int col) {
    auto* button = CalcTypeGroup->Add<THTMLRadioButton>(name, caption);
    button->Hint = hint;
    button->PlaceAt(row, col);
    return button;
  };
  TOTD = formula("TOTD", "<B>IOR-TOTD</B> CT = A * ET - B * D", "CT=A*ET-B*D c коэффициентами IOR", 0, 0);
  RS2000 = formula("RS2000", "RS-2000", "CT=A*ET-B*D c коэффициентами RS-2000 в зависимости от типа дистанции", 1, 0);
  TMF = formula("TMF", "<B>TMF</B> CT = ET * A * SQRT(R/R0)", "CT = ET * A * SQRT(R/R0)", 2, 0);
  CTET = formula("CTET", "<B>По приходу</B> (CT=ET)", "CT=ET", 3, 0);
  RPO = formula("RPO", "<B>РПО</B> НГ = Vист / Vтеор", "CT = ET * A * SQRT(R/R0)", 4, 0);
  UPO = formula("UPO", "<B>УПО-TOTD</B> CT = A * ET - B * D", "CT=A*ET-B*D c коэффициентами УПО", 0, 1);
  TOD = formula("TOD", "<B>TOD</B> (ЕТ в секундах)<BR> CT = ET - B * D", "CT = ET - B * D", 1, 1);
  // The caption works in seconds, while the hint converts from hours and back. With ET = 1 hour,
  // RoundMain = 800 and D = 72, the hint gives (3600 + 5 * 72) / 3600 = 1.1 hours, the same as
  // 3960 seconds.
  TODRS = formula("TODRS", "TOD-RS2000 (ЕТ в сек.)<BR>CT=ET + (805-RoundMain) * D",
                  "CT=(ET*3600+(805-RoundMain)*D)/3600", 2, 1);
  ORC = formula("ORC", "<B>ORC</B>", "CT=A*ET-B*D c коэффициентами ORC в зависимости от типа дистанции", 3, 1);
  ORCbyPlot = formula("ORCbyPlot", "<B>ORC</B> построение кривых",
                      "CT=A*ET-B*D c коэффициентами ORC через построение кривых", 4, 1);
  // Both RS-2000 formulas are built disabled, yet FillGroupDialog still calls SetChecked on them
  // when a stored group uses one.
  RS2000->Enabled = false;
  TODRS->Enabled = false;
  // With a formula checked from the start, CalcTypeText has a value to return for a new group.
  TOTD->SetChecked(true);

  CalcPointsPanel = PanelCentral->Add<TPanel>("CalcPointsPanel");
  TPanel* scores = AddChoice(CalcPointsPanel, CalcPointsGroup, "CalcPointsGroup",
                             "Система начисления очков только в данной группе", "CalcPointsButtons");
  scores->Layout.Kind = TLayoutKind::Row;
  // None of the five systems is checked here. ClassAddExecute copies the regatta's own choice, and
  // FillGroupDialog checks the stored one.
  RegScoresPkg = scores->Add<TRadioButton>("RegScoresPkg", "ПКГ с бонификацией +0.25");
  RegScoresLinear = scores->Add<TRadioButton>("RegScoresLinear", "Линейная");
  RegScoresLinear75 = scores->Add<TRadioButton>("RegScoresLinear75", "Линейная (1 место - 0.75)");
  RegScoresPremial = scores->Add<TRadioButton>("RegScoresPremial", "Премиальная");
  RegScoresOwn = scores->Add<TRadioButton>("RegScoresOwn", "Собственная");
  WarningText = Hidden(CalcPointsPanel->Add<TLabel>(
      "WarningText", "<P align=\"center\"><B><FONT color=\"#FF0000\">При изменении системы зачета уже существущей <BR>"
                     "группы <BR>будет необходимо заново ввести все расчетные коэффициенты</FONT></B></P>"));
}

// Builds two separate choices, one for offshore yachts and one for sport yachts, because a cup
// class stores a rule for each. IdentityText joins the two checked rules into one text.
void TAddClassForm::BuildCupParts() {
  PanelKubokOffshore = PanelCentral->Add<TPanel>("PanelKubokOffshore");
  TPanel* offshore = AddChoice(PanelKubokOffshore, RadioGroupKubokOffshore, "RadioGroupKubokOffshore",
                               "Соответствие участников в этапах крейсерских яхт, по", "KubokOffshoreButtons");
  ClassKubokOffshoreUniqSailYacht =
      offshore->Add<TRadioButton>("ClassKubokOffshoreUniqSailYacht", "страна + номер на парусе + название яхты");
  ClassKubokOffshoreUniqYachtSkiper = offshore->Add<TRadioButton>(
      "ClassKubokOffshoreUniqYachtSkiper", "название яхты+ФИО капитана (первое ФИО в экипаже)");
  ClassKubokOffshoreUniqSkiper =
      offshore->Add<TRadioButton>("ClassKubokOffshoreUniqSkiper", "ФИО капитана (первое ФИО в экипаже)");
  ClassKubokOffshoreUniqSail = offshore->Add<TRadioButton>("ClassKubokOffshoreUniqSail", "страна + номер на парусе");
  ClassKubokOffshoreUniqYacht = offshore->Add<TRadioButton>("ClassKubokOffshoreUniqYacht", "название яхты");
  // This default holds until a command sets its own choice: adding a cup class switches to the
  // sail rule, and editing switches to the stored rule if one is recognised.
  ClassKubokOffshoreUniqYacht->SetChecked(true);

  PanelKubokSport = PanelCentral->Add<TPanel>("PanelKubokSport");
  TPanel* sport = AddChoice(PanelKubokSport, RadioGroupKubokSport, "RadioGroupKubokSport",
                            "Соответствие участников в этапах спортивных яхт, по", "KubokSportButtons");
  ClassKubokSportUniqFio = sport->Add<TRadioButton>("ClassKubokSportUniqFio", "ФИО рулевого ");
  ClassKubokSportUniqFioBd = sport->Add<TRadioButton>("ClassKubokSportUniqFioBd", "ФИО рулевого + год рождения рулевого");
  ClassKubokSportUniqSail = sport->Add<TRadioButton>("ClassKubokSportUniqSail", "страна + номер на парусе");
  ClassKubokSportUniqBow = sport->Add<TRadioButton>("ClassKubokSportUniqBow", "бортовой номер");
  // Checked apart from the offshore default above: the two groups sit on different panels, and
  // each needs one rule selected.
  ClassKubokSportUniqFio->SetChecked(true);

  PanelKubokText = PanelCentral->Add<TPanel>("PanelKubokText");
  KubokWarningText = PanelKubokText->Add<TLabel>(
      "KubokWarningText",
      "<P align=\"center\"><B><FONT color=\"#FF0000\">При изменении соответствия уже существущей <BR>"
      "группы, для уверенности в правильности подсчета результатов, <BR>необходимо исключить из результатов "
      "регаты все этапы этой группы и <BR>"
      "заново выполнить загрузку результатов каждого из них, <BR>после чего снова включить этапы в результаты "
      "регаты.</FONT></B></P>");
}

// Builds the sport class settings. The tabs are reached by index elsewhere, 0 for extra scorings
// and 1 for fleets, so a new tab must not be put before those two without changing the callers.
void TAddClassForm::BuildClassGroup() {
  ClassGroup = PanelCentral->Add<TGroupBox>("ClassGroup", "Параметры класса");
  Panel5 = ClassGroup->Add<TPanel>("Panel5");
  Panel5->Layout.Kind = TLayoutKind::Grid;
  ClassShort = Panel5->Add<TEdit>("ClassShort", "Сокращение ввода");
  ClassShort->PlaceAt(0, 0);
  BegPlace = Panel5->Add<TEdit>("BegPlace", "Нумерация мест с");
  BegPlace->PlaceAt(0, 1);
  ClassFleetCircle = Panel5->Add<TCheckBox>("ClassFleetCircle", "гонки с пересадкой");
  ClassFleetCircle->PlaceAt(1, 0);
  ClassDoska = Panel5->Add<TCheckBox>(
      "ClassDoska", "применять в этом классе \"Приложение B. Правила соревнований по ВИНДСЁРФИНГУ\"");
  ClassDoska->PlaceAt(1, 1);

  ClassGroupPage = ClassGroup->Add<TPageControl>("ClassGroupPage");
  DopsSheet = ClassGroupPage->Add<TTabSheet>("DopsSheet", "Дополнительные зачеты");
  // The hidden last column holds each row's origin (see TDopRow).
  DopGrid = DopsSheet->Add<TAdvStringGrid>("DopGrid", 4, 2);
  // The grid starts with two rows, the fixed header and one empty row for the first scoring.
  DopGrid->SetFixedRows(1);
  // Without fixed columns the name in column 0 is an ordinary cell, not a heading.
  DopGrid->SetFixedCols(0);
  SetHeaders(*DopGrid, 0, {"Дополнительный зачет", "Нумерация мест с...", "Действие"});
  DopGrid->SetColWidths(0, 220);
  DopGrid->SetColWidths(1, 140);
  DopGrid->SetColWidths(2, 120);
  DopGrid->HideColumns(3, 3);
  TPanel* dopButtons = DopsSheet->Add<TPanel>("DopButtons");
  dopButtons->Layout.Kind = TLayoutKind::Row;
  AddDop = dopButtons->Add<TButton>("AddDop", "Добавить");
  AddDop->Hint = "Добавить дополнительный зачет";
  DelDop = dopButtons->Add<TButton>("DelDop", "Удалить");
  DelDop->Hint = "Удалить дополнительный зачет";

  Fleets = ClassGroupPage->Add<TTabSheet>("Fleets", "Флоты");
  // Three columns are created but only two get headers; the third is hidden below, like the last
  // column of DopGrid.
  FleetGrid = Fleets->Add<TAdvStringGrid>("FleetGrid", 3, 2);
  FleetGrid->SetFixedRows(1);
  FleetGrid->SetFixedCols(0);
  SetHeaders(*FleetGrid, 0, {"Флот (название)", "Цвет"});
  FleetGrid->SetColWidths(0, 220);
  FleetGrid->SetColWidths(1, 120);
  FleetGrid->HideColumns(2, 2);
  TPanel* fleetButtons = Fleets->Add<TPanel>("FleetButtons");
  fleetButtons->Layout.Kind = TLayoutKind::Row;
  AddFleet = fleetButtons->Add<TButton>("AddFleet", "Добавить");
  AddFleet->Hint = "Добавить флот";
  DelFleet = fleetButtons->Add<TButton>("DelFleet", "Удалить");
  DelFleet->Hint = "Удалить флот";
  Header = Fleets->Add<TLabel>("Header",
                               "<P align=\"right\">Число яхт принимающих участие в каждой гонке для расчета штрафов "
                               "<BR>(DNC, DNF, DSQ, OCS и пр.)</P>");
  ClassFleetSailors = Fleets->Add<TAdvSpinEdit>("ClassFleetSailors");
  ClassFleetStartSeparated = Fleets->Add<TCheckBox>(
      "ClassFleetStartSeparated", "флоты стартуют отдельно, но результаты сводятся в одну гонку");

  TabVibros = ClassGroupPage->Add<TTabSheet>("TabVibros", "Выбросы");
  TabVibros->Layout.Kind = TLayoutKind::Grid;
  // Spare room goes beside the thresholds, not between them and their words.
  TabVibros->Layout.ColStretch = {0, 0, 0, 1};
  // Captions and defaults are matched by index, and both arrays take their size from
  // kDiscardFields, so a changed field count needs both lists changed.
  const char* captions[kDiscardFields] = {
      "Выброс 1-й   худшей гонки если состоялось", "Выброс 2-х   худших гонок если состоялось",
      "Выброс 3-х   худших гонок если состоялось", "Выброс 4-х   худших гонок если состоялось",
      "Выброс 5-ти худших гонок если состоялось",  "Выброс 6-ти худших гонок если состоялось"};
  // A new form proposes one discard from 6 races and two from 9, with 0 in the remaining four
  // fields. These numbers are not stored for a new class unless the user touches the thresholds.
  const int defaults[kDiscardFields] = {6, 9, 0, 0, 0, 0};
  for (int i = 0; i < kDiscardFields; ++i) {
    // Control names count from 1 while the index counts from 0, so the first field is
    // ClassOutRace1.
    TAdvSpinEdit* edit = AddSpin(TabVibros, "ClassOutRace" + std::to_string(i + 1), captions[i], 100, defaults[i]);
    edit->PlaceAt(i, 0);
    TLabel* after = TabVibros->Add<TLabel>("ClassOutRaceLabel" + std::to_string(i + 1), "гонок и более");
    after->PlaceAt(i, 1);
    // The push order is the order of the stored thresholds: FillClassDialog fills the fields by
    // this index, and DiscardTexts reads them back the same way.
    ClassOutRace.push_back(edit);
  }
}

void TAddClassForm::BuildBottom() {
  PanelBottom = Add<TPanel>("PanelBottom");
  PanelBottom->Layout.Kind = TLayoutKind::Row;
  // This caption is a starting value; both the adding and the editing command replace it.
  Append = PanelBottom->Add<TButton>("Append", "Добавить этот класс");
  Append->ModalResult = mrOk;
  // Starts disabled. RunClassDialog calls ParamChange before showing the form and again
  // afterwards, and reads this flag as the final answer.
  Append->Enabled = false;
  Exit = PanelBottom->Add<TButton>("Exit", "Отмена");
  Exit->ModalResult = mrCancel;
  // The three hidden boxes are flags rather than choices the user sees at first: ClassAddExecute
  // ticks NewGroup, and ClassEditExecute reads the other two to decide whether to recalculate.
  NewGroup = Hidden(PanelBottom->Add<TCheckBox>("NewGroup"));
  Recalc = Hidden(PanelBottom->Add<TCheckBox>("Recalc"));
  ProtoRecalc = Hidden(PanelBottom->Add<TCheckBox>("ProtoRecalc"));
}

void TAddClassForm::ShowPartsFor(TClassKind kind) {
  // Exactly one of these is true, so the three sets of parts exclude each other. A part added to
  // the form for one kind must be listed here as well, or it keeps its own visibility for the
  // other kinds.
  const bool sport = kind == TClassKind::Sport, group = kind == TClassKind::Group, cup = kind == TClassKind::Cup;
  ClassGroup->Visible = sport;
  // The parts have different control types, so the list names their common base explicitly.
  for (TComponent* part : std::initializer_list<TComponent*>{GroupBoxGroupType, CalcTypeGroup, CalcPointsPanel,
                                                             StartGroupLabel, StartGroupBox})
    part->Visible = group;
  for (TComponent* part :
       std::initializer_list<TComponent*>{PanelKubokSport, PanelKubokOffshore, PanelKubokText, KubokCommonCrew})
    part->Visible = cup;
  SelectClassLabel->Caption = group ? "Задайте название группы" : "Выберите/введите название класса";
}

int TAddClassForm::Run() {
  // The flag is true only while the modal dialog runs. Filling the form beforehand, reading it
  // afterwards and both ParamChange calls in RunClassDialog happen with it false.
  showing_ = true;
  const int result = ShowModal();
  showing_ = false;
  return result;
}

// Pairs each formula button with the text saved for it. The order is shared with the test list in
// FillGroupDialog, so the two must change together.
std::vector<std::pair<THTMLRadioButton*, std::string>> TAddClassForm::Formulas() const {
  return {{TOTD, CALCTYPE_TOTD}, {UPO, CALCTYPE_UPO}, {RS2000, CALCTYPE_RS2000}, {ORC, CALCTYPE_ORC},
          {ORCbyPlot, CALCTYPE_ORC_BY_PLOT}, {TMF, CALCTYPE_TMF}, {TOD, CALCTYPE_TOD}, {TODRS, CALCTYPE_TODRS},
          {RPO, CALCTYPE_RPO}, {CTET, CALCTYPE_CTET}};
}

// Pairs the sport buttons with the keywords IdentityText writes. The order does not matter there,
// as one button of the group is checked at a time.
std::vector<std::pair<TRadioButton*, std::string>> TAddClassForm::SportRules() const {
  return {{ClassKubokSportUniqSail, KUBOK_SPORT_UNIQ_SAIL},
          {ClassKubokSportUniqFio, KUBOK_SPORT_UNIQ_FIO},
          {ClassKubokSportUniqFioBd, KUBOK_SPORT_UNIQ_FIO_BD},
          {ClassKubokSportUniqBow, KUBOK_SPORT_UNIQ_BOW}};
}

// The offshore counterpart of SportRules, kept apart because IdentityText puts a delimiter before
// an offshore keyword.
std::vector<std::pair<TRadioButton*, std::string>> TAddClassForm::OffshoreRules() const {
  return {{ClassKubokOffshoreUniqSail, KUBOK_OFFSHORE_UNIQ_SAIL},
          {ClassKubokOffshoreUniqSailYacht, KUBOK_OFFSHORE_UNIQ_SAIL_YACHT},
          {ClassKubokOffshoreUniqYacht, KUBOK_OFFSHORE_UNIQ_YACHT},
          {ClassKubokOffshoreUniqYachtSkiper, KUBOK_OFFSHORE_UNIQ_YACHT_SKIPER},
          {ClassKubokOffshoreUniqSkiper, KUBOK_OFFSHORE_UNIQ_SKIPER}};
}

// The position in this list is the saved code: RegScoresLinear75 stands at index 2 and is saved as
// "3". ClassAddExecute and FillGroupDialog match their own lists to it by index too, so reordering
// it would change the meaning of stored codes.
std::vector<TRadioButton*> TAddClassForm::ScoringButtons() const {
  return {RegScoresPkg, RegScoresLinear, RegScoresLinear75, RegScoresPremial, RegScoresOwn};
}

// Codes run from "1" to "5". An empty result means no system is checked, which SaveGroup takes as
// a reason to keep the stored code.
std::string TAddClassForm::CalcPointsCode() const {
  const std::vector<TRadioButton*> buttons = ScoringButtons();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]->Checked()) return std::to_string(i + 1);
  return {};
}

std::string TAddClassForm::CalcTypeText() const {
  // The first checked button decides. An empty result makes SaveGroup keep the stored formula.
  for (const auto& [button, method] : Formulas())
    if (button->Checked()) return method;
  return {};
}

std::string TAddClassForm::GroupTypeText() const {
  // The CT box counts only together with GroupType: left ticked while GroupType is off, it still
  // gives NORMAL_GROUP.
  if (!GroupType->Checked()) return NORMAL_GROUP;
  return CalcCtInCommonGroup->Checked() ? COMMONCALC_GROUP : COMMON_GROUP;
}

// The sport keyword comes first, then the delimiter and the offshore keyword. With both sail rules
// checked the text is KUBOK_SPORT_UNIQ_SAIL, WRAPDELIMITER, KUBOK_OFFSHORE_UNIQ_SAIL.
std::string TAddClassForm::IdentityText() const {
  std::string text;
  for (const auto& [button, keyword] : SportRules())
    if (button->Checked()) text = keyword;
  for (const auto& [button, keyword] : OffshoreRules())
    if (button->Checked()) text += WRAPDELIMITER + keyword;
  return text;
}

// Gives one text per field in field order, zeros included: an untouched new form yields "6", "9",
// "0", "0", "0", "0". Callers ask DiscardsTouched first, so these defaults do not replace a stored
// text by themselves.
std::vector<std::string> TAddClassForm::DiscardTexts() const {
  std::vector<std::string> texts;
  for (const TAdvSpinEdit* edit : ClassOutRace) texts.push_back(std::to_string(edit->Value()));
  return texts;
}
