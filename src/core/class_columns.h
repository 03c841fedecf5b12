#pragma once
// Row and column indices of a class grid and of the class list.
#include <string>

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
