#pragma once
// What the participant dialogs (sailor, yacht, class, import) read of the
// open regatta: its kind, the parameters that shape an entry, the class list
// and the class bound now, the participant index, the dictionaries and the
// beep of a refused key. The dialogs read the regatta through this alone, so
// they do not depend on the whole main form; every read goes to the form at
// the time of the call.
#include <string>
#include <vector>

class TAdvStringGrid;
class TCheckBox;
class TMainForm;
class TTabSheet;
class clYacht;
struct TDictionariesState;
struct TParticipantIndex;

class TParticipantsRegatta {
 public:
  explicit TParticipantsRegatta(TMainForm& form) : form_(form) {}

  bool IsOffshore() const;
  bool BowNumbers() const;
  bool CountryAsName() const;
  bool International() const;
  bool NamesUpper() const;
  bool YachtsNamesUpper() const;
  int RpoCalcDigits() const;
  // The cruising regatta's "every group in every race" box.
  const TCheckBox* OffshoreAllInRace() const;

  const std::vector<std::string>& ClassNames() const;
  const TAdvStringGrid& ClassList() const;
  // The certificate table the regatta loaded (nullptr before it is made).
  const TAdvStringGrid* Certificates() const;
  // The page shown now (0 parameters, 1 races, then the class pages).
  int ActivePageIndex() const;
  // The class bound now.
  const TTabSheet* ClassPage() const;
  bool Circle() const;
  const std::vector<std::string>& Fleets() const;

  const TParticipantIndex& Index() const;
  // The index of the entry among the regatta's yachts, or -1.
  int IsYacht(const clYacht& entry) const;
  TDictionariesState& Dictionaries() const;
  // The beep a refused key gives (none without a view).
  void Beep() const;

 private:
  TMainForm& form_;
};
