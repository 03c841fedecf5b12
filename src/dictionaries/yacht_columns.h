#pragma once
// The columns of the yacht dictionary in their standard order: the two
// header texts of each and the exchange edit that carries it to the yacht
// dialog. A dictionary written by the program has its columns in this order;
// a file may hold them in another, so the rest of the program reads a
// column only through its located index.
#include <array>
#include <string>

enum YachtColumn : int {
  ycNN,
  ycCountry,
  ycSail,
  ycName,
  ycType,
  ycYear,
  ycBodyYear,
  ycMerilka,
  ycTown,
  ycTeam,
  ycRRS,
  ycTotdA = 11,
  ycRs2000First = 13,  // RS-2000 Round A; the ten RS-2000 columns follow
  ycTodB = 25,
  ycOrcGph = 48,
  ycRpoVlav14 = 63,
  ycRpoVpol14 = 67,
  YACHT_COLUMN_COUNT = 71
};

struct YachtColumnInfo {
  const char* Top;     // row 0, spaces included
  const char* Bottom;  // row 1 (empty for the single columns NN .. RRS)
  const char* Edit;    // the exchange edit ("" for NN)
  const char* Certificate;  // the certificate CSV column ("" for none)
  const char* Workbook;     // the coefficient workbook column ("" for none)
};

const std::array<YachtColumnInfo, YACHT_COLUMN_COUNT>& YachtColumns();

// The text row 1 holds: the row-0 text for the single columns.
std::string YachtHeaderBottom(int entry);
// The key an entry is located by: trimmed row 0 followed by trimmed row 1
// (row 0 again when row 1 is blank), upper-cased.
std::string YachtColumnKey(std::string_view top, std::string_view bottom);
// The first column of a group whose row-0 cells are joined (TOTD A, RS-2000
// Round A ...), with the group's width; 0 for other columns.
int YachtGroupSpan(int entry);
// Whether the column starts a group of its own (a black left border).
bool YachtGroupBorder(int entry);
