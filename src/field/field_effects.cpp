#include "field/field_effects.h"

#include <cstdlib>
#include <string>

#include "data/direction.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/map_data.h"
#include "field/map_info.h"
#include "field/walking.h"
#include "input/script.h"
#include "lang/messages.h"
#include "platform/image_list.h"
#include "settings/settings.h"
#include "sound/sound.h"

namespace field_effects {

namespace {

// The banner over the field when the hero reaches a new level.
constexpr const char* kLevelUpText = N_("LEVEL UP!");
// Shown as the screen goes dark when the hero falls, before he wakes in the town.
constexpr const char* kDefeatText = N_("目の前が真っ暗になった……\n気がつくと、町に運ばれていた。");

// The maps by what they are.
constexpr int kVillageMap = 3, kMountainMap = 4, kTempleMap = 5;
// The golden bell's guardians: their rows in the temple.
constexpr int kGuardianRows[] = {12, 13};
// The boss piece starts when a guardian is this near on both axes and gives
// way to the place's piece when none is within the wider distance.
constexpr int kGuardianNear = 7 * 32, kGuardianFar = 10 * 32;

constexpr int kFlashFrames = 2;    // a hit flashes in its frame and the next
constexpr int kBurstFrames = 5;    // a fallen monster's burst
constexpr int kBannerFrames = 25;  // the level-up banner, about two and a half seconds
constexpr int kExchangePause = 2;  // blows this many frames apart belong to one exchange
constexpr int kKnockEvery = 15;    // frames between knocks while the hero keeps pushing

constexpr int64_t kLongAgo = -1000;

struct Exchange {
    int64_t last_blow = kLongAgo;
    unsigned sounded = 0;  // bit per effect number heard in this exchange
};

struct Burst {
    int64_t frame = kLongAgo;
    int x = 0, y = 0;
};

struct Notes {
    int64_t hero_hit = kLongAgo;
    int64_t actor_hit[kActorRows];
    Exchange exchanges[kActorRows];
    Burst bursts[4];
    int next_burst = 0;
    int64_t level_up = kLongAgo;
    int64_t last_knock = kLongAgo;
    Notes() {
        for (int64_t& f : actor_hit) f = kLongAgo;
    }
};
Notes notes;
const Bitmap* notes_arrival_caption = nullptr;  // the defeat's words, for the fade-in in the town

int GroundAt(int cx, int cy) {
    if (cx < 0 || cy < 0 || cx >= kMapCells || cy >= kMapCells) return 0;
    return ground_layer[cx][cy];
}

bool ShutDoor(int px, int py) {
    const int v = GroundAt(px / kCellSize, py / kCellSize);
    return v == kWhiteTowerGate || v == kHideoutEntrance;
}

uint8_t Toward(uint8_t c, uint8_t to, int amount) { return static_cast<uint8_t>(c + (to - c) * amount / 256); }

// Blends a rectangle of the picture toward a colour (amount of 256).
void BlendRect(Bitmap& b, int left, int top, int right, int bottom, Color c, int amount) {
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (right > b.Width()) right = b.Width();
    if (bottom > b.Height()) bottom = b.Height();
    for (int y = top; y < bottom; ++y) {
        uint8_t* p = b.Row(y) + 3 * left;
        for (int x = left; x < right; ++x, p += 3) {
            p[0] = Toward(p[0], c.b, amount);
            p[1] = Toward(p[1], c.g, amount);
            p[2] = Toward(p[2], c.r, amount);
        }
    }
}

int FlashAmount(int64_t hit_frame) {
    const int64_t age = frame_count - hit_frame;
    if (age < 0 || age >= kFlashFrames) return 0;
    return age == 0 ? 220 : 120;
}

// Text with a dark rim, so it reads over any ground.
void DrawRimmedText(Bitmap& b, int x, int y, const std::string& text, TextStyle style, Color rim) {
    TextStyle dark = style;
    dark.color = rim;
    for (int dy = -2; dy <= 2; dy += 2) {
        for (int dx = -2; dx <= 2; dx += 2) {
            if (dx || dy) b.DrawText(x + dx, y + dy, text, dark);
        }
    }
    b.DrawText(x, y, text, style);
}

bool GuardianWithin(int distance) {
    for (int row : kGuardianRows) {
        const FIELD_ACTOR& a = actor_table[row];
        if (!a.active || !IsMonster(a) || MonsterOf(a).hp <= 0) continue;
        if (std::abs(a.x - player.x) <= distance && std::abs(a.y - player.y) <= distance) return true;
    }
    return false;
}

}  // namespace

bool DepthOn() { return settings::EnhancedPart(settings::Setting::EnhancedDepth); }
bool CombatOn() { return settings::EnhancedPart(settings::Setting::EnhancedCombat); }
bool MusicOn() { return settings::EnhancedPart(settings::Setting::EnhancedMusic); }

void NoteMapEntered() {
    const int64_t level_up = notes.level_up;
    notes = Notes();
    notes.level_up = level_up;  // the banner of a level won just before an exit stays
}

void NoteHeroHit() { notes.hero_hit = frame_count; }

void NoteActorHit(int row) {
    if (row >= 0 && row < kActorRows) notes.actor_hit[row] = frame_count;
}

void NoteMonsterFell(int x, int y) {
    notes.bursts[notes.next_burst] = {frame_count, x, y};
    notes.next_burst = (notes.next_burst + 1) % 4;
}

void NoteLevelUp() { notes.level_up = frame_count; }

bool BlowSounds(int row, unsigned se) {
    if (!CombatOn() || row < 0 || row >= kActorRows || se >= 32) return true;
    Exchange& e = notes.exchanges[row];
    if (frame_count - e.last_blow > kExchangePause) e.sounded = 0;
    e.last_blow = frame_count;
    const unsigned bit = 1u << se;
    if (e.sounded & bit) return false;
    e.sounded |= bit;
    return true;
}

void DrawCharacter(const ImageList& list, Bitmap& view, int x, int y, int index, int row) {
    int amount = 0;
    if (CombatOn()) amount = FlashAmount(row < 0 ? notes.hero_hit : row < kActorRows ? notes.actor_hit[row] : kLongAgo);
    if (amount == 0) {
        list.Draw(view, x, y, index);
        return;
    }
    const Bitmap* image = list.Image(index);
    if (!image) return;
    for (int iy = 0; iy < image->Height(); ++iy) {
        const int ty = y + iy;
        if (ty < 0 || ty >= view.Height()) continue;
        const uint8_t* s = image->Row(iy);
        uint8_t* d = view.Row(ty);
        for (int ix = 0; ix < image->Width(); ++ix) {
            const int tx = x + ix;
            const uint8_t* sp = s + 3 * ix;
            if (tx < 0 || tx >= view.Width() || (sp[0] == 255 && sp[1] == 255 && sp[2] == 255)) continue;
            uint8_t* dp = d + 3 * tx;
            for (int k = 0; k < 3; ++k) dp[k] = Toward(sp[k], 255, amount);
        }
    }
}

void DrawBursts(Bitmap& view, int origin_x, int origin_y) {
    if (!CombatOn()) return;
    // Eight sparks fly out from the body's middle and cool from white to red.
    static const int kDirs[8][2] = {{10, 0}, {7, 7}, {0, 10}, {-7, 7}, {-10, 0}, {-7, -7}, {0, -10}, {7, -7}};
    static const Color kHeat[kBurstFrames] = {
        {255, 255, 255}, {255, 250, 170}, {255, 200, 80}, {240, 120, 40}, {180, 60, 30}};
    for (const Burst& b : notes.bursts) {
        const int64_t age = frame_count - b.frame;
        if (age < 0 || age >= kBurstFrames) continue;
        const int cx = b.x + 32 - origin_x, cy = b.y + 48 - origin_y;  // the body's middle
        const Color c = kHeat[age];
        if (age < 2) {
            const int r = 10 - 3 * static_cast<int>(age);
            view.FillRect({cx - r, cy - r / 2, cx + r, cy + r / 2}, c);
            view.FillRect({cx - r / 2, cy - r, cx + r / 2, cy + r}, c);
        }
        const int reach = 8 + 6 * static_cast<int>(age);
        const int size = age < 3 ? 3 : 2;
        for (const auto& d : kDirs) {
            const int sx = cx + d[0] * reach / 10, sy = cy + d[1] * reach / 10;
            view.FillRect({sx - size, sy - size, sx + size, sy + size}, c);
            if (age > 0) {  // a trail behind each spark
                const int tx = cx + d[0] * (reach - 6) / 10, ty = cy + d[1] * (reach - 6) / 10;
                view.FillRect({tx - 1, ty - 1, tx + 1, ty + 1}, c);
            }
        }
    }
}

void DrawBanner(Bitmap& screen) {
    if (!CombatOn()) return;
    const int64_t age = frame_count - notes.level_up;
    if (age < 0 || age >= kBannerFrames) return;
    if (age < 2) BlendRect(screen, 32, 32, 608, 352, kWhite, age == 0 ? 140 : 70);
    // A dark band across the play area, the words in gold on it.
    BlendRect(screen, 32, 150, 608, 206, kBlack, 150);
    screen.FillRect({32, 150, 608, 151}, {230, 190, 80});
    screen.FillRect({32, 205, 608, 206}, {230, 190, 80});
    const TextStyle style{FontFace::Gothic, 24, true, false, {255, 220, 90}};
    const std::string text = Tr(kLevelUpText);
    const int width = TextWidth(text, style);
    DrawRimmedText(screen, 320 - width / 2, 162, text, style, {60, 30, 0});
}

const Bitmap* DefeatCaption() {
    if (!CombatOn()) return nullptr;
    static Bitmap picture;
    picture.Resize(640, 480);
    picture.Fill(kBlack);
    const TextStyle style{FontFace::Gothic, 16, true, false, kWhite};
    const std::string text = Tr(kDefeatText);
    int y = 176;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        picture.DrawText(320 - TextWidth(line, style) / 2, y, line, style);
        y += 32;
        start = end + 1;
    }
    notes_arrival_caption = &picture;
    return &picture;
}

