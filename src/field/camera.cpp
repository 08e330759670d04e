/*
 * Pure camera arithmetic for following the hero: each rule moves a camera position toward a window
 * around the hero, then clamps it to the kCamera bounds.
 */
#include "field/camera.h"

#include <algorithm>

Camera ClampedCamera(Camera c) {
    return {std::clamp(c.x, kCameraMinX, kCameraMaxX), std::clamp(c.y, kCameraMinY, kCameraMaxY)};
}

Camera CameraOnEntry(int x, int y) {
    Camera c;
    c.x = x - 320;
    // The taller 224 offset is used only when the hero is at least 320 across and 224 down;
    // otherwise 160. For a hero at (100, 300): x gives -220, clamped to 32; y gives 140.
    c.y = (x >= 320 && y >= 224) ? y - 224 : y - 160;
    return ClampedCamera(c);
}

Camera CameraFollowing(Camera c, int x, int y) {
    if (x - kFollowLeft < c.x) c.x -= kCameraStep;
    if (x - kFollowRight > c.x) c.x += kCameraStep;
    if (y - kFollowTop < c.y) c.y -= kCameraStep;
    if (y - kFollowBottom > c.y) c.y += kCameraStep;
    return ClampedCamera(c);
}

Camera CameraAfterContact(Camera c, int x, int y) {
    // Two rounds let the camera move up to 32 pixels on each axis in one call.
    for (int round = 0; round < 2; ++round) {
        if (x - 96 < c.x) c.x -= kCameraStep;
        if (x - 512 > c.x) c.x += kCameraStep;
        if (y - 96 < c.y) c.y -= kCameraStep;
        if (y - 256 > c.y) c.y += kCameraStep;
    }
    return ClampedCamera(c);
}

CameraRange FollowRange(int x, int y) {
    // The lowest camera comes from the far window edges and the highest from the near ones.
    const Camera low = ClampedCamera({x - kFollowRight, y - kFollowBottom});
    const Camera high = ClampedCamera({x - kFollowLeft, y - kFollowTop});
    return {low.x, high.x, low.y, high.y};
}
