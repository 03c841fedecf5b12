// The test program is its own workbook reader, as the program is: reading a
// workbook starts it again in the reading mode.
#include <gtest/gtest.h>

#include "dictionaries/workbook_reader.h"

int main(int argc, char** argv) {
  if (const int status = RunWorkbookReadingMode(argc, argv); status >= 0) return status;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
