// A regatta read from any bytes and recalculated from its protocols: no
// crash, and a second recalculation gives the same file as the first.
#include <sstream>

#include "document/main_form.h"
#include "fuzz_scratch.h"
#include "shell/attach_subsystems.h"

namespace {

// The file without the class grids' footer rows and row counts. The footer
// notes what the run itself corrected (a yacht over the control time whose
// time no protocol gives again is made DNF once, and noted once): the next
// run has nothing to note, while every result stays.
std::string WithoutRunNotes(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string kept, line;
  while (std::getline(in, line))
    if (line.rfind("Rowf_", 0) != 0 && line.rfind("RowCount=", 0) != 0) kept += line + "\n";
  return kept;
}

}  // namespace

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
  Require(WithoutRunNotes(Bytes(first)) == WithoutRunNotes(Bytes(second)));
  return 0;
}
