// The music and effects volume: taken from the settings at start-up and
// handed to the players, and again whenever the options screen changes them.
#pragma once

constexpr int kDefaultVolume = 100;  // percent: the sound files as they are

// Hands both volumes of the settings to the players, now and after every
// change of either on the options screen.
void ApplyVolumeSettings();
