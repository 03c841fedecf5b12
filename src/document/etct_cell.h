#pragma once
// The ET/CT cell of a cruising race group as plain text rules: the form's
// CreateEtCt / GetEt / GetCt / GetOrcText are these for its current class.
// `rpo`: the group is rated by RPO (its index first); `etOnly`: the group
// keeps the elapsed time alone (scored by arrival, or ET taken from other
// groups), which RPO overrides.
#include <string>

std::string ComposeEtCt(const std::string& et, const std::string& ct, bool rpo, bool etOnly,
                        const std::string& separator = {});
std::string CellEt(const std::string& cell, bool rpo);
std::string CellCt(const std::string& cell, bool rpo);
std::string CellOrcText(const std::string& cell);
