#include "core/result_codes.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/cell_marks.h"
#include "core/cp1251.h"
#include "core/rating_terms.h"
#include "core/text.h"

namespace {

enum class TMembership { No, Yes, NotCruising };

// Flags of a code that scores unlike a plain result; most codes have none.
enum TCodeFlag : unsigned {
  kNotDiscardable = 1u << 0,
  kOutOfStartArea = 1u << 1,
  kNotStarted = 1u << 2,
  kNotFinished = 1u << 3,
  kNeverFinished = 1u << 4,
  kFromProtocols = 1u << 5,
  kPlacePenalty = 1u << 6,
};

struct TCodeSpelling {
  TResultCode Code;
  // Views with their lengths known when built: every result cell is tested
  // against several codes in every recalculation.
  std::string_view English;
  std::string_view Russian;
  std::string_view AlsoAccepted;  // one more spelling recognised on read, or empty
  TMembership NoPlace;
  TMembership Protocol;
  TResultCodeRules Rules;
};

using M = TMembership;
using C = TResultCode;
using P = TCodePoints;
using K = TCruisingCodeKind;

constexpr TResultCodeRules MakeRules(P lowPoint, P scira, P idniyra, K cruising, unsigned flags) {
  return {lowPoint, scira, idniyra, cruising,
          !(flags & kNotDiscardable), !(flags & kOutOfStartArea), !(flags & kNotStarted), !(flags & kNotFinished),
          (flags & kNeverFinished) != 0, (flags & kFromProtocols) != 0, (flags & kPlacePenalty) != 0};
}

struct TCodeRow {
  TResultCode Code;
  std::string_view English, Russian, AlsoAccepted;
  TMembership NoPlace, Protocol;
  TCodePoints LowPoint, Scira, Idniyra;
  TCruisingCodeKind Cruising;
  unsigned Flags;
};

constexpr unsigned kNotSailed = kOutOfStartArea | kNotStarted | kNotFinished | kNeverFinished | kFromProtocols;

// Letters of the Russian spellings are Cyrillic; "RET" is shown in Latin
// letters in both languages but also read in Cyrillic. The redress codes keep
// their bracketed letter in lower case in the base spellings.
//
// Columns: code, spellings (English, Russian, one more read), whether points
// come from the penalty rules (no place), whether a protocol may hold it,
// points of an empty cell (linear and premial, SCIRA, IDNIYRA), the cruising
// kind, flags.
constexpr std::array<TCodeRow, RESULT_CODES_COUNT> kRows = {{
    {C::DNC, "DNC", "НУ", "", M::Yes, M::Yes, P::EntriesPlus1, P::Entries, P::EntriesPlus1, K::NotSailed, kNotSailed},
    {C::DNS, "DNS", "НС", "", M::Yes, M::Yes, P::InZonePlus1, P::None, P::FinishersPlus1, K::NoFinish, kNeverFinished | kFromProtocols},
    {C::OCS, "OCS", "ФС", "", M::Yes, M::Yes, P::InZonePlus1, P::ScoringPenalty, P::InZonePlus1, K::NoFinish, kNotStarted | kFromProtocols},
    {C::ZFP, "ZFP", "ZFP", "", M::No, M::Yes, P::InZonePlus1, P::None, P::InZonePlus1, K::Other, kPlacePenalty},
    {C::BFD, "BFD", "ЧФ", "", M::Yes, M::Yes, P::InZonePlus1, P::None, P::InZonePlus1, K::Disqualified, 0},
    {C::SCP, "SCP", "SCP", "", M::No, M::Yes, P::InZonePlus1, P::None, P::InZonePlus1, K::Other, kPlacePenalty},
    {C::DNF, "DNF", "НФ", "", M::Yes, M::Yes, P::InZonePlus1, P::StartersPlus1, P::FinishersPlus1, K::NoFinish, kNotFinished | kFromProtocols},
    {C::RET, "RET", "RET", "РЕТ", M::Yes, M::Yes, P::InZonePlus1, P::Starters, P::FinishersPlus1, K::NoFinish, kNeverFinished | kFromProtocols},
    {C::RCT, "RCT", "РСТ", "", M::Yes, M::Yes, P::InZonePlus1, P::Starters, P::FinishersPlus1, K::NoFinish, kNeverFinished | kFromProtocols},
    {C::DSQ, "DSQ", "ДФ", "", M::Yes, M::Yes, P::InZonePlus1, P::ScoringPenalty, P::EntriesPlus1, K::Disqualified, 0},
    {C::DCT, "DCT", "ДСТ", "", M::Yes, M::Yes, P::InZonePlus1, P::ScoringPenalty, P::EntriesPlus1, K::Disqualified, 0},
    {C::DNE, "DNE", "ДФН", "", M::Yes, M::Yes, P::InZonePlus1, P::ScoringPenalty, P::InZonePlus1, K::Other, kNotDiscardable},
    {C::DGM, "DGM", "ДГМ", "", M::Yes, M::Yes, P::InZonePlus1, P::ScoringPenalty, P::InZonePlus1, K::Disqualified, kNotDiscardable},
    {C::DPI, "DPI", "DPI", "", M::Yes, M::Yes, P::None, P::None, P::None, K::Other, kPlacePenalty},
    {C::TLE, "TLE", "НКВ", "", M::Yes, M::Yes, P::None, P::FinishersPlus1, P::None, K::Other, kNotFinished},
    {C::RAF, "RAF", "RAF", "", M::Yes, M::Yes, P::InZonePlus1, P::Starters, P::InZonePlus1, K::NoFinish, 0},
    {C::UFD, "UFD", "UFD", "", M::Yes, M::Yes, P::InZonePlus1, P::None, P::InZonePlus1, K::Disqualified, 0},
    {C::RDGA, "RDG(a)", "СП" "(a)", "", M::NotCruising, M::NotCruising, P::Zero, P::Zero, P::None, K::Other, 0},
    {C::RDGB, "RDG(b)", "СП" "(b)", "", M::NotCruising, M::NotCruising, P::Zero, P::None, P::None, K::Other, 0},
    {C::RDGC, "RDG(c)", "СП" "(c)", "", M::No, M::No, P::InZonePlus1, P::None, P::InZonePlus1, K::Other, 0},
    {C::DNA, "DNA", "НД", "", M::Yes, M::Yes, P::None, P::None, P::None, K::Other, kNeverFinished},
    {C::NSC, "NSC", "NSC", "", M::Yes, M::Yes, P::InZonePlus1, P::StartersPlus1, P::FinishersPlus1, K::NoFinish, kFromProtocols},
    {C::ZPF, "ZPF", "ZPF", "", M::No, M::Yes, P::InZonePlus1, P::None, P::InZonePlus1, K::Other, 0},
    {C::CNF, "CNF", "CNF", "", M::No, M::Yes, P::InZonePlus1, P::None, P::InZonePlus1, K::Other, 0},
}};

// A text that spells no code.
constexpr TResultCodeRules kNoCodeRules = MakeRules(P::InZonePlus1, P::None, P::InZonePlus1, K::Other, 0);

constexpr std::array<TCodeSpelling, RESULT_CODES_COUNT> MakeCatalogue() {
  std::array<TCodeSpelling, RESULT_CODES_COUNT> catalogue{};
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const TCodeRow& r = kRows[i];
    catalogue[i] = {r.Code,    r.English,  r.Russian,
                    r.AlsoAccepted, r.NoPlace, r.Protocol,
                    MakeRules(r.LowPoint, r.Scira, r.Idniyra, r.Cruising, r.Flags)};
  }
  return catalogue;
}

