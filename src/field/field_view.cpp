#include "field/field_view.h"

#include "data/direction.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/animation.h"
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
    if (cx < 0 || cy < 0 || cx >= kMapCells || cy >= kMapCells) return -1;
    return overlay_layer[cx][cy];
}

}  // namespace

void PlaceCameraOnEntry(int x, int y) { SetCamera(CameraOnEntry(x, y)); }

void FollowCamera(int x, int y) { SetCamera(CameraFollowing({camera_x, camera_y}, x, y)); }

void FollowCameraAfterContact(int x, int y) { SetCamera(CameraAfterContact({camera_x, camera_y}, x, y)); }

int NextAnimPhase(int phase) {
    if (phase == 0) return 12;
    if (phase == 12) return 24;
    return 0;
}

void DrawField(Map& scene, int cam_x, int cam_y, bool to_a_img) {
    Bitmap& view = scene.view_bitmap;
    const int tx = cam_x / 32, ty = cam_y / 32, ox = cam_x % 32, oy = cam_y % 32;
    const Bitmap& sheet = AnimatedGroundSheet(scene.tile_sheet);
    for (int i = 0; i <= 16; ++i) {  // row and column -1 fall outside the picture
        for (int j = 0; j <= 21; ++j) {
            int v = GroundAt(tx + j, ty + i);
            scene.source_rect = {32 * (v % 16), 32 * (v / 16), 32 * (v % 16) + 32, 32 * (v / 16) + 32};
            scene.dest_rect = {32 * j, 32 * i, 32 * j + 32, 32 * i + 32};
            if (scene.source_rect.bottom <= sheet.Height()) {
                view.StretchFrom(sheet, scene.source_rect, scene.dest_rect);
            } else {
                view.FillRect(scene.dest_rect, kBlack);  // a value past the sheet's last row
            }
        }
    }
    for (const FIELD_ACTOR& a : actor_table) {
        if (a.active) DrawWalker(ImageList1, view, a.x - cam_x + ox + 16, a.y - cam_y + oy, a.sprite_base, a.facing, a.anim_phase);
    }
    DrawWalker(ImageList_char000, view, player.x - cam_x + ox + 16, player.y - cam_y + oy, player.sprite_base,
               FacingOf(player.dir), player.anim_phase);
    for (int i = -1; i <= 16; ++i) {
        for (int j = -1; j <= 21; ++j) ImageList_tile.Draw(view, 32 * j, 32 * i, OverlayAt(tx + j, ty + i));
    }
    Bitmap& target = to_a_img ? a_img : d_img;
    scene.source_rect = {ox + 32, oy + 32, ox + 672, oy + 512};
    scene.dest_rect = {0, 0, 640, 480};
    target.StretchFrom(view, scene.source_rect, scene.dest_rect);
    DrawScreenFrame(target);
}
