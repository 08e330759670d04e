#include "scenes/title_twinkle.h"

#include <cstdio>

#include "input/script.h"
#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "settings/settings.h"

namespace {

constexpr int kFrames = 4;

// Read the first time it is needed; a missing file is reported once and the
// title stays still.
const ImageList& Overlays() {
    static ImageList list(640, 480);
    static bool tried = false;
    if (!tried) {
        tried = true;
        Bitmap sheet;
        if (sheet.LoadBmp("res/Anim_title.bmp")) {
            list.AddSheet(sheet);
        } else {
            std::fprintf(stderr, "animation: cannot read res/Anim_title.bmp; the title stays still\n");
        }
    }
    return list;
}

}  // namespace

int TitleTwinkleFrameAt(long long frame) { return static_cast<int>(frame / 2 % kFrames); }

void DrawTitleTwinkle(Bitmap& target) {
    if (!settings::EnhancedPart(settings::Setting::EnhancedAnimation)) return;
    const int f = TitleTwinkleFrameAt(frame_count);
    if (f > 0) Overlays().Draw(target, 0, 0, f - 1);  // an index past the list draws nothing
}
