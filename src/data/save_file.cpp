/*
 * Turns the hero record, the owned and equipped flags of all five tables and the story flags into
 * one line of 273 numbers, and back again. Saving formats the line with FormatSave and hands it to
 * platform::ReplaceFile. Loading goes through ReadSave or LoadGameFromText, which run ParseSave
 * and then CheckSave on a local array. Only when both pass does ApplySave write into player, the
 * tables and event_flags. FormatSave and ApplySave walk kHeroFields and kCatalogueOrder in the
 * same order, which fixes the file layout. ScanSaveSlots runs the same read and checks on each
 * slot to build the load list.
 */
#include "data/save_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "data/player_files.h"
#include "lang/messages.h"
#include "platform/data_file.h"
#include "platform/local_time.h"
#include "platform/platform.h"

int64_t (*save_file_clock)() = nullptr;

namespace {

constexpr int kHeroFieldCount = 21;
constexpr int kTableRowCount = 4 * kEquipmentRows + kItemRows;
// 21 hero fields, plus 76 table rows of two flags each, plus 100 story flags make 273. Changing a
// table length or the field list without changing the count fails to compile.
static_assert(kHeroFieldCount + 2 * kTableRowCount + kEventFlagCount == kSaveNumberCount);

// The saved hero fields in file order (shield before armour here, while the
// tables lie weapons, armour, shields).
// clang-format off
int32_t GAME_ACTOR::*const kHeroFields[kHeroFieldCount] = {
    &GAME_ACTOR::level,      &GAME_ACTOR::max_hp,     &GAME_ACTOR::max_base_attack,
    &GAME_ACTOR::max_base_defence, &GAME_ACTOR::hp,   &GAME_ACTOR::base_attack,
    &GAME_ACTOR::base_defence, &GAME_ACTOR::experience, &GAME_ACTOR::gold,
    &GAME_ACTOR::map,        &GAME_ACTOR::x,          &GAME_ACTOR::y,
    &GAME_ACTOR::dir,        &GAME_ACTOR::weapon,     &GAME_ACTOR::shield,
    &GAME_ACTOR::armour,     &GAME_ACTOR::ring,       &GAME_ACTOR::item,
    &GAME_ACTOR::spare,      &GAME_ACTOR::attack,     &GAME_ACTOR::defence,
};
// clang-format on

// Positions of the checked values among the numbers of a file.
constexpr int kLevelAt = 0;
// Each position is the index of its field in kHeroFields (kXAt 10 is &GAME_ACTOR::x). Index 18
// holds spare, which is not checked and has no constant.
constexpr int kMaxHpAt = 1;
constexpr int kMaxBaseAttackAt = 2;
constexpr int kMaxBaseDefenceAt = 3;
constexpr int kHpAt = 4;
constexpr int kBaseAttackAt = 5;
constexpr int kBaseDefenceAt = 6;
constexpr int kExperienceAt = 7;
constexpr int kGoldAt = 8;
constexpr int kMapAt = 9;
constexpr int kXAt = 10;
constexpr int kYAt = 11;
constexpr int kDirAt = 12;
constexpr int kWeaponAt = 13;
constexpr int kShieldAt = 14;
constexpr int kArmourAt = 15;
constexpr int kRingAt = 16;
constexpr int kItemAt = 17;
constexpr int kAttackAt = 19;
constexpr int kDefenceAt = 20;

using SaveNumbers = int32_t[kSaveNumberCount];

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kSaveSlotCount; }

std::string FormatSave() {
    std::string out;
    // Covers the 2110 bytes of a file whose values all fit their widths. The 32-byte buffer holds
    // " %08d" of any int.
    out.reserve(2200);
    char buf[32];
    for (int i = 0; i < kHeroFieldCount; ++i) {
        // The first field has no leading space, so the line starts with a digit or sign; every
        // later field is prefixed by one space.
        std::snprintf(buf, sizeof buf, i == 0 ? "%06d" : " %06d", static_cast<int>(player.*kHeroFields[i]));
        out += buf;
    }
    for (Catalogue which : kCatalogueOrder) {
        const GAME_EQUIPMENT* table = CatalogueTable(which);
        for (int r = 0; r < CatalogueRows(which); ++r) {
            std::snprintf(buf, sizeof buf, " %06d %06d", static_cast<int>(table[r].owned),
                          static_cast<int>(table[r].equipped));
            out += buf;
        }
    }
    for (int i = 0; i < kEventFlagCount; ++i) {
        std::snprintf(buf, sizeof buf, " %08d", static_cast<int>(event_flags[i]));
        out += buf;
    }
    return out;
}

