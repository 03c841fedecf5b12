#pragma once
// How participants of different stages are recognised as the same one in a
// cup class: the rules a cup class's class-list row holds (keywords in
// COL_SHORT, the joined crews in COL_DOP). A rule is in force when the first
// class-list row of that name holds its keyword anywhere, letter case
// ignored; a name with no row, or no list, gives false. `classList` is the
// class list (TMainForm::RegClasses).
#include <string>

class TAdvStringGrid;

// The keyword of each rule, as stored.
inline const std::string KUBOK_SPORT_UNIQ_SAIL = "KubokSportUniqSail_";
inline const std::string KUBOK_SPORT_UNIQ_FIO = "KubokSportUniqFio_";
inline const std::string KUBOK_SPORT_UNIQ_FIO_BD = "KubokSportUniqFioBd_";
inline const std::string KUBOK_SPORT_UNIQ_BOW = "KubokSportUniqBow_";
inline const std::string KUBOK_OFFSHORE_UNIQ_SAIL = "KubokOffshoreUniqSail_";
inline const std::string KUBOK_OFFSHORE_UNIQ_SAIL_YACHT = "KubokOffshoreUniqSailYacht_";
inline const std::string KUBOK_OFFSHORE_UNIQ_YACHT = "KubokOffshoreUniqYacht_";
inline const std::string KUBOK_OFFSHORE_UNIQ_YACHT_SKIPER = "KubokOffshoreUniqYachtSkiper_";
inline const std::string KUBOK_OFFSHORE_UNIQ_SKIPER = "KubokOffshoreUniqSkiper_";

bool is_KubokSportUniqSail(const TAdvStringGrid* classList, const std::string& className);
bool is_KubokSportUniqFio(const TAdvStringGrid* classList, const std::string& className);
bool is_KubokSportUniqFioBd(const TAdvStringGrid* classList, const std::string& className);
bool is_KubokSportUniqBow(const TAdvStringGrid* classList, const std::string& className);
bool is_KubokOffshoreUniqSail(const TAdvStringGrid* classList, const std::string& className);
bool is_KubokOffshoreUniqSailYacht(const TAdvStringGrid* classList, const std::string& className);
bool is_KubokOffshoreUniqYacht(const TAdvStringGrid* classList, const std::string& className);
bool is_KubokOffshoreUniqYachtSkiper(const TAdvStringGrid* classList, const std::string& className);
bool is_KubokOffshoreUniqSkiper(const TAdvStringGrid* classList, const std::string& className);
bool is_KubokCommonCrew(const TAdvStringGrid* classList, const std::string& className);
