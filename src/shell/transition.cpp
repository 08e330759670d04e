/*
 * Fades between a picture and black in 64 steps, levels 0 to 252 by 4. Each step is computed into
 * a scratch bitmap, optionally lightened by a caption, copied to d_img, presented and followed by
 * a frame wait.
 */
#include "shell/transition.h"

#include "platform/bitmap.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/presentation.h"

void ComputeFadeStep(const Bitmap& picture, Bitmap& work, int direction, int level) {
    // Fading out subtracts the level, darker as it rises; fading in subtracts 255 - level, 255 at
    // level 0 down to 3 at level 252.
    int sub = direction == kFadeOut ? level : 255 - level;
    for (int y = 0; y < 480; ++y) {
        const uint8_t* s = picture.Row(y);
        uint8_t* d = work.Row(y);
        for (int i = 0; i < 1920; ++i) {
            int v = s[i] - sub;
            d[i] = static_cast<uint8_t>(v > 0 ? v : 0);
        }
    }
}

namespace {

// Lightens the step's picture to the caption's pixels, weighted by weight of 252.
void AddCaption(const Bitmap& caption, Bitmap& work, int weight) {
    for (int y = 0; y < 480; ++y) {
        const uint8_t* c = caption.Row(y);
        uint8_t* d = work.Row(y);
        for (int i = 0; i < 1920; ++i) {
            // Weight 252 gives the caption's full value; keeping the larger byte shows whichever
            // of fade and caption is brighter.
            const int v = c[i] * weight / 252;
            if (v > d[i]) d[i] = static_cast<uint8_t>(v);
        }
    }
}

}  // namespace

void PlayTransition(Bitmap& picture, int direction, int duration, const Bitmap* caption) {
    Bitmap work(640, 480);
    work.Draw(d_img, 0, 0);
    // On fade-out the picture is overwritten with the back buffer, so the fade starts from what is
    // on screen.
    if (direction == kFadeOut) picture.Draw(d_img, 0, 0);
    if (direction != kFadeOut && direction != kFadeIn) return;
    // A raised quit_requested ends the fade before its last step.
    for (int level = 0; level <= 252 && !quit_requested; level += 4) {
        ComputeFadeStep(picture, work, direction, level);
        if (caption && caption->Width() == 640 && caption->Height() == 480) {
            AddCaption(*caption, work, direction == kFadeOut ? level : 252 - level);
        }
        d_img.Draw(work, 0, 0);
        Present();
        // Each step waits duration / 16 ms; e.g. a duration of 800 gives 50 ms per step.
        WaitFrame(static_cast<uint32_t>(duration / 16));
    }
}
