/*
 * Evaluates a formula given as text: gettoken cuts it into tokens, gettree, getterm and getfactor
 * build a tree of nodes from them, and calctree walks the tree, passing every value on as a
 * string. Evaluate runs these phases and keeps the tree, so the same formula is parsed once and
 * then only replayed. The variables are shared by both phases: parsing notes assignments there and
 * evaluation carries them out. Errors set a flag that each phase checks, while exceeded limits
 * throw FormulaFault, which becomes such an error.
 */
#include "cup/formula_calcul.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "cup/formula_functions.h"
#include "cup/formula_values.h"

namespace {

// Function codes from the function table travel through the same int as these tokens, so a new
// value must not equal one of them.
enum Token : int {
  kStart = -1,
  kEnd = 0,
  kOpen = 1,
  kClose = 2,
  kPlus = 3,
  kMinus = 4,
  kMul = 5,
  kDiv = 6,
  kNumber = 7,
  kString = 8,
  kName = 9,
  kNegate = 10,
  kPow = 31,
  kIntDiv = 200,
  kMod = 201,
  kConcat = 202,
  kAnd = 210,
  kOr = 211,
  kEq = 220,
  kLt = 221,
  kLe = 222,
  kGt = 223,
  kGe = 224,
  kNe = 225,
  kLike = 230,
  kWildcard = 231,
  kComma = 250,
  kSemicolon = 251,
};

bool IsFunctionToken(int t) { return FormulaFunctionByCode(t) != nullptr; }

// All these operators bind equally and run left to right, tighter than plus and minus: 1+2=3 reads
// as 1+(2=3) and gives 1. An operand holding a sum therefore needs parentheses.
bool IsTermOperator(int t) {
  switch (t) {
    case kMul: case kDiv: case kIntDiv: case kMod: case kConcat: case kAnd: case kOr: case kEq: case kLt:
    case kLe: case kGt: case kGe: case kNe: case kLike: case kWildcard: case kComma: case kSemicolon:
      return true;
    default:
      return false;
  }
}

// A function's own "(" opens its argument as "(" does, so abs(-3) reads.
bool OpensTerm(int t) { return t == kStart || t == kOpen || IsFunctionToken(t); }

bool IsLatin(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string AsciiLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

// The length check matters for a lone quote, which is both the first and the last character.
bool Enclosed(const std::string& v) { return v.size() >= 2 && v.front() == '"' && v.back() == '"'; }

// The current local time as a date plus the fraction of the day passed: 18:00 adds 64800/86400 =
// 0.75.
double LocalNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return EncodeStampDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
         ((tm.tm_hour * 60.0 + tm.tm_min) * 60.0 + tm.tm_sec + ms / 1000.0) / 86400.0;
}

}  // namespace

// One level of recursion of the parser or the evaluator, counted across
// nested evaluators; too deep a formula is a fault, not a stack overflow.
class TCalcul::Frame {
 public:
  // The destructor does not run when the constructor throws, so the count is taken back by hand
  // before the throw.
  explicit Frame(Budget& b) : budget_(b) {
    if (++budget_.frames > kMaxFrames) {
      --budget_.frames;
      throw FormulaFault();
    }
  }
  ~Frame() { --budget_.frames; }
  // A copy would lower the count twice for one increment.
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

 private:
  Budget& budget_;
};

TCalcul::TCalcul() : budget_(&ownBudget_), clock_(LocalNow) {}

// A nested evaluator counts against its caller's budget, which it refers to and does not own, so
// the budget must outlive it.
TCalcul::TCalcul(Budget& budget, Clock clock) : budget_(&budget), clock_(std::move(clock)) {}

TCalcul::~TCalcul() = default;

std::string TCalcul::GetVariables() const {
  std::string text;
  for (const std::string& line : variables_) text += line + "\n";
  return text;
}

