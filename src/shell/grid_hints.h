#pragma once
// Helpers of the grids' mark-up texts (display texts and hints).
#include <string>
#include <string_view>

#include "core/text.h"  // EscapeHtml