constexpr std::array<TCodeSpelling, RESULT_CODES_COUNT> kCatalogue = MakeCatalogue();

// Each row stands at its code's index: the predicates find their row at once.
constexpr bool RowsInCodeOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i)
    if (static_cast<std::size_t>(kRows[i].Code) != i) return false;
  return true;
}
static_assert(RowsInCodeOrder(), "a row of the result codes stands out of its code's order");

const TCodeSpelling& Spelling(TResultCode code) { return kCatalogue[static_cast<int>(code)]; }

bool IsRedress(TResultCode code) { return code == C::RDGA || code == C::RDGB || code == C::RDGC; }

// The order in which a single value is tested. Only one test can be true, so
// the order matters to nobody but is kept stable.
constexpr std::array<TResultCode, RESULT_CODES_COUNT> kSingleValueOrder = {
    C::DNC, C::OCS, C::DNS, C::RET, C::DPI, C::ZFP, C::BFD, C::UFD,
    C::SCP, C::ZPF, C::CNF, C::DNF, C::TLE, C::RAF, C::DSQ, C::DNE,
    C::DGM, C::RDGA, C::RDGB, C::RDGC, C::DNA, C::DCT, C::RCT, C::NSC,
};

// The text as the codes are compared with it: trimmed in place (every race
// cell of a class is tested against several codes in every recalculation),
// and for the redress codes without the treatment word written directly
// after them. Empty for a text no code can be: no code starts with a digit,
// so places are answered at once.
class TCodeValue {
 public:
  explicit TCodeValue(std::string_view text) : value_(TrimmedView(text)) {
    if (!value_.empty() && value_[0] >= '0' && value_[0] <= '9') value_ = {};
  }
  bool Empty() const { return value_.empty(); }

