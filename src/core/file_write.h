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
// then says why, in cp1251. A symbolic link is followed: the file it leads
// to is replaced and the link stays. A file without write permission is
// refused, not replaced.
bool WriteFileAtomically(const std::string& fileName, std::string_view bytes, std::string* error = nullptr);

// Removes what saves of this file killed half-way left beside it (the
// temporary "NAME.<pid>-<hex>.tmp~" files): those of this process's ended
// saves and those whose writing process has ended. The temporary file of a
// save still running, here or in another instance, stays.
void RemoveSaveLeftovers(const std::string& fileName);

// The whole file. False when it cannot be opened or read, or is larger than
// `maxBytes`; `bytes` is then empty.
bool ReadFileBytes(const std::string& fileName, std::string& bytes, std::size_t maxBytes);

bool FileExists(const std::string& fileName);
