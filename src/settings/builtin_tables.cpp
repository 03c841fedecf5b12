/*
 * Supplies constant data: default looks of grid elements, word lists found by memo name, a Russian
 * to Latin letter table, Russian to English captions, language names and a download address. The
 * tables are function-local statics, built on the first call and handed out by const reference, so
 * callers share one copy and may keep the reference while the program runs. The address is the
 * exception, put together anew on each call. No function here changes anything or relies on
 * another, so they can be called in any order.
 */
#include "settings/builtin_tables.h"

#include <map>


// The array's size is fixed by SKIN_ELEMENT_COUNT, so a new row needs that constant raised too.
// Too many rows fail to compile, but too few compile quietly and leave value-initialised entries
// at the end.
const std::array<SkinElementDefault, SKIN_ELEMENT_COUNT>& SkinElementDefaults() {
  using B = SkinButtons;
  // Numeric colours follow the VCL order of blue, green, red from the high byte down, not the web
  // order: 0x00E1FFFF is red 255, green 255, blue 225, a pale yellow. Swapping the bytes would
  // turn it pale cyan.
  static const std::array<SkinElementDefault, SKIN_ELEMENT_COUNT> table{{
      {"SkinMain", "Основной шрифт программы", clBtnFace, clWindowText, clBlack, false, B::FontOnly},
      {"SkinFixedCells", "Фиксированные строки и столбцы (шрифт, цвет, фон)", clBtnFace, clWindowText, clBlack, true,
       B::All},
      {"SkinGrid", "Основной шрифт таблицы ", clBtnFace, clWindowText, clBlack, false, B::FontOnly},
      {"SkinColumnSumPlace", "Столбец итогового места (шрифт, цвет, фон)", 0x00F8F3F4, clPurple, clPurple, true,
       B::All},
      {"SkinColumnSumPoints", "Столбец суммы очков (шрифт, цвет, фон)", 0x00F8F3F4, clNavy, clNavy, true, B::All},
      {"SkinColumnSumCtEt", "Столбец суммы СТ/ЕТ (шрифт, цвет, фон)", 0x00F8F3F4, clGray, clGray, true, B::All},
      {"SkinColumnPlaceInRace", "Места в гонках (шрифт, цвет, фон)", clBtnFace, clWindowText, clBlack, true,
       B::All},
      {"SkinColumnPointsInRace", "Очки в гонках (шрифт, цвет, фон)", clBtnFace, clGray, clGray, false, B::All},
      {"SkinColumnCtEtInRace", "СТ/ЕТ в гонках (шрифт, цвет, фон)", clBtnFace, clGray, clGray, false, B::All},
      {"SkinColumnRaceOut", "Выброшенные результаты (шрифт, цвет, фон)", clBtnFace, clGray, clGray, false, B::All},
      {"SkinGridOddLine", "Нечетные строки таблиц (фон)", 0x00E1FFFF, clWindowText, clBlack, false,
       B::BackgroundOnly},
      {"SkinGridEvenLine", "Четные строки таблиц (фон)", clWhite, clWindowText, clBlack, false, B::BackgroundOnly},
      {"SkinColumnOddRace", "Столбцы нечетной гонки (фон)", 0x00EBF9EA, clWindowText, clBlack, false,
       B::BackgroundOnly},
      {"SkinColumnEvenRace", "Столбцы четной гонки (фон)", 0x00FAF7EF, clWindowText, clBlack, false,
       B::BackgroundOnly},
      {"SkinHint", "Всплывающее полное содержимое ячейки (фон)", clSkyBlue, clWindowText, clBlack, false,
       B::ColourOnly},
      {"SkinColumnKvalRace", "Столбцы квалификационной гонки (фон)", 0x00D8DCE2, clWindowText, clBlack, false,
       B::BackgroundOnly},
      {"SkinColumnMedalRace", "Столбцы медальной гонки (фон)", 0x00D3D7FE, clWindowText, clBlack, false,
       B::BackgroundOnly},
      {"SkinColumnFinalRace", "Столбцы финальной гонки (фон)", 0x00C1D9DB, clWindowText, clWindowText, false,
       B::All},
  }};
  return table;
}

