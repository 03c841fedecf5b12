#pragma once
// A cup test's regatta: the held document, with the few regatta values,
// option boxes and commands the cup tests set, run or read. Only
// cup_document.cpp includes the form's header.
#include <string>
#include <vector>

#include "document/grid_commands.h"
#include "held_document.h"

class TCheckBox;
class TRadioButton;

// The cup's own options on the regatta's parameter page.
struct CupOptionBoxes {
  TCheckBox *RecalcPlaces, *NamesUpper;
  TRadioButton *SportUniqFioBd, *SportUniqSail, *OffshoreUniqYacht;
};

class CupDocumentTest : public HeldDocumentTest {
 protected:
  void SetRegattaName(const std::vector<std::string>& lines);
  bool IsKubok() const;
  // The regatta's pages shown, as for an open regatta, or hidden, as while
  // a file is read.
  void ShowRegatta(bool shown);
  CupOptionBoxes CupOptions() const;
  // Saves the regatta to the file, and opens it, as the file menu does.
  bool SaveRegatta(const std::string& path);
  bool LoadRegatta(const std::string& path);
  // A command of the menus, run as its menu item runs it, and whether one
  // is bound to the slot.
  void RunCommand(GridCommandSlot slot);
  bool HasCommand(GridCommandSlot slot) const;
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

// A cup test that reads and writes regatta files in its scratch folder,
// result codes spelled as the regatta's parameters say.
class CupFileTest : public CupDocumentTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A cp1251 path inside the scratch folder.
  std::string Path(const std::string& name) const;
  static std::string Bytes(const std::string& path);
  static void WriteBytes(const std::string& path, const std::string& bytes);
};
