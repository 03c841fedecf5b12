#pragma once
// A dictionary test's regatta: the held document, with the few regatta
// values the merges into the dictionaries read or leave. Only
// dictionary_document.cpp includes the form's header.
#include <functional>
#include <string>

#include "held_document.h"

class DictionaryDocumentTest : public HeldDocumentTest {
 protected:
  // The name of the class bound now, and the caption of the page shown.
  std::string BoundClassName() const;
  std::string ShownPageCaption() const;
  bool HasClasses() const;
  void SetCountryAsName(bool countryAsName);
  void SetKubok(bool kubok);
  // Runs `work` while a second regatta of the kind, on a form of its own,
  // is alive, as while a file is read for an import.
  void WithSecondRegatta(int kind, const std::function<void()>& work);
};
