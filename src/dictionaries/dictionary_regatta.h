#pragma once
// What the dictionaries read and do of the open regatta: its kind, the
// "country as name" and "international" boxes, the class list, the page
// shown, the class bound now (its grid, scoring method, rotation), the
// regatta's certificate table, the window size, the grid commands and the
// dictionaries' own state. The dictionaries reach the regatta through this,
// so they do not depend on the whole main form; every read goes to the form
// at the time of the call.
#include <functional>
#include <string>
#include <vector>

class TAdvStringGrid;
class TCheckBox;
class TGridCommands;
class TMainForm;
class TTabSheet;
struct TDictionariesState;

class TDictionaryRegatta {
 public:
  explicit TDictionaryRegatta(TMainForm& form) : form_(form) {}

  bool IsKubok() const;
  bool IsOffshore() const;
  bool CountryAsName() const;
  const TCheckBox* InternationalBox() const;

  const std::vector<std::string>& ClassNames() const;
  // The page shown now (nullptr before the pages are made).
  TTabSheet* ShownPage() const;
  // Binds the class (false when it has no page).
  bool SelectClassPage(const std::string& name, bool activate, const std::string& extraText) const;

  // The class bound now.
  TAdvStringGrid* ClassGrid() const;
  const std::string& CalcType() const;
  bool Circle() const;

  // The regatta's certificate table and the path of its file; a new file
  // is announced as a change of the parameters.
  TAdvStringGrid& Certificates() const;
  void SetCertificateFile(const std::string& path) const;
  void CertificatesChanged() const;
  // The parameter page's buttons of the certificate file: choose a file,
  // download it, open the rating body's page.
  void OnCertificateButtons(std::function<void()> choose, std::function<void()> download,
                            std::function<void()> site) const;

  int WindowWidth() const;
  int WindowHeight() const;
  TGridCommands& Commands() const;
  TDictionariesState& State() const;

 private:
  TMainForm& form_;
};
