#pragma once
// The catalogue of race result codes (a boat did not start, did not finish,
// was disqualified, got redress...). Each code has an English and a Russian
// spelling; a code is recognised in either spelling and any letter case, and
// shown in the spelling and case that the regatta's settings ask for.
// Also the marks a race value can carry: discard brackets, the
// not-discardable mark, the hand-entered mark and the hidden tail.
#include <functional>
#include <string>
#include <string_view>

// The three regatta settings the catalogue reads at the moment of each call.
struct ResultCodeSettings {
  bool PenaltyAlwaysRus = false;  // codes in Russian (else English)
  bool PenaltyUpper = false;      // codes in upper case (else lower case)
  bool RegOffshore = false;       // a cruising regatta
};

// The main window installs a source that reads its controls; without one the
// defaults of a new regatta apply (English, lower case, not cruising).
void SetResultCodeSettingsReader(std::function<ResultCodeSettings()> source);
ResultCodeSettings CurrentResultCodeSettings();

enum class TResultCode {
  DNC, DNS, OCS, ZFP, BFD, SCP, DNF, RET, RCT, DSQ, DCT, DNE,
  DGM, DPI, TLE, RAF, UFD, RDGA, RDGB, RDGC, DNA, NSC, ZPF, CNF,
};
constexpr int RESULT_CODES_COUNT = 24;

// What scoring does with a code, one row a code (result_codes.cpp): a new
// code, or a new rule for one, is one row there.
//
// The points a code gets when its points cell is empty, in terms of the
// race's counts (entries, boats in the start area, starters, finishers).
enum class TCodePoints : unsigned char {
  None,            // the system gives none: the scorer enters them
  Zero,            // redress that keeps the boat's average: filled in later
  Entries,
  EntriesPlus1,
  InZonePlus1,
  Starters,
  StartersPlus1,
  FinishersPlus1,
  ScoringPenalty,  // starters times 1.1, rounded half up
};
// How a cruising race scores a code without a finish time.
enum class TCruisingCodeKind : unsigned char { Other, NotSailed, NoFinish, Disqualified };

struct TResultCodeRules {
  // Points of an empty points cell: the linear systems and premial (whose
  // points are those of the place counted), SCIRA, IDNIYRA. The own table
  // gives its own.
  TCodePoints LowPoint;
  TCodePoints Scira;
  TCodePoints Idniyra;
  TCruisingCodeKind Cruising;
  bool Discardable;     // a race with it may be discarded
  bool InStartArea;     // counts in the start area where the rules leave out boats that did not come
  bool Started;         // counts among the starters
  bool Finished;        // counts among the finishers
  bool NeverFinished;   // for the options that give no series place to a boat that never finished
  bool FromProtocols;   // given by the finish protocols: a cruising protest line with it is dropped
  bool PlacePenalty;    // its points are worked out from the place (a formula of the regatta)
};

// The rules of the code the text spells (as IsResultCode reads it); a text
// that spells no code scores as a place beyond the start area.
const TResultCodeRules& ResultCodeRules(std::string_view text);

// Whether the trimmed, upper-cased text is one of the code's spellings. A
// redress code may carry a treatment word (RDG_NO / RDG_YES) right after it.
bool IsResultCode(TResultCode code, std::string_view text);
// The code's display text; language -1 follows the regatta, 0 is English,
// any other value Russian.
std::string ResultCodeText(TResultCode code, int language = -1);
// The display text made from two base spellings.
std::string ResultCodeText(int language, std::string_view english, std::string_view russian);

