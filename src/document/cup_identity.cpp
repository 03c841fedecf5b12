/*
 * Tells which identity rules a cup class has in force. Each public function only pairs a keyword
 * with its column and leaves the search to RowHolds, so a new rule needs a keyword and one such
 * function.
 */
#include "document/cup_identity.h"

#include "core/class_columns.h"
#include "core/cp1251.h"
#include "document/class_row_cells.h"
#include "platform/grid_table.h"

namespace {

// Whether the first class-list row named `className` holds the keyword in
// the column. Keywords differ only by their endings ("...UniqSail_" and
// "...UniqSailYacht_"): each ends with "_", so one is never found inside
// another.
bool RowHolds(const TAdvStringGrid* list, const std::string& className, int col, const std::string& keyword) {
  if (!list) return false;
  for (int r = list->FixedRows(); r < list->RowCount(); ++r) {
    // The name must match exactly, letter case included, unlike the keyword.
    if (list->CellView(COL_CLASS, r) != className) continue;
    // The first row of that name decides: a later row with the same name is not read, even when
    // the keyword is missing here.
    return Cp1251UpperCase(list->CellView(col, r)).find(Cp1251UpperCase(keyword)) != std::string::npos;
  }
  return false;
}

}  // namespace

bool is_KubokSportUniqSail(const TAdvStringGrid* f, const std::string& n) { return RowHolds(f, n, COL_SHORT, KUBOK_SPORT_UNIQ_SAIL); }
bool is_KubokSportUniqFio(const TAdvStringGrid* f, const std::string& n) { return RowHolds(f, n, COL_SHORT, KUBOK_SPORT_UNIQ_FIO); }
bool is_KubokSportUniqFioBd(const TAdvStringGrid* f, const std::string& n) {
  return RowHolds(f, n, COL_SHORT, KUBOK_SPORT_UNIQ_FIO_BD);
}
bool is_KubokSportUniqBow(const TAdvStringGrid* f, const std::string& n) { return RowHolds(f, n, COL_SHORT, KUBOK_SPORT_UNIQ_BOW); }
bool is_KubokOffshoreUniqSail(const TAdvStringGrid* f, const std::string& n) {
  return RowHolds(f, n, COL_SHORT, KUBOK_OFFSHORE_UNIQ_SAIL);
}
bool is_KubokOffshoreUniqSailYacht(const TAdvStringGrid* f, const std::string& n) {
  return RowHolds(f, n, COL_SHORT, KUBOK_OFFSHORE_UNIQ_SAIL_YACHT);
}
bool is_KubokOffshoreUniqYacht(const TAdvStringGrid* f, const std::string& n) {
  return RowHolds(f, n, COL_SHORT, KUBOK_OFFSHORE_UNIQ_YACHT);
}
bool is_KubokOffshoreUniqYachtSkiper(const TAdvStringGrid* f, const std::string& n) {
  return RowHolds(f, n, COL_SHORT, KUBOK_OFFSHORE_UNIQ_YACHT_SKIPER);
}
// The final "_" does not separate this keyword from the yacht-and-skiper one, which has the same
// ending; the shared beginning does, as there "Yacht" stands between "Uniq" and "Skiper_".
bool is_KubokOffshoreUniqSkiper(const TAdvStringGrid* f, const std::string& n) {
  return RowHolds(f, n, COL_SHORT, KUBOK_OFFSHORE_UNIQ_SKIPER);
}
// The only rule kept in COL_DOP; the others are read from COL_SHORT.
bool is_KubokCommonCrew(const TAdvStringGrid* f, const std::string& n) { return RowHolds(f, n, COL_DOP, KUBOK_COMMON_CREW); }
