// The enhanced presentation's depth on the field: the characters drawn in the
// order of their feet, so whoever stands lower is in front, and each overlay
// cell (a tree's crown, an eave, the tower's roof) drawn in that same order by
// the foot of the thing it tops, so it covers those who stand behind that
// thing and not those in front of it. Only the order of drawing changes.
#pragma once

#include <vector>

class Bitmap;
class ImageList;

// One thing to draw on the field's picture, in map pixels.
struct DepthItem {
    int foot;  // map pixel row its foot stands on; lower rows come later
    bool overlay;
    int index;  // actor row (or -1 for the hero), or the overlay cell's number cx * 64 + cy
};

// Sorts things into their drawing order: by foot; where feet are level the
// characters come before an overlay (which tops them), actors in row order
// before the hero (who was always drawn over them).
void SortByDepth(std::vector<DepthItem>& items);

// The row where the thing an overlay cell tops stands: the bottom of the cell
// and of the blocking cells right below it (a crown's trunk, an eave's wall).
// blocks(cx, cy) tells whether a ground cell blocks.
template <typename Blocks>
int OverlayFoot(int cx, int cy, Blocks blocks) {
    int last = cy;
    while (last + 1 < 64 && blocks(cx, last + 1)) ++last;
    return (last + 1) * 32;
}