  bool Spells(const TCodeSpelling& entry) const {
    const std::string_view value = IsRedress(entry.Code) ? RedressValue() : value_;
    // Compared letter by letter in upper case, without upper-cased copies:
    // every result cell of a file is tested against every code on load.
    const auto& upper = Cp1251UpperTable();
    auto sameUpper = [&value, &upper](std::string_view spelling) {
      return value.size() == spelling.size() &&
             std::equal(value.begin(), value.end(), spelling.begin(), [&upper](char a, char b) {
               return upper[static_cast<unsigned char>(a)] == upper[static_cast<unsigned char>(b)];
             });
    };
    if (sameUpper(entry.English) || sameUpper(entry.Russian)) return true;
    return !entry.AlsoAccepted.empty() && sameUpper(entry.AlsoAccepted);
  }

 private:
  // Looked for only when a redress code is compared.
  std::string_view RedressValue() const {
    if (!redressRead_) {
      redressRead_ = true;
      redress_ = value_;
      if (value_.find(RDG_NO) != std::string_view::npos || value_.find(RDG_YES) != std::string_view::npos) {
        withoutWord_ = ReplaceAll(ReplaceAll(value_, RDG_NO, ""), RDG_YES, "");
        redress_ = withoutWord_;
      }
    }
    return redress_;
  }

  std::string_view value_;
  mutable bool redressRead_ = false;
  mutable std::string_view redress_;
  mutable std::string withoutWord_;
};

// The catalogue entry the text spells, or nullptr.
const TCodeSpelling* FindEntry(std::string_view text) {
  const TCodeValue value(text);
  if (value.Empty()) return nullptr;
  for (const auto& entry : kCatalogue)
    if (value.Spells(entry)) return &entry;
  return nullptr;
}

std::function<ResultCodeSettings()>& SettingsSource() {
  static std::function<ResultCodeSettings()> source;
  return source;
}

// "(A)" -> "(a)" and so on: the redress letter is shown in lower case.
std::string LowerRedressLetter(std::string text) {
  text = ReplaceAll(text, "(A)", "(a)");
  text = ReplaceAll(text, "(B)", "(b)");
  return ReplaceAll(text, "(C)", "(c)");
}

bool InSet(TMembership membership) {
  switch (membership) {
    case M::Yes: return true;
    case M::No: return false;
    case M::NotCruising: return !CurrentResultCodeSettings().RegOffshore;
  }
  return false;
}

bool IsAnyCode(std::string_view text) { return FindEntry(text) != nullptr; }

// Whether removing every character of `allowed` leaves nothing: every
// character of the text is one of them (no copy is made).
bool OnlyCharsOf(std::string_view allowed, std::string_view text) {
  return text.find_first_not_of(allowed) == std::string_view::npos;
}

std::string RespellSingleValue(std::string_view text) {
  const bool discarded = IsDiscarded(text);
  const std::string value = discarded ? UnmarkDiscarded(text) : std::string(text);
  for (TResultCode code : kSingleValueOrder) {
    if (IsResultCode(code, value)) {
      const std::string shown = ResultCodeText(code);
      return discarded ? MarkDiscarded(shown) : shown;
    }
  }
  // No code: the value keeps its blanks and its not-discardable mark.
  return std::string(text);
}

