#pragma once
// The members of GeneratedRegattaTest that reach the form. A test program
// takes only its own folder's sources, so exactly one source of each program
// that builds on the generator includes this file (after
// held_document_members.h and races/protocol_fixture_members.h).
#include "core/result_codes.h"
#include "document/main_form.h"
#include "scoring/generated_regatta.h"

void GeneratedRegattaTest::RecalculateAll() {
  for (int i = 0; i < 200; ++i) presenter.AnswerMessage(mrYes);
  ASSERT_TRUE(form.AllResultsProtoRecalc(nullptr));
  presenter.messageAnswers.clear();
}

void GeneratedRegattaTest::ScoreBySystem(int system) {
  TRadioButton* const systems[kPointsSystems] = {
      form.RegScoresLinear, form.RegScoresLinear75,      form.RegScoresPremial, form.RegScoresScira,
      form.RegScoresIdniyra, form.RegScoresIdniyraLinear, form.RegScoresOwn};
  if (systems[system]) systems[system]->SetChecked(true);
}

void GeneratedRegattaTest::SetPointsDigits(int digits) { form.PointsDigits->SetValue(digits); }
void GeneratedRegattaTest::SetZfpScpPlace(bool shown) { form.SportZfpScpPlace->SetChecked(shown); }
void GeneratedRegattaTest::SetDiscardFrom(int index, int races) { form.RegOutRace[index]->SetValue(races); }

TAdvStringGrid* GeneratedRegattaTest::AddGroup(const std::string& name, const std::string& params,
                                               const std::string& calcPoints) {
  form.AddClassPage(name, params, "", "", calcPoints, "", "", 0, false, "", "", "");
  return form.CurClassGrid;
}

void GeneratedRegattaTest::SpellCodesAsTheRegatta() {
  SetResultCodeSettingsReader([this] {
    return ResultCodeSettings{form.PenaltyAlwaysRus->Checked(), form.PenaltyUpper->Checked(), form.IsOffshore()};
  });
}

std::vector<std::string> GeneratedRegattaTest::ClassNames() const { return form.ClassNames; }
