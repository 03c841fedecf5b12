/*
 * Forwards calls to the main form held by reference and stores nothing itself, so the form must
 * outlive this object. SelectClassPage moves the form to another class, and ClassGrid, CalcType
 * and Circle then answer for that class. Call it before them, and do not carry a grid pointer
 * taken earlier over such a call.
 */
#include "dictionaries/dictionary_regatta.h"

#include "dictionaries/dictionaries_state.h"
#include "document/main_form.h"

bool TDictionaryRegatta::IsKubok() const { return form_.IsKubok(); }
bool TDictionaryRegatta::IsOffshore() const { return form_.IsOffshore(); }
// A box that is not there counts as unchecked. InternationalBox returns its pointer as it stands,
// so there the null test is the caller's.
bool TDictionaryRegatta::CountryAsName() const { return form_.CountryAsName && form_.CountryAsName->Checked(); }
const TCheckBox* TDictionaryRegatta::InternationalBox() const { return form_.RegInternational; }

const std::vector<std::string>& TDictionaryRegatta::ClassNames() const { return form_.ClassNames; }
TTabSheet* TDictionaryRegatta::ShownPage() const { return form_.RegattaPageControl->ActivePage(); }
bool TDictionaryRegatta::SelectClassPage(const std::string& name, bool activate, const std::string& extraText) const {
  return form_.SelectClassPage(name, activate, extraText);
}

TAdvStringGrid* TDictionaryRegatta::ClassGrid() const { return form_.CurClassGrid; }
const std::string& TDictionaryRegatta::CalcType() const { return form_.CurCalcType; }
bool TDictionaryRegatta::Circle() const { return form_.CurCircle; }

TAdvStringGrid& TDictionaryRegatta::Certificates() const { return *form_.OrcDataGrid; }
void TDictionaryRegatta::SetCertificateFile(const std::string& path) const { form_.ORCFileName->SetText(path); }
void TDictionaryRegatta::CertificatesChanged() const { form_.ParamsChange(); }
void TDictionaryRegatta::OnCertificateButtons(std::function<void()> choose, std::function<void()> download,
                                              std::function<void()> site) const {
  // The handlers take over the callbacks, so what those capture by reference must live as long as
  // the buttons can be clicked.
  form_.LoadORCfile->OnClick = [choose = std::move(choose)](TComponent&) { choose(); };
  form_.LoadORC->OnClick = [download = std::move(download)](TComponent&) { download(); };
  form_.OrcSiteLink->OnClick = [site = std::move(site)](TComponent&) { site(); };
}

int TDictionaryRegatta::WindowWidth() const { return form_.WindowWidth; }
int TDictionaryRegatta::WindowHeight() const { return form_.WindowHeight; }
TGridCommands& TDictionaryRegatta::Commands() const { return form_.GridCommands; }
TDictionariesState& TDictionaryRegatta::State() const { return form_.State<TDictionariesState>(); }
