/*
 * Fixes where each coefficient sits in the rating certificate's grids, so that code can address a
 * cell by name instead of by number. The names fall into three families, RS2000, RPO and ORC, each
 * with its own numbering from 1; no name here stands for row or column 0. A cell takes a row and a
 * column of the same family.
 */
#pragma once
// Row and column indices of the coefficient grids of a yacht's rating
// certificate.

// ---------------------------------------------------------------------------
// Coefficient grids of a yacht's rating certificate

constexpr int COL_RS2000_A = 1;
constexpr int COL_RS2000_B = 2;
constexpr int ROW_RS2000_ROUND = 1;
constexpr int ROW_RS2000_LOOP = 2;
constexpr int ROW_RS2000_UPWIND = 3;
constexpr int ROW_RS2000_DOWNWIND = 4;
constexpr int ROW_RS2000_OLYMPIC = 5;

constexpr int COL_RPO_VLAV = 1;
constexpr int COL_RPO_VPOL = 2;
// The number in the name is not the limit of the band: a wind of 20 belongs to row 2, and 21 to
// row 3.
constexpr int ROW_RPO_14 = 1;  // wind below 15
constexpr int ROW_RPO_20 = 2;  // 15 to 20
constexpr int ROW_RPO_24 = 3;  // 21 to 24
constexpr int ROW_RPO_28 = 4;  // above 24

// Row 3 has no name here, so the ORC rows are not an unbroken run.
constexpr int ROW_ORC_TOD = 1;
constexpr int ROW_ORC_TOT = 2;
constexpr int ROW_ORC_PL = 4;
constexpr int ROW_ORC_TN = 5;
constexpr int ROW_ORC_TN_TOD = 6;
constexpr int ROW_ORC_TN_TOT = 7;
constexpr int ROW_ORC_PLOT = 8;
constexpr int ROW_ORC_GPH = 9;
constexpr int ROW_ORC_VP = 10;
constexpr int ROW_ORC_VP_WIND_VELOCITY = 11;
constexpr int ROW_ORC_VP_BEAT_ANGLES = 12;
constexpr int ROW_ORC_VP_BEAT_VMG = 13;
constexpr int ROW_ORC_VP_52 = 14;
constexpr int ROW_ORC_VP_60 = 15;
constexpr int ROW_ORC_VP_75 = 16;
constexpr int ROW_ORC_VP_90 = 17;
constexpr int ROW_ORC_VP_110 = 18;
constexpr int ROW_ORC_VP_120 = 19;
constexpr int ROW_ORC_VP_135 = 20;
constexpr int ROW_ORC_VP_150 = 21;
constexpr int ROW_ORC_VP_RUN_VMG = 22;
constexpr int ROW_ORC_VP_GYBE_ANGLES = 23;
constexpr int ROW_ORC_SC = 24;
constexpr int ROW_ORC_SC_WINWRD_LEEWARD = 25;
constexpr int ROW_ORC_SC_CIRCULAR_RANDOM = 26;
constexpr int ROW_ORC_SC_OCEAN_FOR_PCS = 27;
constexpr int ROW_ORC_SC_NON_SPINACKER = 28;
// From BEAT_VMG on, a TA row is its VP row plus 18 (52 is 14 and 32); the two rows before it are
// 19 apart, as TA has no BEAT_ANGLES row.
constexpr int ROW_ORC_TA = 29;
constexpr int ROW_ORC_TA_WIND_VELOCITY = 30;
constexpr int ROW_ORC_TA_BEAT_VMG = 31;
constexpr int ROW_ORC_TA_52 = 32;
constexpr int ROW_ORC_TA_60 = 33;
constexpr int ROW_ORC_TA_75 = 34;
constexpr int ROW_ORC_TA_90 = 35;
constexpr int ROW_ORC_TA_110 = 36;
constexpr int ROW_ORC_TA_120 = 37;
constexpr int ROW_ORC_TA_135 = 38;
constexpr int ROW_ORC_TA_150 = 39;
constexpr int ROW_ORC_TA_RUN_VMG = 40;
constexpr int ROW_ORC_TA_GYBE_ANGLES = 41;

// Several names share a column because they are told apart by row. Each INSHORE column is its
// OFFSHORE one plus 12, as 7 and 19 for PLD.
constexpr int COL_ORC_OFFSHORE_TOD = 1;
constexpr int COL_ORC_OFFSHORE_TOT = 1;
constexpr int COL_ORC_OFFSHORE_PLT = 1;
constexpr int COL_ORC_OFFSHORE_PLD = 7;
constexpr int COL_ORC_OFFSHORE_LOW = 1;
constexpr int COL_ORC_OFFSHORE_MEDIUM = 5;
constexpr int COL_ORC_OFFSHORE_HIGH = 9;
constexpr int COL_ORC_INSHORE_TOD = 13;
constexpr int COL_ORC_INSHORE_TOT = 13;
constexpr int COL_ORC_INSHORE_PLT = 13;
constexpr int COL_ORC_INSHORE_PLD = 19;
constexpr int COL_ORC_INSHORE_LOW = 13;
constexpr int COL_ORC_INSHORE_MEDIUM = 17;
constexpr int COL_ORC_INSHORE_HIGH = 21;
constexpr int COL_ORC_GPH = 1;
// Columns go up by 2, but the last name jumps from 16 to 20, so a column cannot be computed from
// its name throughout: 16 is 11 and 20 is 13.
constexpr int COL_ORC_6 = 1;
constexpr int COL_ORC_8 = 3;
constexpr int COL_ORC_10 = 5;
constexpr int COL_ORC_12 = 7;
constexpr int COL_ORC_14 = 9;
constexpr int COL_ORC_16 = 11;
constexpr int COL_ORC_20 = 13;
