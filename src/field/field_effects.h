// What the enhanced presentation adds to the field's pictures and sounds:
// blows flashed on whoever is hit and heard once an exchange, a burst where
// a monster falls, the level-up banner, a word before the beaten hero wakes
// in the town, a knock on the doors that stay shut, and music chosen by the
// place. Everything here reads the game's state and the frame counter and
// keeps its own notes apart from the game's state and the saves, so a
// recording plays to the same state whether it is on or off; with the
// enhanced presentation off every function leaves pictures and sounds as
// they always were.
#pragma once

#include <cstdint>

class Bitmap;
class ImageList;

namespace field_effects {

bool DepthOn();
bool CombatOn();
bool MusicOn();

// A new map: the notes of the last one no longer apply.
void NoteMapEntered();

// Combat notes, made as the blows fall. row is the actor's row.
void NoteHeroHit();
void NoteActorHit(int row);
void NoteMonsterFell(int x, int y);
void NoteLevelUp();
// Whether a blow's effect (hit dealt, hit taken, draw) sounds: always in the
// classic presentation; in the enhanced one once for each kind in an
// exchange, that is while blows with that actor follow each other frame
// after frame with at most a frame's pause.
bool BlowSounds(int row, unsigned se);

// A character's frame, drawn white-flashed for a moment after a hit.
// row: the actor's row, or -1 for the hero.
void DrawCharacter(const ImageList& list, Bitmap& view, int x, int y, int index, int row);
// The bursts of fallen monsters on the field's picture (view offset: map pixel
// (x, y) is at (x - origin_x, y - origin_y)).
void DrawBursts(Bitmap& view, int origin_x, int origin_y);
// The level-up banner and its flash over the play area of the screen picture.
void DrawBanner(Bitmap& screen);

// The words over the fades when the hero falls, that he wakes in the town:
// null in the classic presentation. The arrival's fade-in takes them once.
const Bitmap* DefeatCaption();
const Bitmap* TakeArrivalCaption();

// After the hero's move of a frame: pushing against a door that stays shut knocks.
void KnockOnShutDoor(int input_dir);

// The music of a map: its own piece in the classic presentation; by place in
// the enhanced one (the mountains, the village, the temple's dungeon piece).
unsigned PlaceMusic(int map);
// Starts the map's music as a map entry does (after a menu it goes on where it stopped).
void StartPlaceMusic(int map);
// Once a frame: the boss piece near the golden bell's guardians, the place's
// piece again once they are beaten or left behind, and the place's piece
// after a notice gave the map's own back.
void FollowPlaceMusic();

// Tile values of the doors that never open.
constexpr int kWhiteTowerGate = 136;
constexpr int kHideoutEntrance = 138;

}  // namespace field_effects