// The name must match a key exactly, letter case and spelling included, so "CountryesMemo" has to
// stay as it is written. An unknown name gives an empty list, not an error.
const std::vector<std::string>& DesignMemoLines(const std::string& memoName) {
  // The two Rzr lists run in step, 16 entries each, so the same position means the same level:
  // "КМС" and "KMS" are both twelfth. The two ClassTypes lists do not: they hold 31 and 23
  // entries, and "FD" is fourth in one and last in the other, so a position cannot be used to
  // translate a class name.
  static const std::map<std::string, std::vector<std::string>> lists{
      {"RzrRusMemo",
       {"-", "б/р", "1ю", "2ю", "3ю", "1", "2", "3", "I", "II", "III", "КМС", "МС", "МСМК", "ЗМС", "-"}},
      {"RzrEngMemo",
       {"-", "n/a", "1j", "2j", "3j", "1", "2", "3", "I", "II", "III", "KMS", "MS", "MSMC", "ZMS", "-"}},
      {"CountryesMemo", {"RUS", "UKR", "BLR", "UZB", "EST", "FIN", "SWE", "POL"}},
      {"CvalMemo", {"я/к", "1кл", "2кл", "-"}},
      {"RoleMemo",
       {"капитан", "шкипер", "старпом", "штурман", "вахт.нач.", "рулевой", "шкотовый", "баковый", "матрос", "юнга",
        "запасной", "кок"}},
      {"YachtTypesMemo",
       {"Инд.проект",  "1/4т",        "Картер-30",   "Конрад-24",   "Конрад-25R",  "Конрад-25RT", "Конрад-25Т",
        "Круизер",     "Курьер-3",    "Курьер-4",    "Курьер-VII",  "ЛЭС-750",     "ЛЭС-750К",    "Нева",
        "Нефрит",      "Револьвер",   "Рикошет-550", "Рикошет-747", "Рикошет-780", "Рикошет-900", "Рикошет-901",
        "Рикошет-940", "СТ-25",       "СТ-31",       "СИД-785",     "СИД-928",     "Телига-89",   "Телига-104",
        "Таурус",      "Цетус",       "Santer-760",  "A-767"}},
      {"ClassTypesRusMemo",
       {"420",       "470",      "49-й",       "FD",        "SB3",        "RS:X",     "ДНК 5.0",  "ДНК 6.8 ",
        "Дракон",    "Европа",   "Звездный",   "Зум-8",     "Инглинг",    "Кадет",    "Кайт",     "Луч-мини",
        "Луч-радиал", "Луч",     "Лазер",      "Лазер-радиал", "Лазер 4.7", "Мистраль", "Оптимист", "Рейсборд",
        "Солинг",    "Снайп",    "Т293 6.8",   "Т293 7.8",  "Торнадо",    "Финн",     "эМКа"}},
      {"ClassTypesEngMemo",
       {"420",       "470",       "49er",    "Dracon",  "Europe",   "Star",    "Zoom-8",     "Yngling",
        "Cadet",     "Luch-mini", "Luch-radial", "Luch", "Laser",   "LaserRadial", "Mistral", "Optimist",
        "Reisbord",  "SB3",       "Soling",  "Snipe",   "Tornado",  "Finn",    "FD"}},
  };
  // Static because the function returns a reference: a local empty list would be gone by the time
  // the caller read it.
  static const std::vector<std::string> none;
  auto it = lists.find(memoName);
  // Both branches are const vectors of the same type, so the result refers to the stored list and
  // nothing is copied. A branch of another type could make a temporary and leave the caller with a
  // dangling reference.
  return it == lists.end() ? none : it->second;
}

// One entry for each of the 33 letters, in alphabet order and in lower case only, so capitals have
// to be dealt with by the code that uses the table.
const std::array<TranslitPair, 33>& BuiltinTranslit() {
  // One letter may give up to three: "ёж" becomes "jozh", and "щ" gives "shh" to stay apart from
  // "ш", "sh". The way back is not unique, since "сх" also gives "sh". The hard and soft signs
  // give "#" and "'", so the result is not made of letters alone.
  static const std::array<TranslitPair, 33> table{{
      {"а", "a"},  {"б", "b"},  {"в", "v"},   {"г", "g"},  {"д", "d"},  {"е", "e"},  {"ё", "jo"},
      {"ж", "zh"}, {"з", "z"},  {"и", "i"},   {"й", "j"},  {"к", "k"},  {"л", "l"},  {"м", "m"},
      {"н", "n"},  {"о", "o"},  {"п", "p"},   {"р", "r"},  {"с", "s"},  {"т", "t"},  {"у", "u"},
      {"ф", "f"},  {"х", "h"},  {"ц", "c"},   {"ч", "ch"}, {"ш", "sh"}, {"щ", "shh"}, {"ъ", "#"},
      {"ы", "y"},  {"ь", "'"},  {"э", "je"},  {"ю", "ju"}, {"я", "ya"},
  }};
  return table;
}

