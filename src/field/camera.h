// The camera rules of the field, shared by the game and the map tool (which
// proves with them that the hero stays in sight): where the camera starts on
// a map, how it follows the hero, its bounds, and what of the map it shows.
// Pure rules: the game keeps the camera itself (camera_x, camera_y).
#pragma once

struct Camera {
    int x, y;
};

// The camera stays within these bounds.
constexpr int kCameraMinX = 32, kCameraMaxX = 1312, kCameraMinY = 32, kCameraMaxY = 1472;
// While the hero walks, the camera moves 16 pixels a frame toward keeping him
// between kFollowLeft and kFollowRight pixels across, and kFollowTop and
// kFollowBottom pixels down, from itself.
constexpr int kCameraStep = 16;
constexpr int kFollowLeft = 160, kFollowRight = 480, kFollowTop = 160, kFollowBottom = 224;
// The play area shows map pixels camera + kViewLeft .. camera + kViewRight
// across and camera + kViewTop .. camera + kViewBottom down.
constexpr int kViewLeft = 64, kViewRight = 639, kViewTop = 64, kViewBottom = 383;

Camera ClampedCamera(Camera c);
// The camera as a map is entered with the hero at (x, y).
Camera CameraOnEntry(int x, int y);
// One frame of following the hero at (x, y).
Camera CameraFollowing(Camera c, int x, int y);
// After a contact has moved the hero: two rounds toward a narrower window.
Camera CameraAfterContact(Camera c, int x, int y);

// The cameras the follow rule can leave while the hero stands at (x, y), clamped.
struct CameraRange {
    int min_x, max_x, min_y, max_y;
};
CameraRange FollowRange(int x, int y);
