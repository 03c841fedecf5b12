#include "document/cup_identity.h"

#include "core/class_columns.h"
#include "core/cp1251.h"
#include "document/class_row_cells.h"
#include "document/main_form.h"
#include "platform/grid_table.h"

namespace {

// Whether the first class-list row named `className` holds the keyword in
// the column. Keywords differ only by their endings ("...UniqSail_" and
// "...UniqSailYacht_"): each ends with "_", so one is never found inside
// another.
bool RowHolds(const TMainForm& form, const std::string& className, int col, const std::string& keyword) {
  const TAdvStringGrid* list = form.RegClasses;
  if (!list) return false;
  for (int r = list->FixedRows(); r < list->RowCount(); ++r) {
    if (list->CellView(COL_CLASS, r) != className) continue;
    return Cp1251UpperCase(list->CellView(col, r)).find(Cp1251UpperCase(keyword)) != std::string::npos;
  }
  return false;
}

}  // namespace

bool is_KubokSportUniqSail(const TMainForm& f, const std::string& n) { return RowHolds(f, n, COL_SHORT, KUBOK_SPORT_UNIQ_SAIL); }
bool is_KubokSportUniqFio(const TMainForm& f, const std::string& n) { return RowHolds(f, n, COL_SHORT, KUBOK_SPORT_UNIQ_FIO); }
bool is_KubokSportUniqFioBd(const TMainForm& f, const std::string& n) {
  return RowHolds(f, n, COL_SHORT, KUBOK_SPORT_UNIQ_FIO_BD);
}
bool is_KubokSportUniqBow(const TMainForm& f, const std::string& n) { return RowHolds(f, n, COL_SHORT, KUBOK_SPORT_UNIQ_BOW); }
bool is_KubokOffshoreUniqSail(const TMainForm& f, const std::string& n) {
  return RowHolds(f, n, COL_SHORT, KUBOK_OFFSHORE_UNIQ_SAIL);
}
bool is_KubokOffshoreUniqSailYacht(const TMainForm& f, const std::string& n) {
  return RowHolds(f, n, COL_SHORT, KUBOK_OFFSHORE_UNIQ_SAIL_YACHT);
}
bool is_KubokOffshoreUniqYacht(const TMainForm& f, const std::string& n) {
  return RowHolds(f, n, COL_SHORT, KUBOK_OFFSHORE_UNIQ_YACHT);
}
bool is_KubokOffshoreUniqYachtSkiper(const TMainForm& f, const std::string& n) {
  return RowHolds(f, n, COL_SHORT, KUBOK_OFFSHORE_UNIQ_YACHT_SKIPER);
}
bool is_KubokOffshoreUniqSkiper(const TMainForm& f, const std::string& n) {
  return RowHolds(f, n, COL_SHORT, KUBOK_OFFSHORE_UNIQ_SKIPER);
}
bool is_KubokCommonCrew(const TMainForm& f, const std::string& n) { return RowHolds(f, n, COL_DOP, KUBOK_COMMON_CREW); }
