// The townspeople's pages fit the message window: each conversation has its
// own number of text lines followed only by empty lines, no line is wider
// than 26 full-width characters, and keys without a speaker give nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "field/conversations.h"

namespace {

struct Expected {
    int key;
    int text_lines;
};

// Town slots 0..15, village slots 0..7, closing room slots 0..4.
const Expected kExpected[] = {
    {0, 5},  {1, 4},  {2, 3},  {3, 2},  {4, 4},   {5, 5},   {6, 3},   {7, 3},   {8, 4},   {9, 3},
    {10, 4}, {11, 4}, {12, 5}, {13, 4}, {14, 4},  {15, 4},  {64, 4},  {65, 5},  {66, 4},  {67, 3},
    {68, 3}, {69, 5}, {70, 4}, {71, 3}, {160, 3}, {161, 3}, {162, 3}, {163, 3}, {164, 3},
};

const Expected* FindExpected(int key) {
    for (const Expected& e : kExpected) {
        if (e.key == key) return &e;
    }
    return nullptr;
}

// Number of code points of well-formed UTF-8, or -1 when it is malformed or
// holds a control character.
int CodePoints(const std::string& s) {
    int count = 0;
    for (size_t i = 0; i < s.size(); ++count) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra == 0 && c < 0x20) || i + extra >= s.size()) return -1;
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
        }
        i += 1 + extra;
    }
    return count;
}

TEST(Conversations, EachPageHasItsTextLinesThenOnlyEmptyLines) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE("key " + std::to_string(e.key));
        const ConversationPage* page = ConversationFor(e.key);
        ASSERT_NE(page, nullptr);
        for (int line = 0; line < 10; ++line) {
            EXPECT_EQ((*page)[line].empty(), line >= e.text_lines) << "line " << line;
        }
    }
}

TEST(Conversations, EveryLineIsFullWidthAndFitsTheWindow) {
    for (const Expected& e : kExpected) {
        const ConversationPage* page = ConversationFor(e.key);
        ASSERT_NE(page, nullptr) << "key " << e.key;
        for (const std::string& line : *page) {
            const int width = CodePoints(line);
            EXPECT_GE(width, 0) << "key " << e.key << ": malformed: " << line;
            EXPECT_LE(width, 26) << "key " << e.key << ": " << line;
            // Full-width text throughout: a half-width "!" or "," would
            // upset the window's column count.
            bool half_width = false;
            for (char c : line) half_width = half_width || static_cast<unsigned char>(c) < 0x80;
            EXPECT_FALSE(half_width) << "key " << e.key << ": " << line;
        }
    }
}

TEST(Conversations, NoTwoSpeakersShareAPage) {
    std::set<std::string> first_lines;
    for (const Expected& e : kExpected) {
        const ConversationPage* page = ConversationFor(e.key);
        ASSERT_NE(page, nullptr) << "key " << e.key;
        EXPECT_TRUE(first_lines.insert((*page)[0] + (*page)[1]).second) << "key " << e.key;
    }
}

TEST(Conversations, OnlyTheListedKeysHaveAPage) {
    // Every key of the six maps, the next map's first key and a few stray values.
    for (int key = -40; key <= 200; ++key) {
        EXPECT_EQ(ConversationFor(key) != nullptr, FindExpected(key) != nullptr) << "key " << key;
    }
    for (int key : {16, 63, 72, 96, 165, -1, 1000, -1000}) {
        EXPECT_EQ(ConversationFor(key), nullptr) << "key " << key;
    }
}

}  // namespace