// The white space that "%d" skips.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Splits the text into exactly kSaveNumberCount decimal integers, each an
// optional sign and one or more digits that fits 32 bits, followed by
// nothing but white space.
bool ParseSave(const std::string& text, SaveNumbers numbers) {
    size_t pos = 0;
    const size_t end = text.size();
    for (int k = 0; k < kSaveNumberCount; ++k) {
        while (pos < end && IsBlank(text[pos])) ++pos;
        bool negative = false;
        if (pos < end && (text[pos] == '-' || text[pos] == '+')) {
            negative = text[pos] == '-';
            ++pos;
        }
        const size_t digits_from = pos;
        int64_t value = 0;
        while (pos < end && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            // Stops as soon as the digits exceed 2147483648, so the int64 accumulator cannot
            // overflow on a long digit run. 2147483648 itself passes here so that "-2147483648"
            // parses; the range check below rejects it without a minus.
            if (value > int64_t{INT32_MAX} + 1) return false;
            ++pos;
        }
        if (pos == digits_from) return false;                // no digits
        if (pos < end && !IsBlank(text[pos])) return false;  // "12x", "1e5"
        if (negative) value = -value;
        if (value < INT32_MIN || value > INT32_MAX) return false;
        numbers[k] = static_cast<int32_t>(value);
    }
    while (pos < end && IsBlank(text[pos])) ++pos;
    // Only white space may follow the 273rd number; a 274th token leaves pos short of end.
    return pos == end;
}

// Map 7 checks "map007.fmf" relative to the current directory. The name must be a regular file of
// exactly kMapFileBytes, so a directory or a truncated map is refused.
bool MapFileUsable(int32_t map) {
    char name[32];
    std::snprintf(name, sizeof name, "map%03d.fmf", static_cast<int>(map));
    struct stat status;
    return ::stat(name, &status) == 0 && S_ISREG(status.st_mode) && status.st_size == kMapFileBytes;
}

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Checks values only, after ParseSave has filled all 273. The INT32_MAX bounds for experience and
// gold amount to a non-negative test.
bool CheckSave(const SaveNumbers n) {
    const int32_t last_equipment = kEquipmentRows - 1;
    for (int at :
         {kMaxHpAt, kMaxBaseAttackAt, kMaxBaseDefenceAt, kHpAt, kBaseAttackAt, kBaseDefenceAt, kAttackAt, kDefenceAt}) {
        if (!InRange(n[at], 0, kSaveStatMax)) return false;
    }
    // The map file test comes last in the && chain, so the file system is touched only when every
    // number is already in range.
    return InRange(n[kLevelAt], 0, kLastLevelIndex) && InRange(n[kMapAt], 1, 20) &&
           InRange(n[kExperienceAt], 0, INT32_MAX) && InRange(n[kGoldAt], 0, INT32_MAX) &&
           InRange(n[kDirAt], 0, kSaveDirMax) && InRange(n[kXAt], 0, kSavePositionMax) &&
           InRange(n[kYAt], 0, kSavePositionMax) && InRange(n[kWeaponAt], 0, last_equipment) &&
           InRange(n[kShieldAt], 0, last_equipment) && InRange(n[kArmourAt], 0, last_equipment) &&
           InRange(n[kRingAt], 0, last_equipment) && InRange(n[kItemAt], 0, kItemRows - 1) && MapFileUsable(n[kMapAt]);
}

// Reads, parses and checks one slot without touching the game state.
bool ReadSave(int32_t slot, SaveNumbers numbers, struct timespec* modified) {
    // ReadDataFile fills modified, which ScanSaveSlots uses. Any refusal, parse failure or check
    // failure gives false; numbers may then be partly filled, but the callers here do not apply
    // them on false.
    if (!ValidSlot(slot)) return false;
    std::string text;
    return platform::ReadDataFile(SaveFileName(slot), kSaveFileMaxBytes, &text, modified) ==
               platform::FileRefusal::None &&
           ParseSave(text, numbers) && CheckSave(numbers);
}

void ApplySave(const SaveNumbers n) {
    int k = 0;
    // k walks the numbers in file order and ends at 273. Fields of player outside kHeroFields,
    // such as name or max_gauge2, keep their current values.
    for (int i = 0; i < kHeroFieldCount; ++i) player.*kHeroFields[i] = n[k++];
    for (Catalogue which : kCatalogueOrder) {
        GAME_EQUIPMENT* table = CatalogueTable(which);
        for (int r = 0; r < CatalogueRows(which); ++r) {
            // A flag keeps the low eight bits of its number.
            table[r].owned = static_cast<uint8_t>(n[k++]);
            table[r].equipped = static_cast<uint8_t>(n[k++]);
        }
    }
    for (int i = 0; i < kEventFlagCount; ++i) event_flags[i] = n[k++];
}

