#pragma once
// The sport class fixture over the document test, for the tests that reach
// the form themselves (its parameters, its menus, the report commands).
#include "document/document_fixture.h"
#include "document/race_column_span.h"
#include "races/race_processing_state.h"
#include "sport_class_fixture.h"

class SportFormDocument : public DocumentTest {
 protected:
  void SpellCodesAsTheRegatta() {
    SetResultCodeSettingsReader([this] {
      return ResultCodeSettings{form.PenaltyAlwaysRus->Checked(), form.PenaltyUpper->Checked(), form.IsOffshore()};
    });
  }
  void SetPointsDigits(int digits) { form.PointsDigits->SetValue(digits); }
  bool BindShownClass() { return form.SetClassParams(form.CurClassPage); }
  RaceColumnSpan RaceColumns() const {
    return {form.FirstRaceCol, form.LastRaceCol, form.ColsPerRace, form.RaceCount};
  }
  TAdvStringGrid* RacesGrid() const { return form.RacesGrid; }
  void RecalcShownClass(bool racePoints) { form.ResultsRecalc(nullptr, racePoints); }
  void ScoreByOwnTable() { form.RegScoresOwn->SetChecked(true); }
};

using ScoringTest = SportClassFixture<SportFormDocument>;
