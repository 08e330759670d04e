// Every text of every language laid out in the window it is drawn in, with
// the real fonts: each must end inside the window's inner area (the frame's
// pieces are 32 pixels; the text must keep clear of the frame's border) and
// take no more rows than the window has.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "data/save_file.h"
#include "field/conversations.h"
#include "field/menu_window.h"
#include "gfx/info_window.h"
#include "headless_fixture.h"
#include "lang/messages.h"
#include "platform/bitmap.h"
#include "scenes/title.h"
#include "screens/file_window.h"
#include "screens/options_screen.h"
#include "town/building_rules.h"
#include "town/building_texts.h"
#include "town/home_window.h"

namespace {

constexpr int kBorder = 12;  // the frame's border inside a window's outer edge

const TextStyle kGothic14{FontFace::Gothic, 14, true, false, kWhite};
const TextStyle kGothic16{FontFace::Gothic, 16, true, false, kWhite};
const TextStyle kMincho16{FontFace::Mincho, 16, true, true, kWhite};
const TextStyle kMincho16Upright{FontFace::Mincho, 16, true, false, kWhite};

struct Placed {
    std::string where;
    std::string text;
    const TextStyle* style;
    int left;   // where the text starts
    int right;  // the most its right edge may reach
};

struct LanguageCase {
    Language language;
    const char* name;
};
const LanguageCase kLanguages[] = {
    {Language::Original, "original"}, {Language::Japanese, "ja"}, {Language::English, "en"}};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class LangFit : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        EnsureHeadlessPlatform();
        ASSERT_TRUE(SetLanguage(GetParam().language));
        ResetCatalogue();
        ClearEventFlags();
    }
    void TearDown() override {
        SetLanguage(Language::Original);
        ResetCatalogue();
        ClearEventFlags();
    }

    void Check(const std::vector<Placed>& placed) {
        ASSERT_FALSE(placed.empty());
        for (const Placed& p : placed) {
            const int width = TextWidth(p.text, *p.style);
            EXPECT_GT(width, 0) << p.where << ": \"" << p.text << "\" is not drawn";
            EXPECT_LE(p.left + width, p.right) << p.where << ": \"" << p.text << "\" is " << width << " wide";
        }
    }
};

TEST_P(LangFit, ConversationsFitTheMessageWindow) {
    // The field's message window: x 32, 576 wide, text from x 48, ten rows.
    std::vector<Placed> placed;
    int conversations = 0;
    for (int key = 0; key < 6 * 32; ++key) {
        ConversationPage page;
        if (!SpokenConversation(key, &page)) continue;
        ++conversations;
        // A page holds ten lines: a translation with more would lose its end.
        const ConversationPage* original = ConversationFor(key);
        ASSERT_NE(original, nullptr);
        std::string text;
        for (const std::string& line : *original) {
            if (!line.empty()) text += (text.empty() ? "" : "\n") + line;
        }
        const std::string spoken = Tr(text);
        EXPECT_LE(std::count(spoken.begin(), spoken.end(), '\n') + 1, 10) << "conversation " << key;
        // Every conversation has its English (the page's lines joined are its key).
        if (GetParam().language == Language::English) {
            EXPECT_NE(spoken, text) << "conversation " << key;
        }
        for (const std::string& line : page) {
            if (!line.empty())
                placed.push_back({"conversation " + std::to_string(key), line, &kGothic14, 48, 608 - kBorder});
        }
    }
    EXPECT_EQ(conversations, 29);  // sixteen in the town, eight in the village, five in the closing room
    Check(placed);
}

TEST_P(LangFit, BuildingTextsFitAboveTheMenu) {
    const int keys[] = {kKeyHospital, kKeyWeaponShop,    kKeyArmourShop,   kKeyBar,
                        kKeyExchange, kKeyFortuneTeller, kKeyVillageChief, kKeyStoryteller};
    std::vector<Placed> placed;
    for (int key : keys) {
        for (int state = 0; state < 8; ++state) {
            const std::string where = "building " + std::to_string(key) + " talk " + std::to_string(state);
            EXPECT_LE(SpokenBuildingTextRows(key, state), kTextRows) << where;
            for (const std::string& row : SpokenBuildingText(key, state)) {
                // Between the text's left edge at 336 and the frame at 608.
                if (!row.empty()) placed.push_back({where, row, &kGothic14, 336, 608});
            }
        }
    }
    Check(placed);
}

