/*
 * Gives callers the main form's own processing state by reference, not a copy.
 */
#include "races/race_processing_state.h"

#include "document/main_form.h"

TRaceProcessingState& TMainForm::RaceProcessing() { return raceProcessing_.Get(); }
