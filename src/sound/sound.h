// Music and sound effects by number, on three players: music on player 1,
// the short effects on player 2, the longer ones on player 3.
#pragma once

#include <string>

void PlayBgm(unsigned n);
void PlaySe(unsigned n);
// The run loops' direct stop of the music player on leaving a scene.
void StopMusicPlayer();

// Notifications delivered by the message pump.
void MediaPlayer1Notify();

// Optional log of every sound command, one line each ("bgm 1", "se 3", "bgm stop").
void OpenSoundLog(const std::string& path);
void CloseSoundLog();

const char* BgmFile(unsigned n);
const char* SeFile(unsigned n);
int SePlayer(unsigned n);
