#pragma once
// Walks the participant rows of the open regatta's classes for the
// dictionaries' merges.
#include <functional>
#include <string>

class TDictionaryRegatta;

// Visits every data row of each class `takes` accepts, in class-list order,
// with the class as the current one and its progress shown; the page shown
// before is selected again after (`activateAfter` as SelectClassPage takes it).
void ForEachRegattaRow(const TDictionaryRegatta& regatta,
                       const std::function<bool(const std::string& className)>& takes,
                       const std::function<void(const std::string& className, int row)>& visit,
                       bool activateAfter);
