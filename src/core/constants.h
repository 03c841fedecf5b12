#pragma once
// The program's shared vocabulary: separators and cell marks, fixed texts,
// pick-list values, rating-method and course names, and the row and column
// indices of its tables. Every other module names these and never repeats
// their values.
//
// Text constants are cp1251 bytes (sources are compiled with
// -fexec-charset=CP1251). Several of them mix Latin and Cyrillic letters that
// look alike; the script of each letter matters, because other code compares
// the exact bytes. Where a text is mixed, the comment says which part is which.
//
// The texts are inline variables: each is initialised before any global that
// is defined after this header in the same translation unit, so static tables
// elsewhere may safely be built from them.
#include <array>
#include <string>

// ---------------------------------------------------------------------------
// Separators and cell marks

// Cells of a stored grid row, fields of a protocol row or a stored record.
inline const std::string PARDELIMITER = "\xB6";
// Line break inside a grid cell and inside multi-line texts.
inline const std::string WRAPDELIMITER = "\x0D";
// The same line break as stored in files; separator of stored rows and memo lines.
inline const std::string FILEWRAPDELIMITER = "\x13";
// Items inside one cell (crew members, lists of classes or fleets).
inline const std::string TEXTDELIMITER = "\x7C";
// Appended list items (yacht lists, hints, fleet and rotation tables).
inline const std::string APPENDDELIMITER = ",";
// Separates a race points value from a part attached to it.
inline const std::string OWNDELIMITER = "\x15";
// Starts the hidden tail of a cell text; only the part before it is shown.
inline const std::string HIDEDELIMITER = "\x19";
// Brackets of a discarded race result.
inline const std::string OFFSMBBEG = "(";
inline const std::string OFFSMBEND = ")";
// Mark of a race result that may not be discarded.
inline const std::string NOT_OFF_TEXT = "(не выбр.)";
// Mark of a value typed by hand, which recalculation keeps.
inline const std::string OWN_SMB = "!";
// Placeholder points of a result whose points come from the penalty rules.
inline const std::string BADRESULT = "99999999";

// ---------------------------------------------------------------------------
// Headers and ids of the race column groups of a class grid

inline const std::string RACEPLACEHEADER = "R_";   // Latin
inline const std::string RACEKVALHEADER = "K_";    // Latin
inline const std::string RACEKVALHEADER3 = "КВЛ";  // Cyrillic
inline const std::string RACEPOINTSHEADER = "Очки";
inline const std::string RACEETHEADER = "ET";  // Latin
inline const std::string RACECTHEADER = "CT";  // Latin

// ---------------------------------------------------------------------------
// Pick-list values and fixed words

inline const std::string ALL_TEXT = "(Все)";
inline const std::string ANY_TEXT = "(В любой)";
inline const std::string INALL_TEXT = "(Во всех)";
inline const std::string NET_TEXT = "(Нет)";
inline const std::string EST_TEXT = "(Есть)";
inline const std::string AUTO_TEXT = "(авто)";
inline const std::string DEFAULT_TEXT = "(По умолчанию)";
inline const std::string DOP_TEXT = "......";
inline const std::string PERESADKA_TEXT = "Пересадка";
inline const std::string DA_TEXT = "(Да)";
inline const std::string YES_TEXT = "(Yes)";
inline const std::string NOT_TEXT = "(Not)";
inline const std::string NO_TEXT = "(No)";

// ---------------------------------------------------------------------------
// Race states (the state text of COL_RACEBUTTON) and race marks

inline const std::string ACTIVE_RACE = ":<Проведена>";
inline const std::string NOTACTIVE_RACE = ":<Не проведена>";
inline const std::string BLOCKED_RACE = ":<Заблокирована>";
inline const std::string REACTIVE_RACE = ":<Временно>";
// Flag word of a locked race in COL_STATUS; one blank at each end.
inline const std::string MES_BLOCK_RACE = " Заблокирована ";
inline const std::string MES_MEDALRACE = HIDEDELIMITER + "MEDAL";
inline const std::string MES_FINALRACE = HIDEDELIMITER + "FINAL";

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

