/*
 * Passes each call straight to the main form held by reference and stores nothing itself, so an
 * answer describes the class bound when the call is made. A grid pointer taken earlier does not
 * follow a later change of the form's own pointer, so ask again after binding another class. The
 * methods are const although some change the form: const covers the reference held here, not the
 * object behind it.
 */
#include "rotation/rotation_regatta.h"

#include "document/main_form.h"
#include "rotation/rotation_state.h"

bool TRotationRegatta::IsSport() const { return form_.IsSport(); }
TRegattaTitle TRotationRegatta::Title() const { return RegattaTitleOf(form_); }

TAdvStringGrid* TRotationRegatta::ClassGrid() const { return form_.CurClassGrid; }
const std::string& TRotationRegatta::ClassName() const { return form_.CurClassName; }
bool TRotationRegatta::Circle() const { return form_.CurCircle; }
const std::vector<std::string>& TRotationRegatta::Fleets() const { return form_.CurFleets; }
const std::vector<std::string>& TRotationRegatta::FleetColors() const { return form_.CurFleetColors; }
const std::vector<std::string>& TRotationRegatta::FleetCounts() const { return form_.CurFleetCounts; }
TAdvStringGrid* TRotationRegatta::FleetGrid() const { return form_.CurFleetGrid; }
int TRotationRegatta::RaceCount() const { return form_.RaceCount; }
int TRotationRegatta::KvalRaceCount() const { return form_.KvalRaceCount; }

// These three dereference the form's grids without a test, so the form must have them before the
// call.
TAdvStringGrid& TRotationRegatta::RacesGrid() const { return *form_.RacesGrid; }
TAdvStringGrid& TRotationRegatta::ClassList() const { return *form_.RegClasses; }
TAdvStringGrid& TRotationRegatta::FleetsStore() const { return *form_.FleetsGrid; }
void TRotationRegatta::SetFleetVariant(const std::string& name) const { form_.CurFleetVariant = name; }
// The class name is read at the call, so the intended class has to be bound first.
void TRotationRegatta::ApplyFleetVariant(const std::string& name) const {
  form_.setfleetvariant(name, form_.CurClassName);
}
TRotationState& TRotationRegatta::State() const { return form_.State<TRotationState>(); }
// The braces fill the struct by position and its members all have one pointer type, so the
// compiler would accept two swapped items. Keep this order equal to the declaration's.
TRotationMenuItems TRotationRegatta::MenuItems() const {
  return {form_.FleetsMenu,           form_.FleetsSelectMenu,     form_.ClassGridMenu,
          form_.CircleCalc,           form_.CircleFleetCalc,      form_.CircleTableItem,
          form_.CircleFleetTableItem, form_.ClassFleetRandomItem, form_.ClassFleetCircleItem,
          form_.FleetsGridSave,       form_.FleetsGridShow};
}
TGridCommands& TRotationRegatta::Commands() const { return form_.GridCommands; }

bool TRotationRegatta::SelectClassPage(const std::string& name, bool activate) const {
  return form_.SelectClassPage(name, activate, "");
}
bool TRotationRegatta::NewRace(const std::string& name, const std::string& series, const std::string& classes,
                               const std::string& fleets) const {
  return form_.NewRace(name, series, classes, fleets);
}
void TRotationRegatta::MarkChanged() const { form_.IsChanged->SetChecked(true); }
bool TRotationRegatta::SaveTemp() const { return form_.SaveTemp(); }
