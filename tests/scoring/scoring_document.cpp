// The one source of the scoring tests that sees the form: the stage
// document's and the held fixtures' members.
#include "document/document_fixture.h"
#include "held_document_members.h"
#include "protocol_run.h"
#include "races/protocol_fixture_members.h"
#include "races/races_regatta.h"
#include "scoring/generated_regatta_members.h"
#include "series_fixture.h"
#include "sport_run.h"
#include "stage_document.h"

// The document test's own set-up (scratch program folder, scripted
// presenter, settings store, form), used outside a test body.
struct TStageDocument::TImpl : DocumentTest {
  // The test base class leaves TestBody pure virtual, so it needs a body before TImpl can be
  // created directly. The framework calls SetUp and TearDown only around tests it runs itself;
  // here all set-up and clean-up must come from constructing and destroying the object.
  void TestBody() override {}
  using DocumentTest::AddClass;
  using DocumentTest::AddRaceGroup;
  using DocumentTest::form;
  using DocumentTest::NewRegatta;
  using DocumentTest::presenter;
  using DocumentTest::scratch;
  using DocumentTest::settings;
};

TStageDocument::TStageDocument() : impl_(std::make_unique<TImpl>()) {}
// Defaulted here, where TImpl is a complete type, because unique_ptr must see the whole type to
// delete it.
TStageDocument::~TStageDocument() = default;

void TStageDocument::NewRegatta(int kind) { impl_->NewRegatta(kind); }

// The grid is taken from CurClassGrid after the page is added, so the result relies on
// AddClassPage leaving the new class current.
TAdvStringGrid* TStageDocument::AddClass(const std::string& name, const std::string& params,
                                         const std::string& extraScorings, const std::string& calcPoints) {
  impl_->form.AddClassPage(name, params, extraScorings, "", calcPoints, "", "", 0, false, "", "", "");
  return impl_->form.CurClassGrid;
}

void TStageDocument::AddRaceGroup(const std::string& id) { impl_->AddRaceGroup(id); }

// Acts on whichever class page is current, so with several classes the wanted one has to be
// selected first.
bool TStageDocument::Bind() { return impl_->form.SetClassParams(impl_->form.CurClassPage); }

void TStageDocument::IndexParticipants() {
  impl_->form.createclassesinfo();
  impl_->form.CreateYachtsList("", "", "", "", 0, false, true, 0, "");
}

// All six controls are written on each call, so a field the caller left alone in digits still
// replaces the form's value.
void TStageDocument::SetCruisingDigits(const TCruisingDigits& digits) {
  TMainForm& form = impl_->form;
  form.ETCalcDigits->SetValue(digits.Et);
  form.CTCalcDigits->SetValue(digits.Ct);
  form.CTProtoCalcDigits->SetValue(digits.CtShown);
  form.OffshorePointsDigits->SetValue(digits.Points);
  form.PlacesCalcDigits->SetValue(digits.Places);
  form.RpoCalcDigits->SetValue(digits.Rpo);
}

