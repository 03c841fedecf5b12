#pragma once
// Corrected time of one cruising yacht by its group's rating method, and the
// elapsed time back from a corrected time (for a yacht moved by a penalty).
//
// The race stage fills a TCtRace once per race column group, then calls
// CorrectedTime for every yacht with a positive elapsed time, in row order,
// with the same TCtRace: the methods settle values in it that hold for the
// rest of the race (a defaulted course type, the ORC scratch yacht, the
// values in force of a combined RPO group), so a message meant to be shown
// once is given once. The methods touch no grid and ask nothing: the
// messages and questions come back in the result, in the order they are to
// be shown.
#include <map>
#include <string>
#include <vector>

// The five race values a group's race record gives, as texts.
struct TCtGroupRecord {
  std::string CourseType;
  std::string Distance;
  std::string K;  // distance coefficient
  std::string Wind;
  std::string RpoCourseType;
};

// A yacht's own main group, for a yacht of a combined group scored by RPO.
struct TCtOwnGroup {
  bool Found = false;
  std::string Name;
  std::string CalcType;  // the own group's rating method
  TCtGroupRecord Record;
};

// One yacht as the methods see it.
struct TCtYacht {
  int Row = 0;              // class-grid row; tells the scratch yacht apart
  std::string Label;        // country, sail number and name: names the yacht in messages
  std::string Name;         // first line of the yacht's name cell (ORC explanation)
  std::string Certificate;  // the whole coefficients cell
  double Et = 0;            // elapsed time, decimal hours (0 when it has none)
  TCtOwnGroup OwnGroup;     // combined RPO groups only
};

// The scratch (reference) yacht of an ORC race, found at the first ORC yacht.
struct TCtScratch {
  bool Searched = false;
  int Row = 0;  // 0: none
  std::string Name;
  double Et = 0;
  float S1 = 0, S2 = 0, S3 = 0;  // its time-on-distance coefficients
  float Curve[7] = {};           // its allowance curve (ORC by curves)
};

// The race values a yacht of a combined RPO group is scored with.
struct TCtCombinedValues {
  std::string CourseType;
  double K = 0, Distance = 0;
  int Wind = 0;
};

// The race values in force for one race column group of one group.
struct TCtRace {
  std::string RaceName;
  std::string GroupName;
  std::string Formula;     // rating method in force (race field, else the group's)
  std::string CourseType;  // may be settled by the methods (blank → default)
  double Distance = 1;     // D, nautical miles
  double K = 1;            // distance coefficient (enters only the points)
  int Wind = 0;            // knots (RPO)
  std::string RpoCourseType;
  int EtDigits = 4;
  int CtDigits = 4;  // RpoCalcDigits for RPO, ETCalcDigits for CT=ET
  // Combined groups ("ЕТ из других групп", "СТ считать по ЕТ из других групп").
  bool CombinedGroup = false;
  // "ЕТ из других групп": CT = ET whatever the method (RPO: the rounded ET).
  bool CommonEtGroup = false;
  TCtGroupRecord CombinedRecord;  // the combined group's own record (RPO)
  bool CommonKDas1 = false;
  bool IgnoreCommonRaceParams = false;
  // The group's yachts with an entry, in row order (ORC scratch search,
  // reference of ORC by curves).
  std::vector<TCtYacht> Group;
  // Settled during the pass; start as they are.
  TCtScratch Scratch;
  // Combined RPO group: the values with their defaults, settled at the
  // first yacht of each own main group (by name) and at the first yacht
  // without one (under the empty name), so each group's questions are asked
  // once a race and its answers hold for all its yachts.
  std::map<std::string, TCtCombinedValues> CombinedSettled;
};

// The formula actually applied to one yacht, kept so that an elapsed time
// can be computed back from a corrected time by exactly its inverse.
struct TCtFormula {
  enum class Kind { Identity, Affine, Rpo, Curves };
  Kind kind = Kind::Identity;
  // Affine: CT = Factor × ET + Offset (hours); Factor is never 0.
  double Factor = 1;
  double Offset = 0;
  // Rpo: index = R(R(D / R(ET)) / Vteor), R rounding to Digits decimals.
  double Distance = 0;
  double Vteor = 0;
  int Digits = 0;
  // Curves: CT = ScratchEt + difference(ET × 3600 / D) × D / 3600.
  float Curve[7] = {};
  float Reference[7] = {};
  double ScratchEt = 0;
};

struct TCtMessage {
  std::string Text;       // mini-HTML, shown with the error caption
  bool Question = false;  // Yes and Cancel (Cancel the default); otherwise OK only
};

struct TCtResult {
  // BADRESULT goes into the points cell and the CT line; the messages say why.
  bool Bad = false;
  double Et = 0;  // ET after the method (RPO rounds it)
  double Ct = 0;  // corrected time, hours (RPO: the performance index)
  std::string OrcLine;         // third line of the ET/CT cell, with its line break
  std::string OrcExplanation;  // comment of the ET/CT cell
  // To show in order; Cancel to a question ends the pass and this yacht's
  // cells are not written. Yes goes on: Ct is what Yes gives.
  std::vector<TCtMessage> Messages;
  TCtFormula Applied;
};

TCtResult CorrectedTime(TCtRace& race, const TCtYacht& yacht);

// The formula CorrectedTime would apply to the yacht (with a positive ET)
// under the race values as they stand, without its messages and leaving the
// race as it is: for a yacht whose applied formula was not kept.
TCtFormula CtFormulaOf(const TCtRace& race, const TCtYacht& yacht);

struct TEtResult {
  bool Bad = false;  // no elapsed time gives this corrected time
  double Et = 0;
  std::string Message;  // when Bad
};

// The elapsed time that gives `ct` by the formula applied to the yacht
// (race and yacht name it in the message).
TEtResult ElapsedFromCorrected(const TCtRace& race, const TCtYacht& yacht, const TCtFormula& applied, double ct);

// --- shared by the methods (rating_formulas, orc_times, rpo_index)

// A coefficient counts as zero below this magnitude.
inline constexpr double kCtZero = 1e-9;
bool CtIsZero(double value);
// Whether the text starts with a number (blanks, "!" and "%" aside): a
// certificate value that does not is missing, not zero.
bool CtHasNumber(const std::string& text);
// Line n (from 1) of a certificate cell.
std::string CtLine(const std::string& certificate, int n);
// A name or value from the regatta quoted for a message.
std::string CtQuoted(const std::string& text);
// "<br>Гонка ...<br>Группа ..." (and "<br>Яхта ..." when a yacht is given).
std::string CtWhere(const TCtRace& race, const TCtYacht* yacht);
// Marks the result BADRESULT with one message giving the reason.
void CtFail(TCtResult& result, const TCtRace& race, const TCtYacht& yacht, const std::string& reason);
// Seconds to hours, as a product.
inline constexpr long double kCtPerHour = 1.0L / 3600.0L;
// The applied formula becomes CT = factor × ET + offset.
void CtSetAffine(TCtResult& result, long double factor, long double offset);
// CT of the applied formula for this ET, single precision.
double CtOfFormula(const TCtFormula& applied, double et);
// Sets CT from the applied formula; a CT that is not a positive finite
// number makes the result BADRESULT.
void CtFinish(TCtResult& result, const TCtRace& race, const TCtYacht& yacht);

