// A regatta read from any bytes and recalculated from its protocols: no
// crash, and a second recalculation gives the same file as the first.
#include "document/main_form.h"
#include "fuzz_scratch.h"
#include "shell/attach_subsystems.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzScratch scratch;
  static TMainForm* form = [] {
    auto* made = new TMainForm;
    AttachSubsystems(*made);
    return made;
  }();
  const std::string path = scratch.Write("input.rgd", data, size);
  if (!form->LoadRegatta(path, 0, false)) return 0;
  const std::string first = scratch.Path("first.rgd"), second = scratch.Path("second.rgd");
  // As in the regatta target: the passes start from the regatta as saved.
  Require(form->SaveRegatta(scratch.Path("checked.rgd")));
  form->AllResultsProtoRecalc(nullptr);
  Require(form->SaveRegatta(first));
  form->AllResultsProtoRecalc(nullptr);
  Require(form->SaveRegatta(second));
  form->FinishFileWrites();
  Require(Bytes(first) == Bytes(second));
  return 0;
}