// A carriage return followed by a line feed counts as one break. An empty line between others is
// kept as an entry, which lookups skip because it has no equals sign.
void TCalcul::SetVariables(const std::string& text) {
  variables_.clear();
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find_first_of("\r\n", from);
    if (end == std::string::npos) end = text.size();
    variables_.push_back(text.substr(from, end - from));
    from = end;
    if (from < text.size() && text[from] == '\r') ++from;
    if (from < text.size() && text[from] == '\n') ++from;
  }
}

// Keeps the first error only: later ones are usually its consequences, as callers go on with empty
// values until they check the flag.
void TCalcul::Error(const std::string& message) {
  if (calcError_) return;
  calcError_ = true;
  calcErrorText_ = message.empty() ? "Неверная формула" : message;
}

bool TCalcul::IsString(const std::string& text) {
  const std::string t = Trim(text);
  return !t.empty() && t.front() == '"' && t.back() == '"';
}

// Puts each argument of a call with several into its own parentheses, because a comma binds as
// tightly as the multiplication: max(a+1,b) becomes max((a+1),(b)). Without this the comma would
// take just the 1 as its left side.
std::string TCalcul::Separ(const std::string& text) {
  std::string s = text;
  std::vector<int> levels;  // open-parenthesis counter of each argument level
  bool quoted = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') quoted = !quoted;
    if (quoted || c == '"') continue;
    if (c == ',') {
      // A count other than 0 means the comma lies inside an inner call, which gets a level of its
      // own: in f(1,g(2,3)) the second comma is the first one of g.
      if (levels.empty() || levels.back() != 0) {
        // The call's first argument: close it, and open it after the call's
        // own parenthesis.
        int count = 0;
        size_t j = i;
        bool found = false;
        bool inner = false;
        while (j > 0) {
          --j;
          if (s[j] == '"') inner = !inner;
          if (inner || s[j] == '"') continue;
          if (s[j] == ')') --count;
          if (s[j] == '(') ++count;
          if (count > 0) {
            found = true;
            break;
          }
        }
        // The later insertion goes in first, so the position j found before it stays valid; i then
        // moves on to stay at the comma.
        s.insert(i, ")");
        ++i;
        if (found) {
          s.insert(j + 1, "(");
          ++i;
        }
      } else {
        s.insert(i, ")");
        ++i;
        levels.pop_back();
      }
      s.insert(i + 1, "(");
      ++i;
      levels.push_back(0);
    } else if (!levels.empty() && (c == '(' || c == ')')) {
      // A count below 0 means this parenthesis closes the call itself, so the last argument has to
      // be closed before it.
      levels.back() += c == '(' ? 1 : -1;
      if (levels.back() < 0) {
        s.insert(i, ")");
        ++i;
        levels.pop_back();
        // The call's closing parenthesis closes a parenthesis of the level
        // around it too.
        if (!levels.empty()) --levels.back();
      }
    }
  }
  return s;
}

// Charged for each token read and each node evaluated, so the work of a formula and its nested
// evaluations is bounded together.
void TCalcul::Charge() {
  if (++budget_->steps > kMaxSteps) throw FormulaFault();
}

// An operator has its left operand in next and its right one in child; a function has its argument
// in next. The nodes are owned by nodes_ and linked by plain pointers, which stay valid as the
// vector grows because each node is allocated separately.
TCalcul::Node* TCalcul::newnode(int code, std::string text, Node* next, Node* child) {
  auto node = std::make_unique<Node>();
  node->number = static_cast<int>(nodes_.size()) + 1;
  node->code = code;
  node->text = std::move(text);
  node->next = next;
  node->child = child;
  nodes_.push_back(std::move(node));
  return nodes_.back().get();
}

void TCalcul::FreeTree() {
  root_ = nullptr;
  nodes_.clear();
}

