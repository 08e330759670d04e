// What of the map is on screen: the camera and the composing of the field
// picture (ground, characters, overlay, then the frame and the status bar).
#pragma once

#include <cstdint>

#include "field/camera.h"

class Map;

extern int32_t camera_x;
extern int32_t camera_y;

void PlaceCameraOnEntry(int x, int y);
void FollowCamera(int x, int y);
void FollowCameraAfterContact(int x, int y);

void DrawField(Map& scene, int cam_x, int cam_y, bool to_a_img);
int NextAnimPhase(int phase);
