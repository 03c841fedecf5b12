// A new or cleared regatta, and the class lists of the main window.
#include "document/clear_regatta.h"

#include "core/class_columns.h"
#include "core/datetime.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/race_record.h"
#include "platform/grid_table.h"

// The class-name text picks the branch and the static_cast relies on it unchecked, so a new kind
// needs a branch whose cast fits its real class. Children of a kind outside the first branch are
// not visited.
void ClearControls(TComponent& container) {
  for (const auto& child : container.Children()) {
    const std::string& kind = child->ClassName();
    TComponent* c = child.get();
    if (kind == "TPanel" || kind == "TPageControl" || kind == "TGroupBox" || kind == "TTabSheet") {
      ClearControls(*c);
    } else if (kind == "TEdit") {
      static_cast<TEdit*>(c)->SetText("");
    } else if (kind == "TDateTimePicker") {
      static_cast<TDateTimePicker*>(c)->SetDateTime(Now());
    } else if (kind == "TUpDown") {
      auto* upDown = static_cast<TUpDown*>(c);
      upDown->SetPosition(upDown->Min);
    } else if (kind == "TRadioButton" || kind == "THTMLRadioButton") {
      static_cast<TCustomRadioButton*>(c)->SetChecked(false);
    } else if (kind == "TRadioGroup") {
      static_cast<TRadioGroup*>(c)->SetItemIndex(0);
    } else if (kind == "TCheckBox" || kind == "THTMLCheckBox") {
      static_cast<TCustomCheckBox*>(c)->SetChecked(false);
    } else if (kind == "TMemo") {
      static_cast<TMemo*>(c)->ClearLines();
    }
  }
}

// Works in two layers: the controls, grids and current settings are reset only with `reset`, while
// the cached lists at the end are emptied on each call. `hideControls` and `clearRaces` have no
// effect without `reset`.
void TMainForm::ClearAllData(bool reset, bool hideControls, bool clearRaces) {
  if (reset) {
    if (hideControls) ShowRegattaControls(false);
    ActionMakeRecalcOffExecute();
    RegSport->SetChecked(true);
    RegOffshore->SetChecked(false);
    RegType->Caption.clear();
    CurCalcType.clear();
    CurCalcPoints.clear();
    CurStartGroup.clear();
    RegattaReady = false;
    DeleteClassPage("");

    if (clearRaces) {
      // Texts and cell splits are cleared while the rows still exist; the row count is cut only
      // afterwards.
      for (int r = RacesGrid->FixedRows(); r < RacesGrid->RowCount(); ++r)
        for (int c = 0; c < RacesGrid->ColCount(); ++c) {
          RacesGrid->SetCells(c, r, "");
          RacesGrid->SplitColumnCells(c);
        }
      // One empty data row stays under the header: with one fixed row the count becomes 2.
      RacesGrid->SetRowCount(RacesGrid->FixedRows() + 1);
      // The remaining row gets its state button anew, from what its button cell holds after the
      // blanking.
      SetRaceStateButton(RacesGrid, IsKubok(), RacesGrid->FixedRows(),
                         getgridcell(RacesGrid, COL_RACEBUTTON, RacesGrid->FixedRows()), true);
    } else {
      // The races themselves stay, but each is put back to the not-active state, since the results
      // they had belong to the data being cleared.
      for (int r = RacesGrid->FixedRows(); r < RacesGrid->RowCount(); ++r)
        SetRaceStateButton(RacesGrid, IsKubok(), r, NOTACTIVE_RACE, false);
    }

    for (int c = RegClasses->FixedCols(); c < RegClasses->ColCount(); ++c) {
      for (int r = RegClasses->FixedRows(); r < RegClasses->RowCount(); ++r) {
        RegClasses->SetCells(c, r, "");
        // Buttons are removed separately from the text, for each cell, before the rows holding
        // them are cut off.
        RegClasses->RemoveButton(c, r);
      }
      RegClasses->SplitColumnCells(c);
    }
    RegClasses->SetRowCount(RegClasses->FixedRows() + 1);

    // This empties edits and unticks radio buttons and check boxes, so the defaults that follow
    // must be set after it; set earlier, they would be lost.
    ClearControls(*Params);
    RegId->SetText("");
    RegPlace->SetText("");
    RegScoresLinear->SetChecked(true);
    PointsDigits->SetValue(1);
    PenaltyAlwaysEng->SetChecked(true);
    RegName->ClearLines();
    const int discards[7] = {5, 9, 0, 0, 0, 0, 0};
    // RegOutRace needs at least seven controls: the first gets 5, the second 9 and the other five
    // 0.
    for (int i = 0; i < 7; ++i) RegOutRace[i]->SetValue(discards[i]);
    ETCalcDigits->SetValue(4);
    CTCalcDigits->SetValue(3);
    CTProtoCalcDigits->SetValue(3);
    OffshorePointsDigits->SetValue(2);
    PlacesCalcDigits->SetValue(1);
    RpoCalcDigits->SetValue(4);
    const std::string today = FormatDateTime(SystemLocale().ShortDateFormat, Today());
    RegBegDat->SetText(today);
    RegEndDat->SetText(today);

    // Chosen a second time because ClearControls unticks the radio buttons it reaches.
    RegSport->SetChecked(true);
    RegOffshore->SetChecked(false);
    ColsPerRace = 2;
  }
  ClearYachtsList();
  CurDopNames.clear();
  CurDopBegPlaces.clear();
  CurFleets.clear();
  CurFleetColors.clear();
  CurFleetCounts.clear();
  ClassNames.clear();
  ClassShortNames.clear();
  ClassGroupTypes.clear();
  ClassCalcTypes.clear();
  ClassStartGroups.clear();
  RaceNames.clear();
}

// Rebuilds the class lists from the grid. Rows with a blank name are skipped, so a list index is
// not a row number: rows "A", blank, "B" put "B" at index 1.
void TMainForm::createclassesinfo() {
  ClassNames.clear();
  ClassShortNames.clear();
  ClassGroupTypes.clear();
  ClassCalcTypes.clear();
  ClassStartGroups.clear();
  for (int r = RegClasses->FixedRows(); r < RegClasses->RowCount(); ++r) {
    const std::string name = getgridcell(RegClasses, COL_CLASS, r);
    if (IsBlank(name)) continue;
    ClassNames.push_back(name);
    ClassShortNames.push_back(getgridcell(RegClasses, COL_SHORT, r));
    // These three lists run parallel to ClassNames only for an offshore regatta; otherwise they
    // stay empty and must not be indexed by class.
    if (IsOffshore()) {
      ClassGroupTypes.push_back(getgridcell(RegClasses, COL_TYPE, r));
      ClassCalcTypes.push_back(getgridcell(RegClasses, COL_CALCTYPE, r));
      ClassStartGroups.push_back(getgridcell(RegClasses, COL_STARTGROUP, r));
    }
  }
}