// Takes digits, an optional fraction and an optional exponent, such as 2.5e-3. A point or an
// exponent without digits after it, as in 2. or 1e, is an error. The token keeps the text as
// written; it is converted when an operation needs its value.
void TCalcul::getnumber() {
  const std::string& s = text_;
  const size_t from = pos_;
  if (s[pos_] == '-') ++pos_;
  while (pos_ < s.size() && IsDigit(s[pos_])) ++pos_;
  if (pos_ < s.size() && s[pos_] == '.') {
    ++pos_;
    if (pos_ >= s.size() || !IsDigit(s[pos_])) {
      Error("Wrong number in " + s);
      curTok_ = kEnd;
      return;
    }
    while (pos_ < s.size() && IsDigit(s[pos_])) ++pos_;
  }
  if (pos_ < s.size() && (s[pos_] == 'e' || s[pos_] == 'E')) {
    ++pos_;
    if (pos_ < s.size() && (s[pos_] == '+' || s[pos_] == '-')) ++pos_;
    if (pos_ >= s.size() || !IsDigit(s[pos_])) {
      Error("Wrong number in " + s);
      curTok_ = kEnd;
      return;
    }
    while (pos_ < s.size() && IsDigit(s[pos_])) ++pos_;
  }
  tokText_ = s.substr(from, pos_ - from);
  curTok_ = kNumber;
}