// ---------------------------------------------------------------------------
// Class-grid participant columns. A negative index counts from the right end
// of the grid (-1 is the last column). Index pairs 3 (bow / yacht) and -4
// (coach / coefficients) address one column in different regatta kinds. The
// three race entries below -500 stand for one sub-column of every race group.

constexpr int COL_NN = 0;
constexpr int COL_COUNTRY = 1;
constexpr int COL_SAIL = 2;
constexpr int COL_BOW = 3;
constexpr int COL_YACHT = 3;
constexpr int COL_FIO = 4;
constexpr int COL_POINTS = 5;
constexpr int COL_PLACE = 6;
constexpr int COL_SUMCTET = 7;
constexpr int COL_FLEET = -1;
constexpr int COL_TEAM = -2;
constexpr int COL_TOWN = -3;
constexpr int COL_COACH = -4;
constexpr int COL_KOF = -4;
constexpr int COL_ID = -5;
constexpr int COL_ROLE = -6;
constexpr int COL_RZR = -7;
constexpr int COL_SEX = -8;
constexpr int COL_BD = -9;
constexpr int COL_KVAL = -10;
constexpr int COL_RACE_PLACE = -997;
constexpr int COL_RACE_POINTS = -998;
constexpr int COL_RACE_CTET = -999;

inline const std::string KEY_COL_NN = "COL_NN";
inline const std::string KEY_COL_COUNTRY = "COL_COUNTRY";
inline const std::string KEY_COL_SAIL = "COL_SAIL";
inline const std::string KEY_COL_BOW = "COL_BOW";
inline const std::string KEY_COL_YACHT = "COL_YACHT";
inline const std::string KEY_COL_FIO = "COL_FIO";
inline const std::string KEY_COL_POINTS = "COL_POINTS";
inline const std::string KEY_COL_PLACE = "COL_PLACE";
inline const std::string KEY_COL_SUMCTET = "COL_SUMCTET";
inline const std::string KEY_COL_FLEET = "COL_FLEET";
inline const std::string KEY_COL_TEAM = "COL_TEAM";
inline const std::string KEY_COL_TOWN = "COL_TOWN";
inline const std::string KEY_COL_COACH = "COL_COACH";
inline const std::string KEY_COL_KOF = "COL_KOF";
inline const std::string KEY_COL_ID = "COL_ID";
inline const std::string KEY_COL_ROLE = "COL_ROLE";
inline const std::string KEY_COL_RZR = "COL_RZR";
inline const std::string KEY_COL_SEX = "COL_SEX";
inline const std::string KEY_COL_BD = "COL_BD";
inline const std::string KEY_COL_KVAL = "COL_KVAL";
inline const std::string KEY_COL_RACE_PLACE = "COL_RACE_PLACE_";
inline const std::string KEY_COL_RACE_POINTS = "COL_RACE_POINTS_";
inline const std::string KEY_COL_RACE_CTET = "COL_RACE_CTET_";

inline const std::string COL_NN_NAME = "Номер п/п";
inline const std::string COL_COUNTRY_NAME = "Страна";
inline const std::string COL_SAIL_NAME = "Номер на парусе";
inline const std::string COL_BOW_NAME = "Бортовой номер";
inline const std::string COL_YACHT_NAME = "Название яхты";
inline const std::string COL_FIO_NAME = "Экипаж";
inline const std::string COL_POINTS_NAME = "Сумма очков";
inline const std::string COL_PLACE_NAME = "Итоговое место";
inline const std::string COL_SUMCTET_NAME = "Сумма СТ/ЕТ";  // Cyrillic "СТ", "ЕТ"
inline const std::string COL_FLEET_NAME = "Распределение по флотам";
inline const std::string COL_TEAM_NAME = "Команда";
inline const std::string COL_TOWN_NAME = "Город";
inline const std::string COL_COACH_NAME = "Тренер";
inline const std::string COL_KOF_NAME = "Коэффициенты";
inline const std::string COL_ID_NAME = "ID ВФПС";  // Latin "ID"
inline const std::string COL_ROLE_NAME = "Роль";
inline const std::string COL_RZR_NAME = "Разряд";
inline const std::string COL_SEX_NAME = "Пол";
inline const std::string COL_BD_NAME = "Год рождения";
inline const std::string COL_KVAL_NAME = "Квалификация";
inline const std::string COL_RACE_PLACE_NAME = "Место в гонке";
inline const std::string COL_RACE_POINTS_NAME = "Очки в гонке";
inline const std::string COL_RACE_CTET_NAME = "CT/ET" " в гонке";  // Latin "CT/ET"

