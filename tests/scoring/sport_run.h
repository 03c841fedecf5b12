#pragma once
// The sport class fixture over the held document, for the scoring tests
// that lay out a regatta, set its scoring parameters, run the recalculation
// and read the grids. The members that reach the form are in
// scoring_document.cpp.
#include <memory>
#include <string>
#include <vector>

#include "document/race_column_span.h"
#include "held_document.h"
#include "scratch_program_folder.h"
#include "sport_class_fixture.h"

class TComponent;
struct TRaceProcessingState;

class SportHeldDocument : public HeldDocumentTest {
 protected:
  // What the sport class fixture takes of the form.
  void SpellCodesAsTheRegatta();
  void SetPointsDigits(int digits);
  bool BindShownClass();
  RaceColumnSpan RaceColumns() const;
  void RecalcShownClass(bool racePoints);
  void ScoreByOwnTable();

  // The points system by its name: "linear", "linear75", "premial", "scira",
  // "idniyra", "idniyra-linear", any other the own table.
  void ScoreBy(const std::string& system);
  // The regatta's rule A5 box.
  void SetRuleA5(bool ruleA5);
  // Whether a ZFP or SCP boat's cell shows its place.
  void SetZfpScpPlace(bool shown);
  // The race count from which the discard `index` (0 the first) is
  // dropped; 0 drops none.
  void SetDiscardFrom(int index, int races);

  // The regatta made a cup regatta, or not.
  void SetCup(bool cup);
  // The columns the regatta's parameters hide, a file key a line.
  void SetColumnsOff(const std::vector<std::string>& keys);
  // What the bound class took from its class-list row: its fleet's fixed
  // size, its first place, the first places of its extra scorings.
  void SetFleetSize(int sailors);
  void SetFirstPlace(int place);
  void SetExtraScoringFirstPlaces(const std::vector<std::string>& places);

  // Whether the regatta has changes not yet saved.
  bool IsChanged() const;
  void SetChanged(bool changed);
  // The races' own processing state.
  TRaceProcessingState& Processing() const;

  std::vector<std::string> ClassNames() const;
  bool IsOffshore() const;
  // The regatta written to a file and read from one, as the file menu does.
  bool SaveRegatta(const std::string& path);
  bool LoadRegatta(const std::string& path);
  // The shown class recalculated as the menu item (or button) does.
  void RecalcShownClassFrom(TComponent& sender, bool racePoints);
  // Every class recalculated from its race cells, or from its protocols, as
  // the results menu does; false when the run stopped.
  bool RecalcAll();
  bool RecalcAllFromProtocols();
  // A new form made while the test's stays, alive as long as the value.
  std::shared_ptr<TMainForm> SecondForm();
  // Whether the form is the one the program made last.
  static bool IsNewest(const TMainForm& other);
};

using SportRunTest = SportClassFixture<SportHeldDocument>;
