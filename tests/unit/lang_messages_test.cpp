/*
 * Checks the language layer against the compiled catalogues in the game's lang directory.
 * ParseMoFile turns a catalogue's bytes into a MessageTable and must refuse any damaged file
 * whole. SetLanguage installs a catalogue, and Tr, TrFormat, MediaErrorText and PicturePath then
 * answer in that language; if a catalogue fails to load, SetLanguage drops back to the original
 * texts. The settings file carries the language as a code: settings::Load reads it, ApplyLanguage
 * applies it, and settings::Save writes it back. Tests that switch language hold a LanguageGuard
 * so the next test starts from the original texts.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "headless_fixture.h"
#include "lang/messages.h"
#include "lang/mo_file.h"
#include "scratch_files.h"
#include "settings/settings.h"
#include "shell/language.h"
#include "sound/sound.h"

namespace {

// The compiled catalogues of the game directory (the tests run there).
std::string CompiledCatalogue(const char* code) { return ReadFile(std::string("lang/") + code + ".mo"); }

// Restores the original texts whatever a test did.
struct LanguageGuard {
    // Runs even when an ASSERT leaves the test early, so a failed test cannot leave later tests
    // translated.
    ~LanguageGuard() { SetLanguage(Language::Original); }
};

// Stores the word least significant byte first: 0x00020000 at offset 4 becomes the bytes 00 00 02
// 00.
void PutWord(std::string& bytes, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

// Builds the word from the highest byte down, reading the bytes at offset as little-endian, the
// order these tests take the shipped catalogues to be in.
uint32_t GetWord(const std::string& bytes, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return v;
}

}  // namespace

// The Japanese catalogue maps the English texts to Japanese and maps a Japanese original to
// itself. The English one also corrects "Talwarl", so a lookup must go by the exact original text.
TEST(LangCatalogues, CompiledCataloguesTranslateTheGamesTexts) {
    struct Case {
        const char* code;
        const char* original;
        const char* translated;
    };
    const Case cases[] = {
        {"en", "どのファイルにセーブしますか？", "Save to which file?"},
        {"en", "{item}を手に入れた！", "{item} obtained!"},
        {"en", "Talwarl", "Talwar"},
        {"ja", "Game Start", "はじめから"},
        {"ja", "Long Sword", "ロングソード"},
        {"ja", "どのファイルにセーブしますか？", "どのファイルにセーブしますか？"},
    };
    for (const Case& c : cases) {
        MessageTable table;
        ASSERT_TRUE(ParseMoFile(CompiledCatalogue(c.code), &table)) << c.code;
        // A compiled catalogue carries its header as the translation of the empty text, and the
        // parser must leave it out of the table.
        EXPECT_EQ(table.count(""), 0u) << "the header is no message";
        ASSERT_EQ(table.count(c.original), 1u) << c.code << " " << c.original;
        EXPECT_EQ(table[c.original], c.translated);
    }
    // The original catalogue is every text as its own translation.
    MessageTable original;
    ASSERT_TRUE(ParseMoFile(CompiledCatalogue("original"), &original));
    EXPECT_GT(original.size(), 100u);
    // Every key equals its value, so looking texts up in this catalogue changes nothing.
    for (const auto& [text, translated] : original) EXPECT_EQ(text, translated);
}

// A catalogue's header is 28 bytes, seven words: magic, revision, count, and the offsets of the
// original and translation tables, followed by the hash size and hash offset.
TEST(LangCatalogues, BigEndianCataloguesReadAsWell) {
    // msgfmt writes the machine's byte order; a catalogue made on another
    // machine has every word swapped.
    std::string bytes = CompiledCatalogue("en");
    ASSERT_GE(bytes.size(), 28u);
    const uint32_t count = GetWord(bytes, 8), originals = GetWord(bytes, 12), translations = GetWord(bytes, 16);
    std::string swapped = bytes;
    auto swap_word = [&](size_t offset) {
        for (int i = 0; i < 4; ++i) swapped[offset + i] = bytes[offset + 3 - i];
    };
    // The magic number is swapped along with the rest, so the reader has to find the byte order
    // from it.
    for (size_t offset = 0; offset < 28; offset += 4) swap_word(offset);
    // Each table entry is two words, a length and an offset, so each table holds count * 2 words.
    // The string bytes themselves need no swapping.
    for (uint32_t i = 0; i < count * 2; ++i) {
        swap_word(originals + 4 * i);
        swap_word(translations + 4 * i);
    }
    MessageTable little, big;
    ASSERT_TRUE(ParseMoFile(bytes, &little));
    ASSERT_TRUE(ParseMoFile(swapped, &big));
    EXPECT_EQ(little, big);
}

// Every table starts with a stale entry, so each case shows that a refused file also empties the
// table.
TEST(LangCatalogues, DamagedCataloguesAreRefusedWhole) {
    const std::string good = CompiledCatalogue("en");
    ASSERT_GE(good.size(), 28u);
    const uint32_t originals = GetWord(good, 12), translations = GetWord(good, 16);
    struct Case {
        const char* what;
        std::string bytes;
    };
    auto with_word = [&](size_t offset, uint32_t value) {
        std::string b = good;
        PutWord(b, offset, value);
        return b;
    };
    std::string no_terminator = good;
    // The first original's terminating zero byte overwritten.
    no_terminator[GetWord(good, originals + 4) + GetWord(good, originals)] = 'x';
    const Case cases[] = {
        {"empty", ""},
        {"not a catalogue", std::string(64, 'a')},
        {"a header only", good.substr(0, 28)},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"count past the file", with_word(8, 0x7fffffff)},
        {"original table past the file", with_word(12, static_cast<uint32_t>(good.size()))},
        {"translation table past the file", with_word(16, 0xfffffff0u)},
        {"string offset past the file", with_word(originals + 4, 0xffffff00u)},
        {"string length past the file", with_word(translations, 0x7fffffffu)},
        {"unknown major revision", with_word(4, 0x00020000u)},
        {"a string without its zero byte", no_terminator},
    };
    for (const Case& c : cases) {
        MessageTable table{{"stale", "entry"}};
        EXPECT_FALSE(ParseMoFile(c.bytes, &table)) << c.what;
        EXPECT_TRUE(table.empty()) << c.what;
    }
    // Every cut of the file is refused, and none is read past its end.
    for (size_t n = 0; n < good.size(); n += 7) {
        MessageTable table;
        EXPECT_FALSE(ParseMoFile(good.substr(0, n), &table)) << n;
    }
}

TEST(LangCatalogues, AMissingOrDamagedCatalogueLeavesTheOriginalTexts) {
    LanguageGuard guard;
    const std::filesystem::path dir = ProcessTempPath("veltrane_lang_dir");
    std::filesystem::create_directories(dir);
    const std::string good = CompiledCatalogue("en");
    struct Case {
        const char* what;
        const char* content;  // nullptr: no file
    };
    // Dropping the last 40 bytes cuts off the end of the string data that the tables point into.
    const std::string cut = good.substr(0, good.size() - 40);
    const Case cases[] = {{"missing", nullptr}, {"damaged", cut.c_str()}, {"empty", ""}};
    for (const Case& c : cases) {
        std::filesystem::remove(dir / "en.mo");
        if (c.content) WriteFile(dir / "en.mo", c.content);
        // A good catalogue is loaded first, so the check below shows that a failed load removes it
        // rather than simply never installing one.
        SetLanguage(Language::English);  // a good catalogue first: the bad one must replace it
        // The second argument makes SetLanguage read en.mo from dir instead of from the game's
        // lang directory.
        EXPECT_FALSE(SetLanguage(Language::English, dir.string())) << c.what;
        EXPECT_EQ(CurrentLanguage(), Language::Original) << c.what;
        EXPECT_STREQ(Tr("Game Start"), "Game Start") << c.what;
    }
    // A directory where the catalogue should be is refused by the safe reader.
    std::filesystem::remove(dir / "en.mo");
    // Opening the name as a file fails here, so the load has to report failure instead of reading
    // an empty catalogue.
    std::filesystem::create_directory(dir / "en.mo");
    EXPECT_FALSE(SetLanguage(Language::English, dir.string()));
    std::filesystem::remove_all(dir);
}

// A text missing from the catalogue comes back as it was given. MeasuredLayout is on under English
// and off under the original texts.
TEST(LangCatalogues, TextsFollowTheLanguage) {
    LanguageGuard guard;
    ASSERT_TRUE(SetLanguage(Language::English));
    EXPECT_STREQ(Tr("Game Start"), "New Game");
    // TrFormat translates the pattern first and then fills in {item}, so the English word order is
    // the one used.
    EXPECT_EQ(TrFormat("{item}を手に入れた！", {{"item", "Potion"}}), "Potion obtained!");
    EXPECT_STREQ(Tr("a text no catalogue has"), "a text no catalogue has");
    EXPECT_TRUE(MeasuredLayout());
    ASSERT_TRUE(SetLanguage(Language::Japanese));
    EXPECT_STREQ(Tr("Game Start"), "はじめから");
    EXPECT_EQ(TrFormat("{item}を手に入れた！", {{"item", "薬"}}), "薬を手に入れた！");
    ASSERT_TRUE(SetLanguage(Language::Original));
    // The original texts are not looked up at all: the very same text comes back.
    const char* text = "Game Start";
    // EXPECT_EQ compares the two pointers here, not the characters, so Tr must return the caller's
    // own pointer.
    EXPECT_EQ(Tr(text), text);
    EXPECT_FALSE(MeasuredLayout());
}

// A width such as :02 left-pads with zeros up to that width: "7" becomes "07". An unknown name, an
// unclosed brace or an unknown width leaves the text as it is, with no padding.
TEST(LangCatalogues, PlaceholdersAreFilledByName) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{item}を手に入れた！", "Potionを手に入れた！"},
        {"{price}G / {price}G", "500G / 500G"},
        {"{minute:02}:{second:02}", "07:30"},
        {"{price:02}", "500"},                   // padding never cuts
        {"{unknown} {item", "{unknown} {item"},  // left as they stand
        {"{minute:2x}", "7"},                    // a width it does not know pads nothing
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillPlaceholders(c.text, {{"item", "Potion"}, {"price", "500"}, {"minute", "7"}, {"second", "30"}}),
                  c.expected)
            << c.text;
    }
}

// Only the exact lowercase codes, trimmed of spaces, are accepted; anything else, a missing key,
// the wrong section or an unreadable file gives Original. ValueText reports the code of the
// language actually chosen, not the raw text from the file.
TEST(LangSetting, CodesChooseTheLanguageAnythingElseTheOriginal) {
    EnsureHeadlessPlatform();
    struct Case {
        const char* file;  // nullptr: no settings file
        Language expected;
    };
    const Case cases[] = {
        {"[Sect1]\r\nSCREEN_SIZE_MODE=2\r\nLANGUAGE=en\r\n", Language::English},
        {"[Sect1]\r\nLANGUAGE=ja\r\n", Language::Japanese},
        {"[Sect1]\r\nLANGUAGE= en \r\n", Language::English},
        {"[Sect1]\r\nLANGUAGE=original\r\n", Language::Original},
        {"[Sect1]\r\nLANGUAGE=EN\r\n", Language::Original},
        {"[Sect1]\r\nLANGUAGE=english\r\n", Language::Original},
        {"[Sect1]\r\nLANGUAGE=\r\n", Language::Original},
        {"[Sect1]\r\nLANGUAGE=fr\r\n", Language::Original},
        {"[Sect1]\r\nLANGUAGE=1\r\n", Language::Original},  // the file holds codes, not numbers
        {"[Sect1]\r\nSCREEN_SIZE_MODE=2\r\n", Language::Original},
        {"[Other]\r\nLANGUAGE=en\r\n", Language::Original},
        {"\x01\xff\xfe garbage ]]]\r\n", Language::Original},
        {nullptr, Language::Original},
    };
    LanguageGuard guard;
    const std::string path = ProcessTempPath("veltrane_language_test.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        std::filesystem::remove(path);
        if (c.file) WriteFile(path, c.file);
        // Japanese is set first, so an expected Original proves that ApplyLanguage replaced the
        // language in use.
        SetLanguage(Language::Japanese);  // a language already in use is replaced by the file's
        settings::Load(path);
        // Load only reads the file; the language changes when ApplyLanguage is called after it.
        ApplyLanguage();
        EXPECT_EQ(CurrentLanguage(), c.expected);
        EXPECT_EQ(settings::ValueText(settings::Setting::Language), LanguageCode(c.expected));
    }
    std::filesystem::remove(path);
}

// An unknown code survives Load and Save untouched until SetValue sets the language. The written
// line then takes the place of the old one after SCREEN_SIZE_MODE, as the prefix comparison
// checks.
TEST(LangSetting, TheFileKeepsTheCodeAndAWrongOneUntilChanged) {
    LanguageGuard guard;
    const std::string path = ProcessTempPath("veltrane_language_write_test.ini");
    WriteFile(path, "[Sect1]\r\nSCREEN_SIZE_MODE=2\r\nLANGUAGE=klingon\r\n");
    settings::Load(path);
    settings::Save();
    EXPECT_NE(ReadFile(path).find("LANGUAGE=klingon\r\n"), std::string::npos) << ReadFile(path);
    for (Language l : {Language::English, Language::Japanese, Language::Original}) {
        // The setting takes the enum's number, while the file stores its code.
        settings::SetValue(settings::Setting::Language, static_cast<int>(l));
        EXPECT_TRUE(settings::Save());
        const std::string line = std::string("[Sect1]\r\nSCREEN_SIZE_MODE=2\r\nLANGUAGE=") + LanguageCode(l) + "\r\n";
        EXPECT_EQ(ReadFile(path).substr(0, line.size()), line);
    }
    // A first run writes the default's code.
    std::filesystem::remove(path);
    // Loading a missing file creates it, with the default language written as "original".
    settings::Load(path);
    EXPECT_NE(ReadFile(path).find("LANGUAGE=original\r\n"), std::string::npos) << ReadFile(path);
    std::filesystem::remove(path);
}

// The whole sentence is translated only when it matches a known wording for the file name that was
// passed. The text after the colon is carried over as it stands.
TEST(LangCatalogues, SoundErrorsAreWholeMessagesOfTheLanguage) {
    struct Case {
        Language language;
        const char* error;  // as the sound layer words it for the file "町.mp3"
        const char* shown;
    };
    const Case cases[] = {
        {Language::Original, "ファイル \"町.mp3\" を開けませんでした。", "ファイル \"町.mp3\" を開けませんでした。"},
        {Language::English, "ファイル \"町.mp3\" を開けませんでした。", "Could not open the file \"町.mp3\"."},
        {Language::Japanese, "ファイル \"町.mp3\" を開けませんでした。", "ファイル \"町.mp3\" を開けませんでした。"},
        {Language::Original, "\"町.mp3\" を再生できません: bad header", "\"町.mp3\" を再生できません: bad header"},
        {Language::English, "\"町.mp3\" を再生できません: bad header", "Cannot play \"町.mp3\": bad header"},
        // Another file's words, or words the game does not know, stand as they are.
        {Language::English, "ファイル \"店.mp3\" を開けませんでした。", "ファイル \"店.mp3\" を開けませんでした。"},
        {Language::English, "no audio", "no audio"},
        {Language::English, "", ""},
    };
    LanguageGuard guard;
    for (const Case& c : cases) {
        ASSERT_TRUE(SetLanguage(c.language));
        EXPECT_EQ(MediaErrorText("町.mp3", c.error), c.shown) << LanguageCode(c.language) << ": " << c.error;
    }
}

// Only Japanese has its own drawings, under lang/ja/ with the same relative path. A picture with
// no drawing there, or any picture under another language, keeps its own path.
TEST(LangPictures, ALanguageWithItsOwnDrawingOfAPictureGetsIt) {
    LanguageGuard guard;
    struct Case {
        Language language;
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {Language::Original, "Title_bg0", "Title_bg0"},
        {Language::Japanese, "Title_bg0", "lang/ja/Title_bg0"},
        {Language::Japanese, "res/Image_equip.bmp", "lang/ja/res/Image_equip.bmp"},
        {Language::Japanese, "Home1", "Home1"},         // no words in it: the one picture for all
        {Language::English, "Title_bg0", "Title_bg0"},  // English words are the original's
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetLanguage(c.language));
        EXPECT_EQ(PicturePath(c.path), c.expected) << LanguageCode(c.language) << " " << c.path;
    }
    // The Japanese drawing has other words in it than the original.
    for (const char* path : {"Title_bg0", "bg_status", "res/Image_frame.bmp", "res/Image_equip.bmp"}) {
        // Equal size and different bytes show the Japanese file is a redrawn copy of the same
        // format, not the same picture.
        const std::string original = ReadFile(path), japanese = ReadFile(std::string("lang/ja/") + path);
        ASSERT_FALSE(original.empty()) << path;
        EXPECT_EQ(japanese.size(), original.size()) << path;
        EXPECT_NE(japanese, original) << path;
    }
}
