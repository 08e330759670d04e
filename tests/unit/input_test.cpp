#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "input/input.h"
#include "settings/bindings.h"
#include "settings/settings.h"

using platform::Key;

namespace {

std::set<Key> held;
bool stick_present = false;
platform::JoystickState stick;
bool pad_present = false;
platform::PadState pad;

bool FakeKey(Key k) { return held.count(k) > 0; }
bool FakeStick(platform::JoystickState* out) {
    if (!stick_present) return false;
    *out = stick;
    return true;
}
bool FakePad(platform::PadState* out) {
    if (!pad_present) return false;
    *out = pad;
    return true;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        scripted_key_held = FakeKey;
        query_joystick = FakeStick;
        query_controller = FakePad;
        held.clear();
        stick_present = false;
        stick = {};
        pad_present = false;
        pad = {};
        // Start from rest: a read with nothing held.
        ReadDirection();
        diagonal_choice = 1;
    }
    void TearDown() override {
        scripted_key_held = nullptr;
        query_joystick = platform::QueryJoystick;
        query_controller = platform::QueryController;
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
        {{}, kButtonNone}, {{Key::Z, Key::X}, 1},     {{Key::Space, Key::X}, 2}, {{Key::Return}, 8}, {{Key::Shift}, 4},
        {{Key::F2}, 12},   {{Key::F12, Key::F5}, 12}, {{Key::F5, Key::Z}, 15},   {{Key::F1}, 11},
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

namespace {

uint32_t Buttons(std::initializer_list<platform::PadButton> list) {
    uint32_t mask = 0;
    for (platform::PadButton b : list) mask |= 1u << static_cast<int>(b);
    return mask;
}

}  // namespace

TEST_F(InputTest, ControllerButtonsGiveTheirCodes) {
    using B = platform::PadButton;
    pad_present = true;
    stick_present = true;  // a plain joystick too: the controller stands in its place
    stick.buttons = 2;
    const int used_codes[] = {1, 2, 4, 8, 11, 12, 13, 14, 15, kButtonNone};
    struct Case {
        std::initializer_list<B> buttons;
        std::set<Key> keys;
        int code;  // -1: must match no code at all
    } cases[] = {
        {{B::South}, {}, kButtonDecide},
        {{B::East}, {}, kButtonCancel},
        {{B::West}, {}, kButtonC},
        {{B::North}, {}, kButtonMenu},
        {{B::Start}, {}, kButtonMenu},
        {{B::Back}, {}, kButtonTitle},
        {{B::North, B::Start}, {}, kButtonMenu},  // two buttons of the same code
        {{B::South}, {Key::X}, kButtonDecide},    // a held button hides the keys
        {{}, {Key::X}, kButtonCancel},            // no button: the keys count
        {{B::DpadUp}, {Key::Z}, kButtonDecide},   // the d-pad is no button
        {{}, {}, kButtonNone},
        {{B::South, B::East}, {}, -1},                     // several buttons: no code, as with a joystick
        {{B::West, B::North}, {}, -1},                     // 4 + 8 must not read as 12
        {{B::South, B::Back}, {}, -1},                     // 1 + 12 must not read as 13
        {{B::South, B::East, B::West, B::North}, {}, -1},  // must not read as 15 (F5)
        {{B::South, B::East, B::North}, {}, -1},           // must not read as 11 (F1)
    };
    for (const Case& c : cases) {
        pad = {};
        pad.buttons = Buttons(c.buttons);
        held = c.keys;
        int code = ReadButton();
        if (c.code >= 0) {
            EXPECT_EQ(code, c.code) << "buttons " << pad.buttons;
        } else {
            for (int used : used_codes) EXPECT_NE(code, used) << "buttons " << pad.buttons;
        }
    }
}

TEST_F(InputTest, ControllerDpadAndStickMove) {
    using B = platform::PadButton;
    pad_present = true;
    struct Case {
        std::initializer_list<B> buttons;
        int x, y;
        std::set<Key> keys;
        int code;
    } cases[] = {
        {{B::DpadUp}, 0, 0, {}, kDirUp},
        {{B::DpadRight}, 0, 0, {}, kDirRight},
        {{B::DpadDown}, 0, 0, {Key::Up}, kDirDown},              // pushed: the keys are ignored
        {{B::DpadLeft}, 32767, 0, {}, kDirLeft},                 // the d-pad wins over the stick
        {{B::DpadLeft, B::DpadRight}, 0, 0, {Key::Up}, kDirUp},  // opposite arrows cancel: centred, keys count
        {{}, 32767, 0, {}, kDirRight},
        {{}, 0, -32768, {}, kDirUp},
        {{}, -20000, 0, {Key::Right}, kDirLeft},
        {{}, 0, 0, {Key::Left}, kDirLeft},         // centred stick: the keys count
        {{}, 5000, -5000, {Key::Down}, kDirDown},  // resting in the dead zone
        {{}, -12000, 0, {}, kDirNone},             // out of the dead zone, still in the centre class
    };
    for (const Case& c : cases) {
        SetUp();
        pad_present = true;
        pad.buttons = Buttons(c.buttons);
        pad.left_x = c.x;
        pad.left_y = c.y;
        held = c.keys;
        EXPECT_EQ(ReadDirection(), c.code) << "buttons " << pad.buttons << " stick " << c.x << "," << c.y;
    }
    // A diagonal on the d-pad follows the same rule as the keys: pressed
    // together from rest it is the diagonal; added later, the newer arrow wins.
    SetUp();
    pad_present = true;
    pad.buttons = Buttons({B::DpadUp, B::DpadRight});
    EXPECT_EQ(ReadDirection(), kDirUpRight);
    SetUp();
    pad_present = true;
    pad.buttons = Buttons({B::DpadUp});
    EXPECT_EQ(ReadDirection(), kDirUp);
    pad.buttons = Buttons({B::DpadUp, B::DpadRight});
    EXPECT_EQ(ReadDirection(), kDirRight);
}

TEST(ControllerAsJoystick, DeadZoneCentresARestingStick) {
    struct Case {
        int x, y;
        uint32_t jx, jy;
    } cases[] = {
        {0, 0, 32767, 32767},
        {5000, 5000, 32767, 32767},          // 7071 from the centre: inside
        {-kStickDeadZone, 0, 32767, 32767},  // on the edge: inside
        {0, kStickDeadZone + 1, 32768, 32768 + kStickDeadZone + 1},
        {6000, -6000, 38768, 26768},  // 8485 from the centre: outside, passed on as it is
        {32767, -32768, 65535, 0},
    };
    for (const Case& c : cases) {
        platform::PadState p;
        p.left_x = c.x;
        p.left_y = c.y;
        platform::JoystickState js = ControllerAsJoystick(p);
        EXPECT_EQ(js.x, c.jx) << c.x << "," << c.y;
        EXPECT_EQ(js.y, c.jy) << c.x << "," << c.y;
        EXPECT_EQ(js.buttons, 0u);
    }
}

TEST_F(InputTest, ButtonsDirectionsAndPadFollowTheBindings) {
    using B = platform::PadButton;
    using settings::Setting;
    std::vector<std::vector<int>> kept;
    for (int i = 0; i < settings::kSettingCount; ++i) kept.push_back(settings::Binding(static_cast<Setting>(i)));
    auto keys = [](std::initializer_list<Key> list) {
        std::vector<int> codes;
        for (Key k : list) codes.push_back(platform::CodeOfKey(k));
        return codes;
    };
    // Decide moved to C (spare takes Z in its place), up onto V as its second key.
    settings::SetBinding(Setting::KeyDecide, keys({Key::C, Key::Space}));
    settings::SetBinding(Setting::KeySpare, keys({Key::Z, Key::Shift}));
    settings::SetBinding(Setting::KeyMenu, keys({Key::Return}));
    settings::SetBinding(Setting::KeyUp, keys({Key::Up, Key::V}));
    settings::SetBinding(Setting::PadDecide, {static_cast<int>(B::LeftShoulder)});
    settings::SetBinding(Setting::PadUp, {static_cast<int>(B::North)});
    struct Case {
        std::set<Key> keys;
        int code;
    } buttons[] = {
        {{Key::C}, kButtonDecide},
        {{Key::Z}, kButtonC},
        {{Key::V}, kButtonNone},            // a direction's key is no button
        {{Key::C, Key::Z}, kButtonDecide},  // decide's first key still wins over spare's
        {{Key::Space, Key::Return}, kButtonMenu},
        {{Key::C, Key::F5}, kButtonF5},  // the system keys over every action
    };
    for (const Case& c : buttons) {
        held = c.keys;
        EXPECT_EQ(ReadButton(), c.code) << c.code;
    }
    held = {Key::V};
    EXPECT_EQ(ReadDirection(), kDirUp);
    held = {};
    EXPECT_EQ(ReadDirection(), kDirNone);

    pad_present = true;
    struct PadCase {
        std::initializer_list<B> buttons;
        int code;
    } pads[] = {
        {{B::LeftShoulder}, kButtonDecide},
        {{B::South}, kButtonNone},  // no longer bound
        {{B::Back}, kButtonTitle},
        {{B::Back, B::Start}, kButtonF3},  // together: the options screen
        {{B::Back, B::Start, B::East}, kButtonF3},
    };
    for (const PadCase& c : pads) {
        pad = {};
        pad.buttons = Buttons(c.buttons);
        EXPECT_EQ(ReadButton(), c.code) << pad.buttons;
    }
    pad = {};
    pad.buttons = Buttons({B::North});
    EXPECT_EQ(ReadDirection(), kDirUp);
    pad.buttons = Buttons({B::DpadUp});
    EXPECT_EQ(ReadDirection(), kDirNone);
    for (int i = 0; i < settings::kSettingCount; ++i) {
        if (settings::EntryOf(static_cast<Setting>(i)).kind != settings::Kind::Integer) {
            settings::SetBinding(static_cast<Setting>(i), kept[static_cast<size_t>(i)]);
        }
    }
}
