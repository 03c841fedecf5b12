// The regatta file writer.
#include "document/regatta_writer.h"

#include <algorithm>
#include <string_view>

#include "core/constants.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/keywords.h"
#include "core/text.h"
#include "document/main_form.h"
#include "document/recovery_copy.h"
#include "document/regatta_file_keys.h"
#include "document/regatta_file_state.h"
#include "platform/control_store.h"
#include "platform/grid_text.h"
#include "core/presenter.h"
#include "document/race_columns.h"
#include "platform/progress_form.h"

namespace {

int KindNumber(const TMainForm& form) {
  return form.IsOffshore() ? REGATTA_KIND_OFFSHORE : form.IsKubok() ? REGATTA_KIND_KUBOK : REGATTA_KIND_SPORT;
}

void WriteParams(TMainForm& form, IniText& ini) {
  IniWriteString(ini, SECTION_PARAMS, KEY_VERSION, REGATTA_FILE_VERSION);
  SaveControls(*form.Params, ini, SECTION_PARAMS);
  IniWriteString(ini, SECTION_PARAMS, KEY_OUTSMBBEG, OFFSMBBEG);
  IniWriteString(ini, SECTION_PARAMS, KEY_OUTSMBEND, OFFSMBEND);
  std::string hidden;
  for (const TRacesGridColumn& column : RacesGridColumns)
    if (column.Hidden) hidden += column.Key + FILEWRAPDELIMITER;
  IniWriteString(ini, SECTION_PARAMS, KEY_RACESGRID_HIDDEN, hidden);
}

std::string StoredRow(const TAdvStringGrid& grid, int row) {
  std::string stored;
  const std::string* previous = nullptr;
  for (int c = 0; c < grid.ColCount(); ++c) {
    const std::string& cell = grid.Cells(c, row);
    // A merged run keeps its text in its first cell only.
    const bool repeat = grid.IsXMergedCell(c, row) && (previous ? cell == *previous : cell.empty());
    AppendStoredCell(stored, repeat ? std::string_view() : std::string_view(cell));
    previous = &cell;
  }
  return stored;
}

void WriteClassSection(TMainForm& form, const std::string& name, IniText& ini) {
  const TAdvStringGrid& grid = *form.CurClassGrid;
  IniWriteInt(ini, name, KEY_ROWCOUNT, grid.RowCount());
  IniWriteInt(ini, name, KEY_COLCOUNT, grid.ColCount());
  TProgressForm& progress = ProgressForm();
  progress.ProgressBar.Min = 0;
  progress.ProgressBar.Step = 1;
  progress.ProgressBar.Max = grid.RowCount();
  progress.SetProgress(0);
  progress.Header3.Caption = "Сохранение <" + name + "> ";

  const int fixedRows = grid.FixedRows();
  const int firstFooter = grid.RowCount() - grid.FixedFooters();
  int participant = 0;
  for (int r = 0; r < grid.RowCount(); ++r) {
    progress.ProgressNext(1);
    std::string key;
    if (r < fixedRows) {
      key = KEY_HEADER_ROW + (r == ROW_HEADERS ? HEADER_ROW_HEADERS : r == ROW_RACENAME ? HEADER_ROW_RACENAME : "");
    } else if (r >= firstFooter) {
      key = KEY_FOOTER_ROW + std::to_string(r);
    } else {
      key = KEY_ROW + std::to_string(++participant);
    }
    IniWriteString(ini, name, key, StoredRow(grid, r));
  }
  IniWriteInt(ini, name, KEY_SORTCOLUMN, grid.SortSettings.Column);
  IniWriteString(ini, name, KEY_FLEETTABLE, GridToText(form.CurFleetGrid));
}

void WriteClasses(TMainForm& form, IniText& ini) {
  TAdvStringGrid* classes = form.RegClasses;
  for (int r = classes->FixedRows(); r < classes->RowCount(); ++r) {
    const std::string name = form.getgridcell(classes, COL_CLASS, r);
    if (IsBlank(name)) continue;
    std::string stored;
    for (int c = 0; c < classes->ColCount(); ++c) AppendStoredCell(stored, classes->Cells(c, r));
    IniWriteString(ini, SECTION_CLASSES, KEY_ROW + std::to_string(r), stored);
    if (!form.SelectClassPage(name, false, "Не выбрать страницу")) continue;
    WriteClassSection(form, name, ini);
  }
}

// The key of a races-table column. A sport column without a name of its
// own is numbered so that the reader, which moves old numbers up past the
// two columns added later, puts it back where it was.
std::string StoredRaceColumnKey(int kind, int col) {
  std::string key = RaceColumnFileKey(kind, col);
  if (RaceColumnOfFileKey(kind, key) != col) {
    for (int n = std::max(col - 2, 0); n <= col; ++n)
      if (RaceColumnOfFileKey(kind, "RaceCol_" + std::to_string(n)) == col) return "RaceCol_" + std::to_string(n);
  }
  return key;
}

void WriteRaces(TMainForm& form, IniText& ini) {
  TAdvStringGrid* races = form.RacesGrid;
  const int kind = KindNumber(form);
  TProgressForm& progress = ProgressForm();
  progress.ProgressBar.Min = 0;
  progress.ProgressBar.Step = 1;
  progress.ProgressBar.Max = races->RowCount();
  progress.SetProgress(0);
  progress.Header3.Caption = "Сохранение протоколов";
  // Sections are numbered without gaps, so that a races-table row without
  // a name can never hide the races after it from the reader.
  int number = 0;
  for (int r = races->FixedRows(); r < races->RowCount(); ++r) {
    const std::string name = form.getgridcell(races, COL_RACENAME, r);
    progress.Header3.Caption = "Сохранение протоколов <" + name + ">";
    progress.ProgressNext(1);
    if (IsBlank(name)) continue;
    const std::string section = RaceSectionName(++number);
    for (int c = 0; c < races->ColCount(); ++c) {
      // Protocol cells run to thousands of lines: they are read in place.
      const std::string& cell = races->Cells(c, r);
      const std::string_view value =
          c != COL_RACEBUTTON ? std::string_view(cell) : IsActiveRace(cell) ? "1" : IsSpecialRaceState(cell) ? "" : "0";
      IniWriteString(ini, section, StoredRaceColumnKey(kind, c), CellToStoredText(value));
    }
  }
}

void WriteFleets(TMainForm& form, IniText& ini) {
  const TAdvStringGrid& fleets = *form.FleetsGrid;
  TProgressForm& progress = ProgressForm();
  progress.Header3.Caption = "Сохранение флотов";
  progress.ProgressBar.Max = fleets.RowCount();
  progress.SetProgress(0);
  for (int r = 0; r < fleets.RowCount(); ++r) {
    progress.ProgressNext(1);
    std::string stored;
    for (int c = 0; c < fleets.ColCount(); ++c) AppendStoredCell(stored, fleets.Cells(c, r));
    IniWriteString(ini, SECTION_FLEETS, KEY_ROW + std::to_string(r), stored);
  }
  IniWriteString(ini, SECTION_FLEETS, KEY_CURRENT_FLEET_VARIANT, form.CurFleetVariant);
}

int NamedRaceCount(TMainForm& form) {
  int count = 0;
  for (int r = form.RacesGrid->FixedRows(); r < form.RacesGrid->RowCount(); ++r)
    if (!IsBlank(form.getgridcell(form.RacesGrid, COL_RACENAME, r))) ++count;
  return count;
}

std::vector<std::string> SettingsFileLines() {
  std::string bytes;
  if (SetupFileName.empty() || !ReadFileBytes(SetupFileName, bytes, 64u << 20)) return {};
  IniText settings;
  settings.SetText(bytes);
  return settings.Lines();
}

}  // namespace

