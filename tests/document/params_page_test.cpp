// The parameters page: the regatta file stores its controls in a fixed key
// order, whatever sheet shows them, and every option a scorer sets has a
// caption on a sheet of the parameter pages.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ini_text.h"
#include "platform/form.h"
#include "regatta_document.h"

namespace {

class ParamsPageTest : public RegattaFileDocumentTest {};

// The keys of the parameters section between "Version" and "OutSmbBeg", in
// the order every regatta file has them.
const std::vector<std::string> kStoredOrder = {
    "RegName", "RegPlace", "RegUmpair", "RegSecretar", "RegMeasurer", "RegBegDat", "RegEndDat", "RegLanguage",
    "RegInternational", "RegId", "ScoresType", "RegScoresLinear", "RegScoresLinear75", "RegScoresPremial",
    "RegScoresOwn", "RegRuleA5", "SportAllDncNoPlace", "PointsDigits", "RegScoresScira", "RegScoresIdniyra",
    "NotUseRegRuleA81", "SportNoFinishNoPlace", "MedalRacePrefer", "UseFirstFinishPlace", "RegScoresIdniyraLinear",
    "OffshoreAllDncNoPlace", "OffshoreShowEtCtDnf", "OffshoreRegRuleA9", "OffshoreA83", "OffshoreAllInRace",
    "OffshoreNoFinishNoPlace", "OffshoreEqPlacesDrob", "OffshoreKVbestCT", "OffshoreKVbestET", "OffshoreNoCommonKV",
    "OffshoreCommonKDas1", "IgnoreCommonRaceParams", "ETCalcDigits", "PlacesCalcDigits", "CTCalcDigits",
    "CTProtoCalcDigits", "OffshorePointsDigits", "RpoCalcDigits", "OffshorePenaltyPlacesFormat", "PlaceSlashPenalty",
    "PlaceBracketPenalty", "PlaceAfterPenalty", "PlaceBeforePenalty", "SCPvalue", "ZFPvalue", "DPIvalue",
    "PenaltyType", "PenaltyAlwaysEng", "PenaltyAlwaysRus", "PenaltyUpper", "RGDnoAVG", "RegOutRace1", "RegOutRace2",
    "RegOutRace3", "RegOutRace4", "RegOutRace5", "OffshoreOutLinear", "RegOutRace6", "RegOutRace7",
    "RegOutKvalRaces", "AddCountOfKvalRaces", "NamesUpper", "BowNumbers", "WeatherInRaces", "CountryAsName",
    "SportEqPlacesDrob", "RegCircleNoAutoDNC", "SportZfpScpPlace", "YachtsNamesUpper", "OffshoreRegScoresFormat",
    "OffshoreRegScoresPkg", "OffshoreRegScoresLinear75", "OffshoreRegScoresLinear", "ShortLines", "ColumnsOffList",
    "OffshoreRegScoresPremial", "OffshoreRegScoresOwn", "KubokAutoDelNoPlace", "KubokRecalcPlaces", "KubokA82",
    "KubokDigits", "KubokMinPointsBest", "KubokBest", "KubokNamesUpper", "RadioGroupKubokSport", "KubokSportUniqFio",
    "KubokSportUniqFioBd", "KubokSportUniqSail", "RadioGroupKubokOffshore", "KubokOffshoreUniqSailYacht",
    "KubokOffshoreUniqYacht", "KubokOffshoreUniqYachtSkiper", "KubokOffshoreUniqSkiper", "KubokOffshoreUniqSail",
    "EmptyDNC", "ORCFileName", "IsReadonly", "AllProtocolsRecalc", "AllClassesRecalc", "RegSport", "RegOffshore",
    "RegKubok", "IsChanged", "ReportsIsChanged", "FleetIsChanged"};

const std::vector<std::string> kStateBoxes = {"RegInternational", "ShortLines",  "ColumnsOffList", "IsReadonly",
                                              "AllProtocolsRecalc", "AllClassesRecalc", "RegSport", "RegOffshore",
                                              "RegKubok", "IsChanged", "ReportsIsChanged", "FleetIsChanged"};

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Shown when it and every container above it up to the page are visible.
bool Shown(const TComponent* c, const TComponent* page) {
  for (; c && c != page; c = c->Parent)
    if (!c->Visible) return false;
  return true;
}

TEST_F(ParamsPageTest, TheFileStoresTheControlsInTheirFixedOrder) {
  FillRegatta(REGATTA_KIND_SPORT);
  const std::string path = Path("order.rgd");
  ASSERT_TRUE(SaveRegatta(path));
  IniText ini;
  ini.SetText(Bytes(path));
  std::vector<std::string> keys;
  bool inParams = false;
  for (const std::string& line : ini.Lines()) {
    if (!line.empty() && line[0] == '[') inParams = line == "[RegattaParams]";
    const size_t eq = line.find('=');
    if (!inParams || eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    if (key == "OutSmbBeg") break;
    if (key != "Version") keys.push_back(key);
  }
  EXPECT_EQ(keys, kStoredOrder);
}

TEST_F(ParamsPageTest, EveryOptionHasACaptionOnASheetAndStateBoxesNeverShow) {
  for (int kind : {REGATTA_KIND_SPORT, REGATTA_KIND_OFFSHORE, REGATTA_KIND_KUBOK}) {
    RegTypeSet(kind);
    for (const std::string& name : kStoredOrder) {
      const TComponent* c = ParamsPage()->FindComponent(name);
      ASSERT_TRUE(c) << name;
      if (Contains(kStateBoxes, name)) {
        EXPECT_FALSE(Shown(c, ParamsPage())) << name;
        continue;
      }
      EXPECT_FALSE(c->Caption.empty()) << name;
      const TComponent* sheet = c->Parent;
      while (sheet && sheet->ClassName() != "TTabSheet") sheet = sheet->Parent;
      ASSERT_TRUE(sheet) << name;
      EXPECT_EQ(sheet->Parent, ParamsSheets()) << name;
      EXPECT_FALSE(sheet->Caption.empty()) << name;
    }
  }
}

}  // namespace

// A date field is stored as a date or blank, whatever was typed last: a
// text that is no date goes back to the last date, with one warning.
TEST_F(ParamsPageTest, TheFileNeverStoresATextThatIsNoDate) {
  FillRegatta(REGATTA_KIND_SPORT);
  SetBeginDate("15.06.2026");
  SetEndDate("");
  const std::string begun = BeginDate();
  const std::string path = Path("dates.rgd");
  for (const char* typed : {"abc", "31.02.2026"}) {
    SetBeginDate(typed);  // still being typed when the file is saved
    const size_t warnings = presenter.messages.size();
    ASSERT_TRUE(SaveRegatta(path));
    EXPECT_EQ(presenter.messages.size(), warnings + 1) << typed;
    IniText ini;
    ini.SetText(Bytes(path));
    EXPECT_EQ(IniReadString(ini, "RegattaParams", "RegBegDat", "?"), begun) << typed;
    EXPECT_EQ(IniReadString(ini, "RegattaParams", "RegEndDat", "?"), "") << typed;
    EXPECT_EQ(BeginDate(), begun);
  }
}
