// "Добавить данные другой регаты": the data of another regatta file join
// the open one, their races renamed by the texts the dialog asks for.
#include "exchange/add_regatta_command.h"

#include <memory>
#include <optional>

#include "document/main_form.h"
#include "document/regatta_reader.h"
#include "exchange/add_regatta_form.h"
#include "core/presenter.h"

namespace {

std::optional<AddedRaceNames> AskAddedRaceNames() {
  auto dialog = std::make_unique<TAddRegattaForm>();
  const int result = dialog->ShowModal();
  AddedRaceNames names{dialog->Prefix->Text(), dialog->Suffix->Text()};
  if (result != mrOk && result != mrYes) return std::nullopt;
  return names;
}

}  // namespace

void TMainForm::AddRegattaItemClick() {
  const std::optional<std::string> chosen = ChooseRegattaToOpen();
  if (chosen) {
    if (!IsReadonly->Checked()) SaveTemp();
    // The merged regatta is unsaved work like any other edit.
    if (LoadRegatta(*chosen, 0, true, AskAddedRaceNames) && !IsReadonly->Checked()) SaveTemp();
  }
  IsChanged->SetChecked(true);
}

void BindAddRegattaCommand(TMainForm& form) {
  form.AddRegattaItem->OnClick = [&form](TMenuItem&) { form.AddRegattaItemClick(); };
}
