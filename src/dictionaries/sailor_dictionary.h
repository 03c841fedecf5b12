#pragma once
// The sailors dictionary: one row per known sailor, kept in the grid
// SailorsGrid and in the file "sailors.list". One header row, two fixed
// columns (NN and the update lock Обновление); the user may move columns,
// so every reader finds a column through its located index.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/dictionary_file.h"
#include "platform/grid_table.h"

enum SailorColumn : int {
  scNN,
  scLock,
  scName,
  scId,
  scSex,
  scYear,
  scRank,
  scQualification,
  scPosition,
  scClass,
  scCountry,
  scSail,
  scCoach,
  scTown,
  scTeam,
  SAILOR_COLUMN_COUNT
};

struct SailorColumnEntry {
  std::string Header;
  int Index = -1;
  bool Located = false;
  // Whether the regatta merge writes this column; chosen by the user for
  // the run, never stored.
  bool Update = true;
};

class TSailorDictionary {
 public:
  // Over a grid of its own, or over the grid of the window that shows it.
  TSailorDictionary();
  explicit TSailorDictionary(TAdvStringGrid& grid);
  TSailorDictionary(const TSailorDictionary&) = delete;
  TSailorDictionary& operator=(const TSailorDictionary&) = delete;

 private:
  std::unique_ptr<TAdvStringGrid> ownGrid_;  // first: the reference below may be it

 public:
  TAdvStringGrid& SailorsGrid;
  std::array<SailorColumnEntry, SAILOR_COLUMN_COUNT> SailorsColumns;
  bool SailorsChanged = false;
  std::string SailorsFileName;
  DictionaryFileState FileState = DictionaryFileState::Missing;

  void CreateSailorsDic(const std::string& fileName = {});
  bool SaveButtonClick();

  int Column(SailorColumn column) const { return SailorsColumns[column].Index; }
  int NameCol() const { return Column(scName); }
  int YearCol() const { return Column(scYear); }
  int ClassCol() const { return Column(scClass); }
  int SailCol() const { return Column(scSail); }

  // The getters: the trimmed cell of the current row; with a list, every
  // data row's trimmed cell appended in row order (with `unique`, a text
  // the list holds already, in any letter case, is not).
  std::string GetValue(SailorColumn column, std::vector<std::string>* list, bool unique) const;
  std::string GetNames(std::vector<std::string>* list = nullptr, bool unique = false) const { return GetValue(scName, list, unique); }
  std::string GetCoaches(std::vector<std::string>* list = nullptr, bool unique = false) const { return GetValue(scCoach, list, unique); }
  std::string GetTowns(std::vector<std::string>* list = nullptr, bool unique = false) const { return GetValue(scTown, list, unique); }
  std::string GetTeams(std::vector<std::string>* list = nullptr, bool unique = false) const { return GetValue(scTeam, list, unique); }
  std::string GetSexes(std::vector<std::string>* list = nullptr, bool unique = false) const { return GetValue(scSex, list, unique); }
  std::string GetYears(std::vector<std::string>* list = nullptr, bool unique = false) const { return GetValue(scYear, list, unique); }
  std::string GetRanks(std::vector<std::string>* list = nullptr, bool unique = false) const { return GetValue(scRank, list, unique); }
  std::string GetIds(std::vector<std::string>* list = nullptr, bool unique = false) const { return GetValue(scId, list, unique); }
  std::string GetQualifications(std::vector<std::string>* list = nullptr, bool unique = false) const { return GetValue(scQualification, list, unique); }
  std::string GetPositions(std::vector<std::string>* list = nullptr, bool unique = false) const { return GetValue(scPosition, list, unique); }
  std::string GetCountries(std::vector<std::string>* list = nullptr, bool unique = false) const { return GetValue(scCountry, list, unique); }
  std::string GetSails(std::vector<std::string>* list = nullptr, bool unique = false) const { return GetValue(scSail, list, unique); }

  // The update flag of the entry whose column index is `index`, with its
  // header in `caption`; true and an empty caption when no entry has it.
  bool ColumnCaption(int index, std::string& caption) const;
  // False only when the row's lock cell is exactly "1".
  bool IsRowUpdatable(int row) const;
  // Whether every data cell of the row (the fixed NN and lock aside) is blank.
  bool IsBlankRow(int row) const;
  void RenumberRows();
  // Empties the row and removes it unless it is the only data row.
  void DeleteRow(int row);
  // Finds every column again by its header, as a load of the saved file
  // would (after the user moved a column).
  void LocateColumns();

 private:
  void Init();
  void CompleteColumns();
  void InsertColumn(SailorColumn entry, int at);
};
