#pragma once
// A fleet or rotation test's regatta: the held document, with the store of
// fleet variants and the few regatta values the tests set or read. Only
// rotation_document.cpp includes the form's header.
#include <string>
#include <vector>

#include "held_document.h"

class RotationDocumentTest : public HeldDocumentTest {
 protected:
  // The fleet variants' store.
  TAdvStringGrid* FleetsGrid() const;
  // Whether the regatta has changes not yet saved.
  bool IsChanged() const;
  void SetChanged(bool changed);
  // The name of the fleet variant in use.
  std::string FleetVariant() const;
  // The class's fleets of the variants, as a race of those variants asks.
  void SetFleetVariant(const std::string& variants, const std::string& className);
  // The regatta's name (a line each), place and chief umpire.
  void SetRegattaHeads(const std::vector<std::string>& name, const std::string& place, const std::string& umpire);
  // Adds a footer row with the caption to the shown class grid; its row.
  int AddFooterRow(const std::string& caption);
  // Saves the regatta to the file, and opens it, as the file menu does.
  bool SaveRegatta(const std::string& path);
  bool LoadRegatta(const std::string& path);
};
