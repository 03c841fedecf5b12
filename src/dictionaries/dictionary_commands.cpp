#include "dictionaries/dictionary_commands.h"

#include "core/presenter.h"
#include "dictionaries/dictionaries_state.h"
#include "document/main_form.h"

TDictionariesState& TMainForm::Dictionaries() { return dictionaries_.Get(); }

TDicYachtForm& TDictionariesState::YachtForm() {
  if (!Yachts) Yachts = std::make_unique<TDicYachtForm>();
  return *Yachts;
}

TDicSailorsForm& TDictionariesState::SailorsForm() {
  if (!Sailors) Sailors = std::make_unique<TDicSailorsForm>();
  return *Sailors;
}

MenuDecl DictionariesMenu(TMainForm& f) {
  return {"",
          "С&правочники",
          {SlotCommand(f.GridCommands, DicSailorsSlot, "Справочник спортсменов..."),
           SlotCommand(f.GridCommands, DicYachtsSlot, "Справочник крейсерских яхт...")},
          nullptr,
          false};
}

std::vector<CommandDecl> DictionaryToolButtons(TMainForm& f) {
  return {SlotCommand(f.GridCommands, DicSailorsSlot, "Яхтсмены", {}, "sailors"),
          SlotCommand(f.GridCommands, DicYachtsSlot, "Яхты", {}, "yachts")};
}

// The yacht window in edit mode, beside the main window.
void ShowYachtDictionary(TMainForm& f) {
  TDicYachtForm& form = f.Dictionaries().YachtForm();
  form.Select->SetChecked(false);
  form.FormShow();
  CurrentPresenter().ShowModeless(form);
}

void ShowSailorDictionary(TMainForm& f) { CurrentPresenter().ShowModeless(f.Dictionaries().SailorsForm()); }

bool PickYachtFromDictionary(TMainForm& f) {
  TDicYachtForm& form = f.Dictionaries().YachtForm();
  form.Select->SetChecked(true);
  form.FormShow();
  const bool picked = form.ShowModal() == mrOk;
  form.Select->SetChecked(false);
  return picked;
}

void BindDictionaryCommands(TMainForm& f) {
  f.GridCommands.Set(DicSailorsSlot, [&f](int) { ShowSailorDictionary(f); });
  f.GridCommands.Set(DicYachtsSlot, [&f](int) { ShowYachtDictionary(f); });
}
