// The swordsman of the title picture: a figure in profile on a crag at the
// lower left, facing the temple and the setting sun. He is painted on a fine
// canvas and averaged down, so his edges are smooth; the edges turned toward
// the sun then catch a warm rim of light and those turned to the sky a faint
// cool one, so the dark figure reads against the water behind him.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fine_canvas.h"
#include "title_parts.h"

namespace {

// The crag he stands on: broken faces, the tops lit by the sky.
void Crag(Canvas& cv) {
  Col deep = rgb(18, 18, 30), face = rgb(30, 28, 44), top = rgb(58, 50, 70);
  cv.poly(Smooth({{110, 482},
                  {118, 452},
                  {128, 430},
                  {140, 416},
                  {156, 409.5},
                  {170, 408},
                  {186, 407},
                  {196, 403},
                  {206, 402.4},
                  {216, 404},
                  {226, 414},
                  {236, 432},
                  {246, 456},
                  {254, 482}}),
          deep);
  // Faces turned up toward the sky, and the sunward slope on the right.
  cv.poly(Smooth({{142, 418}, {156, 411}, {172, 409.5}, {186, 408.5}, {182, 414}, {166, 418}, {150, 421}}, 4), top);
  cv.poly(Smooth({{196, 404.6}, {208, 404}, {216, 405.5}, {210, 409}, {200, 409}}, 4), top);
  cv.poly({{216, 405}, {226, 415}, {236, 433}, {246, 457}, {252, 482}, {232, 482}, {226, 446}, {214, 418}}, face);
  cv.poly({{128, 432}, {140, 420}, {150, 424}, {142, 446}, {134, 482}, {118, 482}}, face);
  // Cracks.
  Col crack = rgb(10, 10, 18);
  cv.stroke({168, 418}, {176, 436}, 0.5f, crack);
  cv.stroke({176, 436}, {172, 452}, 0.5f, crack);
  cv.stroke({204, 412}, {212, 430}, 0.5f, crack);
  cv.stroke({212, 430}, {220, 466}, 0.5f, crack);
  cv.stroke({150, 440}, {158, 470}, 0.5f, crack);
}

// The cape streams left from his shoulders, lifted by the wind: its hem
// rises and falls in folds, and each fold's upper face catches the light.
void Cape(Canvas& cv) {
  Col cloth = rgb(60, 14, 28), dark = rgb(30, 6, 18), lit = rgb(104, 28, 44);
  std::vector<Pt> out{{192, 329},   {188, 327.2}, {180, 327},   {170, 328.2}, {160, 330.8}, {150, 331.6}, {140, 333.4},
                      {131, 336.6}, {123, 341},   {118, 346},   {124, 349},   {117, 353},   {123, 356.5}, {119, 361},
                      {128, 362.5}, {136, 367},   {142, 362.4}, {149, 370.5}, {156, 366.2}, {163, 376.5}, {170, 372},
                      {176, 383.5}, {181, 380},   {186, 388},   {187, 372},   {185, 358},   {184.5, 344}, {186, 334}};
  cv.poly(Smooth(out, 5), cloth);
  // Folds: troughs in shadow running from the shoulders to the low points
  // of the hem, crests lit on their upper side.
  struct Fold {
    Pt from, to;
  } troughs[] = {{{183, 333}, {142, 362.4}},
                 {{184, 336}, {156, 366.2}},
                 {{185, 340}, {170, 372}},
                 {{186, 346}, {181, 380}},
                 {{178, 331}, {128, 361}}};
  for (const Fold& f : troughs) {
    Pt mid{(f.from.x + f.to.x) / 2 + 1.5f, (f.from.y + f.to.y) / 2 - 2.5f};
    cv.stroke(f.from, mid, 0.7f, dark);
    cv.stroke(mid, f.to, 0.9f, dark);
    cv.stroke({f.from.x - 0.5f, f.from.y - 1.2f}, {mid.x - 0.4f, mid.y - 1.4f}, 0.35f, lit);
  }
  // The billow's upper edge, where the cloth turns over in the wind.
  cv.stroke({186, 328.6}, {160, 332.6}, 0.5f, lit);
  cv.stroke({160, 332.6}, {132, 338.2}, 0.45f, lit);
}

void Body(Canvas& cv) {
  Col skin = rgb(20, 16, 28), cloth = rgb(18, 16, 30), boot = rgb(22, 14, 18), steel = rgb(50, 50, 68);
  Col shieldFace = rgb(58, 16, 28), gold = rgb(128, 96, 46), grip = rgb(34, 20, 18);

  // The rear (left) leg, stepped back, its boot flat on the rock.
  cv.limb({{188, 363}, {183, 384}, {178, 401.5}}, {5.2f, 3.4f, 2.6f}, cloth);
  cv.limb({{181.5, 391}, {178.2, 402}}, {3.3f, 2.9f}, boot);
  cv.poly(Smooth({{174.5, 403}, {175, 407.6}, {185, 407.6}, {183, 403.6}, {179.5, 399}}, 3), boot);
  // The far arm behind the body, its forearm forward under the shield.
  cv.limb({{193, 334}, {196, 348}, {205, 346.5}}, {3.0f, 2.6f, 2.3f}, cloth);
  // The front (right) leg, raised onto the higher rock, knee forward.
  cv.limb({{193, 363}, {203, 378.5}, {202.5, 396.5}}, {5.5f, 3.6f, 2.8f}, cloth);
  cv.limb({{203.2, 387}, {202.6, 397}}, {3.4f, 3.0f}, boot);
  cv.poly(Smooth({{199, 398.5}, {199.5, 402.8}, {211, 402.8}, {209.5, 399.3}, {205, 395.5}}, 3), boot);

  // The torso: a deep chest forward, a narrow waist, the back straight.
  cv.poly(Smooth({{189, 326.8},
                  {185.6, 331},
                  {184, 337.5},
                  {184.6, 346},
                  {186.2, 354},
                  {184.8, 362},
                  {197, 363},
                  {196.4, 355},
                  {198.6, 347},
                  {200.2, 339},
                  {197.4, 330.2},
                  {195, 327}},
                 5),
          cloth);
  // The tunic below the belt, its hem blown back.
  cv.poly(Smooth({{184.4, 358.5}, {197.4, 358.5}, {199.6, 371}, {193, 372.8}, {186.5, 373.6}, {180.5, 372}}, 4), cloth);
  cv.stroke({184.6, 358.2}, {197.2, 358.2}, 0.8f, rgb(40, 28, 26));  // belt
  cv.disc({197.4, 358.2}, 0.9f, gold);                               // buckle

  // The kite shield on the far arm, held before him and turned a little
  // toward us: steel rim, red face, gold cross.
  std::vector<Pt> kite{{200.4, 337.2}, {206.6, 338}, {212.8, 339.4}, {213.8, 346},
                       {211.4, 356.6}, {205.6, 368}, {200.8, 357},   {199.6, 346}};
  cv.poly(Smooth(kite, 4), steel);
  std::vector<Pt> inner;
  for (Pt p : kite) inner.push_back({206.4f + (p.x - 206.4f) * 0.8f, 348 + (p.y - 348) * 0.84f});
  cv.poly(Smooth(inner, 4), shieldFace);
  cv.stroke({206.8, 341}, {206.2, 362}, 0.7f, gold);
  cv.stroke({201.8, 346.6}, {211.6, 347.4}, 0.7f, gold);
  cv.disc({206.6, 347.2}, 1.3f, gold);

  // The sword arm, reaching forward and up; the sword raised toward the
  // temple.
  const Pt hand{210, 324};
  const Pt d{0.45f, -0.893f}, n{0.893f, 0.45f};
  auto along = [&](float a, float b) { return Pt{hand.x + d.x * a + n.x * b, hand.y + d.y * a + n.y * b}; };
  cv.limb({{190.5, 335}, {200, 331.2}, {207.8, 325.6}}, {3.3f, 2.8f, 2.3f}, cloth);
  // The shoulder guard over the top of the arm.
  cv.oval({190.4, 333.2}, 6.2f, 4.2f, steel);
  cv.stroke({185.2, 333.6}, {195.4, 331.8}, 0.45f, rgb(80, 80, 100));
  // Grip and pommel below the fist, the guard and blade above it.
  cv.stroke(along(-4, 0), along(4, 0), 1.1f, grip);
  cv.disc(along(-5.2f, 0), 1.6f, gold);
  cv.disc(hand, 2.5f, skin);
  cv.stroke(along(4.6f, -6.2f), along(5.2f, 6.2f), 1.0f, gold);
  cv.disc(along(5, -6.4f), 1.1f, gold);
  cv.disc(along(5.4f, 6.4f), 1.1f, gold);
  Col blade = rgb(78, 80, 100), fuller = rgb(46, 46, 62);
  cv.poly({along(5.8f, -1.7f), along(5.8f, 1.7f), along(46, 1.3f), along(53, 0), along(46, -1.3f)}, blade);
  cv.stroke(along(7, 0), along(40, 0), 0.35f, fuller);
  cv.stroke(along(6.5f, 1.25f), along(46, 0.95f), 0.3f, rgb(236, 214, 186));  // the edge toward the sun

  // Neck and head in profile: brow, nose, lips and chin toward the sun.
  cv.poly({{190, 322.5}, {195.5, 324.6}, {196, 330.4}, {188.6, 330.4}}, skin);
  cv.oval({192.6, 319.4}, 5.2f, 6.0f, skin);
  cv.poly(Smooth({{193, 313.6},
                  {196.6, 315.4},
                  {197.4, 317.2},
                  {197.6, 318.8},
                  {199.1, 320.7},
                  {197.8, 321.5},
                  {198.1, 322.7},
                  {197.5, 324.7},
                  {194.2, 326.3},
                  {190.4, 324.4}},
                 3),
          skin);
  // Hair swept back and up by the wind, in spiky locks.
  Col hair = rgb(22, 16, 24);
  struct Lock {
    Pt root, tip;
    float w;
  } locks[] = {{{195, 313.6}, {194.6, 307.4}, 2.2f},   {{192, 313.4}, {188.4, 306.8}, 2.4f},
               {{189.6, 314.6}, {182.2, 309.6}, 2.4f}, {{188.4, 317}, {180.2, 315.2}, 2.2f},
               {{188.4, 319.6}, {181.6, 321}, 2.0f},   {{196.4, 315.2}, {199.4, 312.6}, 1.2f}};
  for (const Lock& l : locks) {
    float dx = l.tip.x - l.root.x, dy = l.tip.y - l.root.y, len = std::hypot(dx, dy);
    Pt side{-dy / len * l.w, dx / len * l.w};
    cv.poly({{l.root.x - side.x, l.root.y - side.y}, {l.root.x + side.x, l.root.y + side.y}, l.tip}, hair);
  }
  cv.oval({191.6, 316.8}, 4.8f, 4.2f, hair);
  // The headband: its band over the brow, two tails streaming from the
  // knot behind.
  Col band = rgb(116, 20, 32), bandDark = rgb(76, 12, 24);
  cv.stroke({188.4, 316.6}, {196.8, 316.2}, 0.9f, band);
  cv.disc({187.8, 317.4}, 1.3f, band);
  cv.poly(Smooth({{187.6, 316.6},
                  {182, 315.2},
                  {176.4, 317.6},
                  {169.6, 315.6},
                  {175.6, 319.6},
                  {181.6, 317.6},
                  {187.6, 318.6}},
                 3),
          band);
  cv.poly(Smooth({{187.4, 318.4},
                  {182.4, 321.2},
                  {176.8, 323.8},
                  {171.2, 322.6},
                  {176.4, 325.8},
                  {182.4, 323.2},
                  {187.2, 320}},
                 3),
          bandDark);
}

}  // namespace

void PaintTitleHero(Image& img) {
  // The sun stands low to the right of him, a little above his head.
  const Pt toSun{0.91f, -0.41f}, toSky{-0.5f, -0.866f};
  Canvas rock(104, 396, 156, 84);
  Crag(rock);
  RimLight(rock.fine, toSun, 5, rgb(196, 120, 104), 0.55f);
  RimLight(rock.fine, toSky, 4, rgb(96, 90, 132), 0.5f);
  Settle(rock, img);

  Canvas fig(108, 296, 150, 116);
  Cape(fig);
  Body(fig);
  RimLight(fig.fine, toSun, 7, rgb(255, 178, 110), 0.9f);
  RimLight(fig.fine, toSky, 4, rgb(140, 124, 190), 0.45f);
  Settle(fig, img);
}
