#include "dictionaries/dictionary_commands.h"

#include "core/presenter.h"
#include "core/text.h"
#include "dictionaries/certificate_download.h"
#include "dictionaries/dictionaries_state.h"
#include "document/main_form.h"
#include "fleets/fleet_slots.h"
#include "platform/message_form.h"

TDicYachtForm& TDictionariesState::YachtForm() {
  if (!Yachts) {
    Yachts = std::make_unique<TDicYachtForm>();
    Yachts->Regatta = Owner;
  }
  return *Yachts;
}

TDicSailorsForm& TDictionariesState::SailorsForm() {
  if (!Sailors) {
    Sailors = std::make_unique<TDicSailorsForm>();
    Sailors->Regatta = Owner;
    if (Owner) Sailors->International = Owner->RegInternational;
  }
  return *Sailors;
}

MenuDecl DictionariesMenu(TMainForm& f) {
  CommandDecl fleets = SlotCommand(f.GridCommands, FleetsWindowSlot, "Распределение по флотам");
  fleets.Name = "Fleets";
  return {"",
          "Спр&авочники",
          {SlotCommand(f.GridCommands, DicSailorsSlot, "Справочник спортсменов..."),
           SlotCommand(f.GridCommands, DicYachtsSlot, "Справочник крейсерских яхт..."), fleets},
          nullptr,
          false};
}

std::vector<CommandDecl> DictionaryToolButtons(TMainForm& f) {
  return {SlotCommand(f.GridCommands, DicSailorsSlot, "Яхтсмены", {}, "sailors"),
          SlotCommand(f.GridCommands, DicYachtsSlot, "Яхты", {}, "yachts")};
}

// The yacht window in edit mode, beside the main window.
void ShowYachtDictionary(TMainForm& f) {
  TDicYachtForm& form = f.State<TDictionariesState>().YachtForm();
  form.Select->SetChecked(false);
  form.FormShow(f.WindowWidth, f.WindowHeight);
  CurrentPresenter().ShowModeless(form);
}

void ShowSailorDictionary(TMainForm& f) { CurrentPresenter().ShowModeless(f.State<TDictionariesState>().SailorsForm()); }

bool PickYachtFromDictionary(TMainForm& f) {
  TDicYachtForm& form = f.State<TDictionariesState>().YachtForm();
  form.Select->SetChecked(true);
  form.FormShow();
  const bool picked = form.ShowModal() == mrOk;
  form.Select->SetChecked(false);
  return picked;
}

namespace {

// Yes saves, No drops; false for Cancel or a failed save.
bool MayDropDictionary(const std::string& name, const std::string& file, const std::function<bool()>& save) {
  const int answer =
      MessageForm().SayMessage(name + " был изменен.<br><br>Сохранить изменения в файле<br><b>" + EscapeHtml(file) + "</b> ?",
                               "Данные справочника были изменены", 3);
  if (answer == mrCancel) return false;
  return answer != mrYes || save();
}

}  // namespace

bool QueryUnsavedDictionaries(TMainForm& f) {
  TDictionariesState& state = f.State<TDictionariesState>();
  if (state.Sailors && state.Sailors->Dic->SailorsChanged &&
      !MayDropDictionary("Справочник яхтсменов", state.Sailors->Dic->SailorsFileName,
                         [&state] { return state.Sailors->Dic->SaveButtonClick(); }))
    return false;
  if (state.Yachts && state.Yachts->Dic->YachtsChanged &&
      !MayDropDictionary("Справочник крейсерских яхт", state.Yachts->Dic->YachtsFileName,
                         [&state] { return state.Yachts->Dic->SaveButtonClick(); }))
    return false;
  return true;
}

void BindDictionaryCommands(TMainForm& f) {
  f.GridCommands.Set(DicSailorsSlot, [&f](int) { ShowSailorDictionary(f); });
  f.GridCommands.Set(DicYachtsSlot, [&f](int) { ShowYachtDictionary(f); });
  f.LoadORCfile->OnClick = [&f](TComponent&) { LoadORCfileClick(f); };
  f.LoadORC->OnClick = [&f](TComponent&) { LoadORCClick(f); };
  f.OrcSiteLink->OnClick = [](TComponent&) { OrcSiteLinkClick(); };
}
