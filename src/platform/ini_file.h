// A Windows-style settings file: [Section] headers and Key=Value lines.
// Writing one key keeps every other line of the file as it was. The file is
// read through the game's safe reader (a regular file of at most 64 KiB) and
// replaced through a fresh temporary file, so a failed write leaves it whole.
#pragma once

#include <string>

class IniFile {
public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}
    // The key's integer value; fallback when the file, section or key is
    // missing or the value is not an integer.
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
    // False when the file cannot be replaced, or is there but refused.
    bool WriteInteger(const std::string& section, const std::string& key, int value) const;

private:
    std::string path_;
};
