#pragma once
// Recovery copies: after every edit the whole regatta is written to a copy
// in the program folder, so a crash loses nothing. A copy is named from the
// full path of its regatta file, so two files of the same name in different
// folders never share one, and it may carry that full path inside, so it is
// offered only for its own file.
#include <string>

class IniText;

// The copy of an unnamed regatta.
inline const std::string UNNAMED_RECOVERY_COPY = "regatta.tmp";
// Key of the regatta parameters section that names the file a copy belongs
// to (empty for an unnamed regatta). Real regatta files never hold it.
inline const std::string KEY_RECOVERY_SOURCE = "RecoveryCopyOf";

// The program folder (MainPath) ending with a separator; empty when unset.
std::string ProgramFolder();

// The name of the copy of that regatta file: "regatta.tmp" for an empty
// path, else the file's name without its extension + "_" + eight hex digits
// of a hash of its full path + ".tmp".
std::string RecoveryCopyName(const std::string& regattaPath);

// The full path the hash is taken from: absolute, with "." and ".." resolved.
std::string FullFilePath(const std::string& path);

// Writes the owner of a copy into its text.
void MarkRecoveryCopy(IniText& text, const std::string& regattaPath);

// Whether the copy on disk may be offered when `regattaPath` is opened: it
// exists and, when it names its owner, names that file (the unnamed copy
// also when it is opened itself).
bool RecoveryCopyBelongsTo(const std::string& copyPath, const std::string& regattaPath);

// Removes the copy when present; false only when it exists and could not be
// removed.
bool DeleteRecoveryCopy(const std::string& copyPath);
