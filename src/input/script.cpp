/*
 * Drives the keyboard from a parsed script and records played sessions in the same text format,
 * both stepped by the frame-end hook. InstallScript applies the script's bindings and points
 * scripted_key_held at ScriptKeyHeld; the script starts at the first key query or frame end, when
 * Advance runs its leading commands and loads the first KEYS line. Each frame end counts a frame
 * down, and at zero Advance moves on, closing the window when the lines run out.
 */
#include "input/script.h"

#include <cstdio>
#include <sstream>

#include "input/input.h"
#include "platform/platform.h"
#include "platform/utf8_files.h"
#include "settings/bindings.h"
#include "settings/settings.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/overlay.h"
#include "shell/presentation.h"

int64_t frame_count = 0;
bool (*state_dump_writer)(const std::string& path) = nullptr;

namespace {

Script script;
bool script_installed = false;
bool script_started = false;
size_t script_pos = 0;  // index of the current KEYS line
// Frames the current KEYS line still has to play; zero before the start and once the script has
// ended.
int64_t frames_left = 0;
uint32_t current_keys = 0;
bool script_finished = false;

FILE* record_file = nullptr;
bool record_bindings_written = false;
// The recording is run-length coded: record_keys is the mask of the run in progress and
// record_count its length in frames.
uint32_t record_keys = 0;
int64_t record_count = 0;

Bitmap last_presented;

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool ParseCount(const std::string& s, int64_t* out) {
    // At most twelve digits, so the value stays below 10^12 without overflow; empty text, signs
    // and any other character are refused.
    if (s.empty() || s.size() > 12) return false;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    *out = v;
    return true;
}

// Runs the commands from script_pos up to the next KEYS line with frames to play.
void Advance() {
    // KEYS lines with zero frames are passed over. Commands run here, during a frame end, so a
    // shot saves the picture last presented before it.
    while (script_pos < script.lines.size()) {
        const ScriptLine& l = script.lines[script_pos];
        if (l.kind == ScriptLine::Keys) {
            if (l.frames > 0) {
                current_keys = l.keys;
                frames_left = l.frames;
                return;
            }
            ++script_pos;
            continue;
        }
        ++script_pos;
        switch (l.kind) {
            case ScriptLine::Shot:
                if (!SaveLastPresented(l.file)) std::fprintf(stderr, "veltrane: cannot write %s\n", l.file.c_str());
                break;
            case ScriptLine::Dump:
                if (state_dump_writer && !state_dump_writer(l.file))
                    std::fprintf(stderr, "veltrane: cannot write %s\n", l.file.c_str());
                break;
            case ScriptLine::Close: CloseMainWindow(); break;
            default: break;
        }
    }
    // The script has ended: nothing held, and the window closes.
    current_keys = 0;
    if (!script_finished) {
        script_finished = true;
        CloseMainWindow();
    }
}

void EnsureStarted() {
    if (script_started) return;
    script_started = true;
    Advance();
}

bool ScriptKeyHeld(platform::Key k) {
    EnsureStarted();
    return (current_keys >> static_cast<int>(k)) & 1u;
}

void WriteRecordLine() {
    // A run of no frames writes nothing; flushing puts each finished run in the file at once.
    if (record_file && record_count > 0) {
        std::fprintf(record_file, "%s %lld\n", KeyMaskText(record_keys).c_str(), static_cast<long long>(record_count));
        std::fflush(record_file);
    }
}

settings::Setting KeySetting(int action) {
    return static_cast<settings::Setting>(static_cast<int>(settings::Setting::KeyDecide) + action);
}

// The bindings the recorded keys were played with, so that the recording
// replays the same whatever the settings of the machine that plays it.
void WriteRecordBindings() {
    record_bindings_written = true;
    for (int a = 0; a < settings::kActionCount; ++a) {
        std::fprintf(record_file, "bind %s %s\n", settings::kActionNames[a],
                     settings::ValueText(KeySetting(a)).c_str());
    }
}

void OnFrameEnd() {
    if (current_overlay.empty()) ++frame_count;
    if (record_file) {
        if (!record_bindings_written) WriteRecordBindings();
        // Keys come from KeyHeld, so recording a scripted run records the script's keys. Holding Z
        // three frames then nothing two writes Z's run with 3 when the keys change, and the empty
        // run as "- 2" if the session then stops.
        uint32_t keys = 0;
        for (int i = 0; i < platform::kKeyCount; ++i) {
            if (KeyHeld(static_cast<platform::Key>(i))) keys |= 1u << i;
        }
        if (keys != record_keys) {
            WriteRecordLine();
            record_keys = keys;
            record_count = 0;
        }
        ++record_count;
    }
    platform::EndKeyFrame();
    if (script_installed) {
        EnsureStarted();
        // For a KEYS line of 2 frames, the first frame end leaves 1 and the second reaches 0,
        // moving past the line and running the commands after it.
        if (frames_left > 0 && --frames_left == 0) {
            ++script_pos;
            Advance();
        }
    }
}

void OnPresent() { last_presented = d_img; }

}  // namespace