const Bitmap* TakeArrivalCaption() {
    const Bitmap* caption = notes_arrival_caption;
    notes_arrival_caption = nullptr;
    return caption;
}

void KnockOnShutDoor(int input_dir) {
    if (!CombatOn()) return;
    if (input_dir != kDirUp && input_dir != kDirRight && input_dir != kDirDown && input_dir != kDirLeft) return;
    const ProbePoints p = PointsAhead(player.x, player.y, input_dir, kHeroMinBound, kHeroMaxBound);
    if (p.bound || !(ShutDoor(p.ax, p.ay) || ShutDoor(p.bx, p.by))) return;
    if (frame_count - notes.last_knock < kKnockEvery) return;
    notes.last_knock = frame_count;
    PlaySe(kSeKnock);
}

unsigned PlaceMusic(int map) {
    const unsigned own = static_cast<unsigned>(MapInfoFor(map).bgm);
    if (!MusicOn()) return own;
    switch (map) {
        case kVillageMap: return kBgmVillage;
        case kMountainMap: return kBgmMountains;
        case kTempleMap: return kBgmDungeon;
        default: return own;
    }
}

void StartPlaceMusic(int map) {
    if (!MusicOn()) {
        PlayBgm(PlaceMusic(map));
        return;
    }
    PlayBgmResuming(PlaceMusic(map), Resume::AfterMenu);
}

void FollowPlaceMusic() {
    if (!MusicOn()) return;
    const unsigned playing = CurrentBgm();
    if (playing == kBgmStop) return;  // a notice's fanfare, or a map without music
    unsigned wanted = PlaceMusic(player.map);
    if (player.map == kTempleMap && GuardianWithin(playing == kBgmBoss ? kGuardianFar : kGuardianNear)) {
        wanted = kBgmBoss;
    }
    if (playing != wanted) PlayBgmResuming(wanted, Resume::Always);
}

}  // namespace field_effects
