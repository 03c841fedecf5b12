/*
 * Ties each function name of the formula language to a code, a result type and an argument rule,
 * and carries out the calls. A lookup by name yields a table row, and the row's code later finds
 * the same row again and picks the case that computes the result. A call evaluates its first
 * argument through the tree and takes further ones from the shared argument stack, then either
 * answers directly or hands the list over to the code for several arguments. Values travel as
 * texts and become numbers where a case needs one. Failures take two roads: a thrown FormulaFault
 * or the recorded calcError_, which yields an empty result.
 */
#include "cup/formula_functions.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "cup/formula_calcul.h"
#include "cup/formula_values.h"

namespace {

// The codes run without a gap from 11 except for 31, and their order is that of the rows in
// kFunctions. A new function needs its place in both at the same position, or later codes pick the
// wrong row.
enum Fn : int {
  kCos = 11, kSin, kTg, kCtg, kArcsin, kArccos, kArctg, kArcctg, kSh, kCh, kTh, kCth, kAbs, kSqrt, kLn, kExp,
  kSign, kHeaviside, kH, kFrac, kTrunc = 32 /* 31 is "^" */, kInt, kNot, kLogic, kNumeric, kLength, kAscii, kChar, kString,
  kTrimLeft, kTrimRight, kTrim, kUpper, kLower, kExistVar, kFreeVar, kEval, kStrToStamp, kStampToDateStr,
  kStampToTimeStr, kStampToStr, kYear, kMonth, kDay, kHour, kMinute, kSec, kWeekday, kLastDay,
  kCopy, kCopyTo, kPos, kDelete, kReplace, kIff, kInsert, kNumBase, kBaseNum, kMaxVal, kMinVal, kSumVal, kAvgVal,
};

constexpr FormulaFunction One(const char* name, int code, FormulaType type) {
  return {name, code, type, 1, false, false};
}
// The minimum counts the first argument too, although that one does not come from the argument
// stack.
constexpr FormulaFunction Several(const char* name, int code, FormulaType type, int min, bool list = false) {
  return {name, code, type, min, true, list};
}

// FormulaFunctionByCode indexes this table by position, so the rows must follow the enum exactly.
// For instance kTrunc is 32, and 32 - 11 - 1 = 20 is the index of "trunc".
constexpr FormulaFunction kFunctions[] = {
    One("cos", kCos, kNumberType), One("sin", kSin, kNumberType), One("tg", kTg, kNumberType),
    One("ctg", kCtg, kNumberType), One("arcsin", kArcsin, kNumberType), One("arccos", kArccos, kNumberType),
    One("arctg", kArctg, kNumberType), One("arcctg", kArcctg, kNumberType), One("sh", kSh, kNumberType),
    One("ch", kCh, kNumberType), One("th", kTh, kNumberType), One("cth", kCth, kNumberType),
    One("abs", kAbs, kNumberType), One("sqrt", kSqrt, kNumberType), One("ln", kLn, kNumberType),
    One("exp", kExp, kNumberType), One("sign", kSign, kNumberType), One("heaviside", kHeaviside, kNumberType),
    One("h", kH, kNumberType), One("frac", kFrac, kNumberType), One("trunc", kTrunc, kNumberType),
    One("int", kInt, kKeepType), One("not", kNot, kNumberType), One("logic", kLogic, kNumberType),
    One("numeric", kNumeric, kNumberType), One("length", kLength, kNumberType), One("ascii", kAscii, kNumberType),
    One("char", kChar, kStringType), One("string", kString, kStringType),
    One("trimleft", kTrimLeft, kStringType), One("trimright", kTrimRight, kStringType),
    One("trim", kTrim, kStringType), One("upper", kUpper, kStringType), One("lower", kLower, kStringType),
    One("existvar", kExistVar, kNumberType), One("freevar", kFreeVar, kNumberType),
    One("eval", kEval, kResultType), One("strtostamp", kStrToStamp, kNumberType),
    One("stamptodatestr", kStampToDateStr, kStringType), One("stamptotimestr", kStampToTimeStr, kStringType),
    One("stamptostr", kStampToStr, kStringType), One("year", kYear, kNumberType),
    One("month", kMonth, kNumberType), One("day", kDay, kNumberType), One("hour", kHour, kNumberType),
    One("minute", kMinute, kNumberType), One("sec", kSec, kNumberType), One("weekday", kWeekday, kNumberType),
    One("lastday", kLastDay, kNumberType),
    Several("copy", kCopy, kStringType, 2), Several("copyto", kCopyTo, kStringType, 2),
    Several("pos", kPos, kNumberType, 2), Several("delete", kDelete, kKeepType, 2),
    Several("replace", kReplace, kStringType, 3), Several("iff", kIff, kStringType, 3),
    Several("insert", kInsert, kStringType, 3), Several("numbase", kNumBase, kStringType, 2),
    Several("basenum", kBaseNum, kNumberType, 2), Several("maxval", kMaxVal, kNumberType, 1, true),
    Several("minval", kMinVal, kNumberType, 1, true), Several("sumval", kSumVal, kNumberType, 1, true),
    Several("avgval", kAvgVal, kNumberType, 1, true),
};

// Every byte up to the blank counts as space, tabs and line ends included. The unsigned cast
// matters: as negative chars, bytes from 0x80 up would compare below the blank and be stripped as
// well.
std::string TrimText(const std::string& s, bool left, bool right) {
  size_t b = 0, e = s.size();
  if (left)
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  if (right)
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

// Stops infinities and NaN before they can become a text value, for example the result of
// exp(1000).
double Checked(double v) {
  if (!std::isfinite(v)) throw FormulaFault();
  return v;
}

// The date is decoded just to test the range, years 1 to 9999; the decoded parts are dropped. A
// text that does not start with a digit and has no "/" or ":" reads as stamp 0, which is
// 1899-12-30 and passes.
double StampOf(const std::string& s) {
  const double stamp = MStrToDateTime(s);
  int y = 0, m = 0, d = 0;
  if (!DecodeStampDate(stamp, y, m, d)) throw FormulaFault();
  return stamp;
}

// Hits are searched in a lower-cased copy but the output is cut from the original, which works
// because LowerText maps byte to byte and keeps offsets equal. Hits do not overlap and inserted
// text is not searched again: "aa" to "b" in "aaa" gives "ba".
std::string ReplaceText(const std::string& text, const std::string& from, const std::string& to, bool all,
                        bool ignoreCase) {
  // An empty needle would be found at the same place again and again without moving on.
  if (from.empty()) return text;
  const std::string hay = ignoreCase ? LowerText(text) : text;
  const std::string needle = ignoreCase ? LowerText(from) : from;
  std::string out;
  size_t at = 0;
  for (size_t hit = hay.find(needle); hit != std::string::npos; hit = hay.find(needle, at)) {
    out.append(text, at, hit - at).append(to);
    at = hit + from.size();
    // Tested at every hit, so a long replacement for a frequent needle stops early instead of
    // building the whole text first.
    if (out.size() > TCalcul::kMaxValueLength) throw FormulaFault();
    if (!all) break;
  }
  out.append(text, at, std::string::npos);
  return out;
}

}  // namespace

// The comparison is exact, so the caller has to lower the name first. Null means that no function
// has this name.
const FormulaFunction* FindFormulaFunction(const std::string& lowerName) {
  for (const FormulaFunction& f : kFunctions)
    if (lowerName == f.name) return &f;
  return nullptr;
}

// Codes above the hole at 31 move down by one more: kInt is 33 and lands on index 21. The hole
// itself and codes outside the enum give null.
const FormulaFunction* FormulaFunctionByCode(int code) {
  if (code < kCos || code > kAvgVal || code == kTrunc - 1) return nullptr;
  return &kFunctions[code - kCos - (code > kTrunc - 1 ? 1 : 0)];
}

// The node's code must belong to a function, since the looked-up row is used without a null test.
std::string TCalcul::CallFunction(Node* node) {
  const FormulaFunction& f = *FormulaFunctionByCode(node->code);
  // Arguments after the first are pushed by the "," operators, last first;
  // whatever the call pushed is taken off again, used or not.
  const size_t base = arguments_.size();
  const std::string s = calctree(node->next);
  // The stack is read backwards to restore the written order: for f(a, b, c) it holds c, b and the
  // copy is b, c. Stopping short of rend() by base leaves out what outer calls still have waiting
  // there.
  std::vector<std::string> pending(arguments_.rbegin(), arguments_.rend() - static_cast<std::ptrdiff_t>(base));
  arguments_.resize(base);
  if (calcError_) return "";
  if (f.several) {
    pending.insert(pending.begin(), s);
    return CallSeveral(f.code, std::move(pending));
  }

  auto x = [&] { return m1(s); };
  // The argument of number() is computed before its body runs, so an error recorded while x()
  // reads the text is seen here and wins over a fault from Checked.
  auto number = [&](double v) { return calcError_ ? std::string() : m2(Checked(v)); };
  switch (f.code) {
    case kCos: return number(std::cos(x()));
    case kSin: return number(std::sin(x()));
    case kTg: return number(std::tan(x()));
    case kCtg: {
      const double t = std::tan(x());
      // A tangent this close to zero counts as a pole. The band is wider below zero: -5e-8 faults,
      // while 5e-8 still gives a result.
      if (t >= -1e-7 && t <= 1e-8) throw FormulaFault();
      return number(1 / t);
    }
    case kArcsin: case kArccos: {
      const double v = x();
      if (std::fabs(v) > 1) throw FormulaFault();
      return number(f.code == kArcsin ? std::asin(v) : std::acos(v));
    }
    case kArctg: return number(std::atan(x()));
    // Subtracting from half a turn keeps the result between 0 and pi without a jump at zero; 1 /
    // tan would not be continuous there.
    case kArcctg: return number(M_PI / 2 - std::atan(x()));
    case kSh: return number(std::sinh(x()));
    case kCh: return number(std::cosh(x()));
    case kTh: return number(std::tanh(x()));
    case kCth: {
      const double v = x();
      if (v == 0) throw FormulaFault();
      return number(1 / std::tanh(v));
    }
    case kAbs: return number(std::fabs(x()));
    case kSqrt: {
      const double v = x();
      if (v < 0) throw FormulaFault();
      return number(std::sqrt(v));
    }
    case kLn: {
      const double v = x();
      // The error test keeps a failed conversion from being replaced by a fault about the range of
      // the logarithm.
      if (v <= 0 && !calcError_) throw FormulaFault();
      return number(std::log(v));
    }
    case kExp: return number(std::exp(x()));
    case kSign: {
      const double v = x();
      // Uses the same uneven band around zero as ctg: -5e-8 gives "0", but 5e-8 gives "1".
      return calcError_ ? "" : v < -1e-7 ? "-1" : v <= 1e-8 ? "0" : "1";
    }
    case kHeaviside: case kH: {
      const double v = x();
      return calcError_ ? "" : v >= 0 ? "1" : "0";
    }
    case kFrac: {
      const double v = x();
      // The fraction keeps the sign of the number: -2.75 gives -0.75.
      return number(v - std::trunc(v));
    }
    // Both cut toward zero, so -2.7 gives -2; they differ in the result type the table gives them.
    case kTrunc: case kInt: return number(std::trunc(x()));
    case kNot: {
      const double v = x();
      // Anything below 1 counts as false, so 0.5 and negative numbers give "1".
      return calcError_ ? "" : v >= 1 ? "0" : "1";
    }
    case kLogic: {
      const std::int64_t n = m0(s);
      return calcError_ ? "" : n < 1 ? "0" : "1";
    }
    // Accepts numbers as people type them: "1 234,5" loses its blank, gets a point and becomes
    // 1234.5.
    case kNumeric: {
      std::string t;
      for (char c : s)
        if (c != ' ') t += c == ',' ? '.' : c;
      return number(m1(t));
    }
    case kLength: return std::to_string(s.size());
    case kAscii: return s.empty() ? "" : std::to_string(static_cast<unsigned char>(s[0]));
    case kChar: {
      const std::int64_t n = m0(s);
      // The low byte alone is kept, so 321 gives the same character as 65, "A".
      return calcError_ ? "" : std::string(1, static_cast<char>(n & 0xFF));
    }
    case kString: return s;
    case kTrimLeft: return TrimText(s, true, false);
    case kTrimRight: return TrimText(s, false, true);
    case kTrim: return TrimText(s, true, true);
    case kUpper: return UpperText(s);
    case kLower: return LowerText(s);
    case kExistVar: return FindVariable(TrimText(s, true, true)) >= 0 ? "1" : "0";
    case kFreeVar: {
      const int at = FindVariable(TrimText(s, true, true));
      if (at < 0) return "0";
      // Erasing shifts the variables behind it, so an index found before this call no longer fits.
      variables_.erase(variables_.begin() + at);
      return "1";
    }
    case kEval: {
      std::string text = TrimText(s, true, true);
      // One pair of brackets around the text is dropped, and what is inside is evaluated as a
      // formula.
      if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
      unsigned char type = kNumberType;
      std::string value = EvaluateNested(text, type);
      // The table cannot know the type of an evaluated text, so the node receives it here.
      node->type = type;
      return value;
    }
    case kStrToStamp: return number(MStrToDateTime(s));
    case kStampToDateStr: { const double v = x(); return calcError_ ? "" : MDateToStr(v); }
    case kStampToTimeStr: { const double v = x(); return calcError_ ? "" : MTimeToStr(v); }
    case kStampToStr: { const double v = x(); return calcError_ ? "" : MDateTimeToStr(v); }
    case kYear: case kMonth: case kDay: {
      int y = 0, m = 0, d = 0;
      // The return value can be ignored because StampOf has already faulted on a date out of
      // range.
      DecodeStampDate(StampOf(s), y, m, d);
      return std::to_string(f.code == kYear ? y : f.code == kMonth ? m : d);
    }
    case kHour: case kMinute: case kSec: {
      const std::int64_t ms = StampMilliseconds(StampOf(s));
      // Hours need no remainder since the milliseconds stay below one day. For 13:45:30 they are
      // 49530000: 13 hours, 825 % 60 = 45 minutes, 49530 % 60 = 30 seconds.
      return std::to_string(f.code == kHour ? ms / 3600000 : f.code == kMinute ? ms / 60000 % 60 : ms / 1000 % 60);
    }
    case kWeekday: return std::to_string(StampWeekday(StampOf(s)));
    case kLastDay: {
      const std::int64_t n = m0(s);
      if (calcError_) return "";
      int y = 0, m = 0, d = 0;
      // Takes the stamp as a number, not a date text. A number past the last date faults, while
      // one before the first date falls through to DaysInMonth and gives "0".
      if (!DecodeStampDate(static_cast<double>(n), y, m, d) && n > 0) throw FormulaFault();
      return std::to_string(DaysInMonth(static_cast<double>(n)));
    }
    default:
      Error("Internal error oper code " + std::to_string(f.code));
      return "";
  }
}

// Expects the arguments in written order with the first at index 0, already evaluated. Each is
// trimmed before use, so blanks at the ends of a text argument do not survive.
std::string TCalcul::CallSeveral(int code, std::vector<std::string> args) {
  const FormulaFunction* f = FormulaFunctionByCode(code);
  if (!f || !f->several) {
    Error("Internal error, function with params");
    return "";
  }
  // Five is the most that a function without a list reads (replace does); further arguments are
  // dropped without an error.
  if (!f->list && args.size() > 5) args.resize(5);
  for (std::string& a : args) a = TrimText(a, true, true);
  if (static_cast<int>(args.size()) < f->minArguments || args.empty()) {
    Error(f->list ? "Error, not enough params" : "Not enough params");
    return "";
  }
  const std::string& a1 = args[0];
  const auto length = static_cast<std::int64_t>(a1.size());
  // The default stands in for an argument that was not written; one written but empty still goes
  // through m0.
  auto i = [&](size_t k, std::int64_t absent) { return k < args.size() ? m0(args[k]) : absent; };
  std::string value;
  switch (code) {
    case kCopy: case kCopyTo: {
      const std::int64_t from = std::max<std::int64_t>(i(1, 1), 1);
      // Positions count from 1. The third argument is a length for copy and an end position for
      // copyto: with "abcdef", 2, 3 the first gives "bcd" and the second "bc". Without it both run
      // to the end.
      const std::int64_t last = code == kCopy ? (args.size() > 2 ? from + i(2, 0) - 1 : length) : i(2, length);
      // Must come before the casts to size_t below, which would turn a negative length into a huge
      // one.
      if (calcError_ || from > length || last < from) return "";
      value = a1.substr(static_cast<size_t>(from - 1), static_cast<size_t>(std::min(last, length) - from + 1));
      break;
    }
    case kPos: {
      // The needle comes first and the text second. An empty needle counts as not found, where
      // find alone would report the first position.
      const size_t at = args[0].empty() ? std::string::npos : args[1].find(args[0]);
      value = at == std::string::npos ? "0" : std::to_string(at + 1);
      break;
    }
    case kDelete: {
      const std::int64_t from = i(1, 1);
      const std::int64_t count = i(2, length);
      value = a1;
      // A start outside the text or a count below 1 leaves the text as it was. A missing count
      // removes everything from the start on.
      if (from >= 1 && from <= length && count >= 1)
        value.erase(static_cast<size_t>(from - 1), static_cast<size_t>(std::min(count, length)));
      break;
    }
    case kReplace:
      // The fourth argument asks for all hits and the fifth for ignoring case; both are on when
      // absent and off for any value but 1.
      value = ReplaceText(a1, args[1], args[2], i(3, 1) == 1, i(4, 1) == 1);
      break;
    case kIff:
      // Both branches are texts by now, so the one not chosen has been evaluated too, with any
      // assignment or error it caused.
      value = i(0, 0) == 1 ? args[1] : args[2];
      break;
    case kInsert: {
      if (a1.empty()) {
        value = args[1];
        break;
      }
      // Position length + 1 appends, and others are pulled into the range: "X" into "abcd" at 3
      // gives "abXcd".
      const std::int64_t at = std::clamp<std::int64_t>(i(2, 1), 1, length + 1);
      if (a1.size() + args[1].size() > kMaxValueLength) throw FormulaFault();
      value = a1;
      value.insert(static_cast<size_t>(at - 1), args[1]);
      break;
    }
    case kNumBase: {
      const std::int64_t n = i(0, 0);
      value = NumBase(n, static_cast<int>(std::clamp<std::int64_t>(i(1, 10), 2, 16)));
      break;
    }
    case kBaseNum: {
      const std::int64_t n = BaseNum(a1, static_cast<int>(std::clamp<std::int64_t>(i(1, 10), 2, 16)));
      // An unreadable text, reported as -1, and a zero both become the empty text.
      value = n < 1 ? "" : std::to_string(n);
      break;
    }
    default: {  // the list functions
      // Sum and extreme are gathered in one pass and the code picks one at the end. Starting from
      // the first value rather than 0 keeps the maximum of all-negative lists right; 1, 2 and 6
      // average to 9 / 3 = 3.
      double best = m1(args[0]), sum = 0;
      for (const std::string& a : args) {
        const double v = m1(a);
        sum += v;
        best = code == kMaxVal ? std::max(best, v) : std::min(best, v);
      }
      if (calcError_) return "";
      const double result = code == kSumVal   ? sum
                            : code == kAvgVal ? sum / static_cast<double>(args.size())
                                              : best;
      value = m2(Checked(result));
      break;
    }
  }
  // Discards a value computed from an argument that could not be read.
  return calcError_ ? std::string() : value;
}
