#pragma once
// A shown form whose sailor-name edit looks up two sailors, for the tests of
// an edit's look-up list.
#include <QLineEdit>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/grid_editing.h"
#include "qt/form_view.h"

struct SailorLookupForm {
  // `otherFieldFirst`: another field stands before the name and takes the
  // keys when the form is shown.
  explicit SailorLookupForm(bool otherFieldFirst = false) {
    if (otherFieldFirst) form.Add<TEdit>("Other", "Другое");
    name = form.Add<TAdvEdit>("SailorName", "ФИО");
    name->OnLookupSelect = [this](TComponent&, int index, const std::string&) { chosen.push_back(index); };
    view.emplace(form);
    view->show();
    FillEditLookup(*name, {"Иванов", "Петров"}, {}, {"1990", "1985"}, {}, 0, "", true);
    line = view->findChild<QLineEdit*>(QStringLiteral("SailorName"));
  }
  SailorLookupForm(const SailorLookupForm&) = delete;
  SailorLookupForm& operator=(const SailorLookupForm&) = delete;

  TForm form{"SailorForm"};
  TAdvEdit* name = nullptr;
  std::vector<int> chosen;  // the entries chosen, in turn
  std::optional<FormView> view;
  QLineEdit* line = nullptr;
};
