#pragma once
// The fleet race table of a class: its inputs, the generated table of group
// races and starts (corrected by hand where allowed), the boats handed to
// the participants of a class that rotates boats, the table kept with the
// class in its fleet grid, and the race rows made from it.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/grid_table.h"
#include "rotation/fleet_schedule.h"
#include "rotation/rotation_regatta.h"

class TMainForm;
struct PrintRequest;

class TFleetForm : public TForm {
 public:
  explicit TFleetForm(TMainForm& main);

  TLabel* Header;
  TAdvSpinEdit* NumGroupRaces;
  TAdvSpinEdit* NumFleetsInRace;
  TAdvSpinEdit* NumRaces;
  TEdit* Prefix;
  TEdit* GroupPrefix;
  TCheckBox* NewFleetInNewFullCircle;
  TCheckBox* HideBoats;
  TAdvSpinEdit* NumBoats;
  TLabel* IsRacesText;
  TAdvStringGrid* CircleGrid;
  TAdvStringGrid* CopyTable;
  TPanel* PanelYachts;
  TMemo* YachtsMemo;
  TButton* RecalcButton;
  TButton* YachtsButton;
  TButton* MsWordButton;
  TButton* PrintprotocolButton;
  TButton* BrowserButton;
  TButton* SaveButton;
  TButton* Exit;
  // Set when the table is generated or the boats handed out.
  TCheckBox* IsChanged;

  // The table's layout: 1 column a fleet, 2 with boat rotation (the boat
  // column after the fleet's); the group races of the table as generated
  // or read; the boat columns.
  int ColsPerFleet = 1;
  int FormedGroupRaces = 0;
  std::vector<int> BoatColumns;

  void FormShow();
  // The start-count rule on the inputs.
  void NumGroupRacesChange();
  // Generates the table (refused for an odd number of group races where
  // the fleets need an even one).
  void RecalcButtonClick();
  // Hands the boats of the memo to the participants of every start.
  void YachtsButtonClick();
  // Stores the table with the class and, when asked, makes the race rows;
  // false when the scorer declined and nothing was stored.
  bool SaveButtonClick();
  void SetTableHeaders();
  bool IsFleetRow(int row) const;
  bool CircleGridCanEditCell(int row, int col) const;
  // The drop-down list of a cell that may be corrected by hand.
  std::vector<std::string> CellChoices(int col, int row) const;

  // Printing and export (fleet_race_print.cpp).
  std::vector<std::string> MakeProtocol() const;
  std::string HtmlSuffix() const;
  PrintRequest PrintRequestOf() const;
  void PrintprotocolButtonClick();
  void MsWordButtonClick();
  void BrowserButtonClick();
  void CircleGridGetCellColor(int row, int col, TBrush& brush) const;
  void CircleGridGetCellBorderProp(int row, int col, TPen& left, TPen& top, TPen& right, TPen& bottom) const;

 private:
  const TRotationRegatta regatta_;
  void ExportHtml(const std::string& suffix);
  TScheduleRows TableRows() const;
  void SetTableRows(const TScheduleRows& rows);
  void Storetable();
};

// Opens the fleet race table of the current class.
void CircleFleetCalcClick(TMainForm& form);
// The button of a class's fleets cell in the class list: the fleet race
// table of a class with fleets, else its boat-rotation table.
void RegClassesButtonClick(TMainForm& form, int col, int row);
