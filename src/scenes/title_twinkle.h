// The title's stars twinkling and its lake glittering, in the enhanced
// presentation: one of three overlays of the changed pixels, chosen by the
// frame counter, drawn over the title picture. Off, it draws nothing.
#pragma once

class Bitmap;

void DrawTitleTwinkle(Bitmap& target);

// The overlay a frame shows: 0 none (the still picture), 1..3 an extra
// frame. Each lasts two frames, slower than the field's flames.
int TitleTwinkleFrameAt(long long frame);
