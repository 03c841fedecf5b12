// The certificate loaders on any table: the ORC file as CSV text, and the
// RS-2000 workbook's cells (here as CSV: the workbook library itself runs
// in a child process). No crash, and the dictionary still saves.
#include "dictionaries/certificate_loader.h"
#include "dictionaries/rs2000_loader.h"
#include "dictionaries/yacht_dictionary.h"
#include "fuzz_scratch.h"
#include "platform/grid_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzScratch scratch;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Each input starts from an empty dictionary: what the last one saved
  // would grow with every run and make a finding depend on the runs before.
  std::error_code ignored;
  std::filesystem::remove(scratch.Path("offshore.list"), ignored);
  TYachtDictionary dic;
  dic.CreateYachtsDic(scratch.Path("offshore.list"));
  std::string error;
  LoadCertificates(dic, text, "ORC", error);
  TAdvStringGrid work("ExcelGrid", 1, 1);
  if (work.LoadFromCSVText(text)) LoadRs2000Table(dic, work, "RS-2000");
  Require(dic.SaveButtonClick());
  return 0;
}
