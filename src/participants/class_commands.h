#pragma once
// The class commands: add classes one after another through the class
// dialog, change the selected class (carrying a rename or changed extra
// scorings and fleets through the document), and delete it.
class TMainForm;

void ClassAddExecute(TMainForm& form);
void ClassEditExecute(TMainForm& form);
void ClassDelExecute(TMainForm& form);
