#pragma once
// A cup test's regatta: the held document, with result codes spelled as its
// parameters say, files in its scratch folder, and the few regatta values
// and commands the stage tests set, run or read. Only cup_document.cpp
// includes the form's header.
#include <string>
#include <vector>

#include "document/grid_commands.h"
#include "held_document.h"

class CupDocumentTest : public HeldDocumentTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A cp1251 path inside the scratch folder.
  std::string Path(const std::string& name) const;
  static std::string Bytes(const std::string& path);
  static void WriteBytes(const std::string& path, const std::string& bytes);

  void SetRegattaName(const std::vector<std::string>& lines);
  bool IsKubok() const;
  // Saves the regatta to the file, and opens it, as the file menu does.
  bool SaveRegatta(const std::string& path);
  bool LoadRegatta(const std::string& path);
  // A command of the menus, run as its menu item runs it.
  void RunCommand(GridCommandSlot slot);
  // Clicks the race button of the races-table row: the race (a stage) held,
  // or no longer held.
  void ClickRaceButton(int row);
  // Binds the shown class as a command on it does; false when it cannot.
  bool BindShownClass();
  // The race count and the place column of the race (0 the first) of the
  // bound class.
  int RaceCount() const;
  int RaceCol(int race) const;
};