bool IsResultCodeDNC(std::string_view text);
bool IsResultCodeDNS(std::string_view text);
bool IsResultCodeOCS(std::string_view text);
bool IsResultCodeZFP(std::string_view text);
bool IsResultCodeBFD(std::string_view text);
bool IsResultCodeSCP(std::string_view text);
bool IsResultCodeDNF(std::string_view text);
bool IsResultCodeRET(std::string_view text);
bool IsResultCodeRCT(std::string_view text);
bool IsResultCodeDSQ(std::string_view text);
bool IsResultCodeDCT(std::string_view text);
bool IsResultCodeDNE(std::string_view text);
bool IsResultCodeDGM(std::string_view text);
bool IsResultCodeDPI(std::string_view text);
bool IsResultCodeTLE(std::string_view text);
bool IsResultCodeRAF(std::string_view text);
bool IsResultCodeUFD(std::string_view text);
bool IsResultCodeRDGA(std::string_view text);
bool IsResultCodeRDGB(std::string_view text);
bool IsResultCodeRDGC(std::string_view text);
bool IsResultCodeDNA(std::string_view text);
bool IsResultCodeNSC(std::string_view text);
bool IsResultCodeZPF(std::string_view text);
bool IsResultCodeCNF(std::string_view text);
bool IsResultCodeRDG(std::string_view text);

std::string ResultCodeTextDNC(int language = -1);
std::string ResultCodeTextDNS(int language = -1);
std::string ResultCodeTextOCS(int language = -1);
std::string ResultCodeTextZFP(int language = -1);
std::string ResultCodeTextBFD(int language = -1);
std::string ResultCodeTextSCP(int language = -1);
std::string ResultCodeTextDNF(int language = -1);
std::string ResultCodeTextRET(int language = -1);
std::string ResultCodeTextRCT(int language = -1);
std::string ResultCodeTextDSQ(int language = -1);
std::string ResultCodeTextDCT(int language = -1);
std::string ResultCodeTextDNE(int language = -1);
std::string ResultCodeTextDGM(int language = -1);
std::string ResultCodeTextDPI(int language = -1);
std::string ResultCodeTextTLE(int language = -1);
std::string ResultCodeTextRAF(int language = -1);
std::string ResultCodeTextUFD(int language = -1);
std::string ResultCodeTextRDGA(int language = -1);
std::string ResultCodeTextRDGB(int language = -1);
std::string ResultCodeTextRDGC(int language = -1);
std::string ResultCodeTextDNA(int language = -1);
std::string ResultCodeTextNSC(int language = -1);
std::string ResultCodeTextZPF(int language = -1);
std::string ResultCodeTextCNF(int language = -1);

// The text with every code brought to the display spelling. A single value
// keeps its discard brackets; in a stored row (fields joined by PARDELIMITER)
// only codes standing alone in an inner field are respelled.
std::string RespellResultCodes(std::string_view text);

// Code sets: points come from the penalty rules / a race protocol may hold it /
// any value a race cell may hold.
bool IsNoPlaceCode(std::string_view text);
bool IsProtocolCode(std::string_view text);
bool IsResultValue(std::string_view text);

// Discard brackets.
std::string MarkDiscarded(std::string_view value);
bool IsDiscarded(std::string_view value);
std::string UnmarkDiscarded(std::string_view value);
// The not-discardable mark (NOT_OFF_TEXT, written on its own line).
bool IsNotDiscardable(std::string_view value);
std::string StripNotDiscardableMark(std::string_view value);
// The place for the code tests, which trim it themselves: the place as it
// stands when it bears no not-discardable mark, else the stripped text,
// kept in `room`. Most places bear none and are not copied.
std::string_view CodeOfPlace(std::string_view place, std::string& room);

// A race id of a qualifying race (case-sensitive, not trimmed).
bool IsQualifyingRaceId(std::string_view raceId);

// Cell tests.
bool IsNumberLike(std::string_view text);
bool IsDigitsOnly(std::string_view text);
bool ReadsAsNumber(std::string_view text);
bool HasOwnMark(std::string_view text);
bool HasHiddenPart(std::string_view text);
bool IsPercentValue(std::string_view text);
bool HasNonNumericChars(std::string_view text);
// The part of the text before the first HIDEDELIMITER.
std::string VisibleCellPart(std::string_view text);

// Whether a total or points value stands for "no value": at or above the
// bad-result marker (BADRESULT) less 999.
bool IsNoValue(double value);
