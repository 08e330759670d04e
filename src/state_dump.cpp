/*
 * Writes a snapshot of the game state to a file as a single JSON object. WriteStateDump builds the
 * whole text in memory: the scene and frame, the player through PlayerJson, the event flags, the
 * equipment tables through TableJson, the window and battle values, the camera and actors, the
 * monster table, and every setting. Strings go through JsonString. The file is opened only after
 * the text is complete.
 */
#include "state_dump.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/field_view.h"
#include "input/script.h"
#include "platform/platform.h"
#include "platform/utf8_files.h"
#include "scenes/scene_base.h"
#include "scenes/scene_factory.h"
#include "settings/settings.h"
#include "shell/main_window.h"
#include "shell/overlay.h"
#include "shell/presentation.h"

namespace {

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Writes the player as an object whose first key is the name; each later key starts with its own
// comma.
void PlayerJson(std::ostringstream& o) {
    const GAME_ACTOR& p = player;
    o << "{\"name\":" << JsonString(p.name);
// #f turns the member name into the key, so FIELD(gold) writes ,"gold": and then the value. The
// cast to long long makes every field print as a number, even a character-sized one.
#define FIELD(f) o << ",\"" #f "\":" << static_cast<long long>(p.f)
    // clang-format off
    FIELD(level); FIELD(max_hp); FIELD(max_gauge2); FIELD(max_stat3); FIELD(max_base_attack);
    FIELD(max_base_defence); FIELD(hp); FIELD(gauge2); FIELD(stat3); FIELD(base_attack);
    FIELD(base_defence); FIELD(experience); FIELD(gold); FIELD(sprite_base); FIELD(anim_phase);
    FIELD(map); FIELD(x); FIELD(y); FIELD(dir); FIELD(spare_flag); FIELD(blocked_up);
    FIELD(blocked_down); FIELD(blocked_left); FIELD(blocked_right); FIELD(tile_code); FIELD(weapon);
    FIELD(shield); FIELD(armour); FIELD(ring); FIELD(item); FIELD(building); FIELD(spare);
    FIELD(slide_up); FIELD(slide_down); FIELD(slide_left); FIELD(slide_right); FIELD(attack);
    FIELD(defence); FIELD(edge_up); FIELD(edge_down); FIELD(edge_left); FIELD(edge_right);
    // clang-format on
#undef FIELD
    o << "}";
}

// Writes one equipment table as an array of owned/equipped pairs, with a leading comma because it
// always follows earlier keys. The int casts print the values as numbers.
void TableJson(std::ostringstream& o, const char* name, const GAME_EQUIPMENT* rows, int count) {
    o << ",\"" << name << "\":[";
    for (int i = 0; i < count; ++i) {
        o << (i ? "," : "") << "{\"owned\":" << int(rows[i].owned) << ",\"equipped\":" << int(rows[i].equipped) << "}";
    }
    o << "]";
}

}  // namespace

// Returns false if the file cannot be opened, if fewer bytes are written than the text holds, or
// if closing fails.
bool WriteStateDump(const std::string& path) {
    std::ostringstream o;
    // With no current scene, the scene name is written as an empty JSON string.
    o << "{\"scene\":" << JsonString(current_scene ? current_scene->class_name : "") << ",\"frame\":" << frame_count
      << ",\"player\":";
    PlayerJson(o);
    o << ",\"event_flags\":[";
    for (int i = 0; i < kEventFlagCount; ++i) o << (i ? "," : "") << event_flags[i];
    // The client size is read here, but it is written out only after the tables.
    int w = 0, h = 0;
    platform::GetClientSize(&w, &h);
    o << "]";
    TableJson(o, "weapon_table", weapon_table, kEquipmentRows);
    TableJson(o, "armour_table", armour_table, kEquipmentRows);
    TableJson(o, "shield_table", shield_table, kEquipmentRows);
    TableJson(o, "ring_table", ring_table, kEquipmentRows);
    TableJson(o, "item_table", item_table, kItemRows);
    o << ",\"screen_size_mode\":" << screen_size_mode << ",\"client_width\":" << w << ",\"client_height\":" << h
      << ",\"fullscreen\":" << (platform::IsFullscreen() ? 1 : 0) << ",\"field_reentry\":" << field_reentry
      << ",\"enemy_freeze_frames\":" << enemy_freeze_frames << ",\"load_from_title\":" << load_from_title
      << ",\"engaged_enemy_max_hp\":" << engaged_enemy_max_hp << ",\"engaged_enemy_hp\":" << engaged_enemy_hp;
    o << ",\"camera_x\":" << camera_x << ",\"camera_y\":" << camera_y << ",\"actors\":[";
    for (int i = 0; i < kActorRows; ++i) {
        const FIELD_ACTOR& a = actor_table[i];
        o << (i ? "," : "") << "{\"active\":" << int(a.active) << ",\"x\":" << a.x << ",\"y\":" << a.y
          << ",\"kind\":" << a.kind << ",\"slot\":" << a.slot << ",\"facing\":" << a.facing
          << ",\"sprite_base\":" << a.sprite_base << ",\"monster_type\":" << a.monster_type << "}";
    }
    o << "],\"monsters\":[";
    for (int i = 0; i < kMonsterTypes; ++i) {
        o << (i ? "," : "") << "{\"hp\":" << monster_table[i].hp << ",\"max_hp\":" << monster_table[i].max_hp << "}";
    }
    o << "]";
    // Every setting as the settings file names it, and the screen shown over the game.
    o << ",\"options\":[";
    // Unlike the index-based loops above, the settings are walked by range, so a flag decides
    // which entries get a leading comma.
    bool first = true;
    for (const settings::Entry& e : settings::Entries()) {
        o << (first ? "" : ",") << "{\"section\":" << JsonString(e.section) << ",\"key\":" << JsonString(e.key)
          << ",\"value\":" << JsonString(settings::ValueText(e.id)) << "}";
        first = false;
    }
    o << "],\"overlay\":" << JsonString(current_overlay);
    o << "}\n";
    FILE* f = platform::OpenUtf8File(path, "w");
    if (!f) return false;
    std::string s = o.str();
    bool ok = std::fwrite(s.data(), 1, s.size(), f) == s.size();
    // The file is closed even when the write fell short, and both results must succeed.
    return std::fclose(f) == 0 && ok;
}
