// Pieces shared by the character, save and load screens: the still parts of
// their first picture, outlined frames, and the hand-over to the next scene.
#pragma once

#include "gfx/mes_window.h"
#include "platform/bitmap.h"
#include "scenes/scene_base.h"

// Magenta-red frame of the equipped weapon, shield, armour and ring and of
// the selected item.
constexpr Color kEquippedFrame{199, 21, 133};
// Grey of the empty save slots.
constexpr Color kEmptySlotGrey{119, 119, 119};

// A one-pixel outline of r (right and bottom exclusive).
void DrawFrameRect(Bitmap& target, const Rect& r, Color c);

// The frame, the status bar and both gauges on a_img, as every one of these
// screens composes them when it opens.
void ComposeScreenFrame();

// How the equipment and item screens open: their music, the description box
// at the top, and the still picture on a_img (frame, status bar, gauges and
// the top-left 576 x 320 of their background inside the frame).
void OpenCharacterScreen(MesWindow& message, const Bitmap& background, Rect& source_rect, Rect& dest_rect);

// The status bar and the hero's gauge redrawn on d_img over the copy of a_img.
void BeginScreenFrame();

// After a change of language: the still parts drawn from the frame art
// composed again on a_img, and the frame, status bar and gauge drawn again
// on `shown` as each frame draws them.
void RedrawScreenChrome(Bitmap& shown);

// The field again: re-entered at the map and position held in player. Only
// one next scene is asked for a frame (say decide used an item and cancel
// was then read too): the first request stands.
void ReturnToField();
