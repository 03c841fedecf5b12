#pragma once
// The results of a stage read from its stage file: one row a participant
// of every used cup class, with its identity, crew, place and the points it
// scored in the stage, filtered by the class's extra condition and taken
// from the stage totals or one of its races.
#include <functional>
#include <string>
#include <vector>

#include "cup/identity_key.h"

struct StageFile;

struct StageLoadOptions {
  // Places are counted again among the participants taken.
  bool recalcPlaces = false;
  // The identity rule of a cup class for this stage's kind.
  std::function<IdentityRule(const std::string& cupClass)> rule;
  // The year a helmsman without a birth year counts as born in.
  int currentYear = 2024;
  // Progress: a class's table about to be read (stage class, cup class and
  // its number of lines), then each line of it.
  std::function<void(const std::string& stageClass, const std::string& cupClass, size_t lines)> onClass;
  std::function<void()> onLine;
};

// Reads the results of every class row whose use cell is "1" (rows of the
// class mapping: cup class, use, stage class, condition, count,
// coefficient, formula, source race); writes each class's participant
// count into its row. Problems go to the message window; the rows read are
// returned as a new table (thirteen fields each, the points left empty).
std::vector<std::vector<std::string>> LoadStageResults(const StageFile& file,
                                                       std::vector<std::vector<std::string>>& classRows,
                                                       const StageLoadOptions& options);

// Whether a participant passes the extra condition (lower-cased, its items
// separated by "|"): every birth-year comparison must hold, and when there
// are other items, the helmsman's sex must occur in one of them.
bool PassesStageCondition(const std::string& condition, const std::string& birth, const std::string& sex,
                          int currentYear);

// The key by which the stage dialog finds two rows of one participant.
IdentityKey StageRowKey(IdentityRule rule, const std::vector<std::string>& row);

// The first row of each group of rows of one class whose keys are equal;
// empty when every participant is there once.
std::vector<std::string> DuplicateStageRows(const std::vector<std::vector<std::string>>& rows,
                                            const std::function<IdentityRule(const std::string&)>& rule);
