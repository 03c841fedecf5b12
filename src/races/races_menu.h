#pragma once
// The races menu of the main window.
#include "platform/command_decl.h"

class TMainForm;

MenuDecl RacesMenu(TMainForm& form);