// The 74 entries fill the array exactly, so adding or removing one means changing the size here,
// in the table below and in the declaration.
const std::array<DictionaryEntry, 74>& BuiltinDictionary() {
  // Keys are whole captions with their line breaks and spaces: "Зачетная группа" and "Зачетная
  // \rгруппа" are separate entries, and "класс " keeps its trailing space in "class " so that a
  // name can follow. Several keys share one translation, as "ГодР" and "ДатаР" both give "Birth",
  // so the table cannot be read backwards. Short keys also occur inside longer ones, "м" in
  // "Команда" for example, which matters to any code that replaces parts of a text.
  static const std::array<DictionaryEntry, 74> table{{
      {"ID ВФПС", "ID VFPS"},
      {"Борт", "Hull"},
      {"Ветер (направление, сила)", "Wind"},
      {"Ветер", "Wind"},
      {"Взятие\rстарта", "Start"},
      {"Волнение моря", "Choppy sea"},
      {"Волнение", "Sea"},
      {"Время старта по программе", "Start time (program)"},
      {"Главный меритель", "Head of measure"},
      {"Главный секретарь", "Head of secretariat"},
      {"ГодР", "Birth"},
      {"ДатаР", "Birth"},
      {"Гонка", "Race"},
      {"Гонки", "Races"},
      {"Город", "Town"},
      {"Дистанция", "Course"},
      {"Зачетная группа", "Group"},
      {"Зачетная \rгруппа", "Rank\rgroup"},
      {"Зачетные группы", "Groups"},
      {"Зн.", "m."},
      {"Зона\rу старт.\rлинии", "Arrive to\rstart zone"},
      {"Квалификация", "Level"},
      {"Класс", "Class"},
      {"Классы", "Classes"},
      {"Команда", "Team"},
      {"Команда/Спонсор", "Team"},
      {"Контрольное время истекает в", "Time limit expires"},
      {"Коэффициенты", "Coefficients"},
      {"Место\rОчки", "Place\rPoints"},
      {"Место", "Place"},
      {"Номер\rна парусе", "Sail\rnum."},
      {"Облачность", "Clouding"},
      {"Официальные результаты", "Official results"},
      {"Очки", "Points"},
      {"Парус", "Sail"},
      {"Парус\r№", "Sail\rnum."},
      {"Победители и призеры", "Winers"},
      {"Погодные условия", "Weather conditions: "},
      {"Пол", "Sex"},
      {"Предварительные результаты", "Preliminary results"},
      {"Председатель ГК", "Head of RC"},
      {"Пришел\rв зону", "Start\rzone"},
      {"Рзр", "Level"},
      {"Роль", "Role"},
      {"Сводный список участников", "Common list of participants"},
      {"Секретарь", "Secretary"},
      {"Список участников", "List of participants"},
      {"Стартовый протокол", "Start record"},
      {"Статистическая информация", "Statistic"},
      {"Страна", "Country"},
      {"Судья на старте", "Referee of start"},
      {"Сумма", "Total"},
      {"Температура воздуха", "Air temperature"},
      {"Температура", "Temparature"},
      {"Тренер", "Coach"},
      {"Участник (ФИО)", "Helmsman & Crew"},
      {"Участник", "Competitor"},
      {"Фактическое время старта", "Start time (fact)"},
      {"Фальш\rстарт", "Premature"},
      {"Фальш.\rстарт", "Premature"},
      {"Флот", "Devision"},
      {"Флоты", "Devisions"},
      {"Экипаж", "Helmsman & Crew"},
      {"Яхта", "Yacht"},
      {"воды", "Water temperature"},
      {"зачетная группа ", "group "},
      {"класс ", "class "},
      {"м", "m"},
      {"продолжение", "continue"},
      {"с", "s"},
      {"ч", "h"},
      {"№№", "NN"},
      {"№ пар.", "Sail"},
      {"№", "#"},
  }};
  return table;
}

const std::vector<std::string>& DesignLanguages() {
  // The names are themselves in Russian. Code that keeps a language as a position in this list
  // depends on the order, so a new name belongs at the end.
  static const std::vector<std::string> names{"Русский", "Английский", "Украинский"};
  return names;
}

std::string DefaultOrcUrl() {
  // The first piece is made a std::string so that + joins text, since two plain character pointers
  // cannot be added. The query is fixed to country RUS and csv output.
  return std::string("https://") + ORC_DOWNLOAD_HOST + "/public/WPub.dll?action=DownRMS&CountryId=RUS&ext=csv";
}
