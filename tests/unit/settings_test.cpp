/*
 * Tests load the settings file into values, where missing, garbage or out-of-range entries fall
 * back to defaults. Each binding action keeps a key of its own, with Escape held on cancel. Saving
 * writes only after a real change, keeps unknown sections, keys and comments, and leaves a
 * directory or pipe in the file's place untouched. Bindings given for the run override the file
 * without being written to it, and ResetToDefaults runs the appliers. Rebind's swap and refusal
 * rules are checked on a bare ActionCodes, so they need no file. Each fixture test works on one
 * per-process path that is cleared before and after.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "headless_fixture.h"
#include "platform/platform.h"
#include "scratch_files.h"
#include "settings/bindings.h"
#include "settings/settings.h"

namespace fs = std::filesystem;
using settings::Setting;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = ProcessTempPath("veltrane_settings_test.ini");
        // remove_all is used rather than remove because a test here leaves a directory or a pipe
        // at this path.
        fs::remove_all(path_);
        // Bindings set for the run would otherwise carry into the next test's loads.
        settings::ClearRunBindings();
    }
    void TearDown() override {
        fs::remove_all(path_);
        settings::ClearRunBindings();
    }
    std::string path_;
};

}  // namespace

// No file at all gives screen mode 0 (the first run), while an empty or partial file gives 1. When
// keys clash, the first occurrence or first action keeps the key and later actions lose it. An
// action left with nothing returns to its defaults. For example, UP=W then DOWN=W leaves down on
// "Down". Names are matched in any case, trimmed, and written back in canonical form.
TEST_F(SettingsTest, FilesGiveTheirValuesAndWrongValuesTheDefaults) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        Setting id;
        const char* value;
    } cases[] = {
        {"no file: the first run's mode 0", nullptr, Setting::ScreenSizeMode, "0"},
        {"no file: full volume", nullptr, Setting::MusicVolume, "100"},
        {"no file: default keys", nullptr, Setting::KeyDecide, "Z,Space"},
        {"no file: default pad", nullptr, Setting::PadMenu, "y,start"},
        {"empty file: mode 1", "", Setting::ScreenSizeMode, "1"},
        {"empty file: default keys", "", Setting::KeyCancel, "X,Escape"},
        {"old file", "[Sect1]\r\nSCREEN_SIZE_MODE=3\r\n", Setting::ScreenSizeMode, "3"},
        {"old file, other keys default", "[Sect1]\r\nSCREEN_SIZE_MODE=3\r\n", Setting::Fullscreen, "0"},
        {"unknown size mode kept", "[Sect1]\nSCREEN_SIZE_MODE=7\n", Setting::ScreenSizeMode, "7"},
        {"garbage size mode", "[Sect1]\nSCREEN_SIZE_MODE=abc\n", Setting::ScreenSizeMode, "1"},
        {"garbage fullscreen", "[Sect1]\nFULLSCREEN=yes\n", Setting::Fullscreen, "0"},
        {"fullscreen out of range", "[Sect1]\nFULLSCREEN=2\n", Setting::Fullscreen, "0"},
        {"scaling", "[Sect1]\nFULLSCREEN_SCALING=1\n", Setting::FullscreenScaling, "1"},
        {"garbage scaling", "[Sect1]\nFULLSCREEN_SCALING=%%\n", Setting::FullscreenScaling, "0"},
        {"volume", "[Sect1]\nMUSIC_VOLUME=30\n", Setting::MusicVolume, "30"},
        {"volume out of range", "[Sect1]\nEFFECTS_VOLUME=101\n", Setting::EffectsVolume, "100"},
        {"duplicate key: the first counts", "[Sect1]\nMUSIC_VOLUME=40\nMUSIC_VOLUME=50\n", Setting::MusicVolume, "40"},
        {"key of another section", "[Other]\nMUSIC_VOLUME=10\n", Setting::MusicVolume, "100"},
        {"names in any case", "[keys]\ndecide= c , space \n", Setting::KeyDecide, "C,Space"},
        {"a binding", "[Keys]\nDECIDE=C\n", Setting::KeyDecide, "C"},
        {"the key it took leaves the later action", "[Keys]\nDECIDE=C\n", Setting::KeySpare, "Shift"},
        {"SDL's names of other keys", "[Keys]\nMENU=Left Ctrl,Tab\n", Setting::KeyMenu, "Left Ctrl,Tab"},
        {"right shift is shift", "[Keys]\nSPARE=Right Shift\n", Setting::KeySpare, "Shift"},
        {"an unknown key: default", "[Keys]\nDECIDE=Z,Banana\n", Setting::KeyDecide, "Z,Space"},
        {"three keys: default", "[Keys]\nDECIDE=Z,Space,A\n", Setting::KeyDecide, "Z,Space"},
        {"the same key twice: default", "[Keys]\nDECIDE=Z,Z\n", Setting::KeyDecide, "Z,Space"},
        {"empty: default", "[Keys]\nDECIDE=\n", Setting::KeyDecide, "Z,Space"},
        {"a system key: default", "[Keys]\nDECIDE=F3\n", Setting::KeyDecide, "Z,Space"},
        {"two actions on one key: the first keeps it", "[Keys]\nDECIDE=A\nCANCEL=A,X\n", Setting::KeyCancel,
         "X,Escape"},
        {"two actions on one key: the first", "[Keys]\nDECIDE=A\nCANCEL=A,X\n", Setting::KeyDecide, "A"},
        {"a later action's only key taken: its defaults", "[Keys]\nUP=W\nDOWN=W\n", Setting::KeyDown, "Down"},
        {"escape stays on cancel", "[Keys]\nCANCEL=Q,W\n", Setting::KeyCancel, "Q,Escape"},
        {"escape never elsewhere", "[Keys]\nDECIDE=Escape,Z\n", Setting::KeyDecide, "Z"},
        {"pad binding", "[Pad]\nDECIDE=leftshoulder,a\n", Setting::PadDecide, "leftshoulder,a"},
        {"pad: the button it took leaves menu", "[Pad]\nDECIDE=start\n", Setting::PadMenu, "y"},
        {"pad: back is the title's", "[Pad]\nDECIDE=back\n", Setting::PadDecide, "a"},
        {"pad: an unknown button", "[Pad]\nDECIDE=z\n", Setting::PadDecide, "a"},
    };
    for (const Case& c : cases) {
        // The file is removed first, so the nullptr cases really load with no file.
        fs::remove(path_);
        if (c.text) WriteFile(path_, c.text);
        settings::Load(path_);
        EXPECT_EQ(settings::ValueText(c.id), c.value) << c.what;
    }
}

// The saved file keeps the comment, the unknown section and the unknown key in Sect1, with CRLF
// line ends. Every known key is added with its default, in the sections [Sect1], [Keys] and [Pad].
TEST_F(SettingsTest, UnknownSectionsAndKeysAreKeptAndOldFilesGainEveryKey) {
    WriteFile(path_,
              "; a note\r\n[Other]\r\nA=5\r\n[Sect1]\r\nSCREEN_SIZE_MODE=2\r\nLATER_KEY=x\r\n[Keys]\r\nDECIDE=C\r\n");
    settings::Load(path_);
    // Save returns true here because keys were added. Later in this test it returns false once the
    // file already matches.
    ASSERT_TRUE(settings::Save());
    const std::string text = ReadFile(path_);
    for (const char* line :
         {"; a note\r\n", "[Other]\r\nA=5\r\n", "LATER_KEY=x\r\n", "SCREEN_SIZE_MODE=2\r\n", "FULLSCREEN=0\r\n",
          "FULLSCREEN_SCALING=0\r\n", "MUSIC_VOLUME=100\r\n", "EFFECTS_VOLUME=100\r\n", "LANGUAGE=original\r\n",
          "DECIDE=C\r\n", "SPARE=Shift\r\n", "[Pad]\r\n", "MENU=y,start\r\n", "UP=dpup\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
    // Read again, the file gives the same values and is not written again.
    settings::Load(path_);
    EXPECT_EQ(settings::ValueText(Setting::KeyDecide), "C");
    EXPECT_FALSE(settings::Save());
}

// WriteCount counts actual writes. Load with no file writes one at once, and after that each Save
// writes only if a value changed. Setting the same value again is not a change. The 250 is clamped
// to 100, which differs from 30, so it writes, giving made + 2 in all.
TEST_F(SettingsTest, OneWritePerChangeAndNoneWithoutOne) {
    settings::Load(path_);  // the first run makes the file at once
    const int made = settings::WriteCount();
    const std::string first = ReadFile(path_);
    EXPECT_NE(first.find("SCREEN_SIZE_MODE=0"), std::string::npos);
    EXPECT_FALSE(settings::Save());
    settings::SetValue(Setting::MusicVolume, 30);
    EXPECT_TRUE(settings::Save());
    EXPECT_FALSE(settings::Save());
    settings::SetValue(Setting::MusicVolume, 30);  // the same value again
    EXPECT_FALSE(settings::Save());
    settings::SetValue(Setting::MusicVolume, 250);  // kept inside what the entry allows
    EXPECT_EQ(settings::Value(Setting::MusicVolume), 100);
    EXPECT_TRUE(settings::Save());
    EXPECT_EQ(settings::WriteCount(), made + 2);
    EXPECT_NE(ReadFile(path_).find("MUSIC_VOLUME=100\r\n"), std::string::npos);
    // A fresh start with the file as written: no write at all.
    settings::Load(path_);
    EXPECT_FALSE(settings::Save());
    EXPECT_EQ(settings::WriteCount(), made + 2);
}

// A directory or a pipe at the path loads as a file without the key (mode 1, not the no-file 0).
// Save then returns false and the path keeps its kind.
TEST_F(SettingsTest, ARefusedFileIsNeverWrittenOver) {
    EnsureHeadlessPlatform();
    for (const char* kind : {"directory", "pipe"}) {
        SCOPED_TRACE(kind);
        fs::remove_all(path_);
        if (std::string(kind) == "directory") {
            fs::create_directory(path_);
        } else {
            ASSERT_EQ(mkfifo(path_.c_str(), 0644), 0);
        }
        settings::Load(path_);
        EXPECT_EQ(settings::Value(Setting::ScreenSizeMode), 1);  // as a file without the key
        settings::SetValue(Setting::MusicVolume, 20);
        EXPECT_FALSE(settings::Save());
        EXPECT_TRUE(fs::is_directory(path_) || fs::is_fifo(path_));
    }
}

TEST_F(SettingsTest, RunBindingsCountButTheFileKeepsItsOwn) {
    WriteFile(path_, "[Keys]\r\nDECIDE=V\r\n");
    // A run binding must parse: "Nothing" is refused. An accepted one overrides the file's
    // DECIDE=V after Load.
    ASSERT_TRUE(settings::SetBindingForRun(Setting::KeyDecide, "C,Space"));
    EXPECT_FALSE(settings::SetBindingForRun(Setting::KeyDecide, "Nothing"));
    settings::Load(path_);
    EXPECT_EQ(settings::ValueText(Setting::KeyDecide), "C,Space");
    // Save's result is not checked; the test is that the text keeps the file's own DECIDE=V.
    settings::Save();
    const std::string text = ReadFile(path_);
    EXPECT_NE(text.find("DECIDE=V\r\n"), std::string::npos) << text;
    // Nor do the keys the run's bindings moved off other actions.
    EXPECT_EQ(text.find("DECIDE=C"), std::string::npos) << text;
    // The run's C was taken off spare, but the file must not record spare as "Shift".
    EXPECT_EQ(text.find("SPARE=Shift"), std::string::npos) << text;
}

TEST_F(SettingsTest, ResetGivesEveryDefaultAndRunsTheAppliers) {
    // The variable is static so the capture-less lambda can reach it without capturing it.
    static int applied = 0;
    settings::Load(path_);
    settings::SetApplier(Setting::EffectsVolume, [] { ++applied; });
    settings::SetValue(Setting::EffectsVolume, 10);
    settings::SetBinding(Setting::KeyDecide, {platform::KeyCodeFromName("Q")});
    settings::ResetToDefaults();
    EXPECT_EQ(settings::Value(Setting::EffectsVolume), 100);
    EXPECT_EQ(settings::ValueText(Setting::KeyDecide), "Z,Space");
    // The count is 1 after both the SetValue and the reset.
    EXPECT_EQ(applied, 1);
    // Clearing the applier keeps the lambda from running in later tests.
    settings::SetApplier(Setting::EffectsVolume, nullptr);
}

// Each case starts from the default key bindings, with texts listed in action index order. Rebind
// moves the code into the action's slot. The action that held that code receives the slot's old
// key, so the two swap. Any move of Escape, or onto Escape's slot, is refused, as are system keys
// like F3. After each case every code must appear only once across all actions.
TEST(Bindings, RebindingSwapsAndKeepsEscapeOnCancel) {
    using settings::ActionCodes;
    auto keys = [](const char* text) {
        std::vector<int> codes;
        EXPECT_TRUE(settings::ParseBinding(settings::Kind::Keys, text, &codes)) << text;
        return codes;
    };
    auto defaults = [&] {
        ActionCodes c;
        const char* texts[] = {"Z,Space", "X,Escape", "C,Shift", "V,Return", "Up", "Down", "Left", "Right"};
        for (int a = 0; a < settings::kActionCount; ++a) c[a] = keys(texts[a]);
        return c;
    };
    const int C = platform::KeyCodeFromName("C"), Q = platform::KeyCodeFromName("Q");
    const int esc = platform::KeyCodeFromName("Escape"), f3 = platform::KeyCodeFromName("F3");
    struct Case {
        const char* what;
        int action, slot, code;
        bool ok;
        int changed_action;
        const char* changed;  // that action's keys afterwards
    } cases[] = {
        {"C to decide: spare gets Z", settings::kDecide, 0, C, true, settings::kSpare, "Z,Shift"},
        {"C to decide: decide", settings::kDecide, 0, C, true, settings::kDecide, "C,Space"},
        {"a free key", settings::kDecide, 1, Q, true, settings::kDecide, "Z,Q"},
        {"within one action", settings::kDecide, 0, platform::KeyCodeFromName("Space"), true, settings::kDecide,
         "Space,Z"},
        {"a direction's key", settings::kUp, 0, platform::KeyCodeFromName("X"), true, settings::kCancel, "Up,Escape"},
        {"escape off cancel: refused", settings::kDecide, 0, esc, false, settings::kCancel, "X,Escape"},
        {"escape's slot: refused", settings::kCancel, 1, Q, false, settings::kCancel, "X,Escape"},
        {"cancel's other slot may change", settings::kCancel, 0, Q, true, settings::kCancel, "Q,Escape"},
        {"a system key: refused", settings::kMenu, 0, f3, false, settings::kMenu, "V,Return"},
    };
    for (const Case& c : cases) {
        ActionCodes codes = defaults();
        EXPECT_EQ(settings::Rebind(settings::Kind::Keys, &codes, c.action, c.slot, c.code), c.ok) << c.what;
        EXPECT_EQ(settings::BindingText(settings::Kind::Keys, codes[c.changed_action]), c.changed) << c.what;
        // Never one key on two actions.
        std::vector<int> all;
        for (const auto& v : codes) all.insert(all.end(), v.begin(), v.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << c.what;
    }
    // A slot that was empty takes the key from the action that had it.
    ActionCodes codes = defaults();
    ASSERT_TRUE(settings::Rebind(settings::Kind::Keys, &codes, settings::kUp, 1, C));
    EXPECT_EQ(settings::BindingText(settings::Kind::Keys, codes[settings::kUp]), "Up,C");
    EXPECT_EQ(settings::BindingText(settings::Kind::Keys, codes[settings::kSpare]), "Shift");
}