// Gives the grid of the class current at the moment of the call. Fetch it again after selecting
// another class or loading a regatta, rather than keeping the old pointer.
TAdvStringGrid* TStageDocument::ClassGrid() const { return impl_->form.CurClassGrid; }
TAdvStringGrid* TStageDocument::Races() const { return impl_->form.RacesGrid; }
// Reads the form at the moment of the call, so settings must be made before the inputs are taken.
TRunInputs TStageDocument::Inputs() const { return ReadRunInputs(impl_->form); }
// The span is filled by position, so the order here must follow the fields of RaceColumnSpan. It
// is a copy of the current numbers and does not follow a later change of class.
RaceColumnSpan TStageDocument::RaceColumns() const {
  const TMainForm& form = impl_->form;
  return {form.FirstRaceCol, form.LastRaceCol, form.ColsPerRace, form.RaceCount};
}
// The TRacesRegatta is a temporary that is gone when this returns, so the state referred to must
// live outside it. Tests rely on that when they set RecalcRaceNumber through one call and read it
// through another.
TRaceProcessingState& TStageDocument::Processing() { return TRacesRegatta(impl_->form).Processing(); }
void TStageDocument::RecalcShownClass() { impl_->form.ResultsRecalc(nullptr, true); }
bool TStageDocument::SaveRegatta(const std::string& path) { return impl_->form.SaveRegatta(path); }
bool TStageDocument::LoadRegatta(const std::string& path) { return impl_->form.LoadRegatta(path, 0, false); }
bool TStageDocument::SelectClass(const std::string& caption) {
  return impl_->form.SelectClassPage(caption, false, "");
}
std::string TStageDocument::ScratchPath(const std::string& name) const { return impl_->scratch.Path(name); }
ScriptedPresenter& TStageDocument::Presenter() { return impl_->presenter; }
TSetupForm& TStageDocument::Settings() { return impl_->settings; }
TMainForm& TStageDocument::Form() { return impl_->form; }

TOtherForm::TOtherForm(int kind) : form_(std::make_unique<TMainForm>()) {
  // The form is emptied first and given its kind afterwards, so clearing cannot touch the kind
  // just set.
  form_->ClearAllData(true, true, true);
  form_->RegTypeSet(kind);
}
TOtherForm::~TOtherForm() = default;

void ProtocolRunTest::SetRpoDigits(int digits) { form.RpoCalcDigits->SetValue(digits); }
bool ProtocolRunTest::RecalcFromProtocols() { return form.ResultsProtoRecalc(nullptr); }

// The reader looks at the form each time it is asked, so a changed setting or kind takes effect
// without installing it again. It captures this and therefore must be removed, by setting a null
// reader, before the fixture is destroyed.
void SportHeldDocument::SpellCodesAsTheRegatta() {
  SetResultCodeSettingsReader([this] {
    return ResultCodeSettings{form.PenaltyAlwaysRus->Checked(), form.PenaltyUpper->Checked(), form.IsOffshore()};
  });
}
void SportHeldDocument::SetPointsDigits(int digits) { form.PointsDigits->SetValue(digits); }
bool SportHeldDocument::BindShownClass() { return form.SetClassParams(form.CurClassPage); }
RaceColumnSpan SportHeldDocument::RaceColumns() const {
  return {form.FirstRaceCol, form.LastRaceCol, form.ColsPerRace, form.RaceCount};
}
void SportHeldDocument::RecalcShownClass(bool racePoints) { form.ResultsRecalc(nullptr, racePoints); }
void SportHeldDocument::ScoreByOwnTable() { form.RegScoresOwn->SetChecked(true); }

// Names must match exactly. Any other name leaves the own table selected and raises no error.
void SportHeldDocument::ScoreBy(const std::string& system) {
  TRadioButton* button = form.RegScoresOwn;
  if (system == "linear") button = form.RegScoresLinear;
  if (system == "linear75") button = form.RegScoresLinear75;
  if (system == "premial") button = form.RegScoresPremial;
  if (system == "scira") button = form.RegScoresScira;
  if (system == "idniyra") button = form.RegScoresIdniyra;
  if (system == "idniyra-linear") button = form.RegScoresIdniyraLinear;
  button->SetChecked(true);
}
void SportHeldDocument::SetRuleA5(bool ruleA5) { form.RegRuleA5->SetChecked(ruleA5); }
void SportHeldDocument::SetZfpScpPlace(bool shown) { form.SportZfpScpPlace->SetChecked(shown); }
// The index is not checked here; SetDiscardThresholds uses 0 to 6 for the same boxes.
void SportHeldDocument::SetDiscardFrom(int index, int races) { form.RegOutRace[index]->SetValue(races); }

