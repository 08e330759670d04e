// ImageList_char000 (the hero) and ImageList_char001 (the sixteen
// townspeople, each drawn as the maps place them: see the who-is-who table of
// tools/mapc/README.md). Character n of a sheet uses frames
// 36 (n / 3) + 4 (n % 3) + phase (0, 12, 24) + facing (0 up, 1 right, 2 down, 3 left).
#include "art.h"
#include "people.h"

namespace {

std::vector<Person> Townsfolk() {
  std::vector<Person> v(16);
  // 0 townswoman: green dress, hair in a bun.
  v[0].hair = rgb(140, 84, 44);
  v[0].hairStyle = HairStyle::Bun;
  v[0].top = rgb(80, 150, 90);
  v[0].bottom = rgb(60, 120, 74);
  v[0].skirt = true;
  v[0].apron = true;
  // 1 townsman: blue tunic.
  v[1].top = rgb(70, 110, 180);
  v[1].bottom = rgb(110, 90, 70);
  v[1].belt = rgb(90, 60, 40);
  v[1].hat = Hat::Cap;
  v[1].hatCol = rgb(70, 130, 84);
  // 2 old man: white beard, walking staff, stooped.
  v[2].hairStyle = HairStyle::Bald;
  v[2].hair = rgb(220, 220, 220);
  v[2].beard = true;
  v[2].robe = true;
  v[2].top = rgb(130, 100, 70);
  v[2].held = Held::Stick;
  v[2].bent = true;
  v[2].skin = rgb(236, 196, 160);
  // 3 doctor: pale coat, combed grey hair, black bag.
  v[3].hair = rgb(150, 150, 156);
  v[3].robe = true;
  v[3].top = rgb(232, 236, 240);
  v[3].held = Held::Bag;
  v[3].belt = rgb(100, 150, 200);
  v[3].coat = true;
  v[3].strands = true;
  // 4 minstrel: feathered hat, bright clothes.
  v[4].hair = rgb(200, 150, 60);
  v[4].hairStyle = HairStyle::Long;
  v[4].hat = Hat::Feather;
  v[4].hatCol = rgb(60, 140, 80);
  v[4].top = rgb(200, 60, 70);
  v[4].bottom = rgb(60, 130, 80);
  v[4].cape = rgb(240, 190, 60);
  v[4].belt = rgb(240, 190, 60);
  v[4].held = Held::Harp;
  // 5 warrior: helmet, shoulder armour, sword.
  v[5].hat = Hat::Helmet;
  v[5].hatCol = rgb(170, 176, 190);
  v[5].pauldrons = true;
  v[5].top = rgb(150, 60, 50);
  v[5].bottom = rgb(80, 70, 70);
  v[5].held = Held::Sword;
  v[5].belt = rgb(70, 50, 40);
  v[5].stout = true;
  v[5].cape = rgb(90, 70, 60);
  // 6 boy with a cap.
  v[6].child = true;
  v[6].hat = Hat::Cap;
  v[6].hatCol = rgb(60, 100, 200);
  v[6].top = rgb(236, 140, 50);
  v[6].bottom = rgb(90, 80, 70);
  // 7 girl: red pigtails, red dress.
  v[7].child = true;
  v[7].hair = rgb(200, 80, 40);
  v[7].hairStyle = HairStyle::Pigtails;
  v[7].top = rgb(220, 60, 60);
  v[7].bottom = rgb(200, 50, 60);
  v[7].skirt = true;
  // 8 traveller: a hooded cloak to the ankles, a walking staff.
  v[8].hat = Hat::Hood;
  v[8].hatCol = rgb(96, 78, 58);
  v[8].robe = true;
  v[8].top = rgb(96, 78, 58);
  v[8].cape = rgb(74, 60, 46);
  v[8].held = Held::Stick;
  v[8].belt = rgb(150, 110, 60);
  v[8].eyes = rgb(30, 30, 30);
  // 9 old woman: grey bun, a knitted shawl over the shoulders, stooped, cane.
  v[9].hair = rgb(190, 190, 196);
  v[9].hairStyle = HairStyle::Bun;
  v[9].top = rgb(120, 80, 120);
  v[9].bottom = rgb(80, 70, 90);
  v[9].robe = true;
  v[9].shawl = rgb(200, 170, 110);
  v[9].bent = true;
  v[9].held = Held::Cane;
  v[9].skin = rgb(236, 196, 160);
  // 10 mother: kerchief, apron, long blue skirt.
  v[10].hair = rgb(120, 70, 40);
  v[10].hat = Hat::Kerchief;
  v[10].hatCol = rgb(220, 80, 70);
  v[10].top = rgb(90, 110, 170);
  v[10].bottom = rgb(70, 90, 150);
  v[10].robe = true;
  v[10].apron = true;
  // 11 miner: helmet with a lamp, pickaxe, beard.
  v[11].hat = Hat::MinerHelmet;
  v[11].hatCol = rgb(220, 180, 60);
  v[11].beard = true;
  v[11].beardCol = rgb(100, 64, 40);
  v[11].top = rgb(120, 110, 90);
  v[11].bottom = rgb(80, 76, 90);
  v[11].held = Held::Pickaxe;
  v[11].belt = rgb(70, 50, 30);
  v[11].skin = rgb(224, 176, 136);
  // 12 lady: a long gown of wine silk with a gold sash, long auburn hair.
  v[12].hair = rgb(150, 60, 36);
  v[12].hairStyle = HairStyle::Long;
  v[12].robe = true;
  v[12].top = rgb(150, 40, 90);
  v[12].belt = rgb(236, 196, 80);
  v[12].shawl = rgb(240, 226, 236);
  // 13 market woman: kerchief, apron, basket of fruit.
  v[13].hair = rgb(90, 56, 36);
  v[13].hat = Hat::Kerchief;
  v[13].hatCol = rgb(90, 150, 210);
  v[13].top = rgb(70, 130, 100);
  v[13].bottom = rgb(120, 84, 56);
  v[13].skirt = true;
  v[13].apron = true;
  v[13].held = Held::Basket;
  // 14 farmer: wide straw hat, green shirt, brown breeches.
  v[14].hat = Hat::Straw;
  v[14].hatCol = rgb(226, 196, 110);
  v[14].top = rgb(110, 150, 80);
  v[14].bottom = rgb(120, 90, 60);
  v[14].belt = rgb(80, 56, 36);
  v[14].skin = rgb(228, 180, 140);
  // 15 merchant (not placed): stout, cap, bag of wares.
  v[15].stout = true;
  v[15].hat = Hat::Cap;
  v[15].hatCol = rgb(150, 50, 50);
  v[15].top = rgb(170, 130, 70);
  v[15].bottom = rgb(90, 70, 60);
  v[15].beard = true;
  v[15].beardCol = rgb(110, 70, 40);
  v[15].held = Held::Bag;
  v[15].belt = rgb(90, 60, 40);
  for (int n : {0, 7, 9, 10, 12, 13}) v[n].lashes = true;
  for (Person& p : v) p.stride = true;
  return v;
}

void Fill(Image& sheet, int n, const Person& p) {
  for (int phase = 0; phase < 3; ++phase)
    for (int facing = 0; facing < 4; ++facing) PutFrame(sheet, n, phase * 12, facing, DrawPerson(p, facing, phase));
}

}  // namespace

