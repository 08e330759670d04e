// The words drawn into the pictures (labels, headings, the title's
// subtitle). They are written in English here and marked for the game's
// message catalogues; a picture set for another language takes each word
// from that language's compiled catalogue (--labels), so the words of every
// language come from one place.
#pragma once

#include <string>

#define N_(text) text

// Reads a compiled catalogue; false when it cannot be read or is damaged.
bool LoadLabels(const std::string& mo_path);
// The word in the loaded catalogue; the word itself when none is loaded.
const char* Label(const char* text);
