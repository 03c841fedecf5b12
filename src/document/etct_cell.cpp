// The ET/CT cell of a cruising race group: elapsed and corrected time in one
// text, lines separated by WRAPDELIMITER. An RPO group keeps its performance
// index (its CT) first; a group scored by arrival, or one that takes its ET
// from other groups, keeps the ET alone. A third line, written by ORC
// scoring, explains the result.
#include "document/etct_cell.h"

#include "core/cell_marks.h"
#include "core/keywords.h"
#include "core/text.h"
#include "document/class_lists.h"
#include "document/main_form.h"

namespace {

const std::string kNoTime = "----";

bool HasLineBreak(const std::string& cell) { return cell.find(WRAPDELIMITER) != std::string::npos; }

std::string Line(const std::string& cell, int n) { return ExtractField(cell, WRAPDELIMITER, n); }

}  // namespace

std::string ComposeEtCt(const std::string& et, const std::string& ct, bool rpo, bool etOnly,
                        const std::string& separator) {
  std::string sep = IsBlank(separator) ? WRAPDELIMITER : separator;
  std::string corrected = ct;
  if (!rpo && etOnly) {
    corrected.clear();
    sep.clear();
  }
  if (et == kNoTime || corrected == kNoTime) return kNoTime;
  if (rpo) return IsBlank(corrected) ? et : corrected + sep + et;
  return et + sep + corrected;
}

std::string CellEt(const std::string& cell, bool rpo) {
  if (!HasLineBreak(cell)) return cell;
  if (rpo) {
    std::string second = Line(cell, 2);
    return IsBlank(second) ? Line(cell, 1) : second;
  }
  return Line(cell, 1);
}

std::string CellCt(const std::string& cell, bool rpo) {
  if (!HasLineBreak(cell)) return CellEt(cell, rpo);
  return Line(cell, rpo ? 1 : 2);
}

std::string CellOrcText(const std::string& cell) {
  if (!HasLineBreak(cell)) return {};
  std::string third = Line(cell, 3);
  return IsBlank(third) ? std::string() : WRAPDELIMITER + third;
}

std::string TMainForm::CreateEtCt(const std::string& et, const std::string& ct, const std::string& separator) {
  const bool rpo = IsCalcTypeRpo(CurCalcType);
  // The class kinds are read only where RPO does not decide alone.
  const bool etOnly = !rpo && (IsCommonEtGroupClass(*this, CurClassName) || IsCalcTypeCtEt(CurCalcType));
  return ComposeEtCt(et, ct, rpo, etOnly, separator);
}

std::string TMainForm::GetEt(const std::string& cell) { return CellEt(cell, IsCalcTypeRpo(CurCalcType)); }

std::string TMainForm::GetCt(const std::string& cell) { return CellCt(cell, IsCalcTypeRpo(CurCalcType)); }

std::string TMainForm::GetOrcText(const std::string& cell) { return CellOrcText(cell); }
