#pragma once
// A protocol test's regatta: the held document, with a race's protocols
// processed as the races menu processes them and the grids the processing
// keeps. Only protocol_document.cpp includes the form's header; a test that
// sets the regatta's own parameters includes it itself.
#include <string>

#include "held_document.h"

struct TRaceProcessingState;

class ProtocolDocumentTest : public HeldDocumentTest {
 protected:
  // The fleet variants' store.
  TAdvStringGrid* FleetsGrid() const;
  // The class lists made again from the classes.
  void IndexClasses();
  // What the protocol processing keeps between its steps.
  TRaceProcessingState& Processing();

  // Processes the race for the class and binds the class page.
  void Process(const std::string& className, int raceRow, int part = 1);
  // The place column of the race's group in the shown class grid.
  int GroupOf(int raceRow, int part = 1);
};
