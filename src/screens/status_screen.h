// The status screen: the hero's level, attack, defence, hit points,
// experience and the experience still needed, and the names of what is
// equipped and selected, over a picture that carries the labels. It changes
// nothing in the game state. F1 keeps a capture of the page.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bitmap.h"
#include "scenes/scene_base.h"

// Experience still needed for the next level; 0 at the last level, where
// there is no next one.
int32_t ExperienceToNextLevel();

// What F1 writes: the capture of the status page, a picture named like the
// page's background, kept in the captures folder of the player's files
// (data/player_files.h: "captures" in the game folder) so that the
// background the game ships is never replaced by a capture.
constexpr const char* kStatusCaptureName = "bg_status";

class Status : public SceneBase {
public:
    Status();
    ~Status() override;
    void Run() override;
    void Enter();
    void Step();
    // The page's picture, without presenting it.
    void Draw();
    void ReadCancel();
    void LanguageChanged(Bitmap& shown) override;
    // F1: the page as a picture in the captures folder.
    void Capture() override;

    Bitmap background;
    Rect source_rect;
    Rect dest_rect;
};
