#pragma once
// The yacht dictionary: one row per known cruising yacht with its identity
// and the rating coefficients of every method, kept in the grid YachtsGrid
// and in the file "offshore.list". Two header rows, five fixed columns
// (NN, Страна, Парус, Название, Тип); every reader finds a column through
// its located index in Col.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/dictionary_file.h"
#include "dictionaries/yacht_columns.h"
#include "platform/grid_table.h"
#include "platform/signal.h"

class TYachtDictionary {
 public:
  // Over a grid of its own, or over the grid of the window that shows it.
  TYachtDictionary();
  explicit TYachtDictionary(TAdvStringGrid& grid);
  TYachtDictionary(const TYachtDictionary&) = delete;
  TYachtDictionary& operator=(const TYachtDictionary&) = delete;

 private:
  std::unique_ptr<TAdvStringGrid> ownGrid_;  // first: the reference below may be it

 public:
  TAdvStringGrid& YachtsGrid;
  // The column variables: the grid column of each entry of YachtColumns().
  std::array<int, YACHT_COLUMN_COUNT> Col{};
  // The dictionary in memory differs from the file.
  bool YachtsChanged = false;
  std::string YachtsFileName;
  DictionaryFileState FileState = DictionaryFileState::Missing;
  // The exchange edits, by entry (NN carries nothing): one row handed to
  // and from the yacht dialog.
  std::array<std::string, YACHT_COLUMN_COUNT> Exchange{};

  // Loads the file (the standard one in DictionaryFolder() when none is
  // given) or builds the empty dictionary, and lays the grid out.
  void CreateYachtsDic(const std::string& fileName = {});
  // Removes the blank rows and writes the file; false when nothing was
  // written (YachtsChanged then stays set).
  bool SaveButtonClick();
  // The first data row matching every non-blank criterion (trimmed, case
  // ignored), copied into the exchange edits; -1 when none matches.
  int FoundYacht(const std::string& country, const std::string& sail, const std::string& name);
  void RowToEdits(int row);
  // The exchange edit by its name ("YachtSail", "RPO_VLAV_20" ...); empty
  // for an unknown name.
  std::string& Edit(const std::string& editName);

  int SailCol() const { return Col[ycSail]; }
  int NameCol() const { return Col[ycName]; }
  int TypeCol() const { return Col[ycType]; }
  // The grid column of the entry whose exchange edit has that name; -1 for
  // none.
  int ColumnOfEdit(const std::string& editName) const;

  void RenumberRows();
  // Whether every cell of the row but NN is blank (a row the loaders may
  // fill, and the save removes).
  bool IsBlankRow(int row) const;
  // Empties the row and removes it unless it is the only data row.
  void DeleteRow(int row);

 private:
  void Init();
  void LocateColumns();
  void InsertColumn(int entry, int at);
  bool CompleteColumns();
  void BuildEmpty();
  void LayOutHeaders();
  void RebuildKeys() const;

  struct RowKey {
    std::string country, sail, name;
  };
  mutable std::vector<RowKey> keys_;
  mutable bool keysValid_ = false;
  Connection gridChanged_;
};
