#pragma once
// Lookups over the main window's class lists (TMainForm::ClassNames and its
// parallel lists, rebuilt by TMainForm::createclassesinfo).
#include <span>
#include <string>

class TMainForm;

// The class list's names and their group kinds (parallel, as the form keeps
// them), for code that reads the kinds without the form.
struct TClassKinds {
  std::span<const std::string> Names;
  std::span<const std::string> GroupTypes;
};
TClassKinds ClassKindsOf(const TMainForm& form);

// Whether the scoring group of that name takes its elapsed times from other
// groups (kind COMMON_GROUP or COMMONCALC_GROUP); IsCommonEtGroupClass only
// for COMMON_GROUP. The first class of the name decides; a name not listed,
// or a regatta that is not cruising (no kinds), gives false.
bool IsCommonGroupClass(const TMainForm& form, const std::string& name);
bool IsCommonEtGroupClass(const TMainForm& form, const std::string& name);
bool IsCommonGroupClass(const TClassKinds& classes, const std::string& name);
bool IsCommonEtGroupClass(const TClassKinds& classes, const std::string& name);
