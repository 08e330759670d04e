/*
 * Sets the language from the settings, then the caption in it, and reloads the two pictures with
 * words; SwitchLanguage runs both in that order.
 */
#include "shell/language.h"

#include "lang/messages.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "shell/main_window.h"

void ApplyLanguage() {
    SetLanguage(static_cast<Language>(settings::Value(settings::Setting::Language)));
    platform::SetCaption(Tr(N_("Veltrane　　F5→ウィンドウサイズ変更")));
}

void ReloadLanguagePictures() {
    Image_frame.LoadBmp(PicturePath("res/Image_frame.bmp"));
    Image_equip.LoadBmp(PicturePath("res/Image_equip.bmp"));
}

void SwitchLanguage() {
    ApplyLanguage();
    ReloadLanguagePictures();
}
