#pragma once
// TMainForm holds the open regatta (its grid tables, class pages, current
// class, participant index) and the commands that work on it. It is plain
// C++: the Qt main window holds one and forwards actions to it. Its methods
// are defined in the folder of the subsystem they belong to; each section
// below names that folder.
#include <memory>
#include <string>
#include <vector>

class TMainForm {
 public:
  TMainForm();
  ~TMainForm();
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // --- document: cell access (src/document)

  // --- document: pages, current class, regatta kinds (src/document)

  // --- races: race record, ET/CT, certificates (src/races)

  // --- shell (src/shell)
};

// The one main form of the running program (the last one constructed; tests
// construct their own).
extern TMainForm* MainForm;