std::vector<std::string> SportHeldDocument::ClassNames() const { return form.ClassNames; }
bool SportHeldDocument::IsOffshore() const { return form.IsOffshore(); }
bool SportHeldDocument::SaveRegatta(const std::string& path) { return form.SaveRegatta(path); }
bool SportHeldDocument::LoadRegatta(const std::string& path) { return form.LoadRegatta(path, 0, false); }
// The sender matters for the progress window: a menu item's caption becomes the window's caption,
// whereas the null sender of RecalcShownClass gives the general one.
void SportHeldDocument::RecalcShownClassFrom(TComponent& sender, bool racePoints) {
  form.ResultsRecalc(&sender, racePoints);
}
void SportHeldDocument::SetCup(bool cup) { form.RegKubok->SetChecked(cup); }
void SportHeldDocument::SetColumnsOff(const std::vector<std::string>& keys) { form.ColumnsOffList->SetLines(keys); }
// Fixes the number of boats that the statistics report: with four boats entered and a size of 12,
// the class, zone and finish counts all become 12.
void SportHeldDocument::SetFleetSize(int sailors) { form.CurFleetSailors = sailors; }
// Shifts the places of the whole class: with 11, totals of 1, 2, 3 become 11, 12, 13, and a blank
// total stays blank.
void SportHeldDocument::SetFirstPlace(int place) { form.CurBegPlace = place; }
// Places are given as text. With "3", the extra places 1, 2, 2, 4 become 3, 4, 4, 6.
void SportHeldDocument::SetExtraScoringFirstPlaces(const std::vector<std::string>& places) {
  form.CurDopBegPlaces = places;
}
bool SportHeldDocument::IsChanged() const { return form.IsChanged->Checked(); }
// Clearing the mark before a run lets a test tell whether that run set it.
void SportHeldDocument::SetChanged(bool changed) { form.IsChanged->SetChecked(changed); }
TRaceProcessingState& SportHeldDocument::Processing() const { return TRacesRegatta(form).Processing(); }
// Scores from the race cells as they stand, with points given for places; RecalcAllFromProtocols
// starts from the protocols instead, which cruising cases need for their times.
bool SportHeldDocument::RecalcAll() { return form.AllResultsRecalc(nullptr, true); }
bool SportHeldDocument::RecalcAllFromProtocols() { return form.AllResultsProtoRecalc(nullptr); }
// The caller has to hold the result for as long as the second form should exist. A shared_ptr made
// here carries its own deleter, so a source that only declares TMainForm can still release it.
std::shared_ptr<TMainForm> SportHeldDocument::SecondForm() { return std::make_shared<TMainForm>(); }
bool SportHeldDocument::IsNewest(const TMainForm& other) { return IsNewestForm(other); }

void SeriesFormTest::SetDiscardThresholds(const std::vector<int>& values) {
  // Writes all seven boxes, so nothing is left over from an earlier call: {4, 8} gives 4, 8 and
  // five zeros. Values past the seventh are ignored.
  for (int i = 0; i < 7; ++i) form.RegOutRace[i]->SetValue(i < static_cast<int>(values.size()) ? values[i] : 0);
}
void SeriesFormTest::SetClassDiscards(const std::string& thresholds) { form.CurVibros = thresholds; }
void SeriesFormTest::SetCruisingSystem(const std::string& code) { form.CurCalcPoints = code; }
void SeriesFormTest::SetQualifyingTakePart(bool takePart) { form.RegOutKvalRaces->SetChecked(takePart); }
void SeriesFormTest::SetQualifyingCounted(bool counted) { form.AddCountOfKvalRaces->SetChecked(counted); }
void SeriesFormTest::SetCruisingNoDiscards(bool none) { form.OffshoreOutLinear->SetChecked(none); }
// Passing false checks the linear button instead of unchecking the own table, so one system is
// explicitly chosen either way.
void SeriesFormTest::ScoreByOwnTable(bool own) { (own ? form.RegScoresOwn : form.RegScoresLinear)->SetChecked(true); }