TEST_P(LangFit, MenuRowsAndPricesFitTheBuildingMenu) {
    // The menu: x 320, 288 wide, entries from x 352, prices right-aligned.
    const int keys[] = {kKeyHospital, kKeyWeaponShop,    kKeyArmourShop,   kKeyBar,
                        kKeyExchange, kKeyFortuneTeller, kKeyVillageChief, kKeyStoryteller};
    std::vector<Placed> placed;
    // Once with nothing owned (goods and prices), once with everything owned
    // and every flag set (sold out, valuables to sell).
    for (int owned = 0; owned < 2; ++owned) {
        ResetCatalogue();
        ClearEventFlags();
        if (owned) {
            for (Catalogue c : {Catalogue::Weapons, Catalogue::Armour, Catalogue::Shields, Catalogue::Items}) {
                for (int r = 0; r < CatalogueRows(c); ++r) CatalogueTable(c)[r].owned = 1;
            }
            event_flags[kFlagRubyRingBought] = 1;
        }
        for (int key : keys) {
            for (int page = 0; page < 3; ++page) {
                for (int row = 0; row < MenuRowCount(key, page); ++row) {
                    const MenuEntry e = MenuEntryFor(key, page, row);
                    const std::string where =
                        "menu " + std::to_string(key) + "/" + std::to_string(page) + "/" + std::to_string(row);
                    int right = 608 - kBorder;
                    if (!e.price.empty()) {
                        const int price_left = PriceLeft(320, e.price, kGothic14);
                        placed.push_back({where + " price", e.price, &kGothic14, price_left, 608 - kBorder});
                        right = price_left - 8;  // a gap between the label and its price
                    }
                    placed.push_back({where, e.text, &kGothic14, 352, right});
                }
            }
        }
    }
    Check(placed);
}

TEST_P(LangFit, MenusOfTheTitleAndTheField) {
    std::vector<Placed> placed;
    // Title menu: x 240, 160 wide, entries from x 272.
    for (const char* entry : kTitleEntries) placed.push_back({"title menu", Tr(entry), &kGothic14, 272, 400 - kBorder});
    // Field menu: x 32, 128 wide, entries from x 64.
    for (const char* entry : kMenuEntryNames)
        placed.push_back({"field menu", Tr(entry), &kGothic14, 64, 160 - kBorder});
    Check(placed);
}

TEST_P(LangFit, ItemNamesDescriptionsAndNotices) {
    std::vector<Placed> placed;
    for (Catalogue c :
         {Catalogue::Weapons, Catalogue::Armour, Catalogue::Shields, Catalogue::Rings, Catalogue::Items}) {
        for (int r = 0; r < CatalogueRows(c); ++r) {
            const GAME_EQUIPMENT& row = CatalogueTable(c)[r];
            if (row.name.empty()) continue;
            const std::string where = "item " + row.name;
            // The equipment and item screens' box: x 32, 576 wide, text from x 48.
            placed.push_back({where, Tr(row.name), &kGothic14, 48, 608 - kBorder});
            placed.push_back({where + " description", Tr(row.description), &kGothic14, 48, 608 - kBorder});
            // The status page: names in their band from x 184 to 420.
            placed.push_back({where + " on the status page", Tr(row.name), &kMincho16Upright, 184, 420});
        }
    }
    // The notice of every item row: its window from x 152 stays on the screen
    // and holds its text.
    for (int r = 0; r < kItemRows; ++r) {
        if (item_table[r].name.empty()) continue;
        InfoWindow notice;
        notice.item = r + 64;
        notice.SetNoticeText(kObtainedNotice);
        const int width = NoticeWidth(notice.text);
        EXPECT_LE(152 + width, 640 - 8) << notice.text;
        placed.push_back({"notice", notice.text, &kNoticeStyle, 152 + kNoticeTextLeft, 152 + width - kBorder});
    }
    Check(placed);
}

TEST_P(LangFit, SaveAndLoadScreensAndTheStatusHeading) {
    std::vector<Placed> placed;
    placed.push_back({"save prompt", Tr("どのファイルにセーブしますか？"), &kMincho16, 32, 608});
    placed.push_back({"load prompt", Tr("どのファイルをロードしますか？"), &kMincho16, 32, 608});
    // The status page's heading on its band (x 36 to 260).
    placed.push_back({"status heading", Tr("ステータス"), &kMincho16, 48, 260});
    // The file list: x 32, 572 wide; "File 10", the level column, then the
    // date from x 272. The widest numbers a row can show.
    FileWindow files;
    files.slot_exists[9] = 1;
    files.slot_level[9] = 98;
    const std::string row = files.RowText(9);
    placed.push_back({"file row", row, &kGothic16, 64, 272 - 8});
    const std::string stamp = FormatSaveStamp(1798761599);  // the last second of 2026 (or near it)
    placed.push_back({"file date", stamp, &kGothic16, 272, 604 - kBorder});
    Check(placed);
}

TEST_P(LangFit, OptionsScreenTexts) {
    // Titles, row labels, values, hints and the enhanced presentation's
    // explanations, each in the column it is drawn in.
    const std::vector<OptionsText> texts = OptionsScreenTexts();
    std::vector<Placed> placed;
    for (const OptionsText& t : texts) placed.push_back({"options " + t.where, t.text, &t.style, t.left, t.right});
    Check(placed);
    // The language row names every language the same way in every language.
    int language_names = 0;
    for (const OptionsText& t : texts) language_names += t.where == "value LANGUAGE";
    EXPECT_EQ(language_names, kLanguageCount);
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LangFit, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

}  // namespace