// Local date-time as days since 1899-12-30 (the day count the list compares).
double LocalDays(const struct timespec& when) {
    struct tm local;
    int64_t utc_offset = 0;
    // On failure the time is 0.0, the same time ScanSaveSlots gives a missing slot.
    if (!platform::LocalTime(when.tv_sec, &local, &utc_offset)) return 0.0;
    const double local_seconds = static_cast<double>(when.tv_sec) + static_cast<double>(utc_offset);
    // 25569 is the day count from 1899-12-30 to 1970-01-01; tv_sec 86400 with offset 0 gives
    // 25570.0. Adding the UTC offset turns the count into local wall time.
    return 25569.0 + (local_seconds + when.tv_nsec / 1e9) / 86400.0;
}

}  // namespace

std::string SaveFileName(int32_t slot) {
    char name[32];
    // Slot 3 gives "SaveData03.csv"; the slot is not range-checked here.
    std::snprintf(name, sizeof name, "SaveData%02d.csv", static_cast<int>(slot));
    return PathInSaveDir(name);
}

// Checks the slot, then the save folder, then writes; the first failure returns 1. The stamp
// pointer is passed only when save_file_clock is set, so a null clock passes no stamp.
int32_t SaveGame(int32_t slot) {
    if (!ValidSlot(slot)) return 1;
    if (!MakePlayerDirectory(CurrentPlayerFileDirs().save_dir)) return 1;
    int64_t stamp = 0;
    if (save_file_clock) stamp = save_file_clock();
    if (!platform::ReplaceFile(SaveFileName(slot), FormatSave(), save_file_clock ? &stamp : nullptr)) return 1;
    platform::FileWritten(SaveFileName(slot));
    return 0;
}

int32_t LoadGame(int32_t slot) {
    SaveNumbers numbers;
    struct timespec modified;
    if (!ReadSave(slot, numbers, &modified)) return 1;
    ApplySave(numbers);
    return 0;
}

int32_t LoadGameFromText(const std::string& text) {
    SaveNumbers numbers;
    if (!ParseSave(text, numbers) || !CheckSave(numbers)) return 1;
    ApplySave(numbers);
    return 0;
}

void RemoveStaleSaveTemporaries() {
    for (int p = 0; p < kSaveSlotCount; ++p) platform::RemoveStaleTemporaries(SaveFileName(p));
}

std::string FormatSaveStamp(int64_t unix_seconds) {
    struct tm local;
    // tm_year counts from 1900 and tm_mon from 0, hence the additions below. If LocalTime fails,
    // the result is an empty string.
    if (!platform::LocalTime(unix_seconds, &local)) return std::string();
    return TrFormat(N_("{year}年{month}月{day}日{hour}時{minute}分{second}秒"),
                    {{"year", std::to_string(local.tm_year + 1900)},
                     {"month", std::to_string(local.tm_mon + 1)},
                     {"day", std::to_string(local.tm_mday)},
                     {"hour", std::to_string(local.tm_hour)},
                     {"minute", std::to_string(local.tm_min)},
                     {"second", std::to_string(local.tm_sec)}});
}

void ScanSaveSlots(SaveSlotSummary& summary) {
    for (int p = 0; p < kSaveSlotCount; ++p) {
        SaveNumbers numbers;
        struct timespec modified;
        if (ReadSave(p, numbers, &modified)) {
            summary.slot_exists[p] = 1;
            summary.slot_level[p] = numbers[kLevelAt];
            summary.slot_stamp[p] = FormatSaveStamp(modified.tv_sec);
            summary.slot_time[p] = LocalDays(modified);
        } else {
            // A refused or missing slot gets the summary's own defaults: exists 0, level -1, an
            // empty stamp and time 0.
            summary.slot_exists[p] = 0;
            summary.slot_level[p] = -1;
            summary.slot_stamp[p].clear();
            summary.slot_time[p] = 0.0;
        }
    }
    // The newest file; a later slot wins only with a strictly later time.
    summary.cursor = 0;
    // With equal times in slots 2 and 5 the cursor stays on 2. With every slot missing, all times
    // are 0 and the cursor stays on 0.
    for (int p = 1; p < kSaveSlotCount; ++p) {
        if (summary.slot_time[p] > summary.slot_time[summary.cursor]) summary.cursor = p;
    }
}
