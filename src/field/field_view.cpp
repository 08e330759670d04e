/*
 * Composes the field picture into the scene's view bitmap and then onto a_img or d_img. Ground
 * tiles come from the animated sheet, then characters and overlay cells, either in fixed layers or
 * sorted by foot when depth is on, then bursts, then a 640 x 480 crop with the banner and screen
 * frame. The camera globals are set only through the three placement functions, which take their
 * positions from the camera rules.
 */
#include "field/field_view.h"

#include <vector>

#include "data/direction.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/animation.h"
#include "field/depth.h"
#include "field/field_effects.h"
#include "field/map_data.h"
#include "field/map_scene.h"
#include "gfx/status_bar.h"
#include "shell/main_window.h"

int32_t camera_x = 0;
int32_t camera_y = 0;

namespace {

void SetCamera(Camera c) {
    camera_x = c.x;
    camera_y = c.y;
}

// Cells outside the map (never on screen with a clamped camera) read as tile 0.
int GroundAt(int cx, int cy) {
    if (cx < 0 || cy < 0 || cx >= kMapCells || cy >= kMapCells) return 0;
    return ground_layer[cx][cy];
}

int OverlayAt(int cx, int cy) {
    // Cells outside the map read -1, which the depth path skips along with 0.
    if (cx < 0 || cy < 0 || cx >= kMapCells || cy >= kMapCells) return -1;
    return overlay_layer[cx][cy];
}

void DrawActor(Bitmap& view, int row, int origin_x, int origin_y) {
    const FIELD_ACTOR& a = actor_table[row];
    const WalkerPicture p = WalkerPictureOf(ImageList1, a.sprite_base, a.facing, a.anim_phase);
    field_effects::DrawCharacter(*p.list, view, a.x - origin_x, a.y - origin_y, p.index, row);
}

void DrawHero(Bitmap& view, int origin_x, int origin_y) {
    const WalkerPicture p =
        WalkerPictureOf(ImageList_char000, player.sprite_base, FacingOf(player.dir), player.anim_phase);
    field_effects::DrawCharacter(*p.list, view, player.x - origin_x, player.y - origin_y, p.index, -1);
}

// The characters and the overlay cells of the view drawn in the order of
// their feet (the enhanced presentation's depth).
void DrawCharactersByDepth(Bitmap& view, int tx, int ty, int origin_x, int origin_y) {
    std::vector<DepthItem> items;
    // Reserves room for every actor, the hero and each of the 18 x 23 overlay cells the loops
    // below can visit.
    items.reserve(kActorRows + 1 + 18 * 23);
    for (int row = 0; row < kActorRows; ++row) {
        const FIELD_ACTOR& a = actor_table[row];
        // An actor's foot row is taken 64 pixels below its y.
        if (a.active) items.push_back({a.y + 64, false, row});
    }
    items.push_back({player.y + 64, false, -1});
    // Ground below the passable threshold counts as blocking for OverlayFoot's downward walk.
    const auto blocks = [](int cx, int cy) { return GroundAt(cx, cy) < passable_threshold; };
    for (int i = -1; i <= 16; ++i) {
        for (int j = -1; j <= 21; ++j) {
            const int cx = tx + j, cy = ty + i;
            const int v = OverlayAt(cx, cy);
            if (v <= 0 || v >= ImageList_tile.Count()) continue;  // draws nothing
            // The index packs the cell as cx * kMapCells + cy; cell (10, 5) gives 645, which the
            // drawing loop splits back with / and %.
            items.push_back({OverlayFoot(cx, cy, blocks), true, cx * kMapCells + cy});
        }
    }
    SortByDepth(items);
    for (const DepthItem& item : items) {
        if (item.overlay) {
            const int cx = item.index / kMapCells, cy = item.index % kMapCells;
            ImageList_tile.Draw(view, 32 * (cx - tx), 32 * (cy - ty), OverlayAt(cx, cy));
        } else if (item.index < 0) {
            DrawHero(view, origin_x, origin_y);
        } else {
            DrawActor(view, item.index, origin_x, origin_y);
        }
    }
}

}  // namespace

void PlaceCameraOnEntry(int x, int y) { SetCamera(CameraOnEntry(x, y)); }

void FollowCamera(int x, int y) { SetCamera(CameraFollowing({camera_x, camera_y}, x, y)); }

void FollowCameraAfterContact(int x, int y) { SetCamera(CameraAfterContact({camera_x, camera_y}, x, y)); }

int NextAnimPhase(int phase) {
    // Cycles 0, 12, 24 and back to 0; any other value also restarts at 0.
    if (phase == 0) return 12;
    if (phase == 12) return 24;
    return 0;
}

void DrawField(Map& scene, int cam_x, int cam_y, bool to_a_img) {
    Bitmap& view = scene.view_bitmap;
    // With cam_x 100 this gives tile column 3 and a 4-pixel offset.
    const int tx = cam_x / 32, ty = cam_y / 32, ox = cam_x % 32, oy = cam_y % 32;
    const Bitmap& sheet = AnimatedGroundSheet(scene.tile_sheet);
    for (int i = 0; i <= 16; ++i) {  // row and column -1 fall outside the picture
        for (int j = 0; j <= 21; ++j) {
            int v = GroundAt(tx + j, ty + i);
            // The tile is picked from a 16-wide sheet: v 37 comes from column 5, row 2, at pixel
            // (160, 64).
            scene.source_rect = {32 * (v % 16), 32 * (v / 16), 32 * (v % 16) + 32, 32 * (v / 16) + 32};
            scene.dest_rect = {32 * j, 32 * i, 32 * j + 32, 32 * i + 32};
            if (scene.source_rect.bottom <= sheet.Height()) {
                view.StretchFrom(sheet, scene.source_rect, scene.dest_rect);
            } else {
                view.FillRect(scene.dest_rect, kBlack);  // a value past the sheet's last row
            }
        }
    }
    // Map pixel (x, y) of a character's sprite lies at (x - origin_x, y - origin_y) of the view.
    const int origin_x = cam_x - ox - 16, origin_y = cam_y - oy;
    if (field_effects::DepthOn()) {
        DrawCharactersByDepth(view, tx, ty, origin_x, origin_y);
    } else {
        // Classic order: actors by row, the hero over them, then the whole overlay over both.
        for (int row = 0; row < kActorRows; ++row) {
            const FIELD_ACTOR& a = actor_table[row];
            if (a.active) DrawActor(view, row, origin_x, origin_y);
        }
        DrawHero(view, origin_x, origin_y);
        for (int i = -1; i <= 16; ++i) {
            for (int j = -1; j <= 21; ++j) ImageList_tile.Draw(view, 32 * j, 32 * i, OverlayAt(tx + j, ty + i));
        }
    }
    field_effects::DrawBursts(view, origin_x, origin_y);
    Bitmap& target = to_a_img ? a_img : d_img;
    // The crop starts at view pixel (32 + ox, 32 + oy), so the screen's left edge shows map pixel
    // cam_x + 32; with cam_x 100 the crop begins at view x 36.
    scene.source_rect = {ox + 32, oy + 32, ox + 672, oy + 512};
    scene.dest_rect = {0, 0, 640, 480};
    target.StretchFrom(view, scene.source_rect, scene.dest_rect);
    // The banner and frame go onto the cropped screen picture after the field, so they cover it.
    field_effects::DrawBanner(target);
    DrawScreenFrame(target);
}
