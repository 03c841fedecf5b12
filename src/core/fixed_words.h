#pragma once
// Fixed words of the program: pick-list values and the state texts and
// marks of a race.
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

#include "core/cell_marks.h"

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
