#pragma once
// Helpers of the grids' mark-up texts (display texts and hints).
#include <string>
#include <string_view>

// The text with "&", "<" and ">" written as character entities, so a name,
// crew or path read from a file shows as text and never as mark-up.
std::string EscapeHtml(std::string_view text);
