#pragma once
// Whole files read and written as bytes, by cp1251 names.
//
// A write never destroys the old file first: the bytes go to a new file
// beside the target, every write is checked and flushed to the disk, and
// only then is the new file renamed over the target. A failure at any step
// removes the new file and leaves the old one as it was.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The operating system's path of a cp1251 file name.
std::filesystem::path NativePath(const std::string& fileName);

// False when the file could not be written completely; `error` (optional)
// then says why, in the system's words.
bool WriteFileAtomically(const std::string& fileName, std::string_view bytes, std::string* error = nullptr);

// The whole file. False when it cannot be opened or read, or is larger than
// `maxBytes`; `bytes` is then empty.
bool ReadFileBytes(const std::string& fileName, std::string& bytes, std::size_t maxBytes);

bool FileExists(const std::string& fileName);
