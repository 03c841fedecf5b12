#pragma once
// The builder of the report table, one object a build: the participant
// columns (report_table.cpp), the result columns (report_result_columns.cpp),
// the lists and winners (report_lists.cpp) and the start protocol
// (start_protocol.cpp). Only the report dialog uses it.
#include <initializer_list>
#include <string>
#include <vector>

#include "reports/print_form.h"

class TReportRegatta;
class TAdvStringGrid;

class ReportTableBuilder {
 public:
  explicit ReportTableBuilder(TPrintForm& dialog);

  // The largest number of race groups and of extra rankings over the chosen
  // classes, which a common table makes room for.
  void PrePass();
  // One class block; `dop` is the extra ranking a winners block lists (0:
  // the final place). False when the class page could not be bound.
  bool BuildClass(const std::string& name, int dop, bool first);
  // The passes over the whole table once every class is in.
  void Finish();

  // The winners blocks of a class: 0 for the final place, then one for each
  // extra ranking where a sport class lists them. Binds the class page.
  std::vector<int> WinnerBlocks(const std::string& name);

 private:
  // --- participant columns
  static std::string Key(const TAdvStringGrid& grid, int row);
  void SortByPlace(TAdvStringGrid& source);
  void LayoutHeader();
  int NextColumn();
  void Put(int col, int row, bool header, const std::string& text);
  int Column(int& slot, int row, bool header, const std::string& caption, const std::string& cell);
  void WriteRow(const TAdvStringGrid& s, int r, int row, bool header);
  struct GroupColumn {
    const TCheckBox* option;  // the column's tick
    int* slot;           // where the column stands in the report
    int column;          // the class grid's column
  };
  int WriteColumnGroup(const TAdvStringGrid& s, int r, int row, bool header, bool merged,
                       std::initializer_list<GroupColumn> columns);
  void WriteCrewData(const TAdvStringGrid& s, int r, int row, bool header);
  void WriteCruisingCrew(const TAdvStringGrid& s, int r, int row, bool header);
  void WriteCoachTownTeam(const TAdvStringGrid& s, int r, int row, bool header);
  // Where a data row goes; -1 when it is left out (merged into an earlier
  // row of the summary list, a winner's place out of range).
  int TargetRow(const TAdvStringGrid& s, int r);
  void PadLines();
  void Transliterate();
  void SortRows(int column);

  // --- result columns
  int ReportColsPerRace() const;
  void WriteResults(const TAdvStringGrid& s, int r, int row, bool header);
  void WriteRaceGroup(const TAdvStringGrid& s, int r, int row, bool header, int first, int race);
  std::string EtCtText(const std::string& cell) const;
  void ChooseDops(const std::string& name);
  bool HasDopPlace(int r) const;
  bool DopChosen(const std::string& dop) const;
  std::string RaceHeader(const TAdvStringGrid& s, int col, int race) const;
  void AppendFooters(const TAdvStringGrid& s);
  void MergeHeaders();
  // A header text spanning the columns left..right, and the texts its
  // columns held in its row.
  struct SpanningText {
    int left = 0, right = 0;
    std::vector<std::string> texts;
  };
  std::vector<SpanningText> TakeSpanningHeaders();
  void FitSpanningHeaders(const std::vector<SpanningText>& spans);

  // --- lists and winners
  // The coefficients of a cruising yacht as the lists show them.
  std::string KofText(const std::string& cell) const;
  bool IsWinner(const TAdvStringGrid& s, int r) const;
  void WinnersHeading(int row);
  // The summary list of a cruising regatta: a yacht already listed gets this
  // group's name and coefficients on its row; true when it was listed.
  bool MergeIntoPlaced(const TAdvStringGrid& s, int r);

  // --- start protocol
  void StartHeader();
  void WriteStartRow(const TAdvStringGrid& s, int r, int row);
  void FinishStartProtocol();
  void SortStartProtocol(int mode);
  void NumberStartProtocol(int mode);
  void SplitIntoHalves();
  void RemoveEmptyStartRows();

  TPrintForm& d_;
  const TReportRegatta& m_;
  TAdvStringGrid& g_;
  std::string className_;
  int dop_ = 0;  // the winners block's extra ranking
  bool results_ = false;
  bool firstClass_ = true;
  int col_ = 1;
  int maxRaces_ = 0, maxDops_ = 0;
  int raceBlock_ = -1;  // first column of a common table's races
  std::vector<int> chosenDops_;
  int replacingDop_ = -1;
  bool filterByDops_ = false;
  std::vector<int> headerSpans_;
  std::vector<std::pair<int, int>> raceSpans_;
  std::vector<int> dopBand_;  // extra-ranking columns under one band
  // The summary list's placed participants and their rows.
  std::vector<std::pair<std::string, int>> placed_;
  int listed_ = 0;
  bool headingDone_ = false;
  // The next data row of the table.
  int nextRow_ = 0;
  // Start protocol rows whose boats moved into the right half.
  std::vector<bool> emptied_;
};
