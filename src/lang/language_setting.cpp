/*
 * Reads [Sect1] LANGUAGE from the settings file into a Language, giving the original language when
 * the file is refused or the key or its value is not recognised; ApplyLanguageSetting hands the
 * result to SetLanguage.
 */
#include "lang/language_setting.h"

#include "platform/data_file.h"
#include "platform/ini_file.h"

const char* const kLanguageKey = "LANGUAGE";

Language ReadLanguageSetting(const std::string& settings_path) {
    std::string text, code;
    if (platform::ReadDataFile(settings_path, platform::kMaxSettingsFileBytes, &text) != platform::FileRefusal::None) {
        return Language::Original;
    }
    Language language = Language::Original;
    if (!IniText(text).Get("Sect1", kLanguageKey, &code) || !LanguageFromCode(code, &language)) {
        return Language::Original;
    }
    return language;
}

void ApplyLanguageSetting(const std::string& settings_path) { SetLanguage(ReadLanguageSetting(settings_path)); }