// A code is respelled only where it stands alone between two PARDELIMITERs,
// in any of the forms the two languages give it (wholly upper, wholly lower,
// or upper with the redress letter in lower case).
std::string RespellStoredRow(std::string_view text) {
  const bool russian = CurrentResultCodeSettings().PenaltyAlwaysRus;
  const int current = russian ? 1 : 0;
  const int other = russian ? 0 : 1;

  std::vector<std::pair<std::vector<std::string>, std::string>> forms;  // {spellings, replacement}
  for (const auto& entry : kCatalogue) {
    std::vector<std::string> spellings;
    for (int language : {other, current}) {
      std::string shown = ResultCodeText(language, entry.English, entry.Russian);
      std::string upper = Cp1251UpperCase(shown);
      spellings.push_back(upper);
      spellings.push_back(Cp1251LowerCase(shown));
      spellings.push_back(LowerRedressLetter(upper));
    }
    forms.emplace_back(std::move(spellings), ResultCodeText(current, entry.English, entry.Russian));
  }

  // Every field but the first and the last has a delimiter on both sides.
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(PARDELIMITER, start);
    if (at == std::string_view::npos) {
      fields.push_back(text.substr(start));
      break;
    }
    fields.push_back(text.substr(start, at - start));
    start = at + PARDELIMITER.size();
  }

  std::string result;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) result += PARDELIMITER;
    std::string_view field = fields[i];
    bool replaced = false;
    if (i > 0 && i + 1 < fields.size()) {
      for (const auto& [spellings, shown] : forms) {
        for (const auto& spelling : spellings) {
          if (field == spelling) {
            result += shown;
            replaced = true;
            break;
          }
        }
        if (replaced) break;
      }
    }
    if (!replaced) result += field;
  }
  return result;
}

}  // namespace

void SetResultCodeSettingsReader(std::function<ResultCodeSettings()> source) {
  SettingsSource() = std::move(source);
}

ResultCodeSettings CurrentResultCodeSettings() {
  const auto& source = SettingsSource();
  return source ? source() : ResultCodeSettings{};
}


bool IsResultCode(TResultCode code, std::string_view text) {
  const TCodeValue value(text);
  return !value.Empty() && value.Spells(Spelling(code));
}

const TResultCodeRules& ResultCodeRules(std::string_view text) {
  const TCodeSpelling* entry = FindEntry(text);
  return entry ? entry->Rules : kNoCodeRules;
}

std::string ResultCodeText(int language, std::string_view english, std::string_view russian) {
  const ResultCodeSettings settings = CurrentResultCodeSettings();
  const bool useRussian = language == -1 ? settings.PenaltyAlwaysRus : language != 0;
  std::string_view spelling = useRussian ? russian : english;
  std::string shown = settings.PenaltyUpper ? Cp1251UpperCase(spelling) : Cp1251LowerCase(spelling);
  return LowerRedressLetter(std::move(shown));
}

std::string ResultCodeText(TResultCode code, int language) {
  const TCodeSpelling& entry = Spelling(code);
  return ResultCodeText(language, entry.English, entry.Russian);
}

#define TILLER_RESULT_CODE(NAME)                                                                \
  bool IsResultCode##NAME(std::string_view text) { return IsResultCode(TResultCode::NAME, text); } \
  std::string ResultCodeText##NAME(int language) { return ResultCodeText(TResultCode::NAME, language); }
TILLER_RESULT_CODE(DNC)
TILLER_RESULT_CODE(DNS)
TILLER_RESULT_CODE(OCS)
TILLER_RESULT_CODE(ZFP)
TILLER_RESULT_CODE(BFD)
TILLER_RESULT_CODE(SCP)
TILLER_RESULT_CODE(DNF)
TILLER_RESULT_CODE(RET)
TILLER_RESULT_CODE(RCT)
TILLER_RESULT_CODE(DSQ)
TILLER_RESULT_CODE(DCT)
TILLER_RESULT_CODE(DNE)
TILLER_RESULT_CODE(DGM)
TILLER_RESULT_CODE(DPI)
TILLER_RESULT_CODE(TLE)
TILLER_RESULT_CODE(RAF)
TILLER_RESULT_CODE(UFD)
TILLER_RESULT_CODE(RDGA)
TILLER_RESULT_CODE(RDGB)
TILLER_RESULT_CODE(RDGC)
TILLER_RESULT_CODE(DNA)
TILLER_RESULT_CODE(NSC)
TILLER_RESULT_CODE(ZPF)
TILLER_RESULT_CODE(CNF)
#undef TILLER_RESULT_CODE

bool IsResultCodeRDG(std::string_view text) {
  return IsResultCodeRDGA(text) || IsResultCodeRDGB(text) || IsResultCodeRDGC(text);
}

