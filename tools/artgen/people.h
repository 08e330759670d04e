// Townspeople and the hero: one parameterised figure drawn in four facings
// and three walking phases.
#pragma once

#include "image.h"

enum class HairStyle { Short, Long, Bald, Bun, Pigtails, Spiky, Ponytail };
enum class Hat {
  None,
  Cap,
  Feather,
  Helmet,
  Hood,
  Headband,
  Bandana,
  Crown,
  MinerHelmet,
  Veil,
  Kerchief,
  Horns,
  Visor,
  Straw
};
enum class Held {
  None,
  Sword,
  Staff,
  Harp,
  Bag,
  Pickaxe,
  Spear,
  Cane,
  Book,
  Basket,
  Dagger,
  Axe,
  Club,
  Halberd,
  Trident,
  Stick
};

struct Person {
  Col skin = rgb(246, 204, 164);
  Col hair = rgb(110, 70, 40);
  HairStyle hairStyle = HairStyle::Short;
  Col top = rgb(70, 110, 180);    // shirt, tunic or dress bodice
  Col bottom = rgb(110, 84, 60);  // trousers or skirt
  Col shoes = rgb(90, 58, 40);
  bool skirt = false;  // knee-to-ankle skirt over the legs
  bool robe = false;   // one long garment from shoulders to feet
  Col cape{0, 0, 0, 0};
  Hat hat = Hat::None;
  Col hatCol = rgb(120, 80, 50);
  bool beard = false;
  Col beardCol = rgb(220, 220, 220);
  Held held = Held::None;
  bool child = false;
  bool stout = false;
  bool apron = false;
  Col apronCol = rgb(244, 240, 226);
  Col belt{0, 0, 0, 0};
  Col shawl{0, 0, 0, 0};   // a shawl or stole over the shoulders
  bool pauldrons = false;  // shoulder armour
  Col armour = rgb(170, 176, 190);
  bool bent = false;  // old person's stoop
  Col eyes = rgb(40, 30, 50);
  bool lashes = false;  // a woman's or girl's face: lashes and lips
  // The hero's finer finish.
  Col shield{0, 0, 0, 0};  // a kite shield on the left arm (its face colour)
  bool fineFace = false;   // brows, lit irises, a mouth; highlights in the hair
  bool tunic = false;      // the top runs on below the belt in a pleated skirt
  bool boots = false;      // the lower legs in the shoes' colour, with cuffs
  bool stride = false;     // a long walking stride: knees bend, arms swing wide
  bool coat = false;       // a long buttoned coat with lapels and pockets (over a robe)
  bool strands = false;    // combed hair drawn in strands with a sheen
  // Creatures built on the same figure.
  Col glowEyes{0, 0, 0, 0};  // glowing eyes instead of dark ones
  bool pointyEars = false;
  bool fangs = false;
  bool bigNose = false;   // a long hooked nose (goblins)
  bool tusks = false;     // tusks rising from the lower jaw (orcs)
  bool crest = false;     // a crest of stiff hair over a bald head
  Col wings{0, 0, 0, 0};  // bat wings behind the body
  Col tail{0, 0, 0, 0};
  bool giant = false;  // a hulking, taller build
  bool ribs = false;   // skeleton: bare bones
  bool stone = false;  // cracks and moss over the body
};

// One 64x64 frame: facing 0 up, 1 right, 2 down, 3 left; phase 0, 1, 2.
// lift raises the figure that many pixels off its shadow (a step's bob).
Image DrawPerson(const Person& p, int facing, int phase, int lift = 0);
// The hero as the sprite sheets draw him.
Person HeroLook();

// The finish every actor frame gets: a dark line round the figure, so that it
// stands out from any ground, and a shadow on the ground under it, drawn as
// a checker of dark pixels so the ground shows through (image lists have no
// translucency). The shadow only fills pixels the figure leaves empty.
void ActorOutline(Image& f);
void GroundShadow(Image& f, float cx, float cy, float rx, float ry);

// A leathery wing spread from the shoulder at (x0, y0) toward dir (-1 left,
// 1 right), span pixels wide; lift raises the wrist and tips.
void MembraneWing(Image& f, float x0, float y0, float dir, float span, float lift, Col c);
