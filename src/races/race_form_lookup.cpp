// The yacht look-up of the protocol rows: the number typed finds the entry
// among the yachts that may sail the race; when several carry it, the user
// chooses (the same-number window), the ones already in the protocol marked.
#include "core/presenter.h"
#include "core/text.h"
#include "document/yacht.h"
#include "races/protocol_check.h"
#include "races/race_form.h"
#include "races/select_double_form.h"

namespace {

// Whether a row of the protocol names the yacht already.
bool InGrid(const TAdvStringGrid& grid, const clYacht& yacht, const TYachtMatching& matching, int classCol,
            int lettersCol, int numberCol) {
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    const std::string number = grid.Cells(numberCol, r);
    const clYacht row(matching.Cruising ? std::string() : grid.Cells(classCol, r), grid.Cells(lettersCol, r), number,
                      number);
    if (matching.Same(yacht, row)) return true;
  }
  return false;
}

}  // namespace

bool TRaceForm::yachtfound(const std::string& number, std::string& className, std::string& letters) {
  if (!context_.Index) return false;
  const TYachtMatching matching = Matching();
  if (LookupCandidates.empty()) LookupCandidates = BuildLookupCandidates(*context_.Index, matching, Selection());
  // The typed text as it stands: a trailing blank finds nothing.
  TYachtList matches;
  for (clYacht* y : LookupCandidates) {
    if (!y || (context_.BowNumbers ? y->Bow : y->Sail) != number) continue;
    // One yacht entered in several groups is offered once.
    if (matching.Cruising && matching.Find(matches, *y) >= 0) continue;
    matches.push_back(y);
  }
  const clYacht* chosen = matches.empty() ? nullptr : matches.front();
  if (matches.size() > 1 && context_.ShowDoubleYachts) {
    chosen = nullptr;
    TSelectDoubleForm choice;
    int first = -1;
    for (size_t i = 0; i < matches.size(); ++i) {
      const bool already = CurrentProtocolGrid && InGrid(*CurrentProtocolGrid, *matches[i], matching, ClassColumn(),
                                                         LettersColumn(), NumberColumn());
      choice.AddYacht(YachtLabel(*matches[i], context_.BowNumbers, false, false), already);
      if (!already && first < 0) first = static_cast<int>(i);
    }
    choice.Preselect(first);
    if (choice.ShowModal() == mrOk) {
      const int line = choice.LastTicked();
      if (line >= 0) chosen = matches[static_cast<size_t>(line)];
    }
  }
  if (!chosen || IsBlankYacht(*chosen)) return false;
  letters = context_.BowNumbers ? chosen->Country + " " + chosen->Sail : chosen->Country;
  className = context_.Cruising ? std::string() : chosen->ClassName;
  return true;
}
