// Colours, fonts and borders of class-grid cells and of the races grid's
// state column, decided cell by cell just before the view paints them. The
// colour scheme is a set of skin controls of the settings store, read at
// every paint so a change there shows at the next repaint. Painting only
// reads: the error mark these colours echo is raised where the values
// change (document/error_mark.cpp).
#include "shell/grid_colours.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/colours.h"
#include "core/keywords.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/main_form.h"
#include "settings/setup_form.h"

namespace {

// The skin element of the settings store (nullptr when there is no store).
const TComponent* SetupControl(const char* skin) { return Settings().Skin(skin); }

// Read through the typed controls: painting asks once a cell, and a search
// of the settings tree by name cost more than the rest of the cell.
bool PlainLook() { return Settings().NotUseSkins->Checked(); }

// Skin background: the skin's colour unless it is clWindow or clBtnFace,
// which let the colour laid down so far show through.
void SkinBackground(TBrush& brush, const char* skin) {
  if (const TComponent* control = SetupControl(skin)) brush.Color = ColorOrDefault(control->Color, brush.Color, brush.Color);
}

void SkinFont(TMainForm& form, TFont& font, const char* skin) {
  if (const TComponent* control = SetupControl(skin)) form.SetClassGridCellFont(font, control->Font);
}

void SkinBoth(TMainForm& form, TBrush& brush, TFont& font, const char* skin) {
  SkinBackground(brush, skin);
  SkinFont(form, font, skin);
}

// The brush in the colour of the fleet's colour text, when the fleet is one
// of the class's and has a colour; false otherwise (brush untouched).
bool FleetBrush(const TMainForm& form, const std::string& fleet, TBrush& brush) {
  for (size_t i = 0; i < form.CurFleets.size(); ++i) {
    if (form.CurFleets[i] != fleet) continue;
    if (i >= form.CurFleetColors.size() || IsBlank(form.CurFleetColors[i])) return false;
    brush.Color = ColorOrDefault(HtmlToColor(form.CurFleetColors[i], brush.Color), brush.Color, brush.Color);
    return true;
  }
  return false;
}

// The race-name header of a race column, read from the base of its join.
std::string RaceNameCell(TMainForm& form, const TAdvStringGrid* grid, int col) {
  const TPoint base = grid->BaseCell(col, ROW_RACENAME);
  return form.getgridcell(grid, base.X, base.Y);
}

}  // namespace

void TMainForm::SetClassGridCellFont(TFont& Font, const TFont& Source) { Font = Source; }

