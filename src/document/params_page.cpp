// The parameters page: every stored control of the regatta, in the order the
// regatta file lists them. The file stores the controls in the order a walk
// of the page meets them, so each tab sheet holds one unbroken run of that
// order, and the sheets follow each other as their runs do. Radio buttons
// that form one choice share a panel, because a radio button unticks the
// others of its own parent; the panel is drawn inside the frame that names
// the choice.
#include <string>

#include "document/main_form.h"
#include "document/regatta_title.h"
#include "platform/form_build.h"
#include "platform/form_layouts.h"

// Fills the control pointers that TMainForm inherits from TParamsControls; they are null before
// this runs, and Params has to exist already. p stays on the outer page throughout, while s moves
// to each new sheet, so a line moved past the next assignment of s lands on another sheet.
// Inserting or moving an Add call also shifts the place of every control after it in the walk.
void TMainForm::CreateParamsControls() {
  TTabSheet* p = Params;
  // The kind of the regatta, above its parameter pages.
  RegType = p->Add<TLabel>("RegType");
  // The tabs of the parameter pages that the regatta kind shows or hides.
  ParamsPages = p->Add<TPageControl>("ParamsPages");

  TTabSheet* s = RegattaSheet = ParamsPages->Add<TTabSheet>("RegattaSheet", "Регата");
  RegName = s->Add<TMemo>("RegName", "Название регаты");
  RegPlace = s->Add<TAdvEdit>("RegPlace", "Место проведения");
  RegUmpair = s->Add<TAdvEdit>("RegUmpair", "Председатель ГК");
  RegSecretar = s->Add<TAdvEdit>("RegSecretar", "Главный секретарь");
  RegMeasurer = s->Add<TAdvEdit>("RegMeasurer", "Главный мерильщик");
  RegBegDat = s->Add<TPlannerDatePicker>("RegBegDat", "Дата начала");
  RegEndDat = s->Add<TPlannerDatePicker>("RegEndDat", "Дата окончания");
  RegLanguage = s->Add<TComboBox>("RegLanguage", "Язык отчетов");
  // Hidden but still added here, so that it keeps its place in the stored order between
  // RegLanguage and RegId.
  RegInternational = Hidden(s->Add<TCheckBox>("RegInternational", "Международная (отчеты на английском)"));
  RegId = s->Add<TAdvEdit>("RegId", "Код регаты в календаре ВФПС");
  LoadFromVFPS = s->Add<TButton>("LoadFromVFPS", "загрузить с сайта ВФПС");
  LoadFromVFPS->Hint = "Все яхты участвующие в гонке, будут внесены в протокол";

  // OffshoreScoreSystem below has the same caption, so code that looks for one of the two sheets
  // has to go by the pointer or the control name, not by the caption.
  s = SportScoreSystem = ParamsPages->Add<TTabSheet>("SportScoreSystem", "Система зачета");
  // AddChoice returns the panel the buttons go on, and the frame goes to the ScoresType field. The
  // panel needs no field of its own, since it is used only in this method.
  TPanel* scores = AddChoice(s, ScoresType, "ScoresType", "Система подсчета очков", "ScoresTypePanel");
  RegScoresLinear = scores->Add<TRadioButton>("RegScoresLinear", "Линейная");
  RegScoresLinear75 = scores->Add<TRadioButton>("RegScoresLinear75", "Линейная (1 место - 0.75)");
  RegScoresPremial = scores->Add<TRadioButton>("RegScoresPremial", "Премиальная");
  RegScoresOwn = scores->Add<TRadioButton>("RegScoresOwn", "Нестандартная");
  // This option and the others below share the panel with the scoring systems because they are
  // stored between them. Being check boxes, they take no part in the exclusive choice of the radio
  // buttons.
  RegRuleA5 = scores->Add<TCheckBox>(
      "RegRuleA5", "примечание к п.A9: DNC - по числу заявленных, DNS, DNF, DSQ и др. - по числу пришедших в район старта");
  SportAllDncNoPlace =
      scores->Add<TCheckBox>("SportAllDncNoPlace", "не присуждать итоговое место участнику с DNC во всех гонках");
  // By its caption, 0 does not mean whole numbers: the fraction is then shown only where it is not
  // zero.
  PointsDigits = scores->Add<TAdvSpinEdit>("PointsDigits", "Точность расчета очков (0 - только дробная часть не 0)");
  RegScoresScira = scores->Add<TRadioButton>("RegScoresScira", "SCIRA");
  RegScoresIdniyra = scores->Add<TRadioButton>("RegScoresIdniyra", "IDNIYRA (0 1.6 2.9)");
  NotUseRegRuleA81 = scores->Add<TCheckBox>(
      "NotUseRegRuleA81", "при равенстве очков применять только п.A8.2 (по последней гонке), без п.A8.1");
  // Wider than SportAllDncNoPlace: by the captions, a competitor with DNC in one race and DNS in
  // the other keeps a final place under that option and loses it under this one.
  SportNoFinishNoPlace = scores->Add<TCheckBox>(
      "SportNoFinishNoPlace", "не присуждать итоговое место участнику с DNC, DNS или DNA во всех гонках");
  MedalRacePrefer =
      scores->Add<TCheckBox>("MedalRacePrefer", "при равенстве очков выше тот, у кого лучше место в медальной гонке");
  UseFirstFinishPlace = scores->Add<TCheckBox>(
      "UseFirstFinishPlace", "если яхта пересекла финишную линию несколько раз, место определяется по первому финишу");
  RegScoresIdniyraLinear = scores->Add<TRadioButton>("RegScoresIdniyraLinear", "IDNIYRA (линейная)");
  // The systems stand together, not scattered among the options stored
  // between them.
  ArrangeChoiceBeforeOptions(*scores);

  s = OffshoreCalculation = ParamsPages->Add<TTabSheet>("OffshoreCalculation", "Расчет");
  OffshoreAllDncNoPlace =
      s->Add<TCheckBox>("OffshoreAllDncNoPlace", "не присуждать итоговое место яхте с DNC во всех гонках");
  OffshoreShowEtCtDnf =
      s->Add<TCheckBox>("OffshoreShowEtCtDnf", "показывать ЕТ и СТ яхты с DNF, записанной в финишный протокол");
  OffshoreRegRuleA9 = s->Add<TCheckBox>("OffshoreRegRuleA9", "п.A9 применять только при линейной системе подсчета");
  OffshoreA83 = s->Add<TCheckBox>(
      "OffshoreA83", "при равенстве применять п.A8.2, если п.9.3(b) правил крейсерских гонок не определяет лучшего");
  OffshoreAllInRace = s->Add<TCheckBox>(
      "OffshoreAllInRace", "п.10.2: яхта, допущенная после первой гонки, получает DNC, очки остальных пересчитываются");
  OffshoreNoFinishNoPlace =
      s->Add<TCheckBox>("OffshoreNoFinishNoPlace", "не присуждать итоговое место яхте с DNC, DNS или DNA во всех гонках");
  OffshoreEqPlacesDrob = s->Add<TCheckBox>("OffshoreEqPlacesDrob", "при равенстве место показывать в виде \"N/M\"");
  // This and the next option name two bases for the control time, yet they are check boxes: the
  // page itself lets both or neither be ticked, so code that reads them has to cope with all four
  // combinations.
  OffshoreKVbestCT = s->Add<TCheckBox>("OffshoreKVbestCT", "контрольное время - от лучшего СТ после пересчета");
  OffshoreKVbestET = s->Add<TCheckBox>("OffshoreKVbestET", "контрольное время - от лучшего ЕТ");
  OffshoreNoCommonKV = s->Add<TCheckBox>("OffshoreNoCommonKV", "не применять контрольное время в сводных группах");
  OffshoreCommonKDas1 = s->Add<TCheckBox>("OffshoreCommonKDas1", "коэффициент дистанции в сводных группах равен 1");
  IgnoreCommonRaceParams = s->Add<TCheckBox>(
      "IgnoreCommonRaceParams", "сводная группа берет параметры гонки по основной группе каждой яхты");
  // One setting serves ET both in calculation and in the protocols. CT has a separate setting for
  // each, CTCalcDigits and CTProtoCalcDigits, so its printed value can be rounder than the one the
  // calculation uses.
  ETCalcDigits = s->Add<TAdvSpinEdit>("ETCalcDigits", "Точность ЕТ для внутренних расчетов и вывода в протоколах");
  PlacesCalcDigits = s->Add<TAdvSpinEdit>("PlacesCalcDigits", "Точность расчета усредненных мест");
  CTCalcDigits = s->Add<TAdvSpinEdit>("CTCalcDigits", "Точность СТ для внутренних расчетов");
  CTProtoCalcDigits = s->Add<TAdvSpinEdit>("CTProtoCalcDigits", "Точность СТ для вывода в протоколах");
  OffshorePointsDigits = s->Add<TAdvSpinEdit>(
      "OffshorePointsDigits", "Точность расчета очков (к.д. расчитывается с такой же точностью)");
  RpoCalcDigits = s->Add<TAdvSpinEdit>("RpoCalcDigits", "Точность НГ РПО");
  // Unlike the other choice panels, this one is kept in a field of the form, so later code can
  // reach the panel itself as well as its buttons.
  PanelOffshorePenaltyPlacesFormat = AddChoice(s, OffshorePenaltyPlacesFormat, "OffshorePenaltyPlacesFormat",
                                            "Место после штрафа", "PanelOffshorePenaltyPlacesFormat");
  // The four captions are samples for one yacht that was 6th before the penalty and 14th after it:
  // the first two formats show both places, PlaceAfterPenalty keeps the 14 and PlaceBeforePenalty
  // the 6, each with a star.
  PlaceSlashPenalty = PanelOffshorePenaltyPlacesFormat->Add<TRadioButton>("PlaceSlashPenalty", "14/6");
  PlaceBracketPenalty = PanelOffshorePenaltyPlacesFormat->Add<TRadioButton>("PlaceBracketPenalty", "14(6)");
  PlaceAfterPenalty = PanelOffshorePenaltyPlacesFormat->Add<TRadioButton>("PlaceAfterPenalty", "14*");
  PlaceBeforePenalty = PanelOffshorePenaltyPlacesFormat->Add<TRadioButton>("PlaceBeforePenalty", "6*");

  s = OffRaces = ParamsPages->Add<TTabSheet>("OffRaces", "Штрафы и выбросы");
  SCPvalue = s->Add<TAdvEdit>("SCPvalue", "Штраф SCP");
  ZFPvalue = s->Add<TAdvEdit>("ZFPvalue", "Штраф ZFP");
  DPIvalue = s->Add<TAdvEdit>("DPIvalue", "Штраф DPI");
  // The panel is added between DPIvalue and PenaltyUpper because a walk enters it at that point
  // and meets its two buttons there.
  TPanel* penalty = AddChoice(s, PenaltyType, "PenaltyType", "Язык сокращений штрафов", "PenaltyTypePanel");
  PenaltyAlwaysEng = penalty->Add<TRadioButton>("PenaltyAlwaysEng", "английские");
  PenaltyAlwaysRus = penalty->Add<TRadioButton>("PenaltyAlwaysRus", "русские");
  PenaltyUpper = s->Add<TCheckBox>("PenaltyUpper", "сокращения штрафов заглавными");
  RGDnoAVG = s->Add<TCheckBox>("RGDnoAVG", "RDG(a): в среднем не учитывать гонки, в которых уже есть RDG(a)");
  // The sixth and seventh thresholds were added after the option between them.
  const char* discards[] = {"1-й худшей гонки", "2-х худших гонок", "3-х худших гонок", "4-х худших гонок",
                            "5-ти худших гонок", "6-ти худших гонок", "7-ми худших гонок"};
  // Makes threshold i on the sheet s points to at the time of the call, so all calls must come
  // before s moves on. The index counts from 0 and the control name from 1: discard(5) fills
  // RegOutRace[5], names it RegOutRace6 and takes the caption for six worst races. The value
  // entered is the number of races held, not the number discarded.
  auto discard = [&](int i) {
    RegOutRace[i] = s->Add<TAdvSpinEdit>("RegOutRace" + std::to_string(i + 1),
                                         std::string("Выброс ") + discards[i] + ", если гонок состоялось не менее");
  };
  for (int i = 0; i < 5; ++i) discard(i);
  // Has to stay between the two groups of discard calls: one loop over all seven thresholds would
  // put it after RegOutRace7 and change the stored order.
  OffshoreOutLinear = s->Add<TCheckBox>("OffshoreOutLinear", "использовать только в группах с линейной системой подсчета");
  discard(5);
  discard(6);
  RegOutKvalRaces =
      s->Add<TCheckBox>("RegOutKvalRaces", "результаты гонок скопированных из квалификаций участвуют в выбросах");
  // Separate from RegOutKvalRaces, which decides whether copied results can be discarded. This one
  // raises the race count: with a threshold of 5, four races held plus two copied ones count as 6
  // and reach it, while without the option they count as 4 and do not.
  AddCountOfKvalRaces = s->Add<TCheckBox>(
      "AddCountOfKvalRaces", "гонки, скопированные из квалификаций, прибавлять к числу проведенных гонок");

  s = OtherRegParams = ParamsPages->Add<TTabSheet>("OtherRegParams", "Прочее");
  NamesUpper = s->Add<TCheckBox>("NamesUpper", "фамилии заглавными");
  // BuildYachtsList and IsYacht read this box on each call and compare yachts in bow-number mode
  // while it is ticked, so an index built before a change of the box reflects the old mode until
  // it is built again.
  BowNumbers = s->Add<TCheckBox>("BowNumbers", "использовать бортовые номера при вводе протоколов");
  WeatherInRaces = s->Add<TCheckBox>("WeatherInRaces", "погодные условия включать в заголовок столбца гонок");
  CountryAsName = s->Add<TCheckBox>("CountryAsName", "в столбце страны указывать рулевого или название яхты");
  SportEqPlacesDrob = s->Add<TCheckBox>("SportEqPlacesDrob", "при равенстве место показывать в виде \"N/M\"");
  RegCircleNoAutoDNC =
      s->Add<TCheckBox>("RegCircleNoAutoDNC", "гонки с пересадкой: DNC ставить только по протоколу штрафов");
  SportZfpScpPlace = s->Add<TCheckBox>("SportZfpScpPlace", "места с ZFP, ZPF, SCP и DPI показывать дробью");
  YachtsNamesUpper = s->Add<TCheckBox>("YachtsNamesUpper", "названия яхт заглавными");

  // The default scoring system of new groups; the class list shows these
  // captions for a group that names no system of its own.
  s = OffshoreScoreSystem = ParamsPages->Add<TTabSheet>("OffshoreScoreSystem", "Система зачета");
  TPanel* offshoreScores = AddChoice(s, OffshoreRegScoresFormat, "OffshoreRegScoresFormat",
                                  "Система начисления очков для всех вновь созданных групп", "OffshoreRegScoresPanel");
  OffshoreRegScoresPkg = offshoreScores->Add<TRadioButton>("OffshoreRegScoresPkg", "ПКГ с бонификацией +0.25");
  OffshoreRegScoresLinear75 =
      offshoreScores->Add<TRadioButton>("OffshoreRegScoresLinear75", "Линейная (1 место - 0.75)");
  OffshoreRegScoresLinear = offshoreScores->Add<TRadioButton>("OffshoreRegScoresLinear", "Линейная");
  // The view states of the class grids, stored with the regatta; the tool
  // button and the column chooser show them.
  ShortLines = Hidden(offshoreScores->Add<TCheckBox>("ShortLines"));
  // Both hidden controls sit among the radio buttons to hold their place in the stored order,
  // between the linear and the premial system. Neither is a radio button, so the choice around
  // them is not affected.
  ColumnsOffList = Hidden(offshoreScores->Add<TMemo>("ColumnsOffList"));
  OffshoreRegScoresPremial = offshoreScores->Add<TRadioButton>("OffshoreRegScoresPremial", "Премиальная");
  OffshoreRegScoresOwn = offshoreScores->Add<TRadioButton>("OffshoreRegScoresOwn", "Собственная");

  s = KubokSheet = ParamsPages->Add<TTabSheet>("KubokSheet", "Подсчет результатов");
  KubokAutoDelNoPlace = s->Add<TCheckBox>(
      "KubokAutoDelNoPlace", "автоматически удалять из списка тех, у кого  нет места ни в одной регате");
  KubokRecalcPlaces = s->Add<TCheckBox>(
      "KubokRecalcPlaces", "перенумеровывать места участников, прошедших дополнительный отбор");
  // Example from the caption: two participants tie, and of the equally rated stages one did better
  // on the first and the other on the last. Ticked, the second of them is placed higher; unticked,
  // the first.
  KubokA82 = s->Add<TCheckBox>(
      "KubokA82",
      "при равенстве результатов и наличии нескольких этапов с одинаковым рейтингом, лучшее место занимает тот, "
      "чей результат лучше на последнем из этих этапов (аналог п.A8.2 ППГ). Если параметр не включен, то лучшее "
      "место занимает тот, чей результат лучше на первом из этих этапов.");
  KubokDigits = s->Add<TAdvSpinEdit>("KubokDigits", "Точность расчета очков");
  // Turns the ranking round so that the lowest total wins, which is why absence has to cost
  // points: if the last place of a stage has 12, those who missed it get 13.
  KubokMinPointsBest = s->Add<TCheckBox>(
      "KubokMinPointsBest",
      "чем меньше сумма очков , тем лучше место. Не участвующие в этапе получают очки \"сумма очков за последнее "
      "место на этапе\"+1");
  // By its caption, 0 is a special value: it does not mean that no stage counts, but hands the
  // selection over to the discards of the regatta.
  KubokBest = s->Add<TAdvSpinEdit>("KubokBest", "Число лучших этапов в зачете (0 - по выбросам регаты)");
  KubokNamesUpper = s->Add<TCheckBox>("KubokNamesUpper", "фамилии рулевых спортивных яхт заглавными буквами");

  s = Kubok2Sheet = ParamsPages->Add<TTabSheet>("Kubok2Sheet", "Участники");
  TPanel* kubokSport = AddChoice(s, RadioGroupKubokSport, "RadioGroupKubokSport",
                              "Соответствие участников в этапах спортивных яхт, по", "KubokSportPanel");
  // The choice decides which entries of different stages count as one participant. By name alone,
  // two helmsmen with the same name fall together; the next option keeps them apart by year of
  // birth.
  KubokSportUniqFio = kubokSport->Add<TRadioButton>("KubokSportUniqFio", "ФИО рулевого");
  KubokSportUniqFioBd = kubokSport->Add<TRadioButton>("KubokSportUniqFioBd", "ФИО рулевого + год рождения рулевого");
  KubokSportUniqSail = kubokSport->Add<TRadioButton>("KubokSportUniqSail", "страна + номер на парусе");
  TPanel* kubokOffshore = AddChoice(s, RadioGroupKubokOffshore, "RadioGroupKubokOffshore",
                                 "Соответствие участников в этапах крейсерских яхт, по", "KubokOffshorePanel");
  KubokOffshoreUniqSailYacht =
      kubokOffshore->Add<TRadioButton>("KubokOffshoreUniqSailYacht", "страна + номер на парусе + название яхты");
  KubokOffshoreUniqYacht = kubokOffshore->Add<TRadioButton>("KubokOffshoreUniqYacht", "название яхты");
  // The skipper is taken as the first name in the crew, so under this option and the next a
  // changed order of the crew list changes whom the entry matches.
  KubokOffshoreUniqYachtSkiper = kubokOffshore->Add<TRadioButton>(
      "KubokOffshoreUniqYachtSkiper", "название яхты + ФИО капитана (первое ФИО в экипаже)");
  KubokOffshoreUniqSkiper =
      kubokOffshore->Add<TRadioButton>("KubokOffshoreUniqSkiper", "ФИО капитана (первое ФИО в экипаже)");
  KubokOffshoreUniqSail = kubokOffshore->Add<TRadioButton>("KubokOffshoreUniqSail", "страна + номер на парусе");
  // Added to the sheet and not to either panel, so it follows both choices in the stored order.
  EmptyDNC = s->Add<TCheckBox>(
      "EmptyDNC", "при не участии в этапе, ячейки результатов этапа оставлять пустыми, в противном случае указать DNC");
  // The two choices one above the other: side by side, their long captions
  // made the page wider than the panel of parameter pages on a small screen.

  s = ORCPage = ParamsPages->Add<TTabSheet>("ORCPage", "ORC коэффициенты");
  // The only stored control of this sheet, holding the path; the buttons, the link and the grid
  // below it are not stored.
  ORCFileName = s->Add<TAdvEdit>("ORCFileName", "Файл RMS a формате CSV с коэффициентами ORC");
  LoadORCfile = s->Add<TButton>("LoadORCfile", "Выбрать файл");
  LoadORC = s->Add<TButton>("LoadORC", "Загрузить актуальный файл с сайта ORC");
  OrcSiteLink = s->Add<TLabel>("OrcSiteLink", "Страница сайта ORC с актуальными файлами RMS");
  OrcDataGrid = s->Add<TAdvStringGrid>("OrcDataGrid", 2, 2);
  OrcDataGrid->Place.Stretch = 1;

  // State of the open regatta, stored with it but never shown.
  IsReadonly = Hidden(p->Add<TCheckBox>("IsReadonly"));
  AllProtocolsRecalc = Hidden(p->Add<TCheckBox>("AllProtocolsRecalc"));
  AllClassesRecalc = Hidden(p->Add<TCheckBox>("AllClassesRecalc"));
  // The three kind boxes back IsSport, IsOffshore and IsKubok. They are independent check boxes,
  // so ticking one leaves the others as they are; code that changes the kind has to clear the old
  // box itself.
  RegSport = Hidden(p->Add<TCheckBox>("RegSport"));
  RegOffshore = Hidden(p->Add<TCheckBox>("RegOffshore"));
  RegKubok = Hidden(p->Add<TCheckBox>("RegKubok"));
  // Created as a TChangeMark, not a plain check box, so that each SetChecked(true) raises Marked.
  // Listeners can connect only once this line has run.
  IsChanged = Hidden(p->Add<TChangeMark>("IsChanged"));
  ReportsIsChanged = Hidden(p->Add<TCheckBox>("ReportsIsChanged"));
  FleetIsChanged = Hidden(p->Add<TCheckBox>("FleetIsChanged"));

  AboutClasses = p->Add<TLabel>("AboutClasses", "Классы");
  AddClass = p->Add<TButton>("AddClass");
  DelClass = p->Add<TButton>("DelClass");
  // Gives the form a kind from the start, so IsSport() holds before any regatta is loaded. This
  // has to follow the creation of RegSport above.
  RegSport->SetChecked(true);
}

// Takes the title texts as the controls hold them at the moment of the call, so
// CreateParamsControls must have run. The values are passed by position: both dates come before
// the three officials here, unlike in TParamsControls, and the order has to match what
// TRegattaTitle expects. The name comes from a memo and is read with Lines(), the rest with
// Text().
TRegattaTitle RegattaTitleOf(const TMainForm& form) {
  return {form.RegName->Lines(),      form.RegPlace->Text(),    form.RegBegDat->Text(),  form.RegEndDat->Text(),
          form.RegUmpair->Text(),     form.RegSecretar->Text(), form.RegMeasurer->Text()};
}