int MaxStoredRaces() { return MAX_RACES - 1; }

void CopyReportSections(const std::vector<std::string>& settingsLines, bool offshore, IniText& file) {
  bool copying = false;
  for (const std::string& line : settingsLines) {
    if (!line.empty() && line[0] == '[') {
      copying = line.compare(0, REPORT_SECTION_MARK.size(), REPORT_SECTION_MARK) == 0 &&
                (line.find(REPORT_SECTION_OFFSHORE_MARK) != std::string::npos) == offshore;
      if (copying && !file.Empty()) file.Add("");
    } else if (IsBlank(line)) {
      continue;
    }
    if (copying) file.Add(line);
  }
}

IniText RegattaFileText(TMainForm& form, bool recoveryCopy, const std::vector<std::string>& settingsLines) {
  const std::string currentClass = form.CurClassName;
  TTabSheet* activePage = form.RegattaPageControl->ActivePage();

  TProgressForm& progress = ProgressForm();
  progress.Caption = "Сохранение регаты";
  progress.Header1.Caption = recoveryCopy ? "Сохранение регаты во временном файле" : "Сохранение регаты";
  progress.Header3.Caption.clear();
  BeginProgress();

  IniText ini;
  WriteParams(form, ini);
  WriteClasses(form, ini);
  WriteRaces(form, ini);
  if (form.IsSport()) WriteFleets(form, ini);
  EndProgress();
  CopyReportSections(settingsLines, form.IsOffshore(), ini);

  if (!IsBlank(currentClass)) form.SelectClassPage(currentClass, false, "");
  if (activePage) form.RegattaPageControl->SetActivePage(activePage);
  return ini;
}

bool TMainForm::SaveRegatta(const std::string& path) {
  const bool recoveryCopy = path == TempFileName;
  // A date still being typed is never stored as it stands.
  if (!recoveryCopy)
    for (TPlannerDatePicker* date : {RegBegDat, RegEndDat}) DatExit(date);
  if (NamedRaceCount(*this) > MaxStoredRaces()) {
    CurrentPresenter().ShowPlainMessage("Невозможно записать файл\n" + path + "\nв регате больше " +
                                        std::to_string(MaxStoredRaces()) + " гонок");
    return false;
  }
  ProgressForm().Header2.Caption = path;
  IniText text = RegattaFileText(*this, recoveryCopy, SettingsFileLines());
  if (recoveryCopy) MarkRecoveryCopy(text, RegattaFileName);
  std::string error;
  if (!WriteFileAtomically(path, text.Text(), &error)) {
    CurrentPresenter().ShowPlainMessage("Невозможно записать файл\n" + path + "\n" + error);
    return false;
  }
  if (!recoveryCopy) {
    IsChanged->SetChecked(false);
    ReportsIsChanged->SetChecked(false);
  }
  return true;
}
