#pragma once
// The controls of the regatta parameters page: every stored parameter, the
// hidden state boxes stored with them, the kind's caption and the tabs the
// kind shows or hides. The main form holds them (TMainForm derives from this
// struct, so form.RegName reads as before); code that only reads the
// regatta's parameters includes this header instead of the whole form and
// is given them as a TParamsControls.
#include "platform/controls.h"

class TAdvStringGrid;

// The regatta-changed mark. Every tick is announced, also on a regatta
// that is marked already: each change has to reach the recovery copy.
class TChangeMark : public TCheckBox {
 public:
  using TCheckBox::TCheckBox;
  void SetChecked(bool checked) override {
    TCheckBox::SetChecked(checked);
    if (checked) Marked();
  }
  Signal<> Marked;
};

struct TParamsControls {
  // The stored controls in file order (document/params_page.cpp).
  TMemo* RegName = nullptr;
  TAdvEdit *RegPlace = nullptr, *RegUmpair = nullptr, *RegSecretar = nullptr, *RegMeasurer = nullptr;
  TPlannerDatePicker *RegBegDat = nullptr, *RegEndDat = nullptr;
  TComboBox* RegLanguage = nullptr;
  TCheckBox* RegInternational = nullptr;
  TAdvEdit* RegId = nullptr;
  // Loads the competition of RegId from the federation's site.
  TButton* LoadFromVFPS = nullptr;
  TRadioGroup* ScoresType = nullptr;
  TRadioButton *RegScoresLinear = nullptr, *RegScoresLinear75 = nullptr, *RegScoresPremial = nullptr,
               *RegScoresOwn = nullptr, *RegScoresScira = nullptr, *RegScoresIdniyra = nullptr,
               *RegScoresIdniyraLinear = nullptr;
  TCheckBox *RegRuleA5 = nullptr, *SportAllDncNoPlace = nullptr, *NotUseRegRuleA81 = nullptr,
            *SportNoFinishNoPlace = nullptr, *MedalRacePrefer = nullptr, *UseFirstFinishPlace = nullptr;
  TAdvSpinEdit* PointsDigits = nullptr;
  TCheckBox *OffshoreAllDncNoPlace = nullptr, *OffshoreShowEtCtDnf = nullptr, *OffshoreRegRuleA9 = nullptr,
            *OffshoreA83 = nullptr, *OffshoreAllInRace = nullptr, *OffshoreNoFinishNoPlace = nullptr,
            *OffshoreEqPlacesDrob = nullptr, *OffshoreKVbestCT = nullptr, *OffshoreKVbestET = nullptr,
            *OffshoreNoCommonKV = nullptr, *OffshoreCommonKDas1 = nullptr, *IgnoreCommonRaceParams = nullptr;
  TAdvSpinEdit *ETCalcDigits = nullptr, *PlacesCalcDigits = nullptr, *CTCalcDigits = nullptr,
               *CTProtoCalcDigits = nullptr, *OffshorePointsDigits = nullptr, *RpoCalcDigits = nullptr;
  TRadioGroup* OffshorePenaltyPlacesFormat = nullptr;
  TPanel* PanelOffshorePenaltyPlacesFormat = nullptr;
  TRadioButton *PlaceSlashPenalty = nullptr, *PlaceBracketPenalty = nullptr, *PlaceAfterPenalty = nullptr,
               *PlaceBeforePenalty = nullptr;
  TAdvEdit *SCPvalue = nullptr, *ZFPvalue = nullptr, *DPIvalue = nullptr;
  TRadioGroup* PenaltyType = nullptr;
  TRadioButton *PenaltyAlwaysEng = nullptr, *PenaltyAlwaysRus = nullptr;
  TCheckBox *PenaltyUpper = nullptr, *RGDnoAVG = nullptr;
  // RegOutRace[0] is RegOutRace1 ... RegOutRace[6] RegOutRace7.
  TAdvSpinEdit* RegOutRace[7] = {};
  TCheckBox *OffshoreOutLinear = nullptr, *RegOutKvalRaces = nullptr, *AddCountOfKvalRaces = nullptr,
            *NamesUpper = nullptr, *BowNumbers = nullptr, *WeatherInRaces = nullptr, *CountryAsName = nullptr,
            *SportEqPlacesDrob = nullptr, *RegCircleNoAutoDNC = nullptr, *SportZfpScpPlace = nullptr,
            *YachtsNamesUpper = nullptr;
  TRadioGroup* OffshoreRegScoresFormat = nullptr;
  TRadioButton *OffshoreRegScoresPkg = nullptr, *OffshoreRegScoresLinear75 = nullptr,
               *OffshoreRegScoresLinear = nullptr, *OffshoreRegScoresPremial = nullptr,
               *OffshoreRegScoresOwn = nullptr;
  TCheckBox* ShortLines = nullptr;
  TMemo* ColumnsOffList = nullptr;
  TCheckBox *KubokAutoDelNoPlace = nullptr, *KubokRecalcPlaces = nullptr, *KubokA82 = nullptr,
            *KubokMinPointsBest = nullptr, *KubokNamesUpper = nullptr, *EmptyDNC = nullptr;
  TAdvSpinEdit *KubokDigits = nullptr, *KubokBest = nullptr;
  TRadioGroup *RadioGroupKubokSport = nullptr, *RadioGroupKubokOffshore = nullptr;
  TRadioButton *KubokSportUniqFio = nullptr, *KubokSportUniqFioBd = nullptr, *KubokSportUniqSail = nullptr;
  TRadioButton *KubokOffshoreUniqSailYacht = nullptr, *KubokOffshoreUniqYacht = nullptr,
               *KubokOffshoreUniqYachtSkiper = nullptr, *KubokOffshoreUniqSkiper = nullptr,
               *KubokOffshoreUniqSail = nullptr;
  TAdvEdit* ORCFileName = nullptr;
  // Hidden state boxes, stored with the parameters.
  TCheckBox *IsReadonly = nullptr, *AllProtocolsRecalc = nullptr, *AllClassesRecalc = nullptr;
  TCheckBox *RegSport = nullptr, *RegOffshore = nullptr, *RegKubok = nullptr;
  TChangeMark* IsChanged = nullptr;
  TCheckBox *ReportsIsChanged = nullptr, *FleetIsChanged = nullptr;
  // Not stored: the kind's caption, the class-list caption and buttons, and
  // the tabs of the parameter pages that the kind shows or hides.
  TLabel *RegType = nullptr, *AboutClasses = nullptr;
  TButton *AddClass = nullptr, *DelClass = nullptr;
  // The regatta's certificate file as loaded (the path is ORCFileName).
  TButton *LoadORCfile = nullptr, *LoadORC = nullptr;
  // Leads to the rating body's page where the current file is published.
  TLabel* OrcSiteLink = nullptr;
  TAdvStringGrid* OrcDataGrid = nullptr;
  TPageControl* ParamsPages = nullptr;
  TTabSheet *RegattaSheet = nullptr, *SportScoreSystem = nullptr, *OffshoreScoreSystem = nullptr,
            *OffshoreCalculation = nullptr, *ORCPage = nullptr, *OffRaces = nullptr, *OtherRegParams = nullptr,
            *KubokSheet = nullptr, *Kubok2Sheet = nullptr;

  // The regatta kind, from its hidden state boxes.
  bool IsSport() const { return RegSport->Checked(); }
  bool IsOffshore() const { return RegOffshore->Checked(); }
  bool IsKubok() const { return RegKubok->Checked(); }
};
