#pragma once
// The progress window set up for a loop of `steps` equal steps.
#include <string>

void BeginStepProgress(const std::string& caption, const std::string& header1, const std::string& header2,
                       const std::string& header3, int steps);
