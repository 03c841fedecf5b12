#pragma once
// A document test's regatta: the held document, with the form's members
// the document tests exercise (its file reading and writing, cell access,
// footer rows, ET/CT cells, race lookups, the participant index, the column
// chooser and the raw grid edits) and the few regatta values they set or
// read. Only regatta_document.cpp includes the form's header; a test
// that reads the form's own controls or pages includes it itself.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/result_codes.h"
#include "document/document_globals.h"
#include "document/entry_rows.h"
#include "document/race_columns.h"
#include "document/regatta_file_bytes.h"
#include "held_document.h"
#include "platform/grid_table.h"
#include "platform/grid_types.h"
#include "platform/scripted_presenter.h"
#include "scratch_program_folder.h"

class FileWriteQueue;
class TComponent;
class clYacht;
struct TParticipantIndex;

class RegattaDocumentTest : public HeldDocumentTest {
 protected:
  // The regatta kind as its switches read.
  bool IsOffshore() const;
  bool IsKubok() const;
  // Whether the regatta has changes not yet saved, and setting that mark.
  bool IsChanged() const;
  void SetChanged(bool changed);
  // How result codes are spelled: Russian or else Latin, capitals or not.
  void SpellCodes(bool russian, bool upper);
  // The class list's grid.
  TAdvStringGrid* ClassList() const;
  // The class names as the document lists them.
  const std::vector<std::string>& ClassNames() const;
  // The regatta's pages: the parameters and races pages and one a class.
  int PageCount() const;
  std::vector<std::string> PageCaptions() const;
  // The menu that shows a page, an item a page.
  struct TPageMenuItem {
    std::string caption;
    int tag;
    bool visible;
  };
  std::vector<TPageMenuItem> PageMenu() const;

  // The form's own cell access, counted from the right when negative: the
  // written cell's code as the form returns it.
  std::string GetGridCell(TAdvStringGrid* grid, int col, int row);
  int SetGridCell(TAdvStringGrid* grid, int col, int row, const std::string& text, bool keepTyped = false);

  // The shown class's footer rows.
  int AddFooterRow(const std::string& name, int position);
  std::vector<int> AddFooterRows(const std::vector<std::string>& names);
  int FindFooterRow(const std::string& name);
  void MergeFooterRows(bool merge);

  // The shown class's scoring group, its rating method and kind, and the
  // ET/CT cells of that group.
  void SetScoringGroup(const std::string& name, const std::string& calcType, const std::string& groupType);
  std::string CreateEtCt(const std::string& et, const std::string& ct, const std::string& separator = {});
  std::string GetEt(const std::string& cell);
  std::string GetCt(const std::string& cell);
  std::string GetOrcText(const std::string& cell);

  // What the shown class page bound from its row of the class list.
  struct TBoundClass {
    std::vector<std::string> fleets, fleetColors, extraFirstPlaces;
    std::string discards;
  };
  TBoundClass BoundClass() const;

  // A class grid shown as the current class with race groups of
  // `colsPerRace` columns from `firstRaceCol`; none when null.
  void ShowClassGrid(TAdvStringGrid* grid, int colsPerRace = 2, int firstRaceCol = 0, int lastRaceCol = 0,
                     int raceCount = 0);
  void SetOffshore(bool offshore);
  // Whether the shown class sails in boat rotation.
  void SetRotation(bool rotation);
  // The form's alignment of a class grid's cell.
  std::pair<TAlignment, TVAlignment> ClassCellAlign(TAdvStringGrid* grid, int row, int col);
  // The key the form's digit-only edits let through ('\0' when none).
  char OnlyDigitKey(char key);

  // The participant index as the form builds it, and the form's lookups in it.
  void CreateYachtsList(const std::string& className, const std::string& country, const std::string& sail,
                        const std::string& bow, int raceNumber, bool keep, bool forceClear, int raceRow,
                        const std::string& fleetVariants);
  const TParticipantIndex& ParticipantIndex() const;
  int IsYacht(const clYacht& entry);
  int NumYachtsInGroup(const std::string& group);
  // Bow numbers name the yachts.
  void SetBowNumbers(bool bowNumbers);
  // The fleet variants' store.
  TAdvStringGrid* FleetsGrid() const;
  // The document's clearing, as the form runs it.
  void ClearAllData(bool reset, bool hideControls, bool clearRaces);
  // The class information made again from the class list.
  void CreateClassesInfo();
  int ActivePageIndex() const;
  // Moves the page at `from` to `to`.
  void MovePage(int from, int to);

