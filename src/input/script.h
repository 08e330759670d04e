// Scripted runs: the keyboard driven from a text file, frame by frame, with
// commands to take pictures, dump the game state and close the window; and
// the recorder that writes a played session in the same format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScriptLine {
    enum Kind { Keys, Shot, Dump, Close } kind = Keys;
    uint32_t keys = 0;  // bit i = platform::Key i
    int64_t frames = 0;
    std::string file;
    int line_number = 0;
};

// A `bind ACTION KEYS` line: the keyboard keys of one of the game's actions
// for this run (DECIDE, CANCEL, SPARE, MENU, UP, DOWN, LEFT, RIGHT; keys as
// the settings file names them). Bind lines come before the first key line.
struct ScriptBinding {
    int action = 0;
    std::string keys;
};

struct Script {
    bool has_epoch = false;
    int64_t epoch = 0;
    std::vector<ScriptBinding> bindings;
    std::vector<ScriptLine> lines;
};

// Parses a script; on an error returns false with a message naming the line.
bool ParseScript(const std::string& text, Script* out, std::string* error);
std::string KeyMaskText(uint32_t keys);

// Drives the keys from the script, with its bindings for this run.
void InstallScript(Script script);
// Records the device keys of every frame to path (epoch line first, then the
// key bindings in use as bind lines).
bool StartRecording(const std::string& path, int64_t epoch);
void StopRecording();

// Frames of the game ended so far. The frames of an overlay (the options
// screen) are not the game's: the script plays through them, but they are
// not counted, so the game underneath sees its frames as if the overlay had
// never been opened.
extern int64_t frame_count;

// Writes the picture last presented as a 24-bit bitmap file.
bool SaveLastPresented(const std::string& path);
// What a dump line writes: the game state as JSON, supplied by the game
// (null: dump lines write nothing).
extern bool (*state_dump_writer)(const std::string& path);

// Hooks the shell into the frame clock and Present.
void InstallFrameHooks();
