// Every text the player reads passes through here on its way to the screen.
//
// The game's texts are written in the code as they read in the original
// game; that text is also the key of its translations. In the original
// language nothing is looked up and every text is drawn exactly as written.
// In another language the text is looked up in that language's compiled
// catalogue (lang/CODE.mo in the game folder); a text the catalogue lacks
// stays as written, and a catalogue that is missing or damaged leaves the
// whole game in its original texts.
//
// A text that holds a changing part (an item's name, a price, a date) is one
// whole message with named placeholders in braces ("{item}を手に入れた！"),
// so that a translation can put the parts where its language wants them.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

// Marks a text in a table for the catalogue without translating it there:
// the table keeps the original, and the code that draws it calls Tr.
#define N_(text) text

enum class Language { Original, Japanese, English };
constexpr int kLanguageCount = 3;
// The codes of the languages in the order above: "original", "ja", "en".
extern const char* const kLanguageCodes[kLanguageCount];

// "original", "ja", "en".
const char* LanguageCode(Language language);
// The language of a code; false for anything else.
bool LanguageFromCode(const std::string& code, Language* out);

// Switches the texts to language, reading its catalogue from
// catalogue_dir/CODE.mo. False (and the original texts) when the catalogue
// cannot be read or is damaged.
bool SetLanguage(Language language, const std::string& catalogue_dir = "lang");
Language CurrentLanguage();
// True in every language but the original: there texts are placed by their
// measured width instead of the original's character counts.
bool MeasuredLayout();

// The text in the current language.
std::string Tr(const std::string& text);
const char* Tr(const char* text);

// The picture to load for a file of the game directory: the current
// language's own drawing of it (lang/CODE/path) when there is one, for the
// pictures with words in them; otherwise path itself.
std::string PicturePath(const std::string& path);

using Placeholder = std::pair<const char*, std::string>;
// The text in the current language with each {name} replaced by its value;
// "{name:02}" pads the value with zeros to two characters (any width 1 to 9).
// A placeholder with no value is left as it stands.
std::string TrFormat(const char* text, std::initializer_list<Placeholder> values);
// The same replacement without translating (for tests and tools).
std::string FillPlaceholders(const std::string& text, std::initializer_list<Placeholder> values);
