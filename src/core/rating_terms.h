#pragma once
// Names of cruising scoring: rating methods and group kinds, the
// variables of the own points table, course names, ORC course types and
// options, redress treatments.
//
// Text constants are cp1251 bytes (sources are compiled with
// -fexec-charset=CP1251). Several of them mix Latin and Cyrillic letters that
// look alike; the script of each letter matters, because other code compares
// the exact bytes. Where a text is mixed, the comment says which part is which.
//
// The texts are inline variables: each is initialised before any global that
// is defined after this header in the same translation unit, so static tables
// elsewhere may safely be built from them.
#include <string>

// ---------------------------------------------------------------------------
// Rating methods of a cruising scoring group (COL_CALCTYPE). The first name of
// each family is the one offered; every name of a family is accepted on read.

inline const std::string CALCTYPE_TOD = "TOD";
inline const std::string CALCTYPE_TOD_ALT = "TOD";
inline const std::string CALCTYPE_TODRS = "TOD-RS";
inline const std::string CALCTYPE_TODRS_ALT = "TOD-RS";
inline const std::string CALCTYPE_TMF = "TMF";
inline const std::string CALCTYPE_TMF_ALT = "TMF";
inline const std::string CALCTYPE_TOTD = "IOR-TOTD";
inline const std::string CALCTYPE_TOTD_ALT = "TOTD";
// Cyrillic "УПО", Latin "-TOTD".
inline const std::string CALCTYPE_UPO = "УПО" "-TOTD";
inline const std::string CALCTYPE_UPO_ALT = "UPO";  // Latin
inline const std::string CALCTYPE_RS2000 = "RS-2000";
inline const std::string CALCTYPE_RS2000_TOTD = "RS-TOTD";
inline const std::string CALCTYPE_RS2000_ALT = "RS-2000";
inline const std::string CALCTYPE_ORC = "ORC";
// ORC by performance curves: Latin "ORC-", Cyrillic "кривые".
inline const std::string CALCTYPE_ORC_BY_PLOT = "ORC-" "кривые";
// Scoring by arrival: the corrected time equals the elapsed time.
inline const std::string CALCTYPE_CTET = "По приходу";
inline const std::string CALCTYPE_CTET_ALT = "CT=ET";  // Latin
inline const std::string CALCTYPE_RPO = "РПО";         // Cyrillic
inline const std::string CALCTYPE_RPO_ALT = "РПО";     // Cyrillic

// Kinds of a cruising scoring group (COL_TYPE).
inline const std::string NORMAL_GROUP = "Самостоятельная";
// Cyrillic "ЕТ".
inline const std::string COMMON_GROUP = "ЕТ из других групп";
// Cyrillic "СТ" and "ЕТ".
inline const std::string COMMONCALC_GROUP = "СТ считать по ЕТ из других групп";

// ---------------------------------------------------------------------------
// Variables of the own points table

inline const std::string OWN_PLACE = "Номер места";
inline const std::string OWN_INZONE = "Число пришедших в зону";
inline const std::string OWN_INCLASS = "Число яхт в классе";
inline const std::string OWN_INFINISH = "Число финишировавших";
inline const std::string OWN_INSTART = "Число стартовавших";
inline const std::string OWN_PLACE1 = "Номер места+1";
inline const std::string OWN_INZONE1 = "Число пришедших в зону+1";
inline const std::string OWN_INCLASS1 = "Число яхт в классе+1";
inline const std::string OWN_INFINISH1 = "Число финишировавших+1";
inline const std::string OWN_INSTART1 = "Число стартовавших+1";

// ---------------------------------------------------------------------------
// Course names. DIST_ is written into race parameters and pick lists;
// RUS_DIST_ and ENG_DIST_ are accepted on read.

inline const std::string DIST_ROUND = "Круговая";
inline const std::string DIST_LOOP = "Петля";
inline const std::string DIST_UPWIND = "Лавировка";
inline const std::string DIST_DOWNWIND = "Линейная";
inline const std::string DIST_OLYMPIC = "Олимпийская";
inline const std::string RUS_DIST_ROUND = "Круговая";
inline const std::string RUS_DIST_LOOP = "Петля";
inline const std::string RUS_DIST_UPWIND = "Лавировка";
inline const std::string RUS_DIST_DOWNWIND = "Линейная";
inline const std::string RUS_DIST_OLYMPIC = "Олимпийская";
inline const std::string ENG_DIST_ROUND = "Round";
inline const std::string ENG_DIST_LOOP = "Loop";
inline const std::string ENG_DIST_UPWIND = "UpWind";
inline const std::string ENG_DIST_DOWNWIND = "DownWind";
inline const std::string ENG_DIST_OLYMPIC = "Olympic";

