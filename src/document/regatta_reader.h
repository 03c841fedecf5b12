#pragma once
// The regatta file reader's file choice; the reading itself is
// TMainForm::LoadRegatta.
#include <optional>
#include <string>

// Asks for a regatta file to read, starting in the folder of the open one;
// nothing when the choice is cancelled.
std::optional<std::string> ChooseRegattaToOpen();
