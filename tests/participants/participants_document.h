#pragma once
// A participant test's regatta: the held document, seen as the participant
// dialogs and commands see it (`regatta`), result codes spelled as its
// parameters say, the regatta file saved and read back, and the few regatta
// values and boxes the tests set or read. Only participants_document.cpp
// includes the form's header; a test that drives the form's own menus and
// buttons includes it itself.
#include <functional>
#include <string>
#include <vector>

#include "document/grid_commands.h"
#include "document/race_columns.h"
#include "held_document.h"
#include "participants/participants_regatta.h"

class TCheckBox;

class ParticipantsDocumentTest : public HeldDocumentTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // What the participant dialogs and commands read of the regatta.
  TParticipantsRegatta regatta{form};

  // A command of the menus, run as its menu item runs it.
  void Run(GridCommandSlot slot, int arg = 0) { regatta.Commands().Run(slot, arg); }

  // A cp1251 path inside the scratch folder, and a file's bytes.
  std::string Path(const std::string& name) const;
  static std::string Bytes(const std::string& path);
  static void WriteBytes(const std::string& path, const std::string& bytes);
  // The regatta saved to and read from a file, as the file menu does, and
  // the queued writes (the recovery copy) waited for.
  bool SaveRegatta(const std::string& path);
  bool LoadRegatta(const std::string& path);
  void FinishFileWrites();

  // The regatta's change mark.
  bool IsChanged() const;
  void SetChanged(bool changed);

  // The class list and the saved fleet variants.
  TAdvStringGrid* ClassList() const { return &regatta.ClassList(); }
  TAdvStringGrid* FleetsGrid() const { return &regatta.FleetsStore(); }
  // The regatta's pages (the parameters, the races, then one a class).
  int PageCount() const;
  std::string PageCaption(int index) const;
  void SetPageCaption(int index, const std::string& caption);

  // The regatta's boxes that shape an entry, ticked as a scorer ticks them
  // (their change handlers run).
  TCheckBox& CountryAsNameBox();
  TCheckBox& NamesUpperBox();
  TCheckBox& BowNumbersBox();
  TCheckBox& OutKvalRacesBox();
  TCheckBox& OffshoreAllInRaceBox();
  // The countries made names again, as applying the parameters does.
  void ApplyCountryAsName();
  // The cruising regatta's points system, chosen on its page.
  enum class OffshoreScoring { Pkg, Linear, Linear75, Premial };
  void ScoreOffshoreBy(OffshoreScoring system);

  // The bound class's extra scorings' first places, its fleet's least
  // number of sailors and its discard thresholds, as read from the class list.
  const std::vector<std::string>& DopBegPlaces() const;
  int FleetSailors() const;
  const std::string& Discards() const;

  // The beep of a refused key goes to `beep`.
  void OnBeep(std::function<void()> beep);
  // The certificate file named on the parameters page and read into the
  // regatta's certificate table.
  void ReadCertificates(const std::string& path);
};
