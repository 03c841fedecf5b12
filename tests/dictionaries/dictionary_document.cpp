/*
 * Reads and sets values directly on the held form, and can keep a second, separately cleared form
 * alive around a caller's function.
 */
#include "dictionary_document.h"

#include "held_document_members.h"

std::string DictionaryDocumentTest::BoundClassName() const { return form.CurClassName; }
std::string DictionaryDocumentTest::ShownPageCaption() const { return form.RegattaPageControl->ActivePage()->Caption; }
bool DictionaryDocumentTest::HasClasses() const { return !form.ClassNames.empty(); }
void DictionaryDocumentTest::SetCountryAsName(bool countryAsName) { form.CountryAsName->SetChecked(countryAsName); }
void DictionaryDocumentTest::SetKubok(bool kubok) { form.RegKubok->SetChecked(kubok); }

// The second form is local, so it is destroyed as soon as `work` returns or throws.
void DictionaryDocumentTest::WithSecondRegatta(int kind, const std::function<void()>& work) {
  TMainForm other;
  other.ClearAllData(true, true, true);
  other.RegTypeSet(kind);
  work();
}
