#pragma once
// A regatta made by the document for a test of a scoring stage, out of the
// test's sight: the test takes the class grid, the races table and the
// run's inputs as a run reads them, and sets the option values its rule
// takes on those inputs. Only scoring_document.cpp includes the form's header;
// a test that drives the whole recalculation through the form takes it by
// Form() and includes it itself.
#include <memory>
#include <string>

#include "document/race_column_span.h"
#include "document/race_columns.h"
#include "scoring/run_inputs.h"

class ScriptedPresenter;
class TAdvStringGrid;
class TMainForm;
class TSetupForm;
struct TRaceProcessingState;

class TStageDocument {
 public:
  TStageDocument();
  ~TStageDocument();
  TStageDocument(const TStageDocument&) = delete;
  TStageDocument& operator=(const TStageDocument&) = delete;

  // A cleared document of the kind, as a new regatta is made.
  void NewRegatta(int kind);
  // A class (a cruising group) added and shown: its class-dialog parameters,
  // extra scorings (one a line) and points system code; its grid.
  TAdvStringGrid* AddClass(const std::string& name, const std::string& params = {},
                           const std::string& extraScorings = {}, const std::string& calcPoints = {});
  // Appends a race column group with the id to the shown class (bound first).
  void AddRaceGroup(const std::string& id);
  // Binds the shown class again after its columns or its class-list row
  // changed; false when it cannot be bound.
  bool Bind();
  // The class lists and the participant index made again from the classes.
  void IndexParticipants();
  // The cruising digits of the regatta's parameters.
  struct TCruisingDigits {
    int Et, Ct, CtShown, Points, Places, Rpo;
  };
  void SetCruisingDigits(const TCruisingDigits& digits);

  TAdvStringGrid* ClassGrid() const;
  TAdvStringGrid* Races() const;
  // The inputs of a run of the shown class, read now.
  TRunInputs Inputs() const;
  // The race column groups of the shown class, as its binding left them.
  RaceColumnSpan RaceColumns() const;
  // The races' own processing state.
  TRaceProcessingState& Processing();

  // The shown class recalculated as the results menu does, race points too.
  void RecalcShownClass();
  // The regatta written to a file and read from one, as the file menu does.
  bool SaveRegatta(const std::string& path);
  bool LoadRegatta(const std::string& path);
  // Shows the class page with the caption; false when there is none.
  bool SelectClass(const std::string& caption);

  // A path in the test's scratch program folder.
  std::string ScratchPath(const std::string& name) const;
  ScriptedPresenter& Presenter();
  // The test's own settings store (the own points table is there).
  TSetupForm& Settings();
  TMainForm& Form();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

// A second form, cleared as a new regatta of the kind, alive as long as the
// value: a file read for an import makes one while the scorer's stays.
class TOtherForm {
 public:
  explicit TOtherForm(int kind);
  ~TOtherForm();
  TOtherForm(const TOtherForm&) = delete;
  TOtherForm& operator=(const TOtherForm&) = delete;

 private:
  std::unique_ptr<TMainForm> form_;
};
