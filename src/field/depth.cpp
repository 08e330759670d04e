/*
 * Sorts stably, so items the comparator ties, such as two overlay cells on one foot row, keep the
 * order they were pushed in.
 */
#include "field/depth.h"

#include <algorithm>

void SortByDepth(std::vector<DepthItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const DepthItem& a, const DepthItem& b) {
        if (a.foot != b.foot) return a.foot < b.foot;
        // Exactly one of the two is an overlay here; the character goes first.
        if (a.overlay != b.overlay) return b.overlay;
        if (a.overlay) return false;  // level overlay cells keep the order they came in
        const bool a_hero = a.index < 0, b_hero = b.index < 0;
        if (a_hero != b_hero) return b_hero;
        return a.index < b.index;
    });
}