  // The shown class's race groups: the first race column and the columns a race.
  int FirstRaceCol() const;
  int ColsPerRace() const;
  // The shown class's fleet table and the fleet variant chosen.
  TAdvStringGrid* ShownFleetGrid() const;
  std::string ChosenFleetVariant() const;
  // The regatta's name, a line each.
  std::vector<std::string> RegattaName() const;
  // Whether a finish's first place is kept as the race's first place.
  bool UsesFirstFinishPlace() const;
  void SetUseFirstFinishPlace(bool use);
  // The queue the form writes its files through.
  FileWriteQueue& FileWrites();

  // The shown class: its name, races and last race column.
  std::string ShownClassName() const;
  int RaceCount() const;
  int LastRaceCol() const;
  // The regatta's controls shown, as an open regatta shows them.
  void ShowRegattaControls(bool show);
  // Shows the page with the index (0 parameters, 1 races, then the classes).
  void SelectPage(int index);
  // The column chooser of the shown page, run as its button runs it.
  void ChooseColumns();
  // The columns the scorer hid (their keys), and applying them to the shown grid.
  std::vector<std::string> HiddenColumns() const;
  void SetHiddenColumns(const std::vector<std::string>& keys);
  void ClearHiddenColumns();
  void ApplyColumns(bool apply);
  // The columns hidden by the automatic rules (their keys).
  const std::vector<std::string>& AutoHiddenColumns() const;
  void AddAutoHiddenColumn(const std::string& key);
  // A new regatta, as the menu's item makes it.
  void FileNew();

  // The raw grid edits and the class list's moves, as their buttons run
  // them, and the kind of data a column of the shown class holds.
  std::string ColumnType(int col);
  void InsertColumnClick();
  void DeleteColumnClick();
  void RestoreColumnNamesClick();
  void DeleteRowClick();
  void ClassUpButtonClick();
  void ClassDownButtonClick();
  void RegClassesRowMoved(int fromIndex, int toIndex);
  // Waits for every queued file write.
  void FinishFileWrites();
  std::string ActivePageCaption() const;

  // The regatta switched to the kind, as its kind switches run it.
  void RegTypeSet(int kind);
  // The parameters page and the sheets it shows its controls on.
  const TComponent* ParamsPage() const;
  const TComponent* ParamsSheets() const;
  // The regatta's first and last days as their date fields hold them.
  std::string BeginDate() const;
  void SetBeginDate(const std::string& text);
  void SetEndDate(const std::string& text);

  // The class names and their group kinds as the document lists them.
  void SetClassKinds(const std::vector<std::string>& names, const std::vector<std::string>& groupTypes);
};

// A regatta test whose scratch folder is the program folder, with a
// regatta of each kind filled, saved and loaded. Result codes are spelled
// as the regatta's parameters say.
class RegattaFileDocumentTest : public RegattaDocumentTest {
 protected:
  const std::filesystem::path& folder = scratch.Root();

  void SetUp() override;
  void TearDown() override;

  // A cp1251 path inside the scratch folder.
  std::string Path(const std::string& name) const;
  static std::string Bytes(const std::string& path) { return FileBytes(path); }
  static void WriteBytes(const std::string& path, const std::string& bytes) { WriteFileBytes(path, bytes); }
  static std::string DataFile(const std::string& name) { return RegattaDataFile(name); }

  // A regatta of the kind with two classes, entries, three race groups, two
  // races with protocols, fleet tables, and (sport) saved fleet variants.
  void FillRegatta(int kind);
  // The form's save, and its load into page 0, added to the open regatta
  // when `add`.
  bool SaveRegatta(const std::string& path);
  bool LoadRegatta(const std::string& path, bool add = false);

  // The rating certificates' table and the file the regatta names for it.
  TAdvStringGrid* CertificateGrid() const;
  void SetCertificateFile(const std::string& path);
};

// A races-table test: the regatta's kind switched and the races table laid
// out for it, with its rows read and written. The column variables are
// globals: each test leaves them as it found them.
class RacesDocumentTest : public RegattaDocumentTest {
 protected:
  RacesDocumentTest();
  ~RacesDocumentTest() override;

  // Switches the regatta kind and lays out the races table with `rows` data rows.
  void SetKind(int kind, int rows = 1);
  void SetRace(int row, int col, const std::string& text);
  std::string Race(int row, int col);

  // The races looked up by name, as the form answers.
  bool IsMedalRace(const std::string& name);
  bool IsFinalRace(const std::string& name);
  bool IsDoNotOutRace(const std::string& name);
  int FinalRaceFirstPlace(const std::string& name);
  std::string FleetVariant(const std::string& name);
  // Runs `check` while a second form, made after this one, is alive.
  void WithANewerFormAlive(const std::function<void()>& check);

  // The race header's options: the cruising common group's own parameters
  // ignored and its handicap shown as one, the weather wrapped in.
  void SetCommonGroupHeader(bool ignoreRaceParams, bool oneHandicap);
  void SetWeatherInHeaders(bool shown);

 private:
  std::vector<int> saved_;
};
