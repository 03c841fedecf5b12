#pragma once
// What the report code reads of the open regatta: its kind, the parameters a
// report shows or follows, the class list, the class bound for the report
// and the document commands a report runs (binding a class, the recovery
// copy). Reports read the regatta through this alone, so they do not depend
// on the whole main form; every read goes to the form at the time of the
// call, as the form's own fields would.
#include <string>
#include <vector>

#include "document/regatta_title.h"

class TAdvStringGrid;
class TForm;
class TGridCommands;
class TMainForm;
class TMenuItem;
class TTabSheet;
struct TRaceCommandsState;

class TReportRegatta {
 public:
  explicit TReportRegatta(TMainForm& form) : form_(form) {}

  // The regatta's kind.
  bool IsSport() const;
  bool IsOffshore() const;
  bool IsKubok() const;

  // The parameters, as their controls hold them now.
  bool BowNumbers() const;
  bool CountryAsName() const;
  bool International() const;
  // The sport regatta's linear points system is chosen.
  bool LinearPoints() const;
  // Some class of the list sails in fleets.
  bool WithFleets() const;
  std::string Language() const;
  TRegattaTitle Title() const;

  // The class list and its names.
  const TAdvStringGrid& ClassList() const;
  const std::vector<std::string>& ClassNames() const;

  // The class bound now (as SelectClassPage binds it).
  const TTabSheet* ClassPage() const;
  TAdvStringGrid* ClassGrid() const;
  const std::string& ShortName() const;
  const std::string& CalcType() const;
  const std::vector<std::string>& DopNames() const;
  const std::vector<std::string>& Fleets() const;
  const std::vector<std::string>& FleetColors() const;
  const std::string& FleetVariant() const;
  int FirstRaceCol() const;
  int LastRaceCol() const;
  int ColsPerRace() const;
  int RaceCount() const;
  // The elapsed time of a cruising race's ET/CT cell.
  std::string GetEt(const std::string& cell) const;
  // The weather lines of the bound class.
  void WeatherInfo(std::vector<std::string>& lines, bool bold, bool withLabels) const;

  // The page shown now: its index (0 before the pages are made) and its
  // caption (empty then).
  int ShownPageIndex() const;
  std::string ShownPageCaption() const;
  // Binds the class and shows its page.
  void ShowClassPage(const std::string& name) const;
  // The report settings differ from those the regatta file holds.
  void MarkReportsChanged() const;

  // Binds the class (false when it has no page), and turns the bound
  // class grid's error mark on when its values show an error.
  bool SelectClassPage(const std::string& name, const std::string& extraText) const;
  void NoteClassGridErrors() const;
  // Writes the recovery copy and marks the regatta changed.
  bool SaveTemp() const;

  // Where the report commands are bound: the grid commands, the main
  // window (which holds the tool buttons' drop-downs), the reports menu
  // (nullptr without one) and the races' naming of weather lines.
  TGridCommands& Commands() const;
  TForm& Window() const;
  TMenuItem* ReportMenu() const;
  TRaceCommandsState& RaceCommands() const;

 private:
  TMainForm& form_;
};
