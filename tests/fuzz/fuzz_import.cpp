// The participant import on any file: the dialog lists what it can read,
// never crashes, and adding the listed rows leaves a regatta that saves.
#include "document/main_form.h"
#include "document/race_columns.h"
#include "fuzz_scratch.h"
#include "participants/import_form.h"
#include "shell/attach_subsystems.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzScratch scratch;
  static TMainForm* form = [] {
    auto* made = new TMainForm;
    AttachSubsystems(*made);
    return made;
  }();
  form->ClearAllData(true, true, true);
  form->RegTypeSet(REGATTA_KIND_SPORT);
  form->AddClassPage("Лазер", "", "", "", "", "", "", 0, false, "", "", "");
  TImportForm dialog(*form);
  dialog.RegataFile->SetText(scratch.Write("other.rgd", data, size));
  if (dialog.LoadResults()) dialog.SelectAllClick(true);
  Require(form->SaveRegatta(scratch.Path("after.rgd")));
  form->FinishFileWrites();
  return 0;
}
