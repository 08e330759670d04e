// Music and sound effects by number, on three players: music on player 1,
// the short effects on player 2, the longer ones on player 3.
#pragma once

#include <string>

// Music numbers: 0 stops the music.
constexpr unsigned kBgmStop = 0, kBgmTitle = 1, kBgmOpening = 2, kBgmField = 3, kBgmBoss = 4, kBgmLastBoss = 5,
                   kBgmDungeon = 6, kBgmTemple = 7, kBgmTown = 8, kBgmShop = 9, kBgmFortuneTeller = 10,
                   kBgmEquipment = 11, kBgmEnding = 12;
// Pieces only the enhanced presentation plays (music by place).
constexpr unsigned kBgmMountains = 13, kBgmVillage = 14;
constexpr unsigned kBgmCount = 15;

// Sound effect numbers: 0 stops the short effects' player.
constexpr unsigned kSeStop = 0, kSeDecide = 1, kSeCancel = 2, kSeCursor = 3, kSeTalk = 4, kSePayment = 5, kSeMenu = 6,
                   kSeRefused = 7, kSeEquip = 8, kSeHit = 9, kSeHurt = 10, kSeDraw = 11, kSeHeroDown = 12,
                   kSeLevelUp = 13, kSeMonsterBeaten = 14, kSeTreasure = 15, kSeSave = 16, kSeLoad = 17, kSeWing = 18,
                   kSeMirror = 19, kSePotion = 20, kSeHeroBeaten = 21;
// Effects only the enhanced presentation plays: a knock on a door that stays shut.
constexpr unsigned kSeKnock = 22;
constexpr unsigned kSeCount = 23;

void PlayBgm(unsigned n);
void PlaySe(unsigned n);
// The run loops' direct stop of the music player on leaving a scene.
void StopMusicPlayer();

// Music n that goes on from where it stopped last time instead of from its
// beginning: always, or only when the menu screens' piece was the last one
// started (a visit to a character, save or load screen), so returning from a
// menu does not start the field's piece over. Logged as "bgm n".
enum class Resume { Always, AfterMenu };
void PlayBgmResuming(unsigned n, Resume when);
// The piece playing: 0 when the music is stopped.
unsigned CurrentBgm();

// Notifications delivered by the message pump.
void MediaPlayer1Notify();

// Optional log of every sound command, one line each ("bgm 1", "se 3", "bgm stop").
void OpenSoundLog(const std::string& path);
void CloseSoundLog();

// A media error as the player reads it, in the current language. The sound
// layer below words a file it cannot open or play in the original's texts
// ("ファイル "NAME" を開けませんでした。", ""NAME" を再生できません: REASON");
// those are given as the same whole messages of the catalogue, anything
// else as it stands.
std::string MediaErrorText(const std::string& file, const std::string& error);

const char* SeFile(unsigned n);
int SePlayer(unsigned n);
