#pragma once
// A fleet or rotation test's regatta: the held document, with the store of
// fleet variants and the few regatta values the tests set or read. Only
// rotation_document.cpp includes the form's header; a test that drives the
// form's own menus and controls includes it itself.
#include <string>
#include <vector>

#include "held_document.h"

class RotationDocumentTest : public HeldDocumentTest {
 protected:
  // The fleet variants' store.
  TAdvStringGrid* FleetsGrid() const;
  // Whether the regatta has changes not yet saved.
  bool IsChanged() const;
  // The class's fleets of the variants, as a race of those variants asks.
  void SetFleetVariant(const std::string& variants, const std::string& className);
  // The regatta's name (a line each), place and chief umpire.
  void SetRegattaHeads(const std::vector<std::string>& name, const std::string& place, const std::string& umpire);
};
