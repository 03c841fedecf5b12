/*
 * Keeps the fixed description of the yacht dictionary's columns and answers the layout questions
 * that follow from it. An entry number is both a YachtColumn value and a position in the table, so
 * the table, the enum and the numbers in YachtGroupSpan must change together. On loading,
 * TYachtDictionary compares the keys made here with the header cells of the file to find where an
 * entry sits, then writes the headers back from the same table.
 */
#include "dictionaries/yacht_columns.h"

#include "core/cp1251.h"
#include "core/text.h"

// Built on the first call and shared afterwards, so the reference stays good. The array size
// rejects a surplus row at compile time but not a missing one: the last entries would then hold
// null pointers, which callers turn into strings. Edit names are unique; the certificate and
// workbook names are not, as country and sail both draw on SAILNUMB and SailNumber.
const std::array<YachtColumnInfo, YACHT_COLUMN_COUNT>& YachtColumns() {
  static const std::array<YachtColumnInfo, YACHT_COLUMN_COUNT> table{{
      {"NN", "", "", "", ""},
      {"Страна", "", "YachtCountry", "SAILNUMB", "SailNumber"},
      {"Парус", "", "YachtSail", "SAILNUMB", "SailNumber"},
      {"Название", "", "YachtName", "NAME", "BoatName"},
      {"Тип", "", "YachtType", "TYPE", ""},
      {"Год.постр.", "", "YachtYear", "YEAR", ""},
      {"Год.корпус.", "", "YachtBodyYear", "", ""},
      {"Мерилка", "", "YachtMerilka", "ReferenceNo", ""},
      {"Город", "", "YachtTown", "", ""},
      {"Команда", "", "YachtTeam", "", ""},
      {"   RRS   ", "", "RRS", "", "RRS"},
      {"TOTD", "     A     ", "TOTD_A", "", ""},
      {"TOTD", "     B     ", "TOTD_B", "", ""},
      {"RS-2000", "  Round A  ", "RS2000_ROUND_A", "", "RoundA"},
      {"RS-2000", "  Round B  ", "RS2000_ROUND_B", "", "RoundB"},
      {"RS-2000", "  Loop A  ", "RS2000_LOOP_A", "", "LoopA"},
      {"RS-2000", "  Loop B  ", "RS2000_LOOP_B", "", "LoopB"},
      {"RS-2000", "  UpWind A   ", "RS2000_UPWIND_A", "", "UpWindA"},
      {"RS-2000", "  UpWind B   ", "RS2000_UPWIND_B", "", "UpWindB"},
      {"RS-2000", "  DownWind A   ", "RS2000_DOWNWIND_A", "", "DownWindA"},
      {"RS-2000", "  DownWind B   ", "RS2000_DOWNWIND_B", "", "DownWindB"},
      {"RS-2000", "  Olymp A   ", "RS2000_OLYMP_A", "", "OlimpA"},
      {"RS-2000", "  Olymp B   ", "RS2000_OLYMP_B", "", "OlimpB"},
      {"TMF", "     A     ", "TMF_A", "", ""},
      {"TMF", "     R     ", "TMF_R", "", ""},
      {"TOD", "     B     ", "TOD_B", "", "RoundMain"},
      {"УПО", "     A     ", "UPO_A", "", ""},
      {"УПО", "     B     ", "UPO_B", "", ""},
      {"ORC OFFshore", "TOD", "ORC_OFFSHORE_TOD", "OSN", ""},
      {"ORC OFFshore", "TOT", "ORC_OFFSHORE_TOT", "TMF-OF", ""},
      {"ORC OFFshore", "PLT", "ORC_OFFSHORE_PLT", "PLT-O", ""},
      {"ORC OFFshore", "PLD", "ORC_OFFSHORE_PLD", "PLD-O", ""},
      {"ORC OFFshore", "TN TOD Low", "ORC_OFFSHORE_LOW_TOD", "OTDLOW", ""},
      {"ORC OFFshore", "TN TOD Medium", "ORC_OFFSHORE_MEDIUM_TOD", "OTDMED", ""},
      {"ORC OFFshore", "TN TOD High", "ORC_OFFSHORE_HIGH_TOD", "OTDHIG", ""},
      {"ORC OFFshore", "TN TOT Low", "ORC_OFFSHORE_LOW_TOT", "OTNLOW", ""},
      {"ORC OFFshore", "TN TOT Medium", "ORC_OFFSHORE_MEDIUM_TOT", "OTNMED", ""},
      {"ORC OFFshore", "TN TOT High", "ORC_OFFSHORE_HIGH_TOT", "OTNHIG", ""},
      {"ORC INshore", "TOD", "ORC_INSHORE_TOD", "ILCGA", ""},
      {"ORC INshore", "TOT", "ORC_INSHORE_TOT", "TMF", ""},
      {"ORC INshore", "PLT", "ORC_INSHORE_PLT", "PLT-I", ""},
      {"ORC INshore", "PLD", "ORC_INSHORE_PLD", "PLD-I", ""},
      {"ORC INshore", "TN TOD Low", "ORC_INSHORE_LOW_TOD", "ITDLOW", ""},
      {"ORC INshore", "TN TOD Medium", "ORC_INSHORE_MEDIUM_TOD", "ITDMED", ""},
      {"ORC INshore", "TN TOD High", "ORC_INSHORE_HIGH_TOD", "ITDHIG", ""},
      {"ORC INshore", "TN TOT Low", "ORC_INSHORE_LOW_TOT", "ITNLOW", ""},
      {"ORC INshore", "TN TOT Medium", "ORC_INSHORE_MEDIUM_TOT", "ITNMED", ""},
      {"ORC INshore", "TN TOT High", "ORC_INSHORE_HIGH_TOT", "ITNHIG", ""},
      {"ORC", "GPH", "ORC_GPH", "GPH", ""},
      {"ORC коэффициент Круговая", "6 kn", "ORC_DIST1_6", "CR6", ""},
      {"ORC коэффициент Круговая", "8 kn", "ORC_DIST1_8", "CR8", ""},
      {"ORC коэффициент Круговая", "10 kn", "ORC_DIST1_10", "CR10", ""},
      {"ORC коэффициент Круговая", "12 kn", "ORC_DIST1_12", "CR12", ""},
      {"ORC коэффициент Круговая", "14 kn", "ORC_DIST1_14", "CR14", ""},
      {"ORC коэффициент Круговая", "16 kn", "ORC_DIST1_16", "CR16", ""},
      {"ORC коэффициент Круговая", "20 kn", "ORC_DIST1_20", "CR20", ""},
      {"ORC коэффициент Петля", "6 kn", "ORC_DIST2_6", "WL6", ""},
      {"ORC коэффициент Петля", "8 kn", "ORC_DIST2_8", "WL8", ""},
      {"ORC коэффициент Петля", "10 kn", "ORC_DIST2_10", "WL10", ""},
      {"ORC коэффициент Петля", "12 kn", "ORC_DIST2_12", "WL12", ""},
      {"ORC коэффициент Петля", "14 kn", "ORC_DIST2_14", "WL14", ""},
      {"ORC коэффициент Петля", "16 kn", "ORC_DIST2_16", "WL16", ""},
      {"ORC коэффициент Петля", "20 kn", "ORC_DIST2_20", "WL20", ""},
      {"РПО лавировка", "14 kn", "RPO_VLAV_14", "VLAV14", ""},
      {"РПО лавировка", "20 kn", "RPO_VLAV_20", "VLAV20", ""},
      {"РПО лавировка", "24 kn", "RPO_VLAV_24", "VLAV24", ""},
      {"РПО лавировка", "28 kn", "RPO_VLAV_28", "VLAV28", ""},
      {"РПО полный курс", "14 kn", "RPO_VPOL_14", "VPOL14", ""},
      {"РПО полный курс", "20 kn", "RPO_VPOL_20", "VPOL20", ""},
      {"РПО полный курс", "24 kn", "RPO_VPOL_24", "VPOL24", ""},
      {"РПО полный курс", "28 kn", "RPO_VPOL_28", "VPOL28", ""},
  }};
  return table;
}

