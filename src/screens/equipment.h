// The equipment screen: the owned weapons, shields, armour and rings on a
// grid of four rows, a frame cursor to equip or take off, the description of
// the thing under the cursor, and the hero's attack and defence with the
// value the thing under the cursor would give.
#pragma once

#include <cstdint>
#include <string>

#include "data/catalogue.h"
#include "gfx/mes_window.h"
#include "platform/bitmap.h"
#include "scenes/scene_base.h"

// The grid's rows, top to bottom.
constexpr int kWeaponRow = 0, kShieldRow = 1, kArmourRow = 2, kRingRow = 3;
constexpr int kEquipGridRows = 4;
// Columns 0..5: column k stands for table row k; column 0 for nothing.
constexpr int kEquipGridColumns = 6;

// The catalogue and the hero's index behind grid row r (0..3).
Catalogue EquipRowCatalogue(int r);
int32_t& EquipRowIndex(int r);

// Decide on column k of grid row r (or the cursor resting in column 0):
// equips an owned row, refuses one that is not owned, takes off what is
// equipped there. Returns the sound to play (0 for none) and whether the
// short pause after an equip or a refusal follows.
struct EquipChoice {
    int se = 0;
    bool pause = false;
};
EquipChoice ChooseEquipment(int k, int r);

// The tables' equipped flags brought in step with the hero's four indices.
void SyncEquippedFlags();

// player.attack and player.defence from the base values and what is
// equipped; rings add nothing.
void ComputeAttackDefence();

// What the screen shows for the cell under the cursor: the attack or
// defence it would give (empty when it gives none or is not owned) and its
// name and description (empty when not owned).
struct EquipPreview {
    std::string attack;
    std::string defence;
    std::string name;
    std::string description;
};
EquipPreview PreviewEquipment(int k, int r);

class Equipment : public SceneBase {
public:
    Equipment();
    ~Equipment() override;
    void Run() override;
    void Enter();
    void Step();
    void ReadCancel();
    void LanguageChanged(Bitmap& shown) override;

    Bitmap background;
    MesWindow* message;
    Rect source_rect;
    Rect dest_rect;
    int32_t cursor_x = 168;
    int32_t cursor_y = 120;

private:
    void DrawGridIcons();
    void MoveCursor();
    void DrawLabels();

    MesWindow message_window_;
};
