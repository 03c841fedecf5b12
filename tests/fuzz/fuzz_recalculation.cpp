// A regatta read from any bytes and recalculated from its protocols: no
// crash, and a second recalculation gives the same file as the first unless
// the runs told the scorer of an error in the file.
#include <algorithm>
#include <sstream>

#include "document/main_form.h"
#include "fuzz_scratch.h"
#include "platform/scripted_presenter.h"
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
  static ScriptedPresenter presenter;
  static ScopedPresenter shown{presenter};
  static TMainForm* form = [] {
    auto* made = new TMainForm;
    AttachSubsystems(*made);
    return made;
  }();
  presenter = ScriptedPresenter();
  const std::string path = scratch.Write("input.rgd", data, size);
  if (!form->LoadRegatta(path, 0, false)) return 0;
  const std::string first = scratch.Path("first.rgd"), second = scratch.Path("second.rgd");
  // As in the regatta target: the passes start from the regatta as saved.
  Require(form->SaveRegatta(scratch.Path("checked.rgd")));
  presenter = ScriptedPresenter();  // only the runs' own messages count
  form->AllResultsProtoRecalc(nullptr);
  Require(form->SaveRegatta(first));
  form->AllResultsProtoRecalc(nullptr);
  Require(form->SaveRegatta(second));
  form->FinishFileWrites();
  // A race whose fleet variant the file does not hold, say, is scored as
  // the grid stands, with an error message, and the next race may change
  // the grid: only a difference nobody was told of is a finding.
  const bool errorTold = std::any_of(presenter.messages.begin(), presenter.messages.end(),
                                     [](const MessageRequest& m) { return m.picture == "ERROR"; });
  Require(errorTold || WithoutRunNotes(Bytes(first)) == WithoutRunNotes(Bytes(second)));
  return 0;
}
