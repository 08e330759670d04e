// The save and load screens: the file list under a one-line prompt. Decide
// saves into or loads from the selected slot and goes to the field; cancel
// goes back where the screen was opened from (the load screen opened by
// Continue goes back to the title).
#pragma once

#include "platform/bitmap.h"
#include "scenes/scene_base.h"
#include "screens/file_window.h"

// What decide on a slot comes to: the sound to play and whether the field
// follows. A save that could not be written and a slot that cannot be
// loaded are refused (sound 7) and the screen stays.
struct FileDecision {
    int se = 0;
    bool to_field = false;
};

// Saves into the cursor's slot.
FileDecision DecideSave(FileWindow& files);
// Loads the cursor's slot if the list shows a file there. A file that is
// refused on reading (gone, damaged, out of range) leaves the game state as
// it was and is listed as empty from then on.
FileDecision DecideLoad(FileWindow& files);

class GSaveFile : public SceneBase {
public:
    GSaveFile();
    ~GSaveFile() override;
    void Run() override;
    void Enter();
    void Step();
    void ReadCancel();
    void LanguageChanged(Bitmap& shown) override;

    Bitmap background;
    FileWindow* files;
    Rect source_rect;
    Rect dest_rect;

private:
    FileWindow file_window_;
};

class GLoadFile : public SceneBase {
public:
    GLoadFile();
    ~GLoadFile() override;
    void Run() override;
    void Enter();
    void Step();
    void ReadCancel();
    void LanguageChanged(Bitmap& shown) override;

    Bitmap background;
    FileWindow* files;
    Rect source_rect;
    Rect dest_rect;

private:
    FileWindow file_window_;
};
