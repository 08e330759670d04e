// The extra frames of the moving parts of the pictures: the painters read
// anim_frame and vary water, the fountain, flames and the title's sky and
// glitter; frame 0 is the still picture of the game's own files.
#include <cstdio>

#include "art.h"

int anim_frame = 0;

namespace {

// Paints with anim_frame set to each extra frame in turn and stacks the
// pictures top to bottom.
template <typename Paint>
Image StackFrames(int w, int h, Paint paint) {
  Image out(w, h * (kAnimFrames - 1));
  for (int f = 1; f < kAnimFrames; ++f) {
    anim_frame = f;
    out.copyRect(paint(), 0, 0, w, h, 0, h * (f - 1));
  }
  anim_frame = 0;
  return out;
}

}  // namespace

Image MakeAnimatedTileFrames(const std::vector<TileEntry>& cat) {
  int missing = 0;
  const Image still = MakeTileSheet(cat, missing);
  return StackFrames(still.w, still.h, [&] { return MakeTileSheet(cat, missing); });
}

Image MakeTitleTwinkle() {
  const Image still = MakeTitle();
  return StackFrames(still.w, still.h, [&] {
    Image frame = MakeTitle();
    for (size_t i = 0; i < frame.px.size(); ++i) {
      const Col a = frame.px[i], b = still.px[i];
      if (a.r == b.r && a.g == b.g && a.b == b.b) frame.px[i] = kClear;
    }
    return frame;
  });
}