void TCalcul::gettoken() {
  Charge();
  // The previous token is what tells a sign from an operator, here and in getterm.
  prevTok_ = curTok_;
  tokText_.clear();
  const std::string& s = text_;
  while (pos_ < s.size() && (s[pos_] == ' ' || static_cast<unsigned char>(s[pos_]) < 14)) ++pos_;
  if (pos_ >= s.size()) {
    curTok_ = kEnd;
    return;
  }
  const char c = s[pos_];
  const char n = pos_ + 1 < s.size() ? s[pos_ + 1] : '\0';
  auto single = [&](int token, size_t length = 1) {
    pos_ += length;
    curTok_ = token;
  };
  switch (c) {
    case '(': return single(kOpen);
    case ')': return single(kClose);
    case '+': return single(kPlus);
    case '*': return single(kMul);
    case '/': return single(kDiv);
    case '^': return single(kPow);
    case ',': return single(kComma);
    case ';': return single(kSemicolon);
    case '=': return single(kEq);
    case '|': return single(kConcat, n == '|' ? 2 : 1);
    case '<': return n == '=' ? single(kLe, 2) : n == '>' ? single(kNe, 2) : single(kLt);
    case '>': return n == '=' ? single(kGe, 2) : single(kGt);
    case '-':
      // In 3-2 the minus follows a number and is an operator; at the start or after an opening
      // parenthesis it belongs to the number. So -2^2 raises -2 and gives 4, while -a^2 negates
      // the power.
      if (IsDigit(n) && OpensTerm(prevTok_)) return getnumber();
      return single(kMinus);
    case '"': {
      ++pos_;
      for (;;) {
        if (pos_ >= s.size()) {
          Error("String value end error");
          curTok_ = kEnd;
          return;
        }
        // A doubled quote inside a string stands for one quote and does not end it.
        if (s[pos_] == '"') {
          if (pos_ + 1 < s.size() && s[pos_ + 1] == '"') {
            tokText_ += '"';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        tokText_ += s[pos_++];
      }
      if (tokText_.size() > kMaxValueLength) throw FormulaFault();
      curTok_ = kString;
      return;
    }
    default:
      break;
  }
  if (IsDigit(c)) return getnumber();
  if (!(IsLatin(c) || c == '_')) {
    curTok_ = kEnd;  // any other character ends the formula
    return;
  }
  const size_t from = pos_;
  while (pos_ < s.size() && (IsLatin(s[pos_]) || IsDigit(s[pos_]) || s[pos_] == '_' || s[pos_] == '.')) ++pos_;
  const std::string name = s.substr(from, pos_ - from);
  // Keywords and function names are matched in any case, while a variable keeps its spelling for
  // error messages.
  const std::string lower = AsciiLower(name);
  static const struct { const char* word; int token; } keywords[] = {
      {"and", kAnd}, {"or", kOr}, {"div", kIntDiv}, {"mod", kMod}, {"like", kLike}, {"wildcard", kWildcard}};
  for (const auto& k : keywords)
    if (lower == k.word) {
      curTok_ = k.token;
      return;
    }
  if (s.compare(pos_, 2, ":=") == 0) {
    // The assignment's text runs to the first ";" outside quotes; it is
    // evaluated where its name is, in the order of the tree.
    size_t end = pos_ + 2;
    for (bool quoted = false; end < s.size() && (quoted || s[end] != ';'); ++end)
      if (s[end] == '"') quoted = !quoted;
    // The @@ prefix sets the pending assignment apart from the variable itself: x:=1+2 is noted as
    // @@x=[1+2], and the token of the same name makes ReadVariable carry it out.
    variables_.push_back("@@" + name + "=[" + s.substr(pos_ + 2, end - pos_ - 2) + "]");
    pos_ = end;
    tokText_ = "@@" + name;
    curTok_ = kName;
    return;
  }
  // The parenthesis must follow the name directly. It is consumed as part of the function token,
  // so getfactor counts it in depth_ without seeing an opening token.
  if (pos_ < s.size() && s[pos_] == '(') {
    const FormulaFunction* f = FindFormulaFunction(lower);
    if (!f) {
      Error("Несуществующая функция " + name + "(...)");
      curTok_ = kEnd;
      return;
    }
    ++pos_;
    tokText_ = lower;
    curTok_ = f->code;
    return;
  }
  tokText_ = name;
  curTok_ = kName;
}

// Reads a sum of terms up to the end of the text or a closing parenthesis, which it consumes. A
// stray closing one makes depth_ negative and an unclosed one leaves it positive; Test rejects
// both.
TCalcul::Node* TCalcul::gettree() {
  Frame frame(*budget_);
  Node* tree = getterm();
  while (!calcError_) {
    if (curTok_ == kPlus || curTok_ == kMinus) {
      const int op = curTok_;
      gettoken();
      Node* right = getterm();
      tree = newnode(op, "", tree, right);
    } else if (curTok_ == kEnd) {
      break;
    } else if (curTok_ == kClose) {
      --depth_;
      gettoken();
      break;
    } else {
      Error("Ошибка в выражении");
    }
  }
  return tree;
}

// Reads one term with its optional sign. The sign is applied to the whole term, and one is
// accepted at the start of a term or right after a plus or minus: 2+-3 is read, but 2*-3 is an
// error and has to be written 2*(-3).
TCalcul::Node* TCalcul::getterm() {
  bool negate = false;
  if ((curTok_ == kPlus || curTok_ == kMinus) &&
      (OpensTerm(prevTok_) || prevTok_ == kPlus || prevTok_ == kMinus)) {
    const bool plus = curTok_ == kPlus;
    negate = !plus;
    gettoken();
    // A plus sign directly before a minus is refused at the start of a term.
    if (plus && curTok_ == kMinus) {
      Error("Ошибка в формуле ");
      return nullptr;
    }
  }
  Node* term = getfactor();
  while (!calcError_ && IsTermOperator(curTok_)) {
    const int op = curTok_;
    gettoken();
    Node* right = getfactor();
    term = newnode(op, "", term, right);
  }
  if (negate && !calcError_) term = newnode(kNegate, "", term, nullptr);
  return term;
}

// Reads a value, a parenthesised formula or a function call, followed by any powers. Powers group
// from the left: 2^3^2 is (2^3)^2 = 64.
TCalcul::Node* TCalcul::getfactor() {
  if (calcError_) return nullptr;
  Node* factor = nullptr;
  if (curTok_ == kPow) {
    // "^(" where a factor starts reads as "(".
    gettoken();
    if (curTok_ != kOpen) {
      Error("");
      return nullptr;
    }
  }
  const int tok = curTok_;
  if (tok == kOpen) {
    ++depth_;
    gettoken();
    factor = gettree();
  } else if (tok == kNumber || tok == kString || tok == kName) {
    factor = newnode(tok, tokText_, nullptr, nullptr);
    gettoken();
  } else if (IsFunctionToken(tok)) {
    const std::string name = tokText_;
    ++depth_;
    gettoken();
    Node* argument = gettree();
    factor = newnode(tok, name, argument, nullptr);
  } else {
    Error("Ошибка в формуле ");
    return nullptr;
  }
  while (!calcError_ && curTok_ == kPow) {
    gettoken();
    Node* power = nullptr;
    // An exponent is a single number, string or name, bare or in parentheses: 2^(-1) is read,
    // 2^(1+1) is an error. These parentheses are matched on the spot and stay out of depth_.
    if (curTok_ == kNumber || curTok_ == kString || curTok_ == kName) {
      power = newnode(curTok_, tokText_, nullptr, nullptr);
      gettoken();
    } else if (curTok_ == kOpen) {
      gettoken();
      if (curTok_ == kNumber || curTok_ == kString || curTok_ == kName) {
        power = newnode(curTok_, tokText_, nullptr, nullptr);
        gettoken();
        if (curTok_ != kClose) {
          Error("");
          return nullptr;
        }
        gettoken();
      } else {
        Error("Неверные значения");
        return nullptr;
      }
    } else {
      Error("Неверные значения");
      return nullptr;
    }
    factor = newnode(kPow, "", factor, power);
  }
  return factor;
}

// The time is read once, so the three variables agree with each other. The quotes make them
// strings when they are read.
void TCalcul::SetClockVariables() {
  const double now = clock_();
  SetVariable("date", "\"" + MDateToStr(now) + "\"");
  SetVariable("now", "\"" + MDateTimeToStr(now) + "\"");
  SetVariable("time", "\"" + MTimeToStr(now) + "\"");
}

// Parses the text into a new tree and returns its number of nodes, or -1 on an error, when no tree
// is left. It also records the assignments noted and the steps spent, which Reparse needs to
// repeat them without parsing.
int TCalcul::Test(const std::string& text, bool standardVariables) {
  FreeTree();
  treeKept_ = false;
  ++parses_;
  calcError_ = false;
  calcErrorText_.clear();
  if (standardVariables) SetClockVariables();
  // Taken after the clock variables are set, since those may append entries too: whatever lies
  // beyond this count is an assignment of this formula.
  const size_t variablesBefore = variables_.size();
  const long stepsBefore = budget_->steps;
  depth_ = 0;
  prevTok_ = curTok_ = kStart;
  pos_ = 0;
  text_ = text;
  try {
    if (text_.size() > kMaxFormulaLength) throw FormulaFault();
    gettoken();
    root_ = gettree();
  } catch (const FormulaFault&) {
    Error("");
  }
  if (depth_ != 0 || !root_) Error("Ошибка в формуле (..)");
  if (calcError_) {
    FreeTree();
    return -1;
  }
  // A root that evaluation does not type itself, such as a lone number, keeps this type as the
  // type of the result.
  root_->type = resultType_;
  parsedAssignments_.assign(variables_.begin() + static_cast<std::ptrdiff_t>(variablesBefore), variables_.end());
  parseSteps_ = budget_->steps - stepsBefore;
  return static_cast<int>(nodes_.size());
}

// Repeats the side effects of a parse for a kept tree. The assignments have to be put back because
// ReadVariable removes each one as it carries it out, and the steps are charged again so that
// keeping the tree does not change the limits.
void TCalcul::Reparse() {
  calcError_ = false;
  calcErrorText_.clear();
  SetClockVariables();
  // Assignments are noted among the variables as their text is read.
  variables_.insert(variables_.end(), parsedAssignments_.begin(), parsedAssignments_.end());
  budget_->steps += parseSteps_;
  if (budget_->steps > kMaxSteps) throw FormulaFault();
  // Evaluation types the nodes as it goes (a variable by the value it holds
  // then): a tree evaluated again starts from the parse's types.
  for (const std::unique_ptr<Node>& node : nodes_) node->type = 0;
  root_->type = resultType_;
}

std::string TCalcul::Evaluate() {
  arguments_.clear();
  // A first guess at the type of the result: any quote in the formula suggests a string. The
  // root's own type replaces it after the evaluation.
  resultType_ = Formula.find('"') != std::string::npos ? kStringType : kNumberType;
  while (!Formula.empty() && (Formula.back() == ' ' || Formula.back() == ';')) Formula.pop_back();
  try {
    if (treeKept_ && root_ && Formula == parsedFormula_) {
      Reparse();
    } else {
      // The formula as given, not its rewritten text, is what is remembered for the comparison
      // above.
      const std::string text = Formula.find(',') != std::string::npos ? Separ(Formula) : Formula;
      if (Test(text, true) < 0) return "";
      parsedFormula_ = Formula;
      treeKept_ = true;
    }
    std::string value = calctree(root_);
    if (calcError_) return "";
    resultType_ = root_->type;
    return value;
  } catch (const std::exception&) {
    Error("");
  }
  return "";
}

// The outer entry point: a string result is returned in quotes so that the caller can tell it from
// a number. Nested evaluations use Evaluate, which adds none.
std::string TCalcul::Calc() {
  // Each evaluation has the whole budget: an evaluator used for many rows
  // must not run out of it on the thousandth.
  ownBudget_ = Budget{};
  std::string value = Evaluate();
  if (calcError_) return "";
  if (resultType_ == kStringType && !Enclosed(value)) value = "\"" + value + "\"";
  return value;
}

// Evaluates text with a copy of the variables, so assignments made inside do not reach this
// evaluator. An error inside becomes this evaluator's error, and the type is set only on success.
std::string TCalcul::EvaluateNested(const std::string& text, unsigned char& type) {
  if (budget_->nested >= kMaxNested) throw FormulaFault();
  ++budget_->nested;
  // Copying the variables is work too.
  budget_->steps += static_cast<long>(variables_.size());
  TCalcul inner(*budget_, clock_);
  inner.variables_ = variables_;
  inner.Formula = text;
  std::string value;
  try {
    value = inner.Evaluate();
  } catch (...) {
    --budget_->nested;
    throw;
  }
  --budget_->nested;
  if (inner.calcError_) {
    Error(inner.calcErrorText_);
    return "";
  }
  type = inner.resultType_;
  return value;
}

std::int64_t TCalcul::m0(const std::string& value) {
  if (calcError_) return 0;
  // The small nudge away from zero undoes rounding errors before the fraction is cut: 2.99999999
  // becomes 3, while 2.7 gives 2 and -2.7 gives -2.
  double x = m1(value);
  x += x > 0 ? 1e-7 : x < 0 ? -1e-7 : 0;
  x = std::trunc(x);
  // Written as a negation so that NaN fails too; converting a value outside the range of the
  // integer would be undefined.
  if (!(std::fabs(x) < 9.2e18)) throw FormulaFault();
  return static_cast<std::int64_t>(x);
}

double TCalcul::m1(const std::string& value) {
  double x = 0;
  if (!ReadPlainNumber(value, x)) {
    Error("Ошибка преобразования в число:" + value);
    return 0;
  }
  return x;
}

// Intermediate results pass through this text form, so it limits the precision of a longer
// calculation.
std::string TCalcul::m2(double value) { return MFloatToStr(value); }

// Names match in any case and the first match wins. ReadVariable relies on that order when one
// name has several pending assignments.
int TCalcul::FindVariable(const std::string& name) const {
  const std::string wanted = LowerText(name);
  for (size_t i = 0; i < variables_.size(); ++i) {
    const size_t eq = variables_[i].find('=');
    if (eq != std::string::npos && LowerText(variables_[i].substr(0, eq)) == wanted) return static_cast<int>(i);
  }
  return -1;
}

void TCalcul::SetVariable(const std::string& name, const std::string& value) {
  const int at = FindVariable(name);
  if (at >= 0) variables_[static_cast<size_t>(at)] = name + "=" + value;
  else variables_.push_back(name + "=" + value);
}

std::string TCalcul::ReadVariable(Node* node) {
  const std::string& name = node->text;
  const bool assignment = name.rfind("@@", 0) == 0;
  // The range runs over both Latin cases and the characters between them, which include the
  // underscore.
  if (!assignment && (name.empty() || name[0] < 'A' || name[0] > 'z')) {
    Error("Неизвестная переменная:" + name + ", недопустимые символы в имени");
    return "";
  }
  const int at = FindVariable(name);
  if (at < 0) {
    Error("Неизвестная переменная:" + name);
    return "";
  }
  const std::string& line = variables_[static_cast<size_t>(at)];
  std::string value = line.substr(line.find('=') + 1);
  if (assignment) {
    std::string text = value;
    if (!text.empty() && text.front() == '[') text.erase(0, 1);
    if (!text.empty() && text.back() == ']') text.pop_back();
    unsigned char type = kNumberType;
    std::string result = EvaluateNested(Trim(text), type);
    if (calcError_) return "";
    const int entry = FindVariable(name);
    // Removing the entry lets the next assignment to the same name find its own text:
    // x:=1;x:=x+1;x gives 2.
    if (entry >= 0) variables_.erase(variables_.begin() + entry);
    // The quotes keep the string type when the variable is read later.
    SetVariable(name.substr(2), type == kStringType ? "\"" + result + "\"" : result);
    node->type = type;
    return result;
  }
  value.erase(0, value.find_first_not_of(' ') == std::string::npos ? value.size() : value.find_first_not_of(' '));
  if (value.empty()) {
    node->type = kStringType;
    return value;
  }
  if (value.front() == '"') {
    value.erase(0, 1);
    if (!value.empty() && value.back() == '"') value.pop_back();
    node->type = kStringType;
    return value;
  }
  // An unquoted value counts as a number unchecked; if it is not one, the error appears when an
  // operation converts it.
  node->type = kNumberType;
  return value;
}

// Evaluates a node and its operands recursively and returns the value as text. An error below
// returns an empty string, so each case checks the flag before using its operands.
std::string TCalcul::calctree(Node* node) {
  Frame frame(*budget_);
  Charge();
  if (calcError_) return "";
  if (!node) {
    Error("Ошибка в формуле (..)");
    return "";
  }
  switch (node->code) {
    case kPlus: case kMinus: case kMul: case kDiv: case kNegate: case kPow: case kIntDiv: case kMod:
    case kAnd: case kOr: case kEq: case kLt: case kLe: case kGt: case kGe: case kNe:
      node->type = kNumberType;
      break;
    case kConcat:
      node->type = kStringType;
      break;
    default:
      if (const FormulaFunction* f = FormulaFunctionByCode(node->code))
        if (f->type == kNumberType || f->type == kStringType) node->type = f->type;
      break;
  }

  std::string value;
  switch (node->code) {
    case kPlus: case kMinus: case kMul: {
      // The left side goes first, in a statement of its own, so that an assignment in it has run
      // before the right side reads the variable: x:=2;1+x gives 3.
      const double a = m1(calctree(node->next));
      const double b = m1(calctree(node->child));
      if (calcError_) return "";
      value = m2(node->code == kPlus ? a + b : node->code == kMinus ? a - b : a * b);
      break;
    }
    case kDiv: {
      const double b = m1(calctree(node->child));
      const double a = m1(calctree(node->next));
      if (calcError_) return "";
      // A divisor within 1e-8 of zero gives 0 and not an error.
      value = std::fabs(b) < 1e-8 ? "0" : m2(a / b);
      break;
    }
    case kNegate: {
      const double a = m1(calctree(node->next));
      if (calcError_) return "";
      value = m2(-a);
      break;
    }
    case kPow: {
      const double a = m1(calctree(node->next));
      const double b = m1(calctree(node->child));
      if (calcError_) return "";
      value = m2(std::pow(a, b));
      break;
    }
    case kIntDiv: {
      const std::int64_t b = m0(calctree(node->child));
      const std::int64_t a = m0(calctree(node->next));
      if (calcError_) return "";
      value = b == 0 ? "0" : std::to_string(a / b);
      break;
    }
    case kMod: {
      const std::int64_t a = m0(calctree(node->next));
      const std::int64_t b = m0(calctree(node->child));
      if (calcError_) return "";
      // Unlike div, which gives 0 for a zero divisor, mod ends the evaluation with a fault.
      if (b == 0) throw FormulaFault();
      value = std::to_string(a % b);
      break;
    }
    case kConcat: {
      const std::string b = calctree(node->child);
      const std::string a = calctree(node->next);
      if (calcError_) return "";
      if (a.size() + b.size() > kMaxValueLength) throw FormulaFault();
      value = a + b;
      break;
    }
    case kAnd: case kOr: {
      const double a = m1(calctree(node->next));
      if (calcError_) return "";
      // Truth starts at 1, so 0.5 counts as false. When the left side decides the result the right
      // one is not evaluated, and an unknown variable there raises no error.
      const bool left = a >= 1;
      if (left == (node->code == kOr)) {
        value = left ? "1" : "0";
      } else {
        const double b = m1(calctree(node->child));
        if (calcError_) return "";
        value = b >= 1 ? "1" : "0";
      }
      break;
    }
    case kEq: case kNe: {
      const std::string a = calctree(node->next);
      const std::string b = calctree(node->child);
      if (calcError_) return "";
      // Equality compares the exact texts even for numbers, whereas the ordering operators below
      // compare two numbers by value.
      value = (a == b) == (node->code == kEq) ? "1" : "0";
      break;
    }
    case kLt: case kLe: case kGt: case kGe: {
      const std::string a = calctree(node->next);
      const std::string b = calctree(node->child);
      if (calcError_) return "";
      double x = 0, y = 0;
      int order = 0;
      if (ReadPlainNumber(a, x) && ReadPlainNumber(b, y)) order = x < y ? -1 : x > y ? 1 : 0;
      else order = CompareLocaleText(a, b);
      const bool holds = node->code == kLt ? order < 0 : node->code == kLe ? order <= 0
                         : node->code == kGt ? order > 0 : order >= 0;
      value = holds ? "1" : "0";
      break;
    }
    case kLike: case kWildcard: {
      std::string pattern = calctree(node->child);
      const std::string text = calctree(node->next);
      if (calcError_) return "";
      // The SQL wildcards are translated to those of WildcardMatch: a percent sign for any run, an
      // underscore for one character.
      if (node->code == kLike)
        for (char& c : pattern) c = c == '%' ? '*' : c == '_' ? '?' : c;
      value = WildcardMatch(text, pattern) ? "1" : "0";
      break;
    }
    case kComma: {
      std::string right = calctree(node->child);
      if (calcError_) return "";
      // For f(1,2,3) this stores 3 and then 2, and returns 1 as the value: the first argument
      // travels as the result, the others wait in arguments_ with the second on top.
      arguments_.push_back(std::move(right));
      value = calctree(node->next);
      break;
    }
    case kSemicolon:
      // The left side is evaluated for its effects, such as an assignment, and its value is
      // dropped.
      calctree(node->next);
      value = calctree(node->child);
      break;
    case kNumber: case kString:
      value = node->text;
      break;
    case kName:
      value = ReadVariable(node);
      break;
    default:
      if (!FormulaFunctionByCode(node->code)) {
        Error("Internal error oper code " + std::to_string(node->code));
        return "";
      }
      value = CallFunction(node);
      break;
  }
  if (calcError_) return "";
  // Checked for every node, so functions and variables cannot pass on a longer text than
  // concatenation may.
  if (value.size() > kMaxValueLength) throw FormulaFault();
  return value;
}
