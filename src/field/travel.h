// Changing maps: loading the map, applying what the story has changed on it,
// placing its actors and the camera, its first picture, its music and the
// fades; the ways off a map (its exits, a defeat); and the conversations of
// the townspeople met on the way. The field scene and the fights ask for
// travel and conversations here.
#pragma once

#include "field/exits.h"

class Map;

// Makes map n current with the hero at (x, y) facing dir: loads it, places
// the actors, composes the first picture and fades it in.
void EnterMap(Map& scene, int map, int x, int y, int dir, int reentry);
// Takes the first exit of the current map under the hero; true if one was taken.
bool TakeMapExit(Map& scene);
// A beaten hero wakes up in the town: the field fades out and the town comes in.
void ReturnToTownAfterDefeat(Map& scene);
// Keeps a chest whose treasure is gone off the current map.
void ApplyTreasureRemovals();
// A townsperson the hero has run into on a peaceful map speaks.
void TalkToTownsperson(Map& scene, int slot);
