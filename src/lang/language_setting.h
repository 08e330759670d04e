// The language of the game's texts, kept in the settings file beside the
// executable ([Sect1] LANGUAGE) and applied at start-up.
#pragma once

#include <string>

#include "lang/messages.h"

extern const char* const kLanguageKey;

// "original", "ja" or "en" in the settings file at settings_path; a missing
// file or key, a refused file or any other value gives the original language.
Language ReadLanguageSetting(const std::string& settings_path);

// Reads the language from the settings file and loads its catalogue.
void ApplyLanguageSetting(const std::string& settings_path);
