#pragma once
// Puts the program together: the document alone knows none of the layers
// above it, so each of them attaches its commands, handlers and hooks here.
class TMainForm;

// Call once, right after the main form is constructed (the application and
// the test fixtures that exercise commands do).
void AttachSubsystems(TMainForm& form);
