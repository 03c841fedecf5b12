#pragma once
// Saved fleet distributions ("variants") of a sport regatta. The store is
// the fleet-variants grid TMainForm::FleetsGrid: columns 0 to 3 name a
// participant (class, country cell, sail number, crew), every column from 4
// on is one variant, its name in row 0 and each participant's fleet below.
// A race names the variants it was sailed with as a ","-separated list.
#include <string>
#include <string_view>

class TAdvStringGrid;
class TMainForm;

// The first column of the store for which the list names the variant, in
// column order; -1 when none. A list naming "Day1" does not name "Day".
int FindFleetVariantColumn(const TAdvStringGrid& store, std::string_view variants);

// The first variant column; the columns before it name the participant.
constexpr int FIRST_FLEET_VARIANT_COL = 4;

// The saved fleet-variant rows of the participant (class, old country and
// old sail) take the new country, sail and crew. Whatever rewrites a
// participant's country or sail number calls it, so the participant's saved
// fleets keep matching.
void RewriteFleetVariantRows(TMainForm& form, const std::string& className, const std::string& oldCountry,
                             const std::string& oldSail, const std::string& country, const std::string& sail,
                             const std::string& crew);

// The races of the races table that sail with the variant, their names
// each appended directly after the one before: those included in the
// results (`held`) and the others.
struct TVariantRaces {
  std::string held, other;
};
TVariantRaces RacesUsingVariant(TMainForm& form, const std::string& variant);