std::string RespellResultCodes(std::string_view text) {
  if (text.find(PARDELIMITER) != std::string_view::npos) return RespellStoredRow(text);
  return RespellSingleValue(text);
}

bool IsNoPlaceCode(std::string_view text) {
  const TCodeSpelling* entry = FindEntry(text);
  return entry && InSet(entry->NoPlace);
}

bool IsProtocolCode(std::string_view text) {
  const TCodeSpelling* entry = FindEntry(text);
  return entry && InSet(entry->Protocol);
}

bool IsResultValue(std::string_view text) {
  if (IsAnyCode(text) || HasOwnMark(text)) return true;
  const std::string trimmed = Trim(text);
  return StrToFloatLenient(trimmed) != 0 || OnlyCharsOf("0.,", trimmed);
}

std::string MarkDiscarded(std::string_view value) { return OFFSMBBEG + std::string(value) + OFFSMBEND; }

bool IsDiscarded(std::string_view value) {
  // Trimmed in place, as the discards and ties ask it of many cells.
  const std::string_view trimmed = TrimmedView(value);
  return !trimmed.empty() && trimmed.front() == OFFSMBBEG[0] && trimmed.back() == OFFSMBEND[0];
}

std::string UnmarkDiscarded(std::string_view value) {
  const std::string trimmed = Trim(value);
  if (trimmed.rfind(OFFSMBBEG, 0) != 0) return std::string(value);
  std::string_view inner = std::string_view(trimmed).substr(OFFSMBBEG.size());
  const std::size_t close = inner.rfind(OFFSMBEND);
  inner = close == std::string_view::npos ? std::string_view() : inner.substr(0, close);
  return StripNotDiscardableMark(inner);
}

bool IsNotDiscardable(std::string_view value) { return value.find(NOT_OFF_TEXT) != std::string_view::npos; }

std::string StripNotDiscardableMark(std::string_view value) {
  std::string result = ReplaceAll(value, WRAPDELIMITER + NOT_OFF_TEXT, "");
  result = ReplaceAll(result, NOT_OFF_TEXT, "");
  return Trim(result);
}

std::string_view CodeOfPlace(std::string_view place, std::string& room) {
  if (!IsNotDiscardable(place)) return place;
  room = StripNotDiscardableMark(place);
  return room;
}

bool IsQualifyingRaceId(std::string_view raceId) {
  // Every column of a class is asked when it is bound, and most are no
  // qualifying race: their first byte already says so.
  if (raceId.empty() || (raceId[0] != RACEKVALHEADER[0] && raceId[0] != RACEKVALHEADER3[0])) return false;
  return raceId.starts_with(RACEKVALHEADER) || raceId.starts_with(RACEKVALHEADER3);
}

// The character sets of the cell tests, made once: the tests run on every
// cell of every recalculation.
bool IsNumberLike(std::string_view text) {
  static const std::string allowed = "0123456789.,/-+|()[]" + WRAPDELIMITER;
  return OnlyCharsOf(allowed, text);
}

bool IsDigitsOnly(std::string_view text) {
  static const std::string allowed = "0123456789" + WRAPDELIMITER;
  return !IsBlank(text) && OnlyCharsOf(allowed, text);
}

bool ReadsAsNumber(std::string_view text) {
  static const std::string allowed = "0123456789.," + OWN_SMB + WRAPDELIMITER;
  if (!IsBlank(text) && OnlyCharsOf(allowed, text)) return true;
  return StrToFloatLenient(text) != 0;
}

bool HasOwnMark(std::string_view text) { return text.find(OWN_SMB) != std::string_view::npos; }

bool HasHiddenPart(std::string_view text) { return text.find(HIDEDELIMITER) != std::string_view::npos; }

bool IsPercentValue(std::string_view text) { return text.find('%') != std::string_view::npos; }

bool HasNonNumericChars(std::string_view text) {
  static const std::string allowed = "-0123456789.,?" + OWN_SMB;
  return !OnlyCharsOf(allowed, text);
}

std::string VisibleCellPart(std::string_view text) { return std::string(text.substr(0, text.find(HIDEDELIMITER))); }

bool IsNoValue(double value) {
  static const double limit = StrToFloatLenient(BADRESULT) - 999;
  return value >= limit;
}
