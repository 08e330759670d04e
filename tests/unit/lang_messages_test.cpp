#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "headless_fixture.h"
#include "lang/language_setting.h"
#include "lang/messages.h"
#include "lang/mo_file.h"
#include "scratch_files.h"

namespace {

// The compiled catalogues of the game directory (the tests run there).
std::string CompiledCatalogue(const char* code) { return ReadFile(std::string("lang/") + code + ".mo"); }

// Restores the original texts whatever a test did.
struct LanguageGuard {
    ~LanguageGuard() { SetLanguage(Language::Original); }
};

void PutWord(std::string& bytes, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

uint32_t GetWord(const std::string& bytes, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return v;
}

}  // namespace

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
        EXPECT_EQ(table.count(""), 0u) << "the header is no message";
        ASSERT_EQ(table.count(c.original), 1u) << c.code << " " << c.original;
        EXPECT_EQ(table[c.original], c.translated);
    }
    // The original catalogue is every text as its own translation.
    MessageTable original;
    ASSERT_TRUE(ParseMoFile(CompiledCatalogue("original"), &original));
    EXPECT_GT(original.size(), 100u);
    for (const auto& [text, translated] : original) EXPECT_EQ(text, translated);
}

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
    for (size_t offset = 0; offset < 28; offset += 4) swap_word(offset);
    for (uint32_t i = 0; i < count * 2; ++i) {
        swap_word(originals + 4 * i);
        swap_word(translations + 4 * i);
    }
    MessageTable little, big;
    ASSERT_TRUE(ParseMoFile(bytes, &little));
    ASSERT_TRUE(ParseMoFile(swapped, &big));
    EXPECT_EQ(little, big);
}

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
    const std::string cut = good.substr(0, good.size() - 40);
    const Case cases[] = {{"missing", nullptr}, {"damaged", cut.c_str()}, {"empty", ""}};
    for (const Case& c : cases) {
        std::filesystem::remove(dir / "en.mo");
        if (c.content) WriteFile(dir / "en.mo", c.content);
        SetLanguage(Language::English);  // a good catalogue first: the bad one must replace it
        EXPECT_FALSE(SetLanguage(Language::English, dir.string())) << c.what;
        EXPECT_EQ(CurrentLanguage(), Language::Original) << c.what;
        EXPECT_STREQ(Tr("Game Start"), "Game Start") << c.what;
    }
    // A directory where the catalogue should be is refused by the safe reader.
    std::filesystem::remove(dir / "en.mo");
    std::filesystem::create_directory(dir / "en.mo");
    EXPECT_FALSE(SetLanguage(Language::English, dir.string()));
    std::filesystem::remove_all(dir);
}

TEST(LangCatalogues, TextsFollowTheLanguage) {
    LanguageGuard guard;
    ASSERT_TRUE(SetLanguage(Language::English));
    EXPECT_STREQ(Tr("Game Start"), "New Game");
    EXPECT_EQ(TrFormat("{item}を手に入れた！", {{"item", "Potion"}}), "Potion obtained!");
    EXPECT_STREQ(Tr("a text no catalogue has"), "a text no catalogue has");
    EXPECT_TRUE(MeasuredLayout());
    ASSERT_TRUE(SetLanguage(Language::Japanese));
    EXPECT_STREQ(Tr("Game Start"), "はじめから");
    EXPECT_EQ(TrFormat("{item}を手に入れた！", {{"item", "薬"}}), "薬を手に入れた！");
    ASSERT_TRUE(SetLanguage(Language::Original));
    // The original texts are not looked up at all: the very same text comes back.
    const char* text = "Game Start";
    EXPECT_EQ(Tr(text), text);
    EXPECT_FALSE(MeasuredLayout());
}

TEST(LangCatalogues, PlaceholdersAreFilledByName) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{item}を手に入れた！", "Potionを手に入れた！"},
        {"{price}G / {price}G", "500G / 500G"},
        {"{minute:02}:{second:02}", "07:30"},
        {"{price:02}", "500"},                 // padding never cuts
        {"{unknown} {item", "{unknown} {item"},  // left as they stand
        {"{minute:2x}", "7"},                  // a width it does not know pads nothing
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillPlaceholders(c.text, {{"item", "Potion"}, {"price", "500"}, {"minute", "7"}, {"second", "30"}}),
                  c.expected)
            << c.text;
    }
}

TEST(LangSetting, CodesChooseTheLanguageAnythingElseTheOriginal) {
    struct Case {
        const char* value;  // nullptr: the key is missing
        Language expected;
    };
    const Case cases[] = {
        {"en", Language::English},  {"ja", Language::Japanese}, {" en ", Language::English},
        {"original", Language::Original}, {"EN", Language::Original}, {"english", Language::Original},
        {"", Language::Original},   {"fr", Language::Original},  {nullptr, Language::Original},
    };
    const std::string path = ProcessTempPath("veltrane_language_test.ini");
    for (const Case& c : cases) {
        std::string text = "[Sect1]\r\nSCREEN_SIZE_MODE=2\r\n";
        if (c.value) text += std::string("LANGUAGE=") + c.value + "\r\n";
        WriteFile(path, text);
        EXPECT_EQ(ReadLanguageSetting(path), c.expected) << (c.value ? c.value : "(missing)");
    }
    WriteFile(path, "[Other]\nLANGUAGE=en\n");
    EXPECT_EQ(ReadLanguageSetting(path), Language::Original);
    std::filesystem::remove(path);
    EXPECT_EQ(ReadLanguageSetting(path), Language::Original);

    LanguageGuard guard;
    WriteFile(path, "[Sect1]\nLANGUAGE=ja\n");
    ApplyLanguageSetting(path);
    EXPECT_EQ(CurrentLanguage(), Language::Japanese);
    WriteFile(path, "[Sect1]\nLANGUAGE=klingon\n");
    ApplyLanguageSetting(path);
    EXPECT_EQ(CurrentLanguage(), Language::Original);
    std::filesystem::remove(path);
}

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
        {Language::Japanese, "Home1", "Home1"},  // no words in it: the one picture for all
        {Language::English, "Title_bg0", "Title_bg0"},  // English words are the original's
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetLanguage(c.language));
        EXPECT_EQ(PicturePath(c.path), c.expected) << LanguageCode(c.language) << " " << c.path;
    }
    // The Japanese drawing has other words in it than the original.
    for (const char* path : {"Title_bg0", "bg_status", "res/Image_frame.bmp", "res/Image_equip.bmp"}) {
        const std::string original = ReadFile(path), japanese = ReadFile(std::string("lang/ja/") + path);
        ASSERT_FALSE(original.empty()) << path;
        EXPECT_EQ(japanese.size(), original.size()) << path;
        EXPECT_NE(japanese, original) << path;
    }
}
