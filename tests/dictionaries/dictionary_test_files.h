#pragma once
// Small helpers of the dictionary tests: whole files as bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/file_write.h"
#include "dictionaries/yacht_dictionary.h"

inline std::string FileText(const std::string& path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteText(const std::string& path, const std::string& bytes) {
  std::ofstream out(NativePath(path), std::ios::binary);
  out << bytes;
}

// The lines of a file written with CR LF endings.
inline std::vector<std::string> FileLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  if (from < text.size()) lines.push_back(text.substr(from));
  return lines;
}

inline std::string JoinFields(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line;
}

// A yacht dictionary of three yachts, sails 100 to 102 named Альфа, Бета and
// Гамма, in rows 2 to 4 of five, saved at `path`.
inline void WriteThreeYachts(const std::string& path) {
  TYachtDictionary dic;
  dic.CreateYachtsDic(path);
  dic.YachtsGrid.SetRowCount(5);
  const char* names[] = {"Альфа", "Бета", "Гамма"};
  for (int r = 0; r < 3; ++r) {
    dic.YachtsGrid.SetCells(dic.SailCol(), r + 2, std::to_string(100 + r));
    dic.YachtsGrid.SetCells(dic.NameCol(), r + 2, names[r]);
  }
  dic.SaveButtonClick();
}
