// The moving field of the enhanced presentation: water that shimmers, the
// fountain running, torches and braziers flickering, and a walk of four steps
// with a bob for the hero and the townspeople. Everything here only chooses
// which picture to draw, by the frame counter; it never touches the game's
// state. With the animation off (or the enhanced presentation off) every
// call draws exactly what the field has always drawn.
#pragma once

class Bitmap;
class ImageList;

// The ground sheet to draw from in this frame: still, or one of the extra
// frames of the moving tiles.
const Bitmap& AnimatedGroundSheet(const Bitmap& still);

// Where a character's picture comes from: frame sprite_base + facing +
// anim_phase of list, or, for the hero and townspeople with the animation on,
// the step of the four-step walk that this frame shows. The field draws it
// (with the flash of a character who is hit, when there is one).
struct WalkerPicture {
    const ImageList* list;
    int index;
};
WalkerPicture WalkerPictureOf(const ImageList& list, int sprite_base, int facing, int anim_phase);

// Which of the extra pictures a frame shows, 0 being the still one: the
// ground changes every frame, the walk steps every
// frame, each character n a step apart from the one before.
int GroundFrameAt(long long frame);
int WalkStepAt(long long frame, int character);