// ---------------------------------------------------------------------------
// Class-grid rows and marks

constexpr int FIXED_HEADER_ROWS = 2;
constexpr int ROW_HEADERS = 0;
constexpr int ROW_RACESID = 0;
constexpr int ROW_RACENAME = 1;
constexpr int ROW_ERROR = 1;   // row of the "Ошибки" notice cell
constexpr int COL_PERROR = 5;  // column of that cell
constexpr int ROW_COLNAMES = -1;  // no grid has this row

// ---------------------------------------------------------------------------
// Class-list columns (RegClasses). Shared indices: sport / cruising regatta.

constexpr int COL_CLASS = 0;
constexpr int COL_SHORT = 1;
constexpr int COL_CALCTYPE = 1;
constexpr int COL_DOP = 2;
constexpr int COL_TYPE = 2;
constexpr int COL_DOPBEG = 3;
constexpr int COL_CALCPOINTS = 3;
constexpr int COL_DIVISION = 4;
constexpr int COL_STARTGROUP = 4;
constexpr int COL_BEGPLACE = 5;
constexpr int COL_DOSKA = 6;
constexpr int COL_SEPARATED = 7;
constexpr int COL_CLASSVIBROS = 8;

// ---------------------------------------------------------------------------
// Coefficient grids of a yacht's rating certificate

constexpr int COL_RS2000_A = 1;
constexpr int COL_RS2000_B = 2;
constexpr int ROW_RS2000_ROUND = 1;
constexpr int ROW_RS2000_LOOP = 2;
constexpr int ROW_RS2000_UPWIND = 3;
constexpr int ROW_RS2000_DOWNWIND = 4;
constexpr int ROW_RS2000_OLYMPIC = 5;

constexpr int COL_RPO_VLAV = 1;
constexpr int COL_RPO_VPOL = 2;
constexpr int ROW_RPO_14 = 1;  // wind below 15
constexpr int ROW_RPO_20 = 2;  // 15 to 20
constexpr int ROW_RPO_24 = 3;  // 21 to 24
constexpr int ROW_RPO_28 = 4;  // above 24

constexpr int ROW_ORC_TOD = 1;
constexpr int ROW_ORC_TOT = 2;
constexpr int ROW_ORC_PL = 4;
constexpr int ROW_ORC_TN = 5;
constexpr int ROW_ORC_TN_TOD = 6;
constexpr int ROW_ORC_TN_TOT = 7;
constexpr int ROW_ORC_PLOT = 8;
constexpr int ROW_ORC_GPH = 9;
constexpr int ROW_ORC_VP = 10;
constexpr int ROW_ORC_VP_WIND_VELOCITY = 11;
constexpr int ROW_ORC_VP_BEAT_ANGLES = 12;
constexpr int ROW_ORC_VP_BEAT_VMG = 13;
constexpr int ROW_ORC_VP_52 = 14;
constexpr int ROW_ORC_VP_60 = 15;
constexpr int ROW_ORC_VP_75 = 16;
constexpr int ROW_ORC_VP_90 = 17;
constexpr int ROW_ORC_VP_110 = 18;
constexpr int ROW_ORC_VP_120 = 19;
constexpr int ROW_ORC_VP_135 = 20;
constexpr int ROW_ORC_VP_150 = 21;
constexpr int ROW_ORC_VP_RUN_VMG = 22;
constexpr int ROW_ORC_VP_GYBE_ANGLES = 23;
constexpr int ROW_ORC_SC = 24;
constexpr int ROW_ORC_SC_WINWRD_LEEWARD = 25;
constexpr int ROW_ORC_SC_CIRCULAR_RANDOM = 26;
constexpr int ROW_ORC_SC_OCEAN_FOR_PCS = 27;
constexpr int ROW_ORC_SC_NON_SPINACKER = 28;
constexpr int ROW_ORC_TA = 29;
constexpr int ROW_ORC_TA_WIND_VELOCITY = 30;
constexpr int ROW_ORC_TA_BEAT_VMG = 31;
constexpr int ROW_ORC_TA_52 = 32;
constexpr int ROW_ORC_TA_60 = 33;
constexpr int ROW_ORC_TA_75 = 34;
constexpr int ROW_ORC_TA_90 = 35;
constexpr int ROW_ORC_TA_110 = 36;
constexpr int ROW_ORC_TA_120 = 37;
constexpr int ROW_ORC_TA_135 = 38;
constexpr int ROW_ORC_TA_150 = 39;
constexpr int ROW_ORC_TA_RUN_VMG = 40;
constexpr int ROW_ORC_TA_GYBE_ANGLES = 41;

