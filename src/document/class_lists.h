#pragma once
// Lookups over the main window's class lists (TMainForm::ClassNames and its
// parallel lists, rebuilt by TMainForm::createclassesinfo).
#include <string>

class TMainForm;

// Whether the scoring group of that name takes its elapsed times from other
// groups (kind COMMON_GROUP or COMMONCALC_GROUP); IsCommonEtGroupClass only
// for COMMON_GROUP. The first class of the name decides; a name not listed,
// or a regatta that is not cruising (no kinds), gives false.
bool IsCommonGroupClass(const TMainForm& form, const std::string& name);
bool IsCommonEtGroupClass(const TMainForm& form, const std::string& name);
