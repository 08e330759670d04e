// A Windows-style settings file: [Section] headers and Key=Value lines.
// Writing one key keeps every other line of the file as it was. The file is
// read through the game's safe reader (a regular file of at most 64 KiB) and
// replaced through a fresh temporary file, so a failed write leaves it whole.
#pragma once

#include <string>
#include <vector>

// The lines of a settings file in memory. Names of sections and keys match
// whatever their case; the first section of a name and the first key of a
// name in it count, as they always have.
class IniText {
public:
    IniText() = default;
    explicit IniText(const std::string& text);

    // The key's value with the blanks around it taken off; false when the
    // section or key is missing.
    bool Get(const std::string& section, const std::string& key, std::string* value) const;
    // Replaces the key's line, or adds it at the end of its section (the
    // section at the end of the file when there is none). Every other line stays.
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // The whole file, each line ended by CR LF.
    std::string Text() const;

private:
    std::vector<std::string> lines_;
};

class IniFile {
public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}
    // The key's integer value; fallback when the file, section or key is
    // missing or the value is not an integer.
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
    // The key's value with surrounding spaces removed; fallback when the
    // file, section or key is missing.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;
    // False when the file cannot be replaced, or is there but refused.
    bool WriteInteger(const std::string& section, const std::string& key, int value) const;

private:
    std::string path_;
};

// A whole decimal integer ("+40", " 70 " with blanks taken off, not "7.5" or
// "0x20"); false for anything else or a value outside int.
bool ParseIniInteger(const std::string& text, int* out);
