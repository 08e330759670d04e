#include "field/depth.h"

#include <algorithm>

void SortByDepth(std::vector<DepthItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const DepthItem& a, const DepthItem& b) {
        if (a.foot != b.foot) return a.foot < b.foot;
        return !a.overlay && b.overlay;
    });
}
