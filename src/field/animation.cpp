#include "field/animation.h"

#include <cstdio>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "field/map_info.h"
#include "input/script.h"
#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "settings/settings.h"
#include "shell/main_window.h"

namespace {

constexpr int kFrames = 4;  // the still picture and three extra frames
constexpr int kWalkSteps = 4;
constexpr int kWalkCells = 16;  // a character's steps x facings, one row of the walk sheet

bool AnimationOn() { return settings::EnhancedPart(settings::Setting::EnhancedAnimation); }

// The pictures are read the first time they are needed; one that cannot be
// read is reported once and the field goes on drawing the still pictures.
struct Pictures {
    bool tried = false;
    std::vector<Bitmap> ground;  // frames 1..3 of the ground sheet
    ImageList hero_walk{64, 64};
    ImageList folk_walk{64, 64};
};

Pictures& Loaded() {
    static Pictures p;
    if (p.tried) return p;
    p.tried = true;
    Bitmap sheet;
    if (sheet.LoadBmp("res/Anim_tiles.bmp") && sheet.Height() % (kFrames - 1) == 0) {
        const int h = sheet.Height() / (kFrames - 1);
        for (int f = 0; f < kFrames - 1; ++f) {
            Bitmap frame(sheet.Width(), h);
            frame.StretchFrom(sheet, {0, f * h, sheet.Width(), f * h + h}, {0, 0, sheet.Width(), h});
            p.ground.push_back(std::move(frame));
        }
    } else {
        std::fprintf(stderr, "animation: cannot read res/Anim_tiles.bmp; the ground stays still\n");
    }
    for (auto [list, path] :
         {std::pair{&p.hero_walk, "res/Walk_char000.bmp"}, {&p.folk_walk, "res/Walk_char001.bmp"}}) {
        Bitmap walk;
        if (walk.LoadBmp(path)) {
            list->AddSheet(walk);
        } else {
            std::fprintf(stderr, "animation: cannot read %s; characters keep their three steps\n", path);
        }
    }
    return p;
}

// The walk sheet that matches a character list, or null (the monsters keep
// their own three steps).
const ImageList* WalkSheetFor(const ImageList& list) {
    if (&list == &ImageList_char000) return &Loaded().hero_walk;
    if (&list == &ImageList1 && MapInfoFor(player.map).sprite_set != 1) return &Loaded().folk_walk;
    return nullptr;
}

}  // namespace

int GroundFrameAt(long long frame) { return static_cast<int>(frame % kFrames); }

int WalkStepAt(long long frame, int character) { return static_cast<int>((frame + character) % kWalkSteps); }

const Bitmap& AnimatedGroundSheet(const Bitmap& still) {
    if (!AnimationOn()) return still;
    const int f = GroundFrameAt(frame_count);
    const std::vector<Bitmap>& ground = Loaded().ground;
    if (f == 0 || f > static_cast<int>(ground.size())) return still;
    const Bitmap& moving = ground[f - 1];
    return moving.Width() == still.Width() && moving.Height() == still.Height() ? moving : still;
}

WalkerPicture WalkerPictureOf(const ImageList& list, int sprite_base, int facing, int anim_phase) {
    const ImageList* walk = AnimationOn() ? WalkSheetFor(list) : nullptr;
    if (walk) {
        const int character = 3 * (sprite_base / 36) + (sprite_base % 36) / 4;
        const int cell = kWalkCells * character + 4 * WalkStepAt(frame_count, character) + facing;
        if (sprite_base >= 0 && facing >= 0 && facing < 4 && cell < walk->Count()) return {walk, cell};
    }
    return {&list, sprite_base + facing + anim_phase};
}
