// The scoring options a run reads when it starts: every option from its own
// control of the run's form, whichever form the program made last, and none
// from a control that is not ticked.
#include <gtest/gtest.h>

#include "document/document_globals.h"
#include "document/main_form.h"
#include "scoring/scoring_options.h"
#include "series_fixture.h"

namespace {

// Checks which form control feeds which field of TScoringOptions, using tables of pointers to
// members: a row pairs a control with the field or value it should give, and the tests walk the
// rows on the fixture's form. Options are read in two ways, through the inputs of a TScoringRun
// built as a run starts, or directly with ReadScoringOptions. Each test makes its class first,
// which sets the regatta kind and gives the grid a run needs.
class ScoringOptionsTest : public SeriesFormTest {};

// Pointers to members rather than to objects, so a row names a control without being tied to one
// form; the test applies it to the form it reads.
struct TickedOption {
  TCheckBox* TParamsControls::*control;
  bool TScoringOptions::*field;
};

// A control or field may stand in one row only: the test expects a field to be true for its own
// row and false for the others, so a repeated field would contradict itself.
const TickedOption kTicked[] = {
    {&TParamsControls::RegOutKvalRaces, &TScoringOptions::DiscardQualifying},
    {&TParamsControls::AddCountOfKvalRaces, &TScoringOptions::CountQualifyingDiscards},
    {&TParamsControls::RGDnoAVG, &TScoringOptions::RedressSkipOtherAverages},
    {&TParamsControls::SportZfpScpPlace, &TScoringOptions::ZfpScpPlace},
    {&TParamsControls::RegRuleA5, &TScoringOptions::RuleA5},
    {&TParamsControls::OffshoreRegRuleA9, &TScoringOptions::OffshoreRuleA9},
    {&TParamsControls::OffshoreAllInRace, &TScoringOptions::OffshoreAllInRace},
    {&TParamsControls::SportEqPlacesDrob, &TScoringOptions::SharedTiedPlaces},
    {&TParamsControls::MedalRacePrefer, &TScoringOptions::MedalRacePrefer},
    {&TParamsControls::NotUseRegRuleA81, &TScoringOptions::NoBestScoreCounts},
    {&TParamsControls::SportNoFinishNoPlace, &TScoringOptions::NoFinishNoPlace},
    {&TParamsControls::SportAllDncNoPlace, &TScoringOptions::AllDncNoPlace},
};

// Each option follows its own control, and only its own: a second form alive
// with every control unticked changes nothing.
TEST_F(ScoringOptionsTest, EachTickedControlSetsItsOwnFieldOfTheRunsForm) {
  MakeClass(REGATTA_KIND_SPORT, 2);
  for (const TickedOption& ticked : kTicked) {
    // Also clears the box left ticked by the previous pass, so exactly one box of the table is on
    // at the read.
    for (const TickedOption& other : kTicked) (form.*other.control)->SetChecked(false);
    (form.*ticked.control)->SetChecked(true);
    // Declared outside the block so the values outlive the second form and the temporary run.
    TScoringOptions options;
    {
      TMainForm second;
      // Guards the premise: if the second form were not the newest, a reader that wrongly used the
      // newest form could still pass.
      ASSERT_TRUE(IsNewestForm(second));
      options = TScoringRun{ReadRunInputs(form), *grid(), -2, {}, false}.Inputs.Options;
    }
    // Rows are told apart by address, so both loops must bind references; a copy would never
    // match. With RegRuleA5 ticked, RuleA5 must be true and the other eleven fields false.
    for (const TickedOption& other : kTicked)
      EXPECT_EQ(options.*other.field, &other == &ticked) << (form.*ticked.control)->Name << " / " << (form.*other.control)->Name;
  }
}

// The points system, the pairwise ties and the discard count, read from the
// radio buttons and thresholds of the parameters page.
TEST_F(ScoringOptionsTest, SystemTiesAndDiscardsComeFromTheParametersPage) {
  struct Case {
    TRadioButton* TParamsControls::*system;
    TSportPointsSystem expected;
    bool pairwise;
  };
  const Case cases[] = {
      {&TParamsControls::RegScoresLinear, TSportPointsSystem::Linear, false},
      {&TParamsControls::RegScoresLinear75, TSportPointsSystem::Linear75, false},
      {&TParamsControls::RegScoresPremial, TSportPointsSystem::Premial, false},
      {&TParamsControls::RegScoresScira, TSportPointsSystem::Scira, true},
      {&TParamsControls::RegScoresIdniyra, TSportPointsSystem::Idniyra, true},
      {&TParamsControls::RegScoresIdniyraLinear, TSportPointsSystem::IdniyraLinear, true},
  };
  MakeClass(REGATTA_KIND_SPORT, 4);
  // Zeroes all seven thresholds first, so that only the one set next can add a discard. With 4
  // races the threshold of 3 is reached, which gives the DiscardCount of 1 expected below.
  for (int i = 0; i < 7; ++i) form.RegOutRace[i]->SetValue(0);
  form.RegOutRace[0]->SetValue(3);
  form.MainRaceCount = 4;
  // Earlier buttons are not unticked here, so each case relies on checking one system to displace
  // the one before.
  for (const Case& c : cases) {
    (form.*c.system)->SetChecked(true);
    const TScoringOptions options = ReadScoringOptions(form);
    EXPECT_EQ(options.SportSystem, c.expected) << (form.*c.system)->Name;
    EXPECT_EQ(options.PairwiseTies, c.pairwise) << (form.*c.system)->Name;
    EXPECT_FALSE(options.Offshore);
    EXPECT_EQ(options.DiscardCount, 1);
  }
}

// A cruising run takes its digits, its time-limit, penalty and final-place
// rules from its own form's controls as it starts, each from its own
// control; the stages read nothing else.
TEST_F(ScoringOptionsTest, CruisingRulesComeFromTheRunsOwnControls) {
  // Fields are compared only within this table; those of kTicked are not looked at in this test.
  const TickedOption cruising[] = {
      {&TParamsControls::OffshoreNoCommonKV, &TScoringOptions::NoCombinedTimeLimit},
      {&TParamsControls::OffshoreKVbestCT, &TScoringOptions::LimitFromBestCt},
      {&TParamsControls::OffshoreKVbestET, &TScoringOptions::LimitFromBestEt},
      {&TParamsControls::OffshoreShowEtCtDnf, &TScoringOptions::KeepTimesOverLimit},
      {&TParamsControls::OffshoreCommonKDas1, &TScoringOptions::CommonKAsOne},
      {&TParamsControls::IgnoreCommonRaceParams, &TScoringOptions::IgnoreCommonRaceParams},
      {&TParamsControls::OffshoreNoFinishNoPlace, &TScoringOptions::CruisingNoFinishNoPlace},
      {&TParamsControls::OffshoreAllDncNoPlace, &TScoringOptions::CruisingAllDncNoPlace},
      {&TParamsControls::OffshoreA83, &TScoringOptions::CruisingLastRaceTies},
      {&TParamsControls::OffshoreEqPlacesDrob, &TScoringOptions::CruisingSharedTiedPlaces},
  };
  MakeClass(REGATTA_KIND_OFFSHORE, 2);
  for (const TickedOption& ticked : cruising) {
    for (const TickedOption& other : cruising) (form.*other.control)->SetChecked(false);
    (form.*ticked.control)->SetChecked(true);
    TScoringOptions options;
    {
      TMainForm second;
      options = TScoringRun{ReadRunInputs(form), *grid(), -2, {}, false}.Inputs.Options;
    }
    for (const TickedOption& other : cruising)
      EXPECT_EQ(options.*other.field, &other == &ticked) << (form.*ticked.control)->Name << " / " << (form.*other.control)->Name;
  }

  const struct {
    TAdvSpinEdit* TParamsControls::*control;
    int TScoringOptions::*field;
  } digits[] = {
      {&TParamsControls::ETCalcDigits, &TScoringOptions::EtDigits},
      {&TParamsControls::CTCalcDigits, &TScoringOptions::CtDigits},
      {&TParamsControls::CTProtoCalcDigits, &TScoringOptions::CtShownDigits},
      {&TParamsControls::RpoCalcDigits, &TScoringOptions::RpoDigits},
      {&TParamsControls::PlacesCalcDigits, &TScoringOptions::PlaceDigits},
      {&TParamsControls::OffshorePointsDigits, &TScoringOptions::OffshorePointsDigits},
  };
  // Gives the six controls the distinct values 1 to 6 before a single read, so crossed wiring
  // shows: CtDigits must read 2, and would read 1 if taken from ETCalcDigits.
  for (size_t i = 0; i < std::size(digits); ++i) (form.*digits[i].control)->SetValue(static_cast<int>(i) + 1);
  const TScoringOptions read = ReadScoringOptions(form);
  for (size_t i = 0; i < std::size(digits); ++i)
    EXPECT_EQ(read.*digits[i].field, static_cast<int>(i) + 1) << (form.*digits[i].control)->Name;

  using Style = TScoringOptions::TPenaltyPlaceStyle;
  // Four buttons share one enum field, so a row holds the expected value instead of a pointer to a
  // field.
  const struct {
    TRadioButton* TParamsControls::*control;
    Style style;
  } styles[] = {
      {&TParamsControls::PlaceSlashPenalty, Style::Slash},
      {&TParamsControls::PlaceBracketPenalty, Style::Bracketed},
      {&TParamsControls::PlaceAfterPenalty, Style::MarkedAfter},
      {&TParamsControls::PlaceBeforePenalty, Style::MarkedBefore},
  };
  for (const auto& s : styles) {
    // Leaves one style button on, so the value read cannot come from a button of an earlier pass.
    for (const auto& other : styles) (form.*other.control)->SetChecked(false);
    (form.*s.control)->SetChecked(true);
    EXPECT_EQ(ReadScoringOptions(form).PenaltyPlaceStyle, s.style) << (form.*s.control)->Name;
  }
}

}  // namespace
