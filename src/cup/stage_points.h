#pragma once
// Cup points of one stage: every result row of the stage gets points from
// its place, its stage points and the parameters of its cup class (a
// coefficient, an operator, a participant count and a points formula of
// five fixed texts, or a formula of the formula language).
#include <string>
#include <vector>

class TCalcul;

// The five formula texts offered for a class.
extern const std::string kStageFormulaDefault;     // K*(N - place + 1)
extern const std::string kStageFormulaStagePoints; // K * stage points
extern const std::string kStageFormula100;         // K*(100 - place + 1)
extern const std::string kStageFormulaPercent;     // 100 - (100/N)*(place - 1)
extern const std::string kStageFormulaPlace;       // K * place
const std::vector<std::string>& StageFormulaTexts();

// A result row: the columns the calculation reads and the points it writes.
struct StageResultRow {
  std::string cupClass;     // blank: skipped, its points untouched
  std::string place;        // a place, a shared place a/b, a result code or "----"
  std::string stagePoints;  // points the participant scored in the stage
  std::string points;       // out: the cup points of the stage
};

// A class's mapping row: its name, participant count, coefficient (a number,
// "+" and a number, or "=" and a formula) and points formula.
struct StageClassRow {
  std::string name;
  std::string count;
  std::string coefficient;
  std::string formula;
};

// Computes the points of every row with `digits` decimals; warnings go to
// the message window. A formula that fails stops the calculation with one
// plain message and clears every row's points, so no stale or partial
// points remain: the result is then false.
bool CalcStagePoints(TCalcul& calc, std::vector<StageResultRow>& rows, const std::vector<StageClassRow>& classes,
                     int digits);

// The result codes that give no place in a stage.
bool IsStageNoPlaceCode(const std::string& place);
