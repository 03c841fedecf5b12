// CSV text into a grid and out again: no crash, and what the grid writes
// it reads back to the same cells.
#include "fuzz_scratch.h"
#include "platform/grid_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TAdvStringGrid grid("Grid", 1, 1);
  if (!grid.LoadFromCSVText(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  const std::string written = grid.SaveToCSVText();
  TAdvStringGrid back("Grid", 1, 1);
  Require(back.LoadFromCSVText(written));
  Require(back.SaveToCSVText() == written);
  return 0;
}
