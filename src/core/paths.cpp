/*
 * Both halves of a path are cut at the same last slash, so PathFolder's result followed by
 * PathFileName's gives the path back.
 */
#include "core/paths.h"

std::string PathFileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Expects a bare name: "a.b/c" would be cut to "a", while "a.b.ini" gives "a.b".
std::string PathStem(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string PathFolder(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
