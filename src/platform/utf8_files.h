// File names and the command line as UTF-8 on every system. The game keeps
// every path in a std::string of UTF-8; on Linux that is the system's own
// spelling, on Windows the system speaks UTF-16 and a narrow name would go
// through the local code page, so names cross over only here.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

// std::fopen with a UTF-8 name.
FILE* OpenUtf8File(const std::string& path, const char* mode);

// The program's arguments in UTF-8 (on Windows read from the wide command
// line: the narrow argv holds the local code page).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Makes the folder dir (its parent must exist), for its owner only where the
// system has owners; true when it was made or was already there.
bool MakeOwnDirectory(const std::string& dir);

// Whether the system has a folder of its own for the player's files (the
// application-data folder on Windows) instead of the XDG folders.
bool HasSystemPlayerFolder();
// That folder (made when missing), with a trailing separator; empty when the
// system has none or it cannot be made.
std::string SystemPlayerFolder();

}  // namespace platform
