#pragma once
// What the participant dialogs and commands (sailor, yacht, class, import)
// read and do of the open regatta: its kind, the parameters that shape an
// entry, the class list, the races table and the class bound now, the
// participant index, the dictionaries, the beep of a refused key, and the
// document steps after a change (the change mark, the recovery copy, the
// recalculation). They reach the regatta through this, so they do not
// depend on the whole main form; every read goes to the form at the time of
// the call.
#include <functional>
#include <string>
#include <vector>

class TAdvStringGrid;
class TCheckBox;
class TGridCommands;
class TRadioButton;
class TMainForm;
class TTabSheet;
class clYacht;
struct TDictionariesState;
struct TParticipantIndex;

class TParticipantsRegatta {
 public:
  explicit TParticipantsRegatta(TMainForm& form) : form_(form) {}

  bool IsOffshore() const;
  bool IsKubok() const;
  bool BowNumbers() const;
  bool CountryAsName() const;
  bool International() const;
  bool NamesUpper() const;
  bool YachtsNamesUpper() const;
  int RpoCalcDigits() const;
  // The "qualification races out" box: copied results lose their discard marks.
  bool OutKvalRaces() const;
  // The cruising regatta's "every group in every race" box.
  const TCheckBox* OffshoreAllInRace() const;
  // The cruising regatta's points systems, in the order of the group
  // dialog's (a new group starts with the regatta's).
  std::vector<const TRadioButton*> OffshoreScoringButtons() const;
  // Which of those systems a group's points code names, in the same order.
  std::vector<bool> ScoringSystemsOf(const std::string& code) const;

  const std::vector<std::string>& ClassNames() const;
  TAdvStringGrid& ClassList() const;
  // Entries of the class bound now.
  int EntryCount() const;
  // A class page added (the arguments are AddClassPage's), a class page
  // deleted, and the class lists made again after the class list changed.
  TTabSheet* AddClassPage(const std::string& name, const std::string& params, const std::string& extraScorings,
                          const std::string& extraFirstPlaces, const std::string& calcPoints,
                          const std::string& fleets, const std::string& firstPlace, int colCount, bool loading,
                          const std::string& sailboard, const std::string& separateStarts,
                          const std::string& discards) const;
  void DeleteClassPage(const std::string& name) const;
  void ClassListChanged() const;
  // The class menu made again after a class was renamed.
  void ClassMenuChanged() const;
  // Shows the page of that index.
  void ShowPage(int index) const;
  // The certificate table the regatta loaded (nullptr before it is made).
  const TAdvStringGrid* Certificates() const;
  // The page shown now (0 parameters, 1 races, then the class pages), and
  // the page itself (nullptr before the pages are made).
  int ActivePageIndex() const;
  TTabSheet* ShownPage() const;
  // Binds the class (false when it has no page), showing its page when
  // `activate`.
  bool SelectClassPage(const std::string& name, bool activate, const std::string& extraText = {}) const;
  // The class bound now.
  const TTabSheet* ClassPage() const;
  TAdvStringGrid* ClassGrid() const;
  const std::string& ClassName() const;
  // The bound class's page and name after the class was renamed.
  void RenameClassPage(const std::string& name) const;
  void SetClassName(const std::string& name) const;
  bool Circle() const;
  const std::vector<std::string>& Fleets() const;
  const std::string& CalcType() const;
  const std::vector<std::string>& DopNames() const;
  int RaceCount() const;
  // The bound class's fleet race table (nullptr without one) and the saved
  // fleet distributions.
  TAdvStringGrid* FleetGrid() const;
  TAdvStringGrid& FleetsStore() const;
  // Writes the bound class grid's coefficient headers for its rating method.
  void WriteRatingHeaders() const;
  // The race columns: the first, the last group's first, the columns of a
  // group, and where a new group goes.
  int FirstRaceCol() const;
  int LastRaceCol() const;
  int ColsPerRace() const;
  int NewRaceCol() const;
  // Binds the class shown again (after its grid changed).
  bool RebindClass() const;
  // Joins or parts the bound class grid's footer rows.
  void MergeFooterRows(bool merge) const;
  TAdvStringGrid& RacesGrid() const;
  // Lays the bound class's grid out for its columns and races again.
  void LayOutClassGrid() const;

  const TParticipantIndex& Index() const;
  // Makes the index again; the filters are CreateYachtsList's.
  void IndexEntries(const std::string& className = {}, const std::string& country = {},
                    const std::string& sail = {}, const std::string& bow = {}) const;
  // The index of the entry among the regatta's yachts, or -1.
  int IsYacht(const clYacht& entry) const;
  TDictionariesState& Dictionaries() const;
  // The beep a refused key gives (none without a view).
  void Beep() const;

  // Where the participant commands are bound: the grid commands, the
  // "country as name" box (its change handler, unless one is set), the
  // class list's add and delete buttons, and the class grids of the pages
  // made so far. The regatta is shown once a file or a new regatta is open.
  TGridCommands& Commands() const;
  void OnCountryAsNameChange(std::function<void()> changed) const;
  void OnClassListButtons(std::function<void()> add, std::function<void()> remove) const;
  std::vector<TAdvStringGrid*> ClassGrids() const;
  bool Shown() const;

  // Unticks the "country as name" box.
  void ClearCountryAsName() const;
  // The parameters changed (ParamsChange), and whether they wait to be
  // applied to the classes (the apply command's mark).
  void ParamsChanged() const;
  void SetApplyNeeded(bool on) const;

  // The regatta is open read-only.
  bool ReadOnly() const;
  // Ticks the regatta's change mark.
  void MarkChanged() const;
  // Writes the recovery copy and marks the regatta changed.
  bool SaveTemp() const;
  // The recalculation after a change of entries (TMainForm::AutoRecalc),
  // and the bound class's results recalculated now.
  void AutoRecalc(bool force, bool allClasses, bool protocols) const;
  void RecalcClass(bool recalcRacePoints) const;
  // The bound class's protocols read again and its results recalculated.
  void RecalcClassProtocols() const;

 private:
  TMainForm& form_;
};
