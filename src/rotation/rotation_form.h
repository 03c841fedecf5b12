#pragma once
// The boat-rotation table of a class: a row per participant, a column per
// race, the boat the participant sails in it. Race 1 comes from the scorer
// (or the class grid), the later races are generated circle by circle and
// may be corrected by hand; saving checks that no boat is sailed twice in a
// race and writes each participant's boats into its sail-number cell.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/grid_table.h"
#include "rotation/rotation_table.h"
#include "rotation/rotation_regatta.h"

class TMainForm;
struct PrintRequest;

class TFormCircle : public TForm {
 public:
  explicit TFormCircle(TMainForm& main);

  TAdvSpinEdit* NumRaces;
  TAdvSpinEdit* NumCircles;
  TComboBox* OddCircles;
  TComboBox* EvenCircles;
  TAdvSpinEdit* RandCount;
  TLabel* IsRaces;
  TAdvStringGrid* CircleGrid;
  TButton* RecalcButton;
  TButton* ClearButton;
  TButton* SortButton;
  TButton* BreakButton;
  TButton* PrintprotocolButton;
  TButton* MsWordButton;
  TButton* SaveButton;

  // The participants, one a table row in the class grid's order.
  int Participants() const { return static_cast<int>(participantRows_.size()); }
  // The class grid row the table row stands for, whatever its place now.
  int ParticipantRow(int tableRow) const;

  void NumRacesChange();
  void NumCirclesChange();
  void CirclesChange();
  // Generates races 2 and up from race 1; false when a random race could
  // not be completed.
  bool RecalcButtonClick();
  void ClearButtonClick();
  // Sorts the rows by the participants' names, renumbering column 0.
  void SortButtonClick(bool ascending = true);
  // Writes the boats into the class grid; false (and nothing written) when
  // the scorer declined or a race has a boat twice.
  bool SaveButtonClick();
  bool FormCloseQuery();
  void CircleGridFormat();

  // Printing and export (rotation_print.cpp).
  std::vector<std::string> CreateHeader() const;
  PrintRequest PrintRequestOf() const;
  void PrintprotocolButtonClick();
  void MsWordButtonClick();

  bool Changed = false;
  bool KeepOpen = false;
  bool BreakRequested = false;

 private:
  const TRotationRegatta regatta_;
  std::vector<int> participantRows_;
  TBoatTable Boats() const;
  void SetBoats(const TBoatTable& boats);
  void BuildTable();
};

// Opens the boat-rotation table of the current class.
void CircleCalcClick(TMainForm& form);
