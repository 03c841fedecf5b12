#pragma once
// The look and language data the program ships with: the skin elements of
// the settings with their first-start fonts and colours, the first-start
// lists of the settings' list pages, the transliteration table and the
// Russian-English dictionary of report texts.
#include <array>
#include <string>
#include <vector>

#include "core/colour.h"

// Which of the skin buttons work for an element.
enum class SkinButtons { FontOnly, BackgroundOnly, ColourOnly, All };

struct SkinElementDefault {
  const char* name;        // the radio button's component name
  const char* caption;
  TColor background;
  TColor fontColour;       // at first start
  TColor resetFontColour;  // after "restore standard look"
  bool bold;
  SkinButtons buttons;
};

inline constexpr int SKIN_ELEMENT_COUNT = 18;
// In the dialog's order, which is also the order of their file sections.
const std::array<SkinElementDefault, SKIN_ELEMENT_COUNT>& SkinElementDefaults();

// The settings dialog's result for "Применить": save, apply and show again.
inline constexpr int SETUP_APPLY_RESULT = 10;

// The report font label's text: a caption and a sample sentence.
inline const char* const REPORT_FONT_SAMPLE =
    "Шрифт печати отчетов\n\nПодъём с затонувшего эсминца легко бьющейся древнегреческой амфоры сопряжён с "
    "техническими трудностями.";

// The host of the rating-certificate download; the address's path and query
// are those of the rating body's public service.
inline const char* const ORC_DOWNLOAD_HOST = "data.orc.org";
std::string DefaultOrcUrl();

// The dialog's own font, which every skin element starts from.
inline const char* const SETUP_FONT_NAME = "MS Sans Serif";
inline constexpr int SETUP_FONT_HEIGHT = -13;

// First-start lines of a list memo of the settings, by its control name;
// empty for any other name.
const std::vector<std::string>& DesignMemoLines(const std::string& memoName);

struct TranslitPair {
  const char* russian;
  const char* latin;
};
const std::array<TranslitPair, 33>& BuiltinTranslit();

struct DictionaryEntry {
  const char* russian;  // line breaks as WRAPDELIMITER
  const char* english;
};
const std::array<DictionaryEntry, 74>& BuiltinDictionary();

// Language names of the translation table's row 0 at first start.
const std::vector<std::string>& DesignLanguages();
