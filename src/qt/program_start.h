#pragma once
// Starts another program with its arguments as they are: no shell reads
// them, so no blank, quote or sign in an argument means anything.
#include <string>
#include <vector>

// False when the program could not be started. Texts are cp1251.
bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments);
