#pragma once
// Web addresses handed to the user's browser. Only http and https pages
// are opened this way: a file name, a program or another scheme that came
// in as an "address" is refused before the desktop sees it.
#include <string>
#include <string_view>

// An http or https address with a host name, free of blanks and control
// characters; the scheme is matched in any letter case.
bool IsWebAddress(std::string_view text);

// Opens the address in the user's browser. False, and nothing opened, when
// it is not a web address or the browser could not be started.
bool OpenWebAddress(const std::string& address);
