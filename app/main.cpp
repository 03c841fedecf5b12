#include "core/private_temp.h"
#include "qt/application.h"

int main(int argc, char** argv) {
  // Temporary files a crashed run left; this run's own go at its exit.
  RemoveStalePrivateTempFolders();
  return RunApplication(argc, argv);
}
