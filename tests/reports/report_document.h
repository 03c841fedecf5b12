#pragma once
// A report test's regatta: the held document, with the report commands run
// by their slots, as the menus run them, and the few regatta values the
// report tests set. Only report_document.cpp includes the form's header; a
// test that reads the form's own controls includes it itself.
#include <string>
#include <vector>

#include "document/grid_commands.h"
#include "held_document.h"

class ReportDocumentTest : public HeldDocumentTest {
 protected:
  // A command of the menus, run as its menu item runs it.
  void RunCommand(GridCommandSlot slot);
  // The caption of the regatta's first page.
  std::string FirstPageCaption() const;
  // The regatta scored by the linear points system, or else the premial one.
  void ScoreLinear(bool linear);
  // The regatta's name, a line each.
  void SetRegattaName(const std::vector<std::string>& lines);
};
