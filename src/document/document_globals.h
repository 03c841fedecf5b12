#pragma once
// State of the open document that lives outside the main form's fields.

// Set when a regatta is created, loaded or taken from the federation's
// service; cleared while the document is cleared.
extern bool RegattaReady;

// Numbers the class pages and their grids ("classpage_<n>"); raised before
// each page is made and never reset, so names stay unique for the whole run.
extern int ClassPageCounter;
