/*
 * Connects the two dictionary windows with the menu, the tool buttons and the closing of the
 * program. The menu and button declarations refer to command slots, and BindDictionaryCommands
 * gives the dictionary slots their actions. Each action goes through TDictionariesState, which
 * makes a window at its first use and then returns the same one, so edits live on in it until
 * QueryUnsavedDictionaries asks about them.
 */
#include "dictionaries/dictionary_commands.h"

#include "core/presenter.h"
#include "core/text.h"
#include "dictionaries/certificate_download.h"
#include "dictionaries/dictionaries_state.h"
#include "dictionaries/dictionary_regatta.h"
#include "document/grid_commands.h"
#include "fleets/fleet_slots.h"
#include "platform/message_form.h"

TDicYachtForm& TDictionariesState::YachtForm() {
  // The window is tied to its regatta once, when it is made; later calls return it with its
  // contents as they are.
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
    // The regatta's box is reached through the owner, so without an owner this link is left as the
    // form made it.
    if (Owner) Sailors->International = TDictionaryRegatta(*Owner).InternationalBox();
  }
  return *Sailors;
}

MenuDecl DictionariesMenu(TMainForm& f) {
  const TGridCommands& commands = TDictionaryRegatta(f).Commands();
  // Taken as a copy so that it can be given a name before it joins the menu. Its slot is not among
  // those bound in BindDictionaryCommands.
  CommandDecl fleets = SlotCommand(commands, FleetsWindowSlot, "Распределение по флотам");
  fleets.Name = "Fleets";
  return {"",
          "Спр&авочники",
          {SlotCommand(commands, DicSailorsSlot, "Справочник спортсменов..."),
           SlotCommand(commands, DicYachtsSlot, "Справочник крейсерских яхт..."), fleets},
          nullptr,
          false};
}

std::vector<CommandDecl> DictionaryToolButtons(TMainForm& f) {
  const TGridCommands& commands = TDictionaryRegatta(f).Commands();
  return {SlotCommand(commands, DicSailorsSlot, "Яхтсмены", {}, "sailors"),
          SlotCommand(commands, DicYachtsSlot, "Яхты", {}, "yachts")};
}

// The yacht window in edit mode, beside the main window.
void ShowYachtDictionary(TMainForm& f) {
  const TDictionaryRegatta regatta(f);
  TDicYachtForm& form = regatta.State().YachtForm();
  // The same window serves for editing and for picking, and the Select box tells the two apart, so
  // each opening sets it anew.
  form.Select->SetChecked(false);
  form.FormShow(regatta.WindowWidth(), regatta.WindowHeight());
  CurrentPresenter().ShowModeless(form);
}

void ShowSailorDictionary(TMainForm& f) {
  CurrentPresenter().ShowModeless(TDictionaryRegatta(f).State().SailorsForm());
}

bool PickYachtFromDictionary(TMainForm& f) {
  TDicYachtForm& form = TDictionaryRegatta(f).State().YachtForm();
  form.Select->SetChecked(true);
  form.FormShow();
  const bool picked = form.ShowModal() == mrOk;
  // Cleared after either answer, so that the shared window does not stay in select mode.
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
  // The save runs after Yes alone. Any answer other than Yes and Cancel counts as No and lets the
  // changes go.
  return answer != mrYes || save();
}

}  // namespace

bool QueryUnsavedDictionaries(TMainForm& f) {
  TDictionariesState& state = TDictionaryRegatta(f).State();
  // The pointer is tested directly, since SailorsForm() would make a window just to ask about it;
  // a dictionary that was never opened has no changes to lose. Cancel here also skips the question
  // about the yachts.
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
  const TDictionaryRegatta regatta(f);
  // The commands hold the main form by reference, so it must outlive them. The local regatta
  // object is not captured and may end with this function.
  regatta.Commands().Set(DicSailorsSlot, [&f](int) { ShowSailorDictionary(f); });
  regatta.Commands().Set(DicYachtsSlot, [&f](int) { ShowYachtDictionary(f); });
  regatta.OnCertificateButtons([&f] { LoadORCfileClick(f); }, [&f] { LoadORCClick(f); }, [] { OrcSiteLinkClick(); });
}
