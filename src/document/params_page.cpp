// The parameters page: every stored control of the regatta, in the order the
// regatta file lists them. Radio buttons that form one choice share a panel,
// because a radio button unticks the others of its own parent.
#include "document/main_form.h"

namespace {

template <class T>
T* Hidden(T* control) {
  control->Visible = false;
  return control;
}

}  // namespace

void TMainForm::CreateParamsControls() {
  TTabSheet* p = Params;
  // The tabs of the parameter pages that the regatta kind shows or hides.
  ParamsPages = p->Add<TPageControl>("ParamsPages");
  RegattaSheet = ParamsPages->Add<TTabSheet>("RegattaSheet");
  SportScoreSystem = ParamsPages->Add<TTabSheet>("SportScoreSystem");
  OffshoreScoreSystem = ParamsPages->Add<TTabSheet>("OffshoreScoreSystem");
  OffshoreCalculation = ParamsPages->Add<TTabSheet>("OffshoreCalculation");
  ORCPage = ParamsPages->Add<TTabSheet>("ORCPage");
  OffRaces = ParamsPages->Add<TTabSheet>("OffRaces");
  OtherRegParams = ParamsPages->Add<TTabSheet>("OtherRegParams");
  KubokSheet = ParamsPages->Add<TTabSheet>("KubokSheet");
  Kubok2Sheet = ParamsPages->Add<TTabSheet>("Kubok2Sheet");

  RegType = p->Add<TLabel>("RegType");
  RegName = p->Add<TMemo>("RegName");
  RegPlace = p->Add<TAdvEdit>("RegPlace");
  RegUmpair = p->Add<TAdvEdit>("RegUmpair");
  RegSecretar = p->Add<TAdvEdit>("RegSecretar");
  RegMeasurer = p->Add<TAdvEdit>("RegMeasurer");
  RegBegDat = p->Add<TPlannerDatePicker>("RegBegDat");
  RegEndDat = p->Add<TPlannerDatePicker>("RegEndDat");
  RegLanguage = p->Add<TComboBox>("RegLanguage");
  RegInternational = Hidden(p->Add<TCheckBox>("RegInternational"));
  RegId = p->Add<TAdvEdit>("RegId");

  ScoresType = p->Add<TRadioGroup>("ScoresType");
  TPanel* scores = p->Add<TPanel>("ScoresTypePanel");
  RegScoresLinear = scores->Add<TRadioButton>("RegScoresLinear");
  RegScoresLinear75 = scores->Add<TRadioButton>("RegScoresLinear75");
  RegScoresPremial = scores->Add<TRadioButton>("RegScoresPremial");
  RegScoresOwn = scores->Add<TRadioButton>("RegScoresOwn");
  RegRuleA5 = scores->Add<TCheckBox>("RegRuleA5");
  SportAllDncNoPlace = scores->Add<TCheckBox>("SportAllDncNoPlace");
  PointsDigits = scores->Add<TAdvSpinEdit>("PointsDigits");
  RegScoresScira = scores->Add<TRadioButton>("RegScoresScira");
  RegScoresIdniyra = scores->Add<TRadioButton>("RegScoresIdniyra");
  NotUseRegRuleA81 = scores->Add<TCheckBox>("NotUseRegRuleA81");
  SportNoFinishNoPlace = scores->Add<TCheckBox>("SportNoFinishNoPlace");
  MedalRacePrefer = scores->Add<TCheckBox>("MedalRacePrefer");
  UseFirstFinishPlace = scores->Add<TCheckBox>("UseFirstFinishPlace");
  RegScoresIdniyraLinear = scores->Add<TRadioButton>("RegScoresIdniyraLinear");

  OffshoreAllDncNoPlace = p->Add<TCheckBox>("OffshoreAllDncNoPlace");
  OffshoreShowEtCtDnf = p->Add<TCheckBox>("OffshoreShowEtCtDnf");
  OffshoreRegRuleA9 = p->Add<TCheckBox>("OffshoreRegRuleA9");
  OffshoreA83 = p->Add<TCheckBox>("OffshoreA83");
  OffshoreAllInRace = p->Add<TCheckBox>("OffshoreAllInRace");
  OffshoreNoFinishNoPlace = p->Add<TCheckBox>("OffshoreNoFinishNoPlace");
  OffshoreEqPlacesDrob = p->Add<TCheckBox>("OffshoreEqPlacesDrob");
  OffshoreKVbestCT = p->Add<TCheckBox>("OffshoreKVbestCT");
  OffshoreKVbestET = p->Add<TCheckBox>("OffshoreKVbestET");
  OffshoreNoCommonKV = p->Add<TCheckBox>("OffshoreNoCommonKV");
  OffshoreCommonKDas1 = p->Add<TCheckBox>("OffshoreCommonKDas1");
  IgnoreCommonRaceParams = p->Add<TCheckBox>("IgnoreCommonRaceParams");
  ETCalcDigits = p->Add<TAdvSpinEdit>("ETCalcDigits");
  PlacesCalcDigits = p->Add<TAdvSpinEdit>("PlacesCalcDigits");
  CTCalcDigits = p->Add<TAdvSpinEdit>("CTCalcDigits");
  CTProtoCalcDigits = p->Add<TAdvSpinEdit>("CTProtoCalcDigits");
  OffshorePointsDigits = p->Add<TAdvSpinEdit>("OffshorePointsDigits");
  RpoCalcDigits = p->Add<TAdvSpinEdit>("RpoCalcDigits");

  OffshorePenaltyPlacesFormat = p->Add<TRadioGroup>("OffshorePenaltyPlacesFormat");
  PanelOffshorePenaltyPlacesFormat = p->Add<TPanel>("PanelOffshorePenaltyPlacesFormat");
  PlaceSlashPenalty = PanelOffshorePenaltyPlacesFormat->Add<TRadioButton>("PlaceSlashPenalty");
  PlaceBracketPenalty = PanelOffshorePenaltyPlacesFormat->Add<TRadioButton>("PlaceBracketPenalty");
  PlaceAfterPenalty = PanelOffshorePenaltyPlacesFormat->Add<TRadioButton>("PlaceAfterPenalty");
  PlaceBeforePenalty = PanelOffshorePenaltyPlacesFormat->Add<TRadioButton>("PlaceBeforePenalty");

  SCPvalue = p->Add<TAdvEdit>("SCPvalue");
  ZFPvalue = p->Add<TAdvEdit>("ZFPvalue");
  DPIvalue = p->Add<TAdvEdit>("DPIvalue");

  PenaltyType = p->Add<TRadioGroup>("PenaltyType");
  TPanel* penalty = p->Add<TPanel>("PenaltyTypePanel");
  PenaltyAlwaysEng = penalty->Add<TRadioButton>("PenaltyAlwaysEng");
  PenaltyAlwaysRus = penalty->Add<TRadioButton>("PenaltyAlwaysRus");
  PenaltyUpper = p->Add<TCheckBox>("PenaltyUpper");
  RGDnoAVG = p->Add<TCheckBox>("RGDnoAVG");

  for (int i = 0; i < 5; ++i) RegOutRace[i] = p->Add<TAdvSpinEdit>("RegOutRace" + std::to_string(i + 1));
  OffshoreOutLinear = p->Add<TCheckBox>("OffshoreOutLinear");
  RegOutRace[5] = p->Add<TAdvSpinEdit>("RegOutRace6");
  RegOutRace[6] = p->Add<TAdvSpinEdit>("RegOutRace7");
  RegOutKvalRaces = p->Add<TCheckBox>("RegOutKvalRaces");
  AddCountOfKvalRaces = p->Add<TCheckBox>("AddCountOfKvalRaces");
  NamesUpper = p->Add<TCheckBox>("NamesUpper");
  BowNumbers = p->Add<TCheckBox>("BowNumbers", "использовать бортовые номера при вводе протоколов");
  WeatherInRaces = p->Add<TCheckBox>("WeatherInRaces", "погодные условия включать в заголовок столбца гонок");
  CountryAsName = p->Add<TCheckBox>("CountryAsName");
  SportEqPlacesDrob = p->Add<TCheckBox>("SportEqPlacesDrob");
  RegCircleNoAutoDNC = p->Add<TCheckBox>("RegCircleNoAutoDNC");
  SportZfpScpPlace = p->Add<TCheckBox>("SportZfpScpPlace");
  YachtsNamesUpper = p->Add<TCheckBox>("YachtsNamesUpper");

  OffshoreRegScoresFormat = p->Add<TRadioGroup>("OffshoreRegScoresFormat");
  TPanel* offshoreScores = p->Add<TPanel>("OffshoreRegScoresPanel");
  OffshoreRegScoresPkg = offshoreScores->Add<TRadioButton>("OffshoreRegScoresPkg");
  OffshoreRegScoresLinear75 = offshoreScores->Add<TRadioButton>("OffshoreRegScoresLinear75");
  OffshoreRegScoresLinear = offshoreScores->Add<TRadioButton>("OffshoreRegScoresLinear");
  ShortLines = Hidden(offshoreScores->Add<TCheckBox>("ShortLines"));
  ColumnsOffList = Hidden(offshoreScores->Add<TMemo>("ColumnsOffList"));
  OffshoreRegScoresPremial = offshoreScores->Add<TRadioButton>("OffshoreRegScoresPremial");
  OffshoreRegScoresOwn = offshoreScores->Add<TRadioButton>("OffshoreRegScoresOwn");

  KubokAutoDelNoPlace = p->Add<TCheckBox>("KubokAutoDelNoPlace");
  KubokRecalcPlaces = p->Add<TCheckBox>("KubokRecalcPlaces");
  KubokA82 = p->Add<TCheckBox>("KubokA82");
  KubokDigits = p->Add<TAdvSpinEdit>("KubokDigits");
  KubokMinPointsBest = p->Add<TCheckBox>("KubokMinPointsBest");
  KubokBest = p->Add<TAdvSpinEdit>("KubokBest");
  KubokNamesUpper = p->Add<TCheckBox>("KubokNamesUpper");

  RadioGroupKubokSport = p->Add<TRadioGroup>("RadioGroupKubokSport");
  TPanel* kubokSport = p->Add<TPanel>("KubokSportPanel");
  KubokSportUniqFio = kubokSport->Add<TRadioButton>("KubokSportUniqFio");
  KubokSportUniqFioBd = kubokSport->Add<TRadioButton>("KubokSportUniqFioBd");
  KubokSportUniqSail = kubokSport->Add<TRadioButton>("KubokSportUniqSail");
  RadioGroupKubokOffshore = p->Add<TRadioGroup>("RadioGroupKubokOffshore");
  TPanel* kubokOffshore = p->Add<TPanel>("KubokOffshorePanel");
  KubokOffshoreUniqSailYacht = kubokOffshore->Add<TRadioButton>("KubokOffshoreUniqSailYacht");
  KubokOffshoreUniqYacht = kubokOffshore->Add<TRadioButton>("KubokOffshoreUniqYacht");
  KubokOffshoreUniqYachtSkiper = kubokOffshore->Add<TRadioButton>("KubokOffshoreUniqYachtSkiper");
  KubokOffshoreUniqSkiper = kubokOffshore->Add<TRadioButton>("KubokOffshoreUniqSkiper");
  KubokOffshoreUniqSail = kubokOffshore->Add<TRadioButton>("KubokOffshoreUniqSail");
  EmptyDNC = p->Add<TCheckBox>("EmptyDNC");
  ORCFileName = p->Add<TAdvEdit>("ORCFileName");

  IsReadonly = Hidden(p->Add<TCheckBox>("IsReadonly"));
  AllProtocolsRecalc = Hidden(p->Add<TCheckBox>("AllProtocolsRecalc"));
  AllClassesRecalc = Hidden(p->Add<TCheckBox>("AllClassesRecalc"));
  RegSport = Hidden(p->Add<TCheckBox>("RegSport"));
  RegOffshore = Hidden(p->Add<TCheckBox>("RegOffshore"));
  RegKubok = Hidden(p->Add<TCheckBox>("RegKubok"));
  IsChanged = Hidden(p->Add<TCheckBox>("IsChanged"));
  ReportsIsChanged = Hidden(p->Add<TCheckBox>("ReportsIsChanged"));
  FleetIsChanged = Hidden(p->Add<TCheckBox>("FleetIsChanged"));

  AboutClasses = p->Add<TLabel>("AboutClasses", "Классы");
  AddClass = p->Add<TButton>("AddClass");
  DelClass = p->Add<TButton>("DelClass");
  RegSport->SetChecked(true);
}
