// Portraits: the people behind the counters of the buildings and the hero on
// the status page, seen from the front from the waist up, with a real face
// (eyes, brows, nose, mouth) rather than a walking sprite blown up. They are
// drawn on the grid of the rooms: one pixel here is two on screen.
#pragma once

#include "image.h"

enum class BustHair { Short, Bald, Bun, Long, Wavy, Bob, Spiky, Ponytail };
enum class BustHat { None, Bandana, Veil, Headband };
enum class Neckline { Collar, Scoop, Robe, Coat, Armour, Tunic };

struct Bust {
  bool female = false;
  bool old = false;
  Col skin = rgb(240, 198, 162);
  Col hair = rgb(100, 64, 40);
  BustHair hairStyle = BustHair::Short;
  Col eyes = rgb(60, 80, 130);
  Col lips = rgb(200, 90, 100);   // women only
  Col top = rgb(70, 100, 160);    // the garment
  Col trim = rgb(236, 230, 214);  // collar, lapels, shirt or hem
  Neckline neck = Neckline::Collar;
  Col apron{0, 0, 0, 0};  // alpha 0: none
  Col shawl{0, 0, 0, 0};
  Col cape{0, 0, 0, 0};
  Col beard{0, 0, 0, 0};
  Col moustache{0, 0, 0, 0};
  Col brows{0, 0, 0, 0};  // alpha 0: a darker shade of the hair
  BustHat hat = BustHat::None;
  Col hatCol = rgb(200, 60, 60);
  Col pauldrons{0, 0, 0, 0};
  bool eyePatch = false;
  bool headMirror = false;  // the doctor's round mirror on the brow
  bool earrings = false;
  bool necklace = false;
  bool scar = false;
  bool smile = true;
  bool knowing = false;  // half-closed eyes and a sly mouth
  float shoulders = 13;  // half the width across the shoulders
};

// Canvas of a portrait: transparent, the face's middle column at x 28, the
// eyes on row 18; the figure runs off the bottom edge (a counter or a table
// hides its waist).
constexpr int kBustW = 57, kBustH = 56;
Image DrawBust(const Bust& b);
// Two hands resting on a counter or table top at row y, around cx.
void BustHands(Image& img, const Bust& b, int cx, int y, int spread);
// The hero's look as a bust: the colours of his status portrait.
Bust HeroBust();
// The hero's portrait on the status page: 160x160, transparent round him,
// his face in the middle, drawn at one picture pixel a screen pixel like the
// field's sprites (portrait_hero.cpp).
Image HeroPortrait();
