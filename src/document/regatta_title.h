#pragma once
// The regatta's own lines of a printed title and its signatures, as the
// parameters page holds them: the name (one entry a line), the venue, the
// dates, the chief umpire, the secretary and the chief measurer.
#include <string>
#include <vector>

class TMainForm;

struct TRegattaTitle {
  std::vector<std::string> NameLines;
  std::string Place, Begin, End, Umpire, Secretary, Measurer;
};

// The form's title lines as its parameters hold them now
// (document/params_page.cpp).
TRegattaTitle RegattaTitleOf(const TMainForm& form);
