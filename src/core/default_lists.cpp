/*
 * Fills pick lists from a settings memo, or from the tables here when the memo gives no lines.
 * Most fillers are a single call to FillFromMemoOrBuiltIn; groups use no memo, and ranks choose
 * between two by language. The reader is shared state, so SetSettingsMemoReader must run before
 * the first fill that should show the user's entries. Nothing is cached: a fill that uses a memo
 * asks the reader again.
 */
#include "core/default_lists.h"

#include <initializer_list>
#include <utility>

#include "core/text.h"

namespace {

using TBuiltIn = std::initializer_list<const char*>;

// Country codes. "AНО" is Latin "A" and Cyrillic "НО"; the last five are
// Cyrillic.
constexpr TBuiltIn kCountries = {
    "ALG", "AND", "ANG", "ANT", "ARG", "ARM", "ARU", "ASA", "AUS", "AUT", "A" "НО", "BAR", "BEL", "BLR",
    "BRA", "BRN", "BRU", "BUL", "CAN", "CAY", "CHI", "CHN", "CIV", "COL", "CRC", "CRO", "CUB", "CYP",
    "CZE", "DEN", "DJI", "DOM", "ECU", "EGY", "ESA", "ESP", "EST", "FIJ", "FIN", "FRA", "GAB", "GBR",
    "GEO", "GER", "GRE", "GUA", "GUM", "HKG", "HUN", "INA", "IND", "IRL", "ISL", "ISR", "ISV", "ITA",
    "IVB", "JAM", "JPN", "KAZ", "KEN", "KGZ", "KOR", "KUW", "LAT", "LIB", "LIE", "LTU", "LUX", "MAL",
    "MAR", "MLT", "MON", "MRI", "MYA", "NAM", "NED", "NOR", "NZL", "PAR", "PER", "PHI", "PNG", "POL",
    "POR", "PRK", "PUR", "QAT", "ROM", "RSA", "RUS", "SEY", "SIN", "SLO", "SMR", "SRI", "SUD", "SUI",
    "SVK", "SWE", "TAH", "THA", "TPE", "TRI", "TUN", "TUR", "UAE", "UKR", "URU", "USA", "UZB", "VEN",
    "YUG", "ZIM", "ВАН", "ВЕР", "МЕХ", "РАК", "СОК",
};

// These names have no memo behind them, so this table is the only source of groups. At namespace
// scope the array behind an initializer_list lives as long as the program, and passing a TBuiltIn
// by value copies no entries.
constexpr TBuiltIn kGroups = {
    "Группа 1", "Группа 2", "Группа 3", "Группа 4", "Группа 5", "Группа 6", "RS", "Сводная группа",
};

constexpr TBuiltIn kClassesRus = {
    "29-й",     "420",         "470",          "49-й",       "SB20",       "Дракон",
    "Европа",   "Звездный",    "Зум-8",        "Кадет",      "Лазер",      "Лазер-радиал",
    "Летучий Голландец", "Луч", "Луч-мини",    "Луч-радиал", "Мистраль",   "Оптимист",
    "Ракета-270", "Сантер 760", "Солинг",      "Снайп",      "Торнадо",    "Финн",
};

// Ordered independently of the Russian list: the first entry is "420" here and "29-й" there. A
// position in one list therefore cannot be used to translate into the other.
constexpr TBuiltIn kClassesEng = {
    "420",     "470",       "29er",        "49er",       "Cadet",      "Dracon",
    "Europe",  "FD",        "Laser",       "Laser-radial", "Luch",     "Luch-mini",
    "Luch-radial", "Mistral", "Optimist",  "Roket-270",  "Santer 760", "SB20",
    "Soling",  "Snipe",     "Star",        "Tornado",    "Finn",       "Zoom-8",
};

// {Russian, English}; the list starts and ends with "-".
constexpr std::pair<const char*, const char*> kRanks[] = {
    {"-", "-"},   {"б/р", "n/a"}, {"1ю", "1j"},   {"2ю", "2j"},     {"3ю", "3j"},      {"1", "1"},
    {"2", "2"},   {"3", "3"},     {"I", "I"},     {"II", "II"},     {"III", "III"},    {"КМС", "KMS"},
    {"МС", "MS"}, {"МСМК", "MSMK"}, {"ЗМС", "ZMS"}, {"-", "-"},
};

constexpr TBuiltIn kQualifications = {"я/к", "я/р", "1", "2", "3"};

// "рулевой" is meant to be there twice.
constexpr TBuiltIn kRoles = {
    "капитан", "шкипер", "старпом", "штурман",  "вахт.нач.", "рулевой", "матрос",
    "юнга",    "запасной", "кок",   "рулевой", "шкотовый",  "баковый",
};

// "R", "RT" and "VII" are Latin; the "Т" of "Конрад-25Т" is Cyrillic.
constexpr TBuiltIn kYachtTypes = {
    "Инд.проект", "1/4т",        "Картер-30",   "Конрад-24",   "Конрад-25" "R", "Конрад-25" "RT",
    "Конрад-25Т", "Круизер",     "Курьер-3",    "Курьер-4",    "Курьер-" "VII", "ЛЭС-750",
    "ЛЭС-750К",   "Нева",        "Нефрит",      "Револьвер",   "Рикошет-780",   "Рикошет-900",
    "Рикошет-901", "Рикошет-940", "СТ-25",      "СТ-31",       "Телига-89",     "Телига-104",
    "СИД-785",    "СИД-928",     "Цетус",       "Таурус",      "111",
};

// Starts as an empty function, and as a local static it can be set or read even while other
// globals are being initialised.
TSettingsMemoSource& MemoSource() {
  static TSettingsMemoSource source;
  return source;
}

std::vector<std::string> MemoLines(std::string_view memoName) {
  const auto& source = MemoSource();
  // Calling an empty std::function throws std::bad_function_call, so a missing reader is turned
  // into an empty list here.
  return source ? source(memoName) : std::vector<std::string>{};
}

// Appends without clearing, so callers must empty the list first.
void AddBuiltIn(std::vector<std::string>& list, std::string_view entry) {
  if (!IsBlank(entry)) list.emplace_back(entry);
}

// The memo's lines as they are (blank lines included) when it has any, else
// the built-in entries.
void FillFromMemoOrBuiltIn(std::vector<std::string>& list, std::string_view memoName, TBuiltIn builtIn) {
  // The assignment drops whatever the caller's list held, even when the memo gives nothing.
  list = MemoLines(memoName);
  // One blank line is enough to count as content: a memo holding just that yields a single blank
  // entry and keeps the built-in ones out.
  if (!list.empty()) return;
  for (const char* entry : builtIn) AddBuiltIn(list, entry);
}

}  // namespace