void TMainForm::ClassGridGetCellColor(TAdvStringGrid* Sender, int ARow, int ACol, TGridDrawState /*State*/,
                                      TBrush& ABrush, TFont& AFont) {
  if (RegattaPageControl->ActivePageIndex() < 2) return;
  // The grid drawn, not the current class's: saving makes each class
  // current in turn while the page in view may repaint.
  TAdvStringGrid* grid = Sender ? Sender : CurClassGrid;
  if (!grid) return;
  if (PlainLook()) {
    AFont.Style = 0;
    if (ACol == COL_NN || ARow == ROW_HEADERS) AFont.Style |= fsBold;
    return;
  }

  const bool footer = grid->FixedFooters() > 0 && ARow >= grid->RowCount() - grid->FixedFooters();
  if (ARow < grid->FixedRows() || footer) {
    if (ARow == ROW_RACENAME) {
      AFont.Size = grid->FixedFont.Size - 2;
      AFont.Style = 0;
    }
    if (ARow == ROW_ERROR && ACol == COL_PERROR) {
      AFont.Color = clRed;
      AFont.Style |= fsBold;
    }
    if (footer) AFont.Style = 0;
    return;
  }

  const std::string cell = getgridcell(grid, ACol, ARow);
  const bool fixedCol = ACol < grid->FixedCols();
  auto pointsAreNoValue = [&] { return IsNoValue(StrToFloatLenient(getgridcell(grid, COL_POINTS, ARow))); };

  if ((ACol == COL_FIO || ACol == COL_BOW || ACol == COL_YACHT || ACol == COL_SAIL || ACol == COL_COUNTRY) && fixedCol)
    AFont.Style = 0;
  if (ACol == COL_POINTS) {
    SkinBoth(*this, ABrush, AFont, "SkinColumnSumPoints");
    if (IsNoValue(StrToFloatLenient(cell))) AFont.Color = clRed;
  }
  if (ACol == COL_PLACE) SkinBoth(*this, ABrush, AFont, "SkinColumnSumPlace");
  if (IsSport() && !CurFleets.empty() &&
      (ColumnMatches(grid, ACol, COL_FLEET) || (ACol == COL_FIO && Settings().PaintSailorToFleetColor->Checked()))) {
    if (!FleetBrush(*this, getgridcell(grid, COL_FLEET, ARow), ABrush)) ABrush.Color = clWindow;
  }
  if (IsOffshore() && ACol == COL_SUMCTET) SkinBoth(*this, ABrush, AFont, "SkinColumnSumCtEt");
  if (RaceCount <= 0 || ColsPerRace <= 0) return;

  const int lastRaceCol = LastRaceCol + ColsPerRace - 1;
  if (ACol < FirstRaceCol || ACol > lastRaceCol) {
    if (fixedCol && pointsAreNoValue()) AFont.Color = clRed;
    return;
  }

  const int k = (ACol - FirstRaceCol) % ColsPerRace;
  const int group = ACol - k;
  const std::string raceName = getgridcell(grid, group, ROW_RACENAME);
  const bool discarded = IsDiscarded(cell);
  if (IsQualifyingRaceId(getgridcell(grid, group, ROW_RACESID))) {
    SkinBackground(ABrush, "SkinColumnKvalRace");
    if (k == 0) {
      SkinFont(*this, AFont, discarded ? "SkinColumnRaceOut" : "SkinColumnPlaceInRace");
    } else if (k == 1) {
      if (discarded) SkinBoth(*this, ABrush, AFont, "SkinColumnRaceOut");
    } else if (discarded) {
      SkinFont(*this, AFont, "SkinColumnRaceOut");
    }
    return;
  }

  if (is_MedalRace(raceName)) {
    SkinBackground(ABrush, "SkinColumnMedalRace");
  } else if (is_FinalRace(raceName)) {
    SkinBackground(ABrush, "SkinColumnFinalRace");
  } else {
    const int n = (ACol - FirstRaceCol) / ColsPerRace + 1;
    SkinBackground(ABrush, n % 2 ? "SkinColumnOddRace" : "SkinColumnEvenRace");
    if (IsSport() && !CurFleets.empty()) {
      // The race's fleet distribution: the first saved distribution named in
      // it decides, found by class, country and sail number.
      const std::string names = GetFleetVariant(RaceNameCell(*this, grid, ACol));
      if (!IsBlank(names) && FleetsGrid) {
        const TAdvStringGrid& fleets = *FleetsGrid;
        for (int c = 4; c < fleets.ColCount(); ++c) {
          if (("," + names + ",").find("," + fleets.Cells(c, 0) + ",") == std::string::npos) continue;
          const std::string country = getgridcell(grid, COL_COUNTRY, ARow);
          const std::string sail = getgridcell(grid, COL_SAIL, ARow);
          for (int r = fleets.FixedRows(); r < fleets.RowCount(); ++r) {
            if (fleets.Cells(0, r) == CurClassName && fleets.Cells(1, r) == country && fleets.Cells(2, r) == sail) {
              FleetBrush(*this, fleets.Cells(c, r), ABrush);
              break;
            }
          }
          break;
        }
      }
    }
  }

  const bool bad = cell.find(BADRESULT) != std::string::npos;
  if (bad || HasOwnMark(cell)) {
    AFont.Color = clRed;
    AFont.Style |= fsBold;
    return;
  }
  if (k == 0) {
    if (discarded) {
      SkinBoth(*this, ABrush, AFont, "SkinColumnRaceOut");
    } else {
      SkinBackground(ABrush, "SkinColumnPlaceInRace");
      SkinFont(*this, AFont, IsKubok() ? "SkinColumnPointsInRace" : "SkinColumnPlaceInRace");
      if (IsBlank(getgridcell(grid, ACol + 1, ARow))) AFont.Color = clRed;
    }
  } else if (k == 1) {
    SkinBackground(ABrush, "SkinColumnPointsInRace");
    SkinFont(*this, AFont, IsKubok() ? "SkinColumnPlaceInRace" : "SkinColumnPointsInRace");
    if (discarded) SkinBoth(*this, ABrush, AFont, "SkinColumnRaceOut");
  } else {
    SkinBoth(*this, ABrush, AFont, "SkinColumnCtEtInRace");
    if (discarded) SkinBoth(*this, ABrush, AFont, "SkinColumnRaceOut");
  }
}

void TMainForm::ClassGridGetCellBorder(TAdvStringGrid* /*Sender*/, int /*ARow*/, int ACol, TPen& APen,
                                       TCellBorders& Borders) {
  if (RegattaPageControl->ActivePageIndex() < 2 || PlainLook() || RaceCount <= 0 || ColsPerRace <= 0)
    return;
  APen.Color = clBlack;
  if (ACol < FirstRaceCol || ACol > LastRaceCol + ColsPerRace) return;
  if ((ACol - FirstRaceCol) % ColsPerRace == 0) Borders |= cbLeft;
  if (ACol == LastRaceCol + ColsPerRace - 1) Borders |= cbRight;
}

void TMainForm::ClassGridGetCellBorderProp(TAdvStringGrid*, int, int, TPen&, TPen&, TPen&, TPen&) {}

void TMainForm::RacesGridGetCellColor(TAdvStringGrid* Sender, int ARow, int ACol, TGridDrawState, TBrush&,
                                      TFont& AFont) {
  TAdvStringGrid* grid = Sender ? Sender : RacesGrid;
  if (ACol != 0 || ARow < grid->FixedRows()) return;
  AFont.Color = IsActiveRace(grid->Cells(ACol, ARow)) ? clRed : clGreen;
  AFont.Style |= fsBold;
  AFont.Size = 8;
}
