#pragma once
// The cup's formula language: a formula text and a list of named variables
// are parsed into a tree and evaluated to a text value. Every value is a
// text, used as a number where an operation needs one. Standard library
// only: a formula reaches nothing but its values and the clock.
//
// The language keeps its historic shape: one flat level for "*", "/",
// comparisons, "and", "or", "|", "," and ";" (tighter than "+" and "-"),
// arguments bracketed by Separ before parsing, literals evaluated as typed,
// and the first error wins. Its nesting, its work and the length of its
// values are bounded, so a typed formula cannot hang or crash the program.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCalcul {
 public:
  // The current moment as a stamp (see formula_values.h).
  using Clock = std::function<double()>;

  TCalcul();
  ~TCalcul();
  TCalcul(const TCalcul&) = delete;
  TCalcul& operator=(const TCalcul&) = delete;

  // "0" after construction; Calc strips trailing blanks and ";" in place.
  std::string Formula = "0";

  // One line a variable: the name, "=" and the value (a string in quotes).
  std::string GetVariables() const;
  void SetVariables(const std::string& text);

  bool CalcError() const { return calcError_; }
  const std::string& CalcErrorText() const { return calcErrorText_; }
  // 1 number, 2 string: the type of the last result.
  unsigned char ResultType() const { return resultType_; }

  // Evaluates Formula with the variables; the result (a string in double
  // quotes), or the empty text with CalcError set. The same formula as the
  // last one parsed is not parsed again: its tree is evaluated afresh, with
  // the same value, type and message as a new parse would give.
  std::string Calc();
  // How many formulas were parsed (evaluating one again adds none).
  long Parses() const { return parses_; }
  // Parses the text; the node count, or -1 with the error set.
  int Test(const std::string& text, bool standardVariables);
  // Records the first error; an empty message stands for "Неверная формула".
  void Error(const std::string& message);

  static bool IsString(const std::string& text);
  // Wraps every argument of a function call in its own parentheses.
  static std::string Separ(const std::string& text);

  // Tests fix the clock; by default it is the local time of day.
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  // The bounds of one evaluation (each Calc), nested ones included.
  static constexpr int kMaxFrames = 400;
  static constexpr int kMaxNested = 32;
  static constexpr long kMaxSteps = 100'000;
  static constexpr size_t kMaxValueLength = 8192;
  static constexpr size_t kMaxFormulaLength = 8192;

 private:
  // One node of the parse tree: an operator with its operands (next the
  // left one or a function's argument, child the right one) or a leaf.
  struct Node {
    int number = 0;
    int code = 0;
    std::string text;
    Node* next = nullptr;
    Node* child = nullptr;
    unsigned char type = 0;  // 0 unset, 1 number, 2 string
  };
  struct Budget {
    int frames = 0;
    int nested = 0;
    long steps = 0;
  };
  class Frame;

  TCalcul(Budget& budget, Clock clock);
  std::string Evaluate();
  // Makes the last parse's tree ready to be evaluated again: the clock's
  // variables, the assignments the parse recorded, node types unset.
  void Reparse();
  void SetClockVariables();
  std::string EvaluateNested(const std::string& text, unsigned char& type);

  void gettoken();
  void getnumber();
  Node* gettree();
  Node* getterm();
  Node* getfactor();
  Node* newnode(int code, std::string text, Node* next, Node* child);
  void FreeTree();
  std::string calctree(Node* node);
  std::string CallFunction(Node* node);
  std::string CallSeveral(int code, std::vector<std::string> args);

  std::int64_t m0(const std::string& value);
  double m1(const std::string& value);
  static std::string m2(double value);

  int FindVariable(const std::string& name) const;
  void SetVariable(const std::string& name, const std::string& value);
  std::string ReadVariable(Node* node);
  void Charge();

  bool calcError_ = false;
  std::string calcErrorText_;
  unsigned char resultType_ = 1;

  int depth_ = 0;
  int prevTok_ = 0;
  int curTok_ = 0;
  size_t pos_ = 0;
  std::string text_;
  std::string tokText_;
  Node* root_ = nullptr;
  std::vector<std::unique_ptr<Node>> nodes_;
  std::vector<std::string> variables_;
  std::vector<std::string> arguments_;

  // The last formula parsed, while its tree is kept; what its parse put
  // among the variables and charged to the budget.
  std::string parsedFormula_;
  bool treeKept_ = false;
  std::vector<std::string> parsedAssignments_;
  long parseSteps_ = 0;
  long parses_ = 0;

  Budget ownBudget_;
  Budget* budget_;
  Clock clock_;
};
