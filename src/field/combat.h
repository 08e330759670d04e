// One contact between the hero and an actor: a conversation on a peaceful
// map, an exchange of blows on a hostile one.
#pragma once

class Map;

void ResolveContact(Map& scene, int px, int py, int ex, int ey, int slot, int facing, int row, int dir);
