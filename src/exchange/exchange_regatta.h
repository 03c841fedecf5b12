#pragma once
// What the federation exchange and the mail command read and do of the open
// regatta: its federation code, name and officials, the class list and the
// class bound now, the page shown, the question before unsaved work, the
// exchange's own state, and the document steps after a load. The exchange
// reaches the regatta through this, so it does not depend on the whole main
// form; every read goes to the form at the time of the call.
#include <functional>
#include <string>
#include <vector>

class TAdvStringGrid;
class TMainForm;
class TPlannerDatePicker;
struct TExchangeState;

class TExchangeRegatta {
 public:
  explicit TExchangeRegatta(TMainForm& form) : form_(form) {}
  // The regatta's code in the federation's calendar.
  std::string Code() const;
  const std::vector<std::string>& NameLines() const;
  std::string Umpire() const;
  std::string Secretary() const;
  TExchangeState& State() const;
  // The regatta page's load button beside the code runs `load`.
  void OnLoadButton(std::function<void()> load) const;

  const std::vector<std::string>& ClassNames() const;
  // Binds the class (false when it has no page).
  bool SelectClassPage(const std::string& name) const;
  // The class bound now.
  TAdvStringGrid* ClassGrid() const;
  int FirstRaceCol() const;
  int LastRaceCol() const;
  int ColsPerRace() const;
  int RaceCount() const;

  // The page shown now, and showing a page of that index again (an index
  // the regatta no longer has is left alone).
  int ShownPage() const;
  void ShowPage(int index) const;

  // A regatta loaded from the federation's answer: the document cleared as
  // a new sport regatta, its code, place, name and dates, a class of the
  // default layout for each class of the answer, the class lists made once
  // they are all there, and, when the entries are in, the document shown
  // from its first page, written to a new recovery copy and marked changed.
  void ClearAsSport() const;
  void SetHeading(const std::string& code, const std::string& place, const std::string& name) const;
  TPlannerDatePicker& StartDate() const;
  TPlannerDatePicker& EndDate() const;
  void AddClass(const std::string& name) const;
  void ClassesAdded() const;
  void Built() const;

  // Asks whether unsaved work may go (saving it when told); false cancels.
  bool SaveOrDiscard() const;
  // After a load replaced the regatta: the races table laid out for its
  // kind, the fonts and class-list buttons, the participant index, the
  // change marks and the window caption.
  void Loaded() const;

 private:
  TMainForm& form_;
};
