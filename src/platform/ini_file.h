// A Windows-style settings file: [Section] headers and Key=Value lines.
// Writing one key keeps every other line of the file as it was.
#pragma once

#include <string>

class IniFile {
public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}
    // The key's integer value; fallback when the file, section or key is
    // missing or the value is not an integer.
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
    bool WriteInteger(const std::string& section, const std::string& key, int value) const;

private:
    std::string path_;
};
