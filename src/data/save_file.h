// The ten save slots. Slot p (0..9, shown as "File p+1") is the file
// "SaveData%02d.csv" in the save folder (data/player_files.h: the current
// directory when the game runs from its own folder): one line of 273 numbers, no
// line break anywhere:
//   21 hero fields        "%06d" joined by single spaces
//   76 table rows         " %06d %06d" (owned, equipped) for weapons, armour,
//                         shields, rings, then items, each in row order
//   100 story flags       " %08d" each
// "%06d" pads with zeros to six characters, the sign included (-00005); wider
// values take more digits. With every value in its width the file is 2110
// bytes.
//
// Saving never destroys the previous save: the new content goes to a fresh
// temporary file in the same directory ("SaveData03.csv.tmp.XXXXXX", created
// exclusively, with the old file's permissions), is flushed to disk and
// renamed over the slot's file. Temporary files of a game killed while saving
// are removed at the next start (RemoveStaleSaveTemporaries).
//
// Loading reads and checks the whole file before anything changes. A file is
// refused (result 1, game state untouched) when it is missing, unreadable,
// not a regular file (a directory, pipe or device) or larger than
// kSaveFileMaxBytes; when it holds fewer than 273 numbers or
// anything after them other than white space; when a token is not a decimal
// integer (optional sign, digits only) or does not fit 32 bits; or when a
// value would later index outside a table, the map list or the map:
//   level               0..998 (the status screen reads exp_table[level + 1])
//   map                 1..20, and "map%03d.fmf" must be a regular file of the
//                       map size (24596 bytes) in the current directory
//   x, y                0..kSavePositionMax: the sprite's top-left corner lies
//                       on the 2048 x 2048 map (walking keeps the hero within
//                       16..2032; nudges and knock-backs can add a little)
//   weapon, shield,
//   armour, ring        0..7
//   item                0..43
// or that lies outside what play can produce, so that no arithmetic on it can
// overflow:
//   max_hp, hp, max_base_attack, max_base_defence, base_attack,
//   base_defence, attack, defence
//                       0..kSaveStatMax (play reaches about 10,000 at the
//                       last level: 20 + 10 HP and 2 attack a level)
//   experience, gold    0..2147483647 (play only adds to them, saturating at
//                       the top, and halves the gold)
//   dir                 0..8 (direction codes 2, 4, 6, 8; 1 in a new record)
// Other numbers (spare and the story flags, which nothing counts with) are
// taken as they stand; the owned and equipped flags keep the low eight bits
// of their number (257 stores 1, -1 stores 255).
#pragma once

#include <cstdint>
#include <string>

constexpr int kSaveSlotCount = 10;
constexpr int kSaveNumberCount = 273;
constexpr int32_t kSavePositionMax = 2047;
constexpr int32_t kSaveStatMax = 9999999;
constexpr int32_t kSaveDirMax = 8;
constexpr long kSaveFileMaxBytes = 64 * 1024;
constexpr long kMapFileBytes = 24596;

// "SaveData03.csv" for slot 3, in the save folder (the bare name when that is
// the current directory).
std::string SaveFileName(int32_t slot);

// Writes player, the table flags and event_flags into the slot. Returns 0 on
// success, 1 when the slot number is out of range or anything fails (create,
// write, flush, close or rename); the previous file of the slot is then left
// as it was and no temporary file remains.
int32_t SaveGame(int32_t slot);

// When set, SaveGame gives the new file this modification time (seconds since
// 1970) instead of the machine's: a headless run points it at its virtual
// calendar so that the dates in the file list are reproducible. Null by
// default (the file system's own time, to the nanosecond).
extern int64_t (*save_file_clock)();

// Reads the slot back into player (only the 21 saved fields), the table flags
// and event_flags. Returns 0 after loading, 1 when the file is missing or is
// refused by the checks above; then nothing has changed.
int32_t LoadGame(int32_t slot);

// Loads a save held in memory, with the same checks as LoadGame (the map
// file of the saved map must exist in the current directory).
int32_t LoadGameFromText(const std::string& text);

// Removes the temporary files of the ten slots that a game killed while
// saving left behind; called once at start-up.
void RemoveStaleSaveTemporaries();

// What the file list shows of each slot. A plain record so that the file
// window can embed it.
struct SaveSlotSummary {
    uint8_t slot_exists[kSaveSlotCount] = {};
    int32_t slot_level[kSaveSlotCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::string slot_stamp[kSaveSlotCount];  // "2014年3月5日14時7分8秒", local time
    double slot_time[kSaveSlotCount] = {};   // local date-time, days since 1899-12-30
    int32_t cursor = 0;
};

// Fills the summary from the ten files and puts the cursor on the file
// modified last (the first of equal times; slot 0 when there is none). A file
// that LoadGame would refuse is listed like a missing slot (exists 0, level
// -1, empty stamp, time 0), so the load screen refuses it as an empty slot.
void ScanSaveSlots(SaveSlotSummary& summary);

// The list's text for a modification time, in local time, e.g.
// "2014年3月5日14時7分8秒" (no leading zeros, no spaces).
std::string FormatSaveStamp(int64_t unix_seconds);
