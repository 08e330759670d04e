// The notice: a small framed line with an item's icon, shown for a number of
// frames while a fanfare plays, after which the interrupted music resumes.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/window_base.h"
#include "platform/bitmap.h"

class InfoWindow : public WindowBase {
public:
    InfoWindow() = default;

    // text = the message with {item} replaced by the name of row `item`,
    // both in the current language.
    void SetNoticeText(const std::string& message);
    void SetLayout(int x, int y, int width, int height);
    void Draw();

    int32_t text_x = 0;
    int32_t text_y = 0;
    int32_t draw_row = 0;
    int32_t frames_left = -1;
    int32_t delay = -1;
    int32_t resume_bgm = 0;
    int32_t item = 0;
    bool active = true;
    std::string text;
};

// Name of a row counted over the equipment and item tables in one sequence,
// as the notice's icon index: weapons from 0, shields 16, armour 32, rings 48,
// items 64. Empty for an index that names no row.
std::string NoticeRowName(int index);

// Style and left edge of the notice's text.
inline const TextStyle kNoticeStyle{FontFace::Gothic, 14, true, false, kWhite};
constexpr int kNoticeTextLeft = 52;
// Width of the notice's window for a text.
int NoticeWidth(const std::string& text);

// The notice of an item found or received.
extern const char* const kObtainedNotice;