// Passing an empty function removes the reader and brings the built-in lists back. Lists already
// filled are not touched.
void SetSettingsMemoReader(TSettingsMemoSource source) { MemoSource() = std::move(source); }

// The memo name is a lookup key, so its spelling has to match what the reader expects.
void FillDefaultCountries(std::vector<std::string>& list) { FillFromMemoOrBuiltIn(list, "CountryesMemo", kCountries); }

void FillDefaultGroups(std::vector<std::string>& list) {
  list.clear();
  for (const char* entry : kGroups) AddBuiltIn(list, entry);
}

void FillDefaultClassesRus(std::vector<std::string>& list) {
  FillFromMemoOrBuiltIn(list, "ClassTypesRusMemo", kClassesRus);
}

void FillDefaultClassesEng(std::vector<std::string>& list) {
  FillFromMemoOrBuiltIn(list, "ClassTypesEngMemo", kClassesEng);
}

// The clear is needed for `builtinsOnly`, where no memo result is assigned over the old contents
// before entries are appended.
void FillDefaultRanks(std::vector<std::string>& list, bool russian, bool builtinsOnly) {
  list.clear();
  if (!builtinsOnly) {
    // Each language has its own memo, and only the requested one is consulted. If it is empty, the
    // built-in ranks of that language follow, whatever the other memo holds.
    list = MemoLines(russian ? "RzrRusMemo" : "RzrEngMemo");
    if (!list.empty()) return;
  }
  // Both languages come from the same row, so a position means the same rank in either built-in
  // list: index 11 is "КМС" or "KMS". The user's memos carry no such guarantee.
  for (const auto& [rus, eng] : kRanks) AddBuiltIn(list, russian ? rus : eng);
}

void FillDefaultQualifications(std::vector<std::string>& list) {
  FillFromMemoOrBuiltIn(list, "CvalMemo", kQualifications);
}

// Nothing on this path removes duplicates, so the repeated built-in role reaches the list twice,
// at its two positions.
void FillDefaultRoles(std::vector<std::string>& list) { FillFromMemoOrBuiltIn(list, "RoleMemo", kRoles); }

void FillDefaultYachtTypes(std::vector<std::string>& list) {
  FillFromMemoOrBuiltIn(list, "YachtTypesMemo", kYachtTypes);
}
