/*
 * Each method forwards to the main form, which is held by reference and must outlive this object;
 * doubling passes the form a null sender.
 */
#include "races/races_regatta.h"

#include "document/main_form.h"
#include "races/race_processing_state.h"

bool TRacesRegatta::IsKubok() const { return form_.IsKubok(); }
TAdvStringGrid* TRacesRegatta::RacesGrid() const { return form_.RacesGrid; }
TRaceProcessingState& TRacesRegatta::Processing() const { return form_.State<TRaceProcessingState>(); }
TGridCommands& TRacesRegatta::Commands() const { return form_.GridCommands; }
void TRacesRegatta::DoubleRace() const { form_.RaceDoubleExecute(nullptr); }
