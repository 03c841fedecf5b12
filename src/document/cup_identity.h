#pragma once
// How participants of different stages are recognised as the same one in a
// cup class: the rules a cup class's class-list row holds (keywords in
// COL_SHORT, the joined crews in COL_DOP). A rule is in force when the first
// class-list row of that name holds its keyword anywhere, letter case
// ignored; a name with no row gives false.
#include <string>

class TMainForm;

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

bool is_KubokSportUniqSail(const TMainForm& form, const std::string& className);
bool is_KubokSportUniqFio(const TMainForm& form, const std::string& className);
bool is_KubokSportUniqFioBd(const TMainForm& form, const std::string& className);
bool is_KubokSportUniqBow(const TMainForm& form, const std::string& className);
bool is_KubokOffshoreUniqSail(const TMainForm& form, const std::string& className);
bool is_KubokOffshoreUniqSailYacht(const TMainForm& form, const std::string& className);
bool is_KubokOffshoreUniqYacht(const TMainForm& form, const std::string& className);
bool is_KubokOffshoreUniqYachtSkiper(const TMainForm& form, const std::string& className);
bool is_KubokOffshoreUniqSkiper(const TMainForm& form, const std::string& className);
bool is_KubokCommonCrew(const TMainForm& form, const std::string& className);