// The hero's look on the field; the status page's portrait (HeroBust) wears
// the same colours.
Person HeroLook() {
  Person p;
  p.hair = rgb(120, 70, 36);
  p.hairStyle = HairStyle::Spiky;
  p.top = rgb(56, 96, 190);
  p.bottom = rgb(96, 70, 52);
  p.shoes = rgb(110, 66, 40);
  p.cape = rgb(196, 44, 52);
  p.hat = Hat::Headband;
  p.hatCol = rgb(220, 60, 60);
  p.held = Held::Sword;
  p.belt = rgb(120, 80, 40);
  p.pauldrons = true;
  p.armour = rgb(188, 194, 210);
  p.shield = rgb(196, 44, 52);
  p.fineFace = true;
  p.tunic = true;
  p.boots = true;
  p.stride = true;
  return p;
}

Image MakeHeroSheet() {
  Image sheet(768, 192);
  Fill(sheet, 0, HeroLook());
  return sheet;
}

Image MakeTownsfolkSheet() {
  Image sheet(768, 1152);
  auto folk = Townsfolk();
  for (int n = 0; n < 16; ++n) Fill(sheet, n, folk[n]);
  return sheet;
}

// The walking cycle of four: left foot forward, the legs passing with the
// body a pixel higher, right foot forward, passing again.
namespace {

Image WalkSheet(const std::vector<Person>& people) {
  static const int kPose[4] = {1, 0, 2, 0}, kLift[4] = {0, 1, 0, 1};
  Image sheet(64 * 16, 64 * int(people.size()));
  for (size_t n = 0; n < people.size(); ++n)
    for (int step = 0; step < 4; ++step)
      for (int facing = 0; facing < 4; ++facing)
        sheet.copyRect(DrawPerson(people[n], facing, kPose[step], kLift[step]), 0, 0, 64, 64, 64 * (4 * step + facing),
                       64 * int(n));
  return sheet;
}

}  // namespace

Image MakeHeroWalkSheet() { return WalkSheet({HeroLook()}); }

Image MakeTownsfolkWalkSheet() { return WalkSheet(Townsfolk()); }
