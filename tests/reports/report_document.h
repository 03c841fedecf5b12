#pragma once
// A report test's regatta: the held document, with the report commands run
// by their slots, as the menus run them, and the few regatta values the
// report tests set. Only report_document.cpp includes the form's header.
#include <string>
#include <vector>

#include "document/grid_commands.h"
#include "held_document.h"

class TMenuItem;

class ReportDocumentTest : public HeldDocumentTest {
 protected:
  // A command of the menus, run as its menu item runs it.
  void RunCommand(GridCommandSlot slot);
  // The reports menu, as the report commands fill it.
  TMenuItem* ReportMenu() const;
  // The caption of the regatta's first page.
  std::string FirstPageCaption() const;
  // The regatta scored by the linear points system, or else the premial one.
  void ScoreLinear(bool linear);
  // The regatta's name (a line each), place, dates, report language and
  // whether it is international.
  void SetRegattaName(const std::vector<std::string>& lines);
  void SetRegattaPlace(const std::string& place);
  void SetRegattaDates(const std::string& begin, const std::string& end);
  void SetLanguage(const std::string& language);
  void SetInternational(bool international);
  // The race count from which the discard `index` (0 the first) is dropped;
  // 0 drops none.
  void SetDiscardFrom(int index, int races);
  // Whether the regatta, or its report settings, have changes not yet saved.
  bool IsChanged() const;
  void SetChanged(bool changed);
  bool ReportsChanged() const;
  // Binds the shown class as a command on it does; false when it cannot.
  bool BindShownClass();
  // The place column of the race (0 the first) of the bound class.
  int RaceCol(int race) const;
  // Adds a footer row with the caption to the shown class grid; its row.
  int AddFooterRow(const std::string& caption);
};

// A sport class "Лазер" of a few entries and races, its places filled and
// scored by the recalculation, read back by sail number (the run re-sorts
// the rows).
class ScoredReportDocumentTest : public ReportDocumentTest {
 protected:
  TAdvStringGrid* grid = nullptr;

  // A new sport regatta of the class with `entries` participants (sail
  // numbers 1, 2, ...) and `races` race column groups with the given ids
  // ("R_" when none given), points printed without decimals.
  void SportClass(int entries, int races, const std::vector<std::string>& ids = {},
                  const std::string& extraScorings = {});
  // The data row of the participant with the sail number.
  int RowOf(int sail);
  std::string Place(int sail, int race = 0);
  std::string Points(int sail, int race = 0);
  // Place cells of the race for sails 1, 2, ... in order.
  void SetPlaces(const std::vector<std::string>& places, int race = 0);
  // A race of the races table, named in the race's header cell of the class.
  void NameRace(int race, const std::string& name);
  void Recalc(bool racePoints = true);
};
