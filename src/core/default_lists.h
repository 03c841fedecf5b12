#pragma once
// The pick lists of the participant and class dialogs. Each comes from a list
// the user edits in the settings (one entry per line); while that list is
// empty, a built-in one takes its place.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The settings install a source that gives the lines of a settings memo by
// its control name ("CountryesMemo", "ClassTypesRusMemo", "ClassTypesEngMemo",
// "RzrRusMemo", "RzrEngMemo", "CvalMemo", "RoleMemo", "YachtTypesMemo").
// Without one every memo reads as empty and the built-in lists apply.
using TSettingsMemoSource = std::function<std::vector<std::string>(std::string_view memoName)>;
void SetSettingsMemoReader(TSettingsMemoSource source);

// Each clears the list it is given and fills it.
void FillDefaultCountries(std::vector<std::string>& list);
void FillDefaultGroups(std::vector<std::string>& list);
void FillDefaultClassesRus(std::vector<std::string>& list);
void FillDefaultClassesEng(std::vector<std::string>& list);
// Sports ranks in Russian or English; with `builtinsOnly` the rank memo is
// not consulted.
void FillDefaultRanks(std::vector<std::string>& list, bool russian, bool builtinsOnly);
void FillDefaultQualifications(std::vector<std::string>& list);
void FillDefaultRoles(std::vector<std::string>& list);
void FillDefaultYachtTypes(std::vector<std::string>& list);
