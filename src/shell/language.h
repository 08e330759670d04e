// The language of the game's texts, as the settings hold it ([Sect1]
// LANGUAGE): its catalogue, the window's caption in it, and the main
// window's pictures with words drawn in it.
#pragma once

// Loads the catalogue of the language the settings name (a catalogue that
// cannot be read leaves the original texts) and writes the caption in it.
void ApplyLanguage();

// Reads the main window's pictures with words again, in the current
// language; one that cannot be read keeps the picture already loaded.
void ReloadLanguagePictures();

// A change of language while the game runs (the options screen): both of the above.
void SwitchLanguage();
