#include "dictionaries/dictionary_commands.h"

#include "document/main_form.h"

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

void BindDictionaryCommands(TMainForm&) {}