// Names in key order joined by '+', or "-" when none is held, the form ParseScript reads back.
std::string KeyMaskText(uint32_t keys) {
    std::string out;
    for (int i = 0; i < platform::kKeyCount; ++i) {
        if (keys & (1u << i)) {
            if (!out.empty()) out += '+';
            out += platform::KeyName(static_cast<platform::Key>(i));
        }
    }
    return out.empty() ? "-" : out;
}

bool ParseScript(const std::string& text, Script* out, std::string* error) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool first = true;
    *out = Script{};
    // number counts every raw line, blanks and comments included, so errors name the line as it
    // stands in the file.
    while (std::getline(in, raw)) {
        ++number;
        std::string line = raw;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        line = Trim(line);
        if (line.empty()) continue;
        auto fail = [&](const std::string& why) {
            *error = "line " + std::to_string(number) + ": " + why + ": \"" + Trim(raw) + "\"";
            return false;
        };
        std::istringstream words(line);
        std::string word, arg, extra;
        words >> word;
        std::getline(words, arg);
        arg = Trim(arg);
        ScriptLine l;
        l.line_number = number;
        if (word == "epoch") {
            // first turns false at any nonblank line, so epoch can only open the script.
            if (!first) return fail("epoch is allowed only as the first line");
            int64_t v = 0;
            if (!ParseCount(arg, &v)) return fail("epoch needs a number of seconds");
            out->has_epoch = true;
            out->epoch = v;
            first = false;
            continue;
        }
        first = false;
        if (word == "bind") {
            if (!out->lines.empty()) return fail("bind lines come before the first key line");
            std::istringstream parts(arg);
            std::string action, keys;
            parts >> action;
            std::getline(parts, keys);
            keys = Trim(keys);
            ScriptBinding b;
            b.action = -1;
            for (int a = 0; a < settings::kActionCount; ++a) {
                if (action == settings::kActionNames[a]) b.action = a;
            }
            if (b.action < 0) return fail("bind needs an action (DECIDE, CANCEL, SPARE, MENU, UP, DOWN, LEFT, RIGHT)");
            std::vector<int> codes;
            // ParseBinding only checks the keys here; the text is kept and applied by
            // InstallScript.
            if (!settings::ParseBinding(settings::Kind::Keys, keys, &codes)) return fail("bind needs one or two keys");
            b.keys = keys;
            out->bindings.push_back(b);
            continue;
        }
        if (word == "shot" || word == "dump") {
            if (arg.empty()) return fail(word + " needs a file name");
            l.kind = word == "shot" ? ScriptLine::Shot : ScriptLine::Dump;
            l.file = arg;
        } else if (word == "close") {
            if (!arg.empty()) return fail("close takes nothing");
            l.kind = ScriptLine::Close;
        } else {
            l.kind = ScriptLine::Keys;
            if (!ParseCount(arg, &l.frames)) return fail("expected KEYS and a number of frames");
            // "-" holds nothing; otherwise names joined by '+' are split, so "Z+X" sets the bits
            // of Z and X.
            if (word != "-") {
                size_t start = 0;
                while (start <= word.size()) {
                    size_t plus = word.find('+', start);
                    std::string name = word.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
                    platform::Key k;
                    if (!platform::KeyFromName(name, &k)) return fail("unknown key name \"" + name + "\"");
                    l.keys |= 1u << static_cast<int>(k);
                    if (plus == std::string::npos) break;
                    start = plus + 1;
                }
            }
        }
        out->lines.push_back(l);
    }
    return true;
}

void InstallScript(Script s) {
    script = std::move(s);
    for (const ScriptBinding& b : script.bindings) settings::SetBindingForRun(KeySetting(b.action), b.keys);
    script_installed = true;
    scripted_key_held = ScriptKeyHeld;
}

bool StartRecording(const std::string& path, int64_t epoch) {
    record_file = platform::OpenUtf8File(path, "w");
    if (!record_file) return false;
    record_bindings_written = false;
    // Bind lines wait for the first frame end or StopRecording, so they hold the bindings in use
    // once play begins and still precede every KEYS line.
    std::fprintf(record_file, "epoch %lld\n", static_cast<long long>(epoch));
    return true;
}

void StopRecording() {
    if (!record_file) return;
    if (!record_bindings_written) WriteRecordBindings();
    WriteRecordLine();
    std::fclose(record_file);
    record_file = nullptr;
}

bool SaveLastPresented(const std::string& path) {
    // When nothing has been presented yet, a 640 by 480 bitmap is saved in its place.
    if (last_presented.Empty()) {
        Bitmap black(640, 480);
        return black.SaveBmp(path);
    }
    return last_presented.SaveBmp(path);
}

void InstallFrameHooks() {
    frame_end_hook = OnFrameEnd;
    present_hook = OnPresent;
}
