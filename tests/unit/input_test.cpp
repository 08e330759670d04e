#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "input/input.h"

using platform::Key;

namespace {

std::set<Key> held;
bool stick_present = false;
platform::JoystickState stick;

bool FakeKey(Key k) { return held.count(k) > 0; }
bool FakeStick(platform::JoystickState* out) {
    if (!stick_present) return false;
    *out = stick;
    return true;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        scripted_key_held = FakeKey;
        query_joystick = FakeStick;
        held.clear();
        stick_present = false;
        stick = {};
        // Start from rest: a read with nothing held.
        ReadDirection();
        diagonal_choice = 1;
    }
    void TearDown() override {
        scripted_key_held = nullptr;
        query_joystick = platform::QueryJoystick;
    }
};

}  // namespace

TEST_F(InputTest, DiagonalsFollowTheKeyPressedLast) {
    // Each case: the keys of successive reads and the codes they must give.
    struct Case {
        const char* what;
        std::vector<std::set<Key>> reads;
        std::vector<int> codes;
    } cases[] = {
        {"both together from rest", {{Key::Up, Key::Right}}, {3}},
        {"up first, right added", {{Key::Up}, {Key::Up, Key::Right}, {Key::Up, Key::Right}, {Key::Up}}, {2, 4, 4, 2}},
        {"right first, up added", {{Key::Right}, {Key::Up, Key::Right}, {Key::Up, Key::Right}}, {4, 2, 2}},
        {"down first, right added", {{Key::Down}, {Key::Down, Key::Right}, {Key::Down, Key::Right}}, {6, 4, 4}},
        {"both together, read twice", {{Key::Down, Key::Right}, {Key::Down, Key::Right}}, {5, 4}},
        {"left first, down added", {{Key::Left}, {Key::Left, Key::Down}}, {8, 6}},
        {"opposites without stick: right and down win", {{Key::Left, Key::Right}, {Key::Up, Key::Down}}, {4, 6}},
    };
    for (const Case& c : cases) {
        SetUp();
        for (size_t i = 0; i < c.reads.size(); ++i) {
            held = c.reads[i];
            EXPECT_EQ(ReadDirection(), c.codes[i]) << c.what << ", read " << i;
        }
    }
}

TEST_F(InputTest, JoystickAxesAndKeys) {
    stick_present = true;
    struct Case {
        uint32_t x, y;
        std::set<Key> keys;
        int code;
    } cases[] = {
        {32767, 32767, {Key::Left, Key::Right}, 1},  // keys cancel while the stick is centred
        {32767, 32767, {Key::Up}, 2},
        {0xB000, 32767, {Key::Left}, 4},  // a pushed stick hides the keys
        {0x4FFF, 32767, {}, 8},           // below 0x5000 is low
        {0x5000, 0xAFFF, {}, 1},          // 0x5000..0xAFFF is centre
        {32767, 65535, {}, 6},
    };
    for (const Case& c : cases) {
        stick.x = c.x;
        stick.y = c.y;
        held = c.keys;
        EXPECT_EQ(ReadDirection(), c.code) << std::hex << c.x << "," << c.y;
    }
}

TEST_F(InputTest, ButtonOrderAndJoystickMask) {
    struct Case {
        std::set<Key> keys;
        int code;
    } cases[] = {
        {{}, kButtonNone},
        {{Key::Z, Key::X}, 1},
        {{Key::Space, Key::X}, 2},
        {{Key::Return}, 8},
        {{Key::Shift}, 4},
        {{Key::F2}, 12},
        {{Key::F12, Key::F5}, 12},
        {{Key::F5, Key::Z}, 15},
        {{Key::F1}, 11},
    };
    for (const Case& c : cases) {
        held = c.keys;
        EXPECT_EQ(ReadButton(), c.code);
    }
    stick_present = true;
    held = {Key::Z};
    stick.buttons = 0;
    EXPECT_EQ(ReadButton(), 1);  // no button held: the keys count
    stick.buttons = 2;
    EXPECT_EQ(ReadButton(), 2);  // a joystick button hides the keys
    stick.buttons = 1 | 4;
    EXPECT_EQ(ReadButton(), 5);  // several buttons: the raw mask, which matches no code
}
