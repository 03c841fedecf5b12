#pragma once
// The grid positions the main form remembers: the cursors of the three grids
// (restored when a grid gets the focus back) and the position of the last
// regatta read from the settings, restored after it is reopened at start-up;
// and the control of each page that has the keys when the page comes up.

class TComponent;
class TMainForm;

struct TGridPositions {
  int ClassGridRow = 0, ClassGridCol = 0, RacesGridRow = 0, RacesGridCol = 0, RegClassesRow = 0, RegClassesCol = 0;
  int SavedPage = -1, SavedClassRow = -1, SavedClassCol = -1, SavedRacesRow = -1, SavedRacesCol = -1;
};

// The control that takes the keys when page `page` of the main window comes
// up: the regatta's name while it is blank, else its class list; the races
// (a cup's stages) table; a class page's grid.
TComponent* PageKeysControl(TMainForm& form, int page);
