#pragma once
// Runs the program: creates the Qt application and the main window and
// returns the exit code of the event loop.
int RunApplication(int argc, char** argv);
