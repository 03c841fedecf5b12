// The regatta reader on any bytes: it never crashes, and a file it reads
// is written and read back to the same bytes.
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
  // A save puts right what a user could not have stored (a date that is no
  // date is dropped with a warning) and writes the regatta as changed; the
  // round trip starts from the regatta as saved.
  Require(form->SaveRegatta(scratch.Path("checked.rgd")));
  Require(form->SaveRegatta(first));
  form->FinishFileWrites();
  Require(form->LoadRegatta(first, 0, false));
  Require(form->SaveRegatta(second));
  form->FinishFileWrites();
  Require(Bytes(first) == Bytes(second));
  return 0;
}
