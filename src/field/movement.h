// Walking on the ground layer: the probe points around a body, the flags
// they give, and the hero's move of a frame.
#pragma once

// Whether the ground cell under a map pixel blocks; points off the map block.
bool CellBlocks(int px, int py);

void ProbePlayer();
void ProbeActor(int row);
int PlayerBlockedHere();
int ActorBlockedHere(int row);

// The hero's slide or step for the held direction, turning, and examining.
void MoveHero(int input_dir, int regen_phase, int ring_phase, class Map& scene);