// Regatta-type words of the cup-stage columns of the races table.
inline const std::string REG_TYPE_SPORT = "Sport";
inline const std::string REG_TYPE_OFFSHORE = "Coastal";

// ---------------------------------------------------------------------------
// ORC course types, scoring options and wind ranges

inline const std::string DIST_ORC_OFFSHORE = "Coastal";
inline const std::string DIST_ORC_INSHORE = "Winward";  // spelled so
inline const std::string DIST_ORC_OFFSHORE_2LINE = "Coastal / Long distance";
inline const std::string DIST_ORC_INSHORE_2LINE = "Winward / Leeward";
inline const std::string DIST_ORC_TOD = "Time On Distance";
inline const std::string DIST_ORC_TOT = "Time On Time";
inline const std::string DIST_ORC_PL = "Performance Line";
inline const std::string DIST_ORC_PLT = "PLT";
inline const std::string DIST_ORC_PLD = "PLD";
inline const std::string DIST_ORC_TN = "Triple Number";
inline const std::string DIST_ORC_TN_TOD = "TN Time On Distance";
inline const std::string DIST_ORC_TN_TOT = "TN Time On Time";
inline const std::string DIST_ORC_LOW = "Low";
inline const std::string DIST_ORC_MEDIUM = "Medium";
inline const std::string DIST_ORC_HIGH = "High";
inline const std::string DIST_ORC_GPH = "GPH";
inline const std::string DIST_ORC_1 = "Круговая";
inline const std::string DIST_ORC_2 = "Петля";

inline const std::string ENG_DIST_ORC_OFFSHORE = "Coastal";
inline const std::string ENG_DIST_ORC_INSHORE = "Winward";
inline const std::string ENG_DIST_ORC_TOD = "Time On Distance";
inline const std::string ENG_DIST_ORC_TOT = "Time On Time";
inline const std::string ENG_DIST_ORC_PL = "Performance Line";
inline const std::string ENG_DIST_ORC_PLT = "PLT";
inline const std::string ENG_DIST_ORC_PLD = "PLD";
inline const std::string ENG_DIST_ORC_TN = "Triple Number";
inline const std::string ENG_DIST_ORC_TN_TOD = "TN Time On Distance";
inline const std::string ENG_DIST_ORC_TN_TOT = "TN Time On Time";
inline const std::string ENG_DIST_ORC_LOW = "Low";
inline const std::string ENG_DIST_ORC_MEDIUM = "Medium";
inline const std::string ENG_DIST_ORC_HIGH = "High";
inline const std::string ENG_DIST_ORC_VP = "Velocity Prediction in Knots for True Wind Speeds";
inline const std::string ENG_DIST_ORC_VP_WIND_VELOCITY = "Wind Velocity";
inline const std::string ENG_DIST_ORC_SC = "Selected Courses";
inline const std::string ENG_DIST_ORC_1 = "Круговая";
inline const std::string ENG_DIST_ORC_2 = "Петля";

inline const std::string RUS_DIST_ORC_1 = "Круговая";
inline const std::string RUS_DIST_ORC_2 = "Петля";
inline const std::string RUS_DIST_ORC_TOD = "Time On Distance";
inline const std::string RUS_DIST_ORC_TOT = "Time On Time";
inline const std::string RUS_DIST_ORC_PL = "Performance Line";
inline const std::string RUS_DIST_ORC_PLT = "PLT";
inline const std::string RUS_DIST_ORC_PLD = "PLD";
inline const std::string RUS_DIST_ORC_TN = "Triple Number";
inline const std::string RUS_DIST_ORC_TN_TOD = "TN Time On Distance";
inline const std::string RUS_DIST_ORC_TN_TOT = "TN Time On Time";
inline const std::string RUS_DIST_ORC_LOW = "Low";
inline const std::string RUS_DIST_ORC_MEDIUM = "Medium";
inline const std::string RUS_DIST_ORC_HIGH = "High";

// Redress treatment written after a redress code in a protocol cell.
inline const std::string RDG_NO = "Не_изменять";  // the underscore is part of it
inline const std::string RDG_YES = "Сдвинуть";
