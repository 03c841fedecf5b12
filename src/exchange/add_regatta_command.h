#pragma once
// The "add another regatta" command's place on the main form.
class TMainForm;

// Binds the menu item to the command.
void BindAddRegattaCommand(TMainForm& form);
