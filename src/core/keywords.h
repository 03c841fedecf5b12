#pragma once
// Tests on the words stored in cells for rating methods, courses, ORC scoring
// options and race states. Code that branches on one of these words asks
// here, so the accepted spellings are decided in one place.
#include <string_view>

// Rating methods (COL_CALCTYPE of a cruising scoring group); any letter case,
// surrounding blanks ignored.
bool IsCalcTypeTod(std::string_view text);
bool IsCalcTypeTodRs(std::string_view text);
bool IsCalcTypeUpo(std::string_view text);
bool IsCalcTypeTmf(std::string_view text);
bool IsCalcTypeTotd(std::string_view text);
bool IsCalcTypeCtEt(std::string_view text);
bool IsCalcTypeRs2000(std::string_view text);
bool IsCalcTypeRpo(std::string_view text);
bool IsCalcTypeOrc(std::string_view text);
bool IsCalcTypeOrcByPlot(std::string_view text);

// Courses, in their written, Russian or English names.
bool IsDistRound(std::string_view text);
bool IsDistLoop(std::string_view text);
bool IsDistUpwind(std::string_view text);
bool IsDistDownwind(std::string_view text);
bool IsDistOlympic(std::string_view text);

// ORC scoring options and wind ranges; one text may carry several of them.
bool IsOrcTimeOnDistance(std::string_view text);
bool IsOrcTimeOnTime(std::string_view text);
bool IsOrcPerformanceLine(std::string_view text);
bool IsOrcTnTimeOnDistance(std::string_view text);
bool IsOrcTnTimeOnTime(std::string_view text);
bool IsOrcLow(std::string_view text);
bool IsOrcMedium(std::string_view text);
bool IsOrcHigh(std::string_view text);
bool IsOrcInshore(std::string_view text);

// Wind bands of the RPO coefficient table (whole knots).
bool IsRpoWindBand14(int windSpeed);  // below 15
bool IsRpoWindBand20(int windSpeed);  // 15 to 20
bool IsRpoWindBand24(int windSpeed);  // 21 to 24
bool IsRpoWindBand28(int windSpeed);  // above 24

// Race states (the COL_RACEBUTTON text; a regatta file stores "1" for a held
// race and "0" for one not held).
bool IsActiveRace(std::string_view state);
bool IsReactiveRace(std::string_view state);
bool IsSpecialRaceState(std::string_view state);