constexpr int COL_ORC_OFFSHORE_TOD = 1;
constexpr int COL_ORC_OFFSHORE_TOT = 1;
constexpr int COL_ORC_OFFSHORE_PLT = 1;
constexpr int COL_ORC_OFFSHORE_PLD = 7;
constexpr int COL_ORC_OFFSHORE_LOW = 1;
constexpr int COL_ORC_OFFSHORE_MEDIUM = 5;
constexpr int COL_ORC_OFFSHORE_HIGH = 9;
constexpr int COL_ORC_INSHORE_TOD = 13;
constexpr int COL_ORC_INSHORE_TOT = 13;
constexpr int COL_ORC_INSHORE_PLT = 13;
constexpr int COL_ORC_INSHORE_PLD = 19;
constexpr int COL_ORC_INSHORE_LOW = 13;
constexpr int COL_ORC_INSHORE_MEDIUM = 17;
constexpr int COL_ORC_INSHORE_HIGH = 21;
constexpr int COL_ORC_GPH = 1;
constexpr int COL_ORC_6 = 1;
constexpr int COL_ORC_8 = 3;
constexpr int COL_ORC_10 = 5;
constexpr int COL_ORC_12 = 7;
constexpr int COL_ORC_14 = 9;
constexpr int COL_ORC_16 = 11;
constexpr int COL_ORC_20 = 13;

// ---------------------------------------------------------------------------
// Other constants

// Race sections of a regatta file are "Race_1" ... "Race_199".
constexpr int MAX_RACES = 200;

inline const std::string MY_URL = "https://tillerscores.org";
inline const std::string MY_EMAIL = "support@tillerscores.org";

// The program folder; empty until the main window sets it.
extern std::string MainPath;
// The per-user program folder, kept when another folder is given at start;
// empty until the main window sets it.
extern std::string UserProgramPath;

// ---------------------------------------------------------------------------
// Races-table (RacesGrid) column variables. They hold the "initial" layout
// until TMainForm::RegTypeSet assigns them for a regatta kind; a variable the
// kind does not have is set to RACE_COL_NONE.

// The index of a races-table column that the current regatta kind lacks. It
// lies outside every grid, even counted from the right end, and cell access
// reads it as empty and writes nothing, silently: a cruising or cup table
// never reads or writes a sport column by accident.
constexpr int RACE_COL_NONE = -1000000;

extern int COL_RACEBUTTON;
extern int COL_RACEGROUP;
extern int COL_RACENAME;
extern int COL_RACEDATE;
extern int COL_CLASSES;
extern int COL_ZONE;
extern int COL_RESULTS;
extern int COL_START;
extern int COL_FILE;
extern int COL_FINISH;
extern int COL_REGTYPE;
extern int COL_UMPAIR;
extern int COL_WEATHER;
extern int COL_NOTE;
extern int COL_VIBROS;
extern int COL_MEDALRACE;
extern int COL_RACEFLEET;
extern int COL_STATUS;
extern int COL_RACEFLEETVARIANT;

// The stored columns of a sport regatta's races table and their file keys.
struct TRaceColKey {
  int* Col;         // the column variable
  const char* Key;  // "RaceCol_Button" ...
};
extern const std::array<TRaceColKey, 16> RaceColKeys;

// The races-table columns that the column chooser lists. The key is the name
// of the column variable; the hidden flag is set by the chooser and the file
// reader and lasts for the whole run. Rows match races-table columns by the
// variables' current values.
struct TRacesGridColumn {
  int* Col;
  const char* Key;
  bool Hidden;
};
extern std::array<TRacesGridColumn, 18> RacesGridColumns;
