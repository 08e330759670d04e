/*
 * Holds the current language and its catalogue table; SetLanguage is the only code here that
 * changes either, and a failed load leaves the original language. Tr returns the catalogue's text
 * for a key, PicturePath a language's own picture when one exists on disk, and TrFormat translates
 * before filling placeholders, so a translation can move them.
 */
#include "lang/messages.h"

#include <filesystem>
#include <system_error>

#include "lang/mo_file.h"
#include "platform/data_file.h"

namespace {

Language current = Language::Original;
MessageTable table;

}  // namespace

const char* const kLanguageCodes[kLanguageCount] = {"original", "ja", "en"};

const char* LanguageCode(Language language) {
    const int i = static_cast<int>(language);
    // Values outside the enum give "original".
    return i >= 0 && i < kLanguageCount ? kLanguageCodes[i] : kLanguageCodes[0];
}

bool LanguageFromCode(const std::string& code, Language* out) {
    for (Language l : {Language::Original, Language::Japanese, Language::English}) {
        if (code == LanguageCode(l)) {
            *out = l;
            return true;
        }
    }
    return false;
}

bool SetLanguage(Language language, const std::string& catalogue_dir) {
    // Reset first, and the catalogue is parsed into a local table, so any failure leaves the
    // original language with an empty table.
    current = Language::Original;
    table.clear();
    if (language == Language::Original) return true;
    std::string bytes;
    const std::string path = catalogue_dir + "/" + LanguageCode(language) + ".mo";
    if (platform::ReadDataFile(path, kMaxCatalogueFileBytes, &bytes) != platform::FileRefusal::None) return false;
    MessageTable loaded;
    if (!ParseMoFile(bytes, &loaded)) return false;
    table = std::move(loaded);
    current = language;
    return true;
}

Language CurrentLanguage() { return current; }

std::string PicturePath(const std::string& path) {
    if (current == Language::Original) return path;
    const std::string own = std::string("lang/") + LanguageCode(current) + "/" + path;
    std::error_code error;
    // The error_code form does not throw; a missing file or an error gives path.
    return std::filesystem::is_regular_file(own, error) ? own : path;
}

bool MeasuredLayout() { return current != Language::Original; }

std::string Tr(const std::string& text) {
    if (current == Language::Original || text.empty()) return text;
    auto it = table.find(text);
    // An empty translation counts as missing. The const char* form returns a pointer into the
    // table, which the clear in SetLanguage invalidates.
    return it == table.end() || it->second.empty() ? text : it->second;
}

const char* Tr(const char* text) {
    if (current == Language::Original || text == nullptr || *text == '\0') return text;
    auto it = table.find(text);
    return it == table.end() || it->second.empty() ? text : it->second.c_str();
}

std::string FillPlaceholders(const std::string& text, std::initializer_list<Placeholder> values) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // An unclosed brace or a name with no value copies the '{' and scanning resumes after it.
        // With minute "5", "{minute:02}" gives "05"; a longer value is not cut, and a spec other
        // than 0 and a digit 1 to 9 gives no padding.
        if (text[i] == '{') {
            const size_t close = text.find('}', i + 1);
            if (close != std::string::npos) {
                std::string name = text.substr(i + 1, close - i - 1);
                // "{minute:02}": the value padded with zeros to two characters.
                size_t width = 0;
                const size_t colon = name.find(':');
                if (colon != std::string::npos) {
                    const std::string spec = name.substr(colon + 1);
                    if (spec.size() == 2 && spec[0] == '0' && spec[1] >= '1' && spec[1] <= '9') width = spec[1] - '0';
                    name.resize(colon);
                }
                bool replaced = false;
                for (const Placeholder& v : values) {
                    if (name == v.first) {
                        if (v.second.size() < width) out.append(width - v.second.size(), '0');
                        out += v.second;
                        replaced = true;
                        break;
                    }
                }
                if (replaced) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

std::string TrFormat(const char* text, std::initializer_list<Placeholder> values) {
    return FillPlaceholders(Tr(std::string(text)), values);
}
