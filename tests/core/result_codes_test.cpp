/*
 * Checks how race result codes are recognised, shown, respelled and scored, mostly by running
 * tables of cell texts through the code functions. Display and respelling depend on a settings
 * reader shared by the whole program, so tests that need given settings install them through a
 * scoped object. One catalogue table drives the broad checks: each row's recogniser is tried on
 * its own spellings and on those of the other rows, then its texts are respelled under each mix of
 * language and case. Further tests cover the discard brackets, the cell predicates and the scoring
 * rules.
 */
#include "core/result_codes.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "core/rating_terms.h"

namespace {

// Installs the regatta's code settings for one test.
class CodeSettings {
 public:
  // The flags are captured by value because the reader is called after the constructor has
  // returned.
  explicit CodeSettings(bool russian, bool upper, bool offshore = false) {
    SetResultCodeSettingsReader([=] { return ResultCodeSettings{russian, upper, offshore}; });
  }
  // This clears the reader and does not bring back an earlier one. If two of these overlap, the
  // end of the inner one leaves the outer one without its settings, so scopes here follow one
  // another instead of nesting.
  ~CodeSettings() { SetResultCodeSettingsReader(nullptr); }
};

using CodeTest = bool (*)(std::string_view);

// No settings are installed here, so recognition has to work without them.
TEST(ResultCodes, RecognisedInEitherSpellingAndAnyCase) {
  struct Case {
    CodeTest test;
    std::string text;
    bool expected;
  };
  // A code is matched after blanks and line ends around it are dropped: " DnC \r" reads as DNC.
  // Redress codes may also carry a treatment word, RDG_NO or RDG_YES, after the bracket, but need
  // their letter: plain "RDG" is no code. ZFP and ZPF are two codes, not spellings of one.
  const Case cases[] = {
      {IsResultCodeDNC, "DNC", true},
      {IsResultCodeDNC, "dnc", true},
      {IsResultCodeDNC, " DnC \r", true},
      {IsResultCodeDNC, "НУ", true},
      {IsResultCodeDNC, "ну", true},
      {IsResultCodeDNC, "DNC!", false},  // the hand-entered mark is part of the text
      {IsResultCodeDNC, "", false},
      {IsResultCodeDNS, "нс", true},
      {IsResultCodeOCS, "фс", true},
      {IsResultCodeBFD, "ЧФ", true},
      {IsResultCodeDNF, "нф", true},
      {IsResultCodeRET, "RET", true},
      {IsResultCodeRET, "рет", true},  // Cyrillic accepted though never shown
      {IsResultCodeRCT, "рст", true},
      {IsResultCodeDCT, "дст", true},
      {IsResultCodeDSQ, "дф", true},
      {IsResultCodeDNE, "ДФН", true},
      {IsResultCodeDGM, "дгм", true},
      {IsResultCodeTLE, "нкв", true},
      {IsResultCodeDNA, "нд", true},
      {IsResultCodeZFP, "zfp", true},
      {IsResultCodeZPF, "ZFP", false},
      {IsResultCodeSCP, "scp", true},
      {IsResultCodeDPI, "dpi", true},
      {IsResultCodeRAF, "raf", true},
      {IsResultCodeUFD, "ufd", true},
      {IsResultCodeNSC, "nsc", true},
      {IsResultCodeCNF, "cnf", true},
      {IsResultCodeRDGA, "RDG(a)", true},
      {IsResultCodeRDGA, "rdg(A)", true},
      {IsResultCodeRDGA, "СП(a)", true},
      {IsResultCodeRDGA, "сп(a)", true},
      {IsResultCodeRDGA, "СП(a)" + RDG_NO, true},
      {IsResultCodeRDGA, "RDG(a)" + RDG_YES, true},
      {IsResultCodeRDGA, "RDG(b)", false},
      {IsResultCodeRDGB, "сп(b)", true},
      {IsResultCodeRDGC, " RDG(C)" + RDG_NO + " ", true},
      {IsResultCodeRDG, "сп(c)", true},
      {IsResultCodeRDG, "RDG", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.test(c.text), c.expected) << c.text;
}

// Every code of the catalogue: its recogniser, its display text in both
// languages (upper-case setting) and its sets in a sport regatta. Russian
// spellings are written as cp1251 bytes so that a Latin look-alike letter in
// the catalogue shows up here.
struct CatalogueRow {
  CodeTest is;
  // The argument picks the language: 0 is English, 1 is Russian and -1 follows the installed
  // settings.
  std::string (*text)(int);
  std::string english, russian;
  // The two sets are independent. ZFP is a protocol code that keeps its place, while RDG(c) is in
  // neither set.
  bool noPlace, protocol;
};

// A code without a Russian spelling has the same text in both columns, as RET does. In the redress
// codes just the letters before the bracket change; the (a), (b) or (c) stays Latin.
const CatalogueRow kCatalogue[] = {
    {IsResultCodeDNC, ResultCodeTextDNC, "DNC", "\xCD\xD3", true, true},
    {IsResultCodeDNS, ResultCodeTextDNS, "DNS", "\xCD\xD1", true, true},
    {IsResultCodeOCS, ResultCodeTextOCS, "OCS", "\xD4\xD1", true, true},
    {IsResultCodeZFP, ResultCodeTextZFP, "ZFP", "ZFP", false, true},
    {IsResultCodeBFD, ResultCodeTextBFD, "BFD", "\xD7\xD4", true, true},
    {IsResultCodeSCP, ResultCodeTextSCP, "SCP", "SCP", false, true},
    {IsResultCodeDNF, ResultCodeTextDNF, "DNF", "\xCD\xD4", true, true},
    {IsResultCodeRET, ResultCodeTextRET, "RET", "RET", true, true},
    {IsResultCodeRCT, ResultCodeTextRCT, "RCT", "\xD0\xD1\xD2", true, true},
    {IsResultCodeDSQ, ResultCodeTextDSQ, "DSQ", "\xC4\xD4", true, true},
    {IsResultCodeDCT, ResultCodeTextDCT, "DCT", "\xC4\xD1\xD2", true, true},
    {IsResultCodeDNE, ResultCodeTextDNE, "DNE", "\xC4\xD4\xCD", true, true},
    {IsResultCodeDGM, ResultCodeTextDGM, "DGM", "\xC4\xC3\xCC", true, true},
    {IsResultCodeDPI, ResultCodeTextDPI, "DPI", "DPI", true, true},
    {IsResultCodeTLE, ResultCodeTextTLE, "TLE", "\xCD\xCA\xC2", true, true},
    {IsResultCodeRAF, ResultCodeTextRAF, "RAF", "RAF", true, true},
    {IsResultCodeUFD, ResultCodeTextUFD, "UFD", "UFD", true, true},
    {IsResultCodeRDGA, ResultCodeTextRDGA, "RDG(a)", "\xD1\xCF(a)", true, true},
    {IsResultCodeRDGB, ResultCodeTextRDGB, "RDG(b)", "\xD1\xCF(b)", true, true},
    {IsResultCodeRDGC, ResultCodeTextRDGC, "RDG(c)", "\xD1\xCF(c)", false, false},
    {IsResultCodeDNA, ResultCodeTextDNA, "DNA", "\xCD\xC4", true, true},
    {IsResultCodeNSC, ResultCodeTextNSC, "NSC", "NSC", true, true},
    {IsResultCodeZPF, ResultCodeTextZPF, "ZPF", "ZPF", false, true},
    {IsResultCodeCNF, ResultCodeTextCNF, "CNF", "CNF", false, true},
};

TEST(ResultCodes, EveryCodeOfTheCatalogue) {
  // Upper case is needed because the table holds capitals. The language flag has no effect on the
  // texts, as each call below names its language, and the offshore flag left at false selects the
  // sport sets.
  CodeSettings settings(/*russian=*/false, /*upper=*/true);
  for (const CatalogueRow& row : kCatalogue) {
    EXPECT_EQ(row.text(0), row.english);
    EXPECT_EQ(row.text(1), row.russian) << row.english;
    for (const std::string& spelling : {row.english, row.russian}) {
      EXPECT_TRUE(row.is(spelling)) << spelling;
      EXPECT_TRUE(IsResultValue(spelling)) << spelling;
      EXPECT_EQ(IsNoPlaceCode(spelling), row.noPlace) << spelling;
      EXPECT_EQ(IsProtocolCode(spelling), row.protocol) << spelling;
    }
    // No spelling of one code is taken for another.
    for (const CatalogueRow& other : kCatalogue) {
      // Rows are told apart by address, so a row that was entered twice would fail here instead of
      // being skipped.
      if (&other == &row) continue;
      EXPECT_FALSE(other.is(row.english)) << row.english << " vs " << other.english;
      EXPECT_FALSE(other.is(row.russian)) << row.english << " vs " << other.english;
    }
  }
}

// Each code, stored in either language and either case, follows the settings
// in a single value, in discard brackets and inside a stored row.
TEST(ResultCodes, EveryCodeFollowsTheSettings) {
  // Each row is tried under four settings with four stored spellings. For DNC these are the
  // English and the Russian text, each in lower and upper case, and all of them must end as the
  // one text the current settings show.
  const std::string P = PARDELIMITER;
  for (const CatalogueRow& row : kCatalogue) {
    for (const bool russian : {false, true}) {
      for (const bool upper : {false, true}) {
        std::string shown;
        std::vector<std::string> inputs;
        {
          // The block ends these settings before the loop below installs others. The expected text
          // has to be taken while they are in force, because -1 reads them at the time of the
          // call.
          CodeSettings settings(russian, upper);
          shown = row.text(-1);
        }
        for (const bool fromUpper : {false, true}) {
          CodeSettings from(false, fromUpper);
          for (int language : {0, 1}) inputs.push_back(row.text(language));
        }
        // The settings under test are installed again here, after the input loop has cleared the
        // reader.
        CodeSettings settings(russian, upper);
        for (const std::string& in : inputs) {
          EXPECT_EQ(RespellResultCodes(in), shown) << in;
          EXPECT_EQ(RespellResultCodes(MarkDiscarded(in)), MarkDiscarded(shown)) << in;
          // The code stands in the middle because the first and last fields of a row are left
          // alone when codes are respelled.
          EXPECT_EQ(RespellResultCodes("1" + P + in + P + "2"), "1" + P + shown + P + "2") << in;
        }
      }
    }
  }
}

TEST(ResultCodes, DisplayTextFollowsLanguageAndCase) {
  struct Case {
    bool russian, upper;
    int language;
    std::string dnc, rdga, ret;
  };
  // An explicit language overrides the Russian flag but not the case flag, and a number other than
  // 0 or -1, such as 7, gives Russian. RET follows the case flag alone.
  const Case cases[] = {
      {false, false, -1, "dnc", "rdg(a)", "ret"},
      {false, true, -1, "DNC", "RDG(a)", "RET"},
      {true, true, -1, "НУ", "СП(a)", "RET"},
      {true, false, -1, "ну", "сп(a)", "ret"},
      {true, true, 0, "DNC", "RDG(a)", "RET"},
      {false, true, 1, "НУ", "СП(a)", "RET"},
      {false, true, 7, "НУ", "СП(a)", "RET"},
  };
  for (const Case& c : cases) {
    CodeSettings settings(c.russian, c.upper);
    EXPECT_EQ(ResultCodeTextDNC(c.language), c.dnc);
    EXPECT_EQ(ResultCodeTextRDGA(c.language), c.rdga);
    EXPECT_EQ(ResultCodeTextRET(c.language), c.ret);
  }
}

TEST(ResultCodes, RespellsSingleValues) {
  CodeSettings settings(/*russian=*/true, /*upper=*/true);
  struct Case {
    std::string in, out;
  };
  // A recognised code is rebuilt from its display text, so blanks around it and the
  // not-discardable mark are lost, while discard brackets are put back: " (dnc) " becomes "(НУ)".
  // A value that is no code comes back byte for byte, with its blanks and marks, as the bracketed
  // 7 shows.
  const Case cases[] = {
      {"dnc", "НУ"},
      {" рет ", "RET"},
      {"(DNC)", "(НУ)"},
      {" (dnc) ", "(НУ)"},
      {"(dnc" + WRAPDELIMITER + NOT_OFF_TEXT + ")", "(НУ)"},
      {"rdg(a)" + RDG_NO, "СП(a)"},  // the treatment word is not kept
      {"12", "12"},
      {"(12)", "(12)"},
      {" (7" + WRAPDELIMITER + NOT_OFF_TEXT + ") ", " (7" + WRAPDELIMITER + NOT_OFF_TEXT + ") "},
      {"hello", "hello"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RespellResultCodes(c.in), c.out) << c.in;
}

TEST(ResultCodes, RespellsCodesBetweenDelimitersOfAStoredRow) {
  const std::string P = PARDELIMITER;
  // Seven fields, of which just the third and fourth change: "dnc" becomes "НУ" and "RDG(a)"
  // becomes "СП(a)". The equal codes at both ends show that a field needs a delimiter on each side
  // to be respelled.
  const std::string row = "DNC" + P + "12" + P + "dnc" + P + "RDG(a)" + P + "x DNC" + P + "(DNC)" + P + "DNC";
  std::string stored;
  {
    CodeSettings settings(/*russian=*/true, /*upper=*/true);
    stored = RespellResultCodes(row);
    // First and last fields, a code with other text and a bracketed code stay.
    EXPECT_EQ(stored, "DNC" + P + "12" + P + "НУ" + P + "СП(a)" + P + "x DNC" + P + "(DNC)" + P + "DNC");
  }
  {
    // Starting from the Russian row, the inner codes return to English in lower case, while the
    // outer "DNC" fields keep their capitals because they are not touched.
    CodeSettings settings(/*russian=*/false, /*upper=*/false);
    EXPECT_EQ(RespellResultCodes(stored),
              "DNC" + P + "12" + P + "dnc" + P + "rdg(a)" + P + "x DNC" + P + "(DNC)" + P + "DNC");
  }
  {
    // A redress code stored in the lower-case display follows a switch back.
    CodeSettings settings(/*russian=*/true, /*upper=*/false);
    EXPECT_EQ(RespellResultCodes(P + "rdg(b)" + P), P + "сп(b)" + P);
  }
  {
    // Codes in neighbouring fields share a delimiter and are both respelled.
    CodeSettings settings(/*russian=*/false, /*upper=*/true);
    EXPECT_EQ(RespellResultCodes("1" + P + "dnf" + P + "НУ" + P + "2"), "1" + P + "DNF" + P + "DNC" + P + "2");
  }
}

TEST(ResultCodes, SetsDependOnRegattaKind) {
  struct Case {
    std::string text;
    bool noPlaceSport, protocolSport, noPlaceCruising, protocolCruising, resultValue;
  };
  // The offshore flag takes RDG(a) and RDG(b) out of both sets, while DNF and ZFP stand in the
  // same sets for either kind of regatta. Whether a text is a result value does not depend on the
  // kind.
  const Case cases[] = {
      {"DNF", true, true, true, true, true},
      {"zfp", false, true, false, true, true},
      {"RDG(a)", true, true, false, false, true},
      {"сп(b)", true, true, false, false, true},
      {"RDG(c)", false, false, false, false, true},
      {"12", false, false, false, false, true},
      {"word", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    {
      CodeSettings sport(false, false, /*offshore=*/false);
      EXPECT_EQ(IsNoPlaceCode(c.text), c.noPlaceSport) << c.text;
      EXPECT_EQ(IsProtocolCode(c.text), c.protocolSport) << c.text;
      EXPECT_EQ(IsResultValue(c.text), c.resultValue) << c.text;
    }
    CodeSettings cruising(false, false, /*offshore=*/true);
    EXPECT_EQ(IsNoPlaceCode(c.text), c.noPlaceCruising) << c.text;
    EXPECT_EQ(IsProtocolCode(c.text), c.protocolCruising) << c.text;
    EXPECT_EQ(IsResultValue(c.text), c.resultValue) << c.text;
  }
}

TEST(ResultCodes, ResultValues) {
  // Empty and blank cells count as results, and both comma and point are accepted as decimal sign.
  // "x!" passes although x is neither a number nor a code, since it ends in the hand-entered mark.
  for (const std::string text : {"", "  ", "0,0", "0.", "3", "2,5", "DNC", "5!", "x!"})
    EXPECT_TRUE(IsResultValue(text)) << text;
  // A leading number is not enough: "0 a" is refused because of the text after it.
  for (const std::string text : {"abc", "0 a", "-"}) EXPECT_FALSE(IsResultValue(text)) << text;
}

TEST(ResultCodes, DiscardMarks) {
  // The brackets go round the value as it stands, with its inner blanks kept.
  EXPECT_EQ(MarkDiscarded(" 5 "), "( 5 )");
  struct Case {
    std::string value;
    bool discarded;
    std::string unmarked;
  };
  // Removing the mark takes off one pair of brackets, so "((5))" leaves "(5)", and drops a
  // not-discardable mark inside them as well. "(5" is not discarded, yet unmarking it gives an
  // empty text, so a caller that must keep such a value has to test it first.
  const Case cases[] = {
      {"(5)", true, "5"},
      {" (5) ", true, "5"},
      {"(5", false, ""},  // no closing mark: nothing left
      {"((5))", true, "(5)"},
      {"5", false, "5"},
      {" 5 ", false, " 5 "},  // not starting with the mark: unchanged
      {"(7" + WRAPDELIMITER + NOT_OFF_TEXT + ")", true, "7"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDiscarded(c.value), c.discarded) << c.value;
    EXPECT_EQ(UnmarkDiscarded(c.value), c.unmarked) << c.value;
  }
  // The mark may stand after the value or before it, and the separator between them goes with it:
  // both forms leave the bare number.
  EXPECT_TRUE(IsNotDiscardable("3" + WRAPDELIMITER + NOT_OFF_TEXT));
  EXPECT_EQ(StripNotDiscardableMark("3" + WRAPDELIMITER + NOT_OFF_TEXT), "3");
  EXPECT_EQ(StripNotDiscardableMark(NOT_OFF_TEXT + " 4"), "4");
}

TEST(ResultCodes, CellTests) {
  struct Case {
    std::string text;
    bool numberLike, digitsOnly, readsAsNumber, nonNumeric;
  };
  // These four tests are not opposites of one another. An empty cell is number-like but not digits
  // only, "7 kn" reads as a number though it has non-numeric characters, and "?" fails all four.
  // Two numbers joined by WRAPDELIMITER pass all four, so the delimiter does not spoil the digits
  // test but does count as non-numeric.
  const Case cases[] = {
      {"", true, false, false, false},
      {"12", true, true, true, false},
      {"1" + WRAPDELIMITER + "2", true, true, true, true},
      {"(3)", true, false, false, true},
      {"2,5!", false, false, true, false},
      {"0", true, true, true, false},
      {"DNF", false, false, false, true},
      {"7 kn", false, false, true, true},
      {"?", false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNumberLike(c.text), c.numberLike) << c.text;
    EXPECT_EQ(IsDigitsOnly(c.text), c.digitsOnly) << c.text;
    EXPECT_EQ(ReadsAsNumber(c.text), c.readsAsNumber) << c.text;
    EXPECT_EQ(HasNonNumericChars(c.text), c.nonNumeric) << c.text;
  }
  EXPECT_TRUE(HasOwnMark("5!"));
  EXPECT_TRUE(IsPercentValue("75%"));
  EXPECT_TRUE(HasHiddenPart("Race" + MES_MEDALRACE));
  // The visible part ends where the hidden marker begins; a text without a marker comes back
  // whole.
  EXPECT_EQ(VisibleCellPart("Race" + MES_MEDALRACE), "Race");
  EXPECT_EQ(VisibleCellPart("Race"), "Race");
  // Unlike result codes, race ids are matched with their case and from the first character, so a
  // leading blank or a small k is refused.
  EXPECT_TRUE(IsQualifyingRaceId("K_1"));
  EXPECT_TRUE(IsQualifyingRaceId("КВЛ2"));
  EXPECT_FALSE(IsQualifyingRaceId(" K_1"));
  EXPECT_FALSE(IsQualifyingRaceId("k_1"));
  EXPECT_FALSE(IsQualifyingRaceId("R_1"));
  // The first byte of a prefix alone, and nothing at all.
  EXPECT_FALSE(IsQualifyingRaceId("K"));
  EXPECT_FALSE(IsQualifyingRaceId("КВ"));
  EXPECT_FALSE(IsQualifyingRaceId(""));
}

}  // namespace

namespace {

// The scoring rules are found for a code however the cell spells it (either
// language, any case, blanks around, a redress code with its treatment word);
// a place or a text that spells no code scores as a place beyond the start
// area.
TEST(ResultCodes, RulesAreFoundForEverySpellingOfTheCode) {
  const struct {
    const char* text;
    // Points expected for the same code under three scoring systems, which may differ: "НФ" gives
    // InZonePlus1, StartersPlus1 and FinishersPlus1 in this order.
    TCodePoints lowPoint, scira, idniyra;
    TCruisingCodeKind cruising;
    bool discardable, started, finished;
  } cases[] = {
      {" dnc ", TCodePoints::EntriesPlus1, TCodePoints::Entries, TCodePoints::EntriesPlus1,
       TCruisingCodeKind::NotSailed, true, false, false},
      {"НФ", TCodePoints::InZonePlus1, TCodePoints::StartersPlus1, TCodePoints::FinishersPlus1,
       TCruisingCodeKind::NoFinish, true, true, false},
      {"рет", TCodePoints::InZonePlus1, TCodePoints::Starters, TCodePoints::FinishersPlus1,
       TCruisingCodeKind::NoFinish, true, true, true},
      {"Dgm", TCodePoints::InZonePlus1, TCodePoints::ScoringPenalty, TCodePoints::InZonePlus1,
       TCruisingCodeKind::Disqualified, false, true, true},
      {"RDG(A)Не_изменять", TCodePoints::Zero, TCodePoints::Zero, TCodePoints::None, TCruisingCodeKind::Other, true,
       true, true},
      {"tle", TCodePoints::None, TCodePoints::FinishersPlus1, TCodePoints::None, TCruisingCodeKind::Other, true, true,
       false},
      {"12", TCodePoints::InZonePlus1, TCodePoints::None, TCodePoints::InZonePlus1, TCruisingCodeKind::Other, true,
       true, true},
      {"dnf x", TCodePoints::InZonePlus1, TCodePoints::None, TCodePoints::InZonePlus1, TCruisingCodeKind::Other, true,
       true, true},
      {"", TCodePoints::InZonePlus1, TCodePoints::None, TCodePoints::InZonePlus1, TCruisingCodeKind::Other, true, true,
       true},
  };
  // The last three cases, "12", "dnf x" and the empty text, share one set of rules, the one used
  // when no code is found. "dnf x" is among them because the whole cell must spell the code, not
  // just its start.
  for (const auto& c : cases) {
    const TResultCodeRules& rules = ResultCodeRules(c.text);
    EXPECT_EQ(rules.LowPoint, c.lowPoint) << c.text;
    EXPECT_EQ(rules.Scira, c.scira) << c.text;
    EXPECT_EQ(rules.Idniyra, c.idniyra) << c.text;
    EXPECT_EQ(rules.Cruising, c.cruising) << c.text;
    EXPECT_EQ(rules.Discardable, c.discardable) << c.text;
    EXPECT_EQ(rules.Started, c.started) << c.text;
    EXPECT_EQ(rules.Finished, c.finished) << c.text;
  }
}

// The code sets the series rules ask for, each read from the table.
TEST(ResultCodes, SeriesSetsOfTheTable) {
  // Gathers the codes whose given flag is set. They come out in the order of the list below, so
  // the expected sets have to be written in that order too.
  const auto members = [](bool TResultCodeRules::*flag) {
    std::vector<std::string> codes;
    for (const char* code : {"DNC", "DNS", "OCS", "ZFP", "BFD", "SCP", "DNF", "RET", "RCT", "DSQ", "DCT", "DNE",
                             "DGM", "DPI", "TLE", "RAF", "UFD", "RDG(a)", "RDG(b)", "RDG(c)", "DNA", "NSC", "ZPF",
                             "CNF"})
      if (ResultCodeRules(code).*flag) codes.push_back(code);
    return codes;
  };
  using V = std::vector<std::string>;
  // NeverFinished is not the reverse of Finished. RET is in this set although its rules have
  // Finished set, and DNF and TLE are absent although theirs have it clear. Code that needs one of
  // the flags cannot work it out from the other.
  EXPECT_EQ(members(&TResultCodeRules::NeverFinished), (V{"DNC", "DNS", "RET", "RCT", "DNA"}));
  EXPECT_EQ(members(&TResultCodeRules::FromProtocols), (V{"DNC", "DNS", "OCS", "DNF", "RET", "RCT", "NSC"}));
  EXPECT_EQ(members(&TResultCodeRules::PlacePenalty), (V{"ZFP", "SCP", "DPI"}));
}

}  // namespace
