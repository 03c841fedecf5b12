#pragma once
// The function table of the formula language: a function is its lower-case
// name written directly before "(".
#include <string>

enum FormulaType : unsigned char { kKeepType = 0, kNumberType = 1, kStringType = 2, kResultType = 3 };

struct FormulaFunction {
  const char* name;
  int code;
  FormulaType type;   // kKeepType: as a literal; kResultType: that of what it evaluates
  int minArguments;   // 1 for the one-argument functions
  bool several;       // takes its arguments from the argument stack
  bool list;          // takes every pending argument, not five
};

const FormulaFunction* FindFormulaFunction(const std::string& lowerName);
const FormulaFunction* FormulaFunctionByCode(int code);
