/*
 * Parses and edits Windows-style settings text line by line. IniText keeps the lines without their
 * endings, Get and Set scan them with case-blind names, and Text joins them again with CR LF.
 * IniFile reads and parses the whole file again on each call through ReadDataFile with the
 * settings size limit. WriteInteger edits one line, writes the result through ReplaceFile, and
 * only then reports the write through FileWritten.
 */
#include "platform/ini_file.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "platform/data_file.h"
#include "platform/platform.h"

namespace {

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

bool SameName(const std::string& a, const std::string& b) {
    // Case is ignored byte by byte; names of different lengths never match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool IsSection(const std::string& line, std::string* name) {
    std::string t = Trim(line);
    // A line is a header only when, once trimmed, it starts with '[' and ends with ']'; "[]" gives
    // an empty name.
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    *name = Trim(t.substr(1, t.size() - 2));
    return true;
}

bool IsKey(const std::string& line, const std::string& key, std::string* value) {
    // The first '=' splits the line, so a value may itself contain '='; a line without one is
    // never a key.
    size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    if (!SameName(Trim(line.substr(0, eq)), key)) return false;
    *value = Trim(line.substr(eq + 1));
    return true;
}

// The file as read; empty when it is missing or refused (*refusal says which).
IniText ReadIni(const std::string& path, platform::FileRefusal* refusal = nullptr) {
    std::string text;
    const platform::FileRefusal why = platform::ReadDataFile(path, platform::kMaxSettingsFileBytes, &text);
    if (refusal) *refusal = why;
    return IniText(text);
}

}  // namespace

bool ParseIniInteger(const std::string& text, int* out) {
    const std::string value = Trim(text);
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(value.c_str(), &end, 10);
    // Refuses an empty text, characters after the number, a range error, or a long that does not
    // fit in int; "12x" stops at 'x' and fails.
    if (value.empty() || *end != '\0' || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
    *out = static_cast<int>(v);
    return true;
}

IniText::IniText(const std::string& text) {
    std::istringstream f(text);
    std::string line;
    while (std::getline(f, line)) {
        // A CR before the newline is dropped, so files ending lines with CR LF or LF read the
        // same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(line);
    }
}

bool IniText::Get(const std::string& section, const std::string& key, std::string* value) const {
    std::string current;
    bool in_section = false;
    for (const std::string& line : lines_) {
        if (IsSection(line, &current)) {
            // Every header of the section's name switches matching back on, so the key is also
            // looked for under later headers of the same name.
            in_section = SameName(current, section);
        } else if (in_section && IsKey(line, key, value)) {
            return true;
        }
    }
    return false;
}

void IniText::Set(const std::string& section, const std::string& key, const std::string& value) {
    const std::string entry = key + "=" + value;
    std::string current, old;
    bool in_section = false;
    int section_end = -1;  // index after the last line of the section
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (IsSection(lines_[i], &current)) {
            // Set stops at the first header after the matching section, so only that first section
            // is edited.
            if (in_section) break;
            in_section = SameName(current, section);
            if (in_section) section_end = static_cast<int>(i) + 1;
        } else if (in_section) {
            if (IsKey(lines_[i], key, &old)) {
                lines_[i] = entry;
                return;
            }
            // Blank lines do not move section_end, so a new key goes after the section's last
            // non-blank line and before the blank lines ahead of the next header.
            if (!Trim(lines_[i]).empty()) section_end = static_cast<int>(i) + 1;
        }
    }
    // With no header of that name, a new section and its key are added at the end of the file.
    if (section_end < 0) {
        lines_.push_back("[" + section + "]");
        lines_.push_back(entry);
    } else {
        lines_.insert(lines_.begin() + section_end, entry);
    }
}

std::string IniText::Text() const {
    std::string out;
    for (const std::string& l : lines_) out += l + "\r\n";
    return out;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
    std::string value;
    int v = 0;
    // A missing or refused file reads as empty text, so every key in it gives the fallback.
    if (!ReadIni(path_).Get(section, key, &value) || !ParseIniInteger(value, &v)) return fallback;
    return v;
}

bool IniFile::WriteInteger(const std::string& section, const std::string& key, int value) const {
    platform::FileRefusal refusal;
    IniText ini = ReadIni(path_, &refusal);
    // A file that is there but refused (a directory, a pipe, far too large)
    // is not ours to replace.
    if (refusal != platform::FileRefusal::None && refusal != platform::FileRefusal::Missing) return false;
    ini.Set(section, key, std::to_string(value));
    if (!platform::ReplaceFile(path_, ini.Text())) return false;
    // Only reached after the replacement has succeeded.
    platform::FileWritten(path_);
    return true;
}
