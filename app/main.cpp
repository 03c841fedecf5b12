#include "core/private_temp.h"
#include "dictionaries/workbook_reader.h"
#include "qt/application.h"

int main(int argc, char** argv) {
  // Started again by itself to read a workbook: that only, then out.
  if (const int status = RunWorkbookReadingMode(argc, argv); status >= 0) return status;
  // Temporary files a crashed run left; this run's own go at its exit.
  RemoveStalePrivateTempFolders();
  return RunApplication(argc, argv);
}