// Row 1 repeats row 0 for entries up to ycRRS, spaces and all: entry 4 gives "Тип", entry 11 gives
// "     A     ". LocateColumns needs this repeat to recognise the single columns when the file is
// read again. The entry must lie within 0 to 70, as the index is not checked.
std::string YachtHeaderBottom(int entry) {
  const YachtColumnInfo& info = YachtColumns()[static_cast<size_t>(entry)];
  return entry <= ycRRS ? info.Top : info.Bottom;
}

// Nothing separates the two parts: TOTD over A gives "TOTDA", and RRS over a blank gives "RRSRRS".
// LocateColumns builds the file's side of the comparison itself, so a change here must be matched
// there.
std::string YachtColumnKey(std::string_view top, std::string_view bottom) {
  const std::string first = Trim(top);
  return Cp1251UpperCase(first + (IsBlank(bottom) ? first : Trim(bottom)));
}

// Entry 28 with span 10 covers 28 to 37, and 38 begins the next group. LayOutHeaders reads
// Col[entry + k] for k below the span, so a span must not run past the table; the last group, 67
// with 4, ends at entry 70.
int YachtGroupSpan(int entry) {
  switch (entry) {
    case ycTotdA: return 2;
    case ycRs2000First: return 10;
    case 23: return 2;   // TMF
    case 26: return 2;   // УПО
    case 28: return 10;  // ORC OFFshore
    case 38: return 10;  // ORC INshore
    case 49: return 7;   // ORC коэффициент Круговая
    case 56: return 7;   // ORC коэффициент Петля
    case ycRpoVlav14: return 4;
    case ycRpoVpol14: return 4;
    default: return 0;
  }
}

bool YachtGroupBorder(int entry) {
  // These three stand alone and have span 0, so the test below would miss them.
  if (entry == ycRRS || entry == ycTodB || entry == ycOrcGph) return true;
  // RS-2000 is excluded because LayOutHeaders gives its columns width 0. Entry 23 gets a border;
  // 24, inside the same group, does not.
  return YachtGroupSpan(entry) > 0 && entry != ycRs2000First;
}
