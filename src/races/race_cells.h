#pragma once
// The cells of a race column group in a class grid: a place cell, a points
// cell and, in cruising regattas, the ET/CT cell. Protocol processing writes
// them and the scoring reads them back (and its own output in the next run),
// so every writer and reader uses the forms below.
//
// Place cell: blank, a place, a result code in display form, a redress code
// directly followed by its choice word (RDG_NO or RDG_YES), "----" (not in
// this race), MES_MEDALRACE / MES_FINALRACE (an entry without a result in a
// medal or final race), a scored penalty such as "ZFP/12(10+20%)"; any of
// them + WRAPDELIMITER + NOT_OFF_TEXT when the result may not be discarded.
// Points cell: blank, points, "----", code + "/" + value of a ZFP, SCP or
// DPI penalty, a given value, place + OWNDELIMITER + points modifier, or the
// computed points + HIDEDELIMITER + that given text.
// Any cell: "!" (OWN_SMB) anywhere marks a value typed by hand; "(" value ")"
// marks a discarded result.
#include <string>
#include <string_view>

#include "document/race_column_span.h"

class TAdvStringGrid;

// A participant that takes no part in a race (and, in the ET/CT cell, a yacht
// without a time).
inline const std::string RACE_NO_RESULT = "----";
// Title of the first footer row of a cruising class grid; one footer row per
// race follows, named by the race's identity.
inline const std::string RACE_CORRECTIONS_FOOTER = "Коррективы";

// A cell that reads "----" once trimmed: not in this race.
bool IsNoResultCell(std::string_view cell);

// The column of the race column group of the class grid whose ROW_RACENAME
// header has `identity` as its first line; -1 when none has (or no grid).
int FindRaceColumnGroup(const TAdvStringGrid* grid, const RaceColumnSpan& span, std::string_view identity);

// The shown part of a cell (before the first HIDEDELIMITER) and its hidden tail.
std::string RaceCellShownText(std::string_view cell);
std::string RaceCellHiddenText(std::string_view cell);

// A place cell whose result may not be discarded.
std::string NotDiscardablePlace(std::string_view place);

// Points cell of a ZFP, SCP or DPI penalty given in the protest protocol: the
// code and its value ("N%", "+N", "-N" or a number); a blank value takes the
// regatta's value for the code, or "20%" when that is blank too.
std::string PenaltyPointsCell(std::string_view code, std::string_view value, std::string_view regattaValue);
// The code and value of such a cell; false for any other cell.
bool SplitPenaltyPointsCell(std::string_view cell, std::string& code, std::string& value);

// Points cell of a place and points both given in the finish protocol, and
// the same after scoring: the computed points shown, the given text hidden so
// that the next run starts from it again.
std::string GivenPointsCell(std::string_view place, std::string_view points);
std::string ScoredGivenPointsCell(std::string_view points, std::string_view given);
// The given place and points modifier of a points cell in either form; false
// when the cell holds none.
bool SplitGivenPointsCell(std::string_view cell, std::string& place, std::string& modifier);

// A redress code in a place cell with its choice word: whether the boats
// behind keep their places (RDG_NO, any letter case), and the bare code.
bool RedressKeepsPlaces(std::string_view cell);
std::string RedressCodeOnly(std::string_view cell);
