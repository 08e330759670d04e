#include "sound/sound.h"

#include <cstdio>

#include "lang/messages.h"
#include "platform/platform.h"
#include "platform/utf8_files.h"

namespace {

const char* const kBgmFiles[kBgmCount] = {
    nullptr,        "タイトル.mp3",   "オープニング.mp3", "フィールド.mp3", "ボス戦.mp3",
    "ラスボス.mp3", "ダンジョン.mp3", "神殿.mp3",         "町.mp3",         "店.mp3",
    "占い師.mp3",   "装備.mp3",       "エンディング.mp3", "山.mp3",         "村.mp3",
};

struct Effect {
    const char* file;
    int player;
};
const Effect kEffects[kSeCount] = {
    {nullptr, 2},
    {"SE決定.mp3", 2},
    {"SEキャンセル.mp3", 2},
    {"SEカーソル移動.mp3", 2},
    {"SE会話.mp3", 2},
    {"SE支払い.mp3", 2},
    {"SE決定2.mp3", 2},
    {"SE選択不可.mp3", 2},
    {"SE装備.mp3", 3},
    {"SE与ダメージ.mp3", 2},
    {"SE被ダメージ.mp3", 2},
    {"SE引き分け.mp3", 3},
    {"SE主人公死亡.mp3", 2},
    {"SEレベルアップ.mp3", 3},
    {"SE撃破.mp3", 2},
    {"ME宝箱.mp3", 3},
    {"SEセーブ.mp3", 2},
    {"SEロード.mp3", 2},
    {"SEウイング.wav", 3},
    {"SEミラー.wav", 3},
    {"SEポーション.wav", 3},
    {"SE主人公死んだ.wav", 3},
    {"SEノック.wav", 2},
};

FILE* sound_log = nullptr;
std::string music_file;  // the music player keeps its last file

// Where each piece was when another took its place or the music stopped
// (seconds; below 0: never played), the piece playing and the last started.
double stopped_at[kBgmCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
unsigned playing_piece = kBgmStop;
unsigned last_started = kBgmStop;

void NotePieceStops() {
    if (playing_piece != kBgmStop && playing_piece < kBgmCount)
        stopped_at[playing_piece] = platform::MediaMusicPosition();
    playing_piece = kBgmStop;
}

void Log(const char* fmt, unsigned n) {
    if (!sound_log) return;
    std::fprintf(sound_log, fmt, n);
    std::fflush(sound_log);
}

}  // namespace

const char* SeFile(unsigned n) { return n >= 1 && n < kSeCount ? kEffects[n].file : kEffects[kSeDecide].file; }
int SePlayer(unsigned n) { return n < kSeCount ? kEffects[n].player : 2; }

std::string MediaErrorText(const std::string& file, const std::string& error) {
    if (error == "ファイル \"" + file + "\" を開けませんでした。") {
        return TrFormat(N_("ファイル \"{file}\" を開けませんでした。"), {{"file", file}});
    }
    const std::string cannot_play = "\"" + file + "\" を再生できません: ";
    if (error.compare(0, cannot_play.size(), cannot_play) == 0) {
        return TrFormat(N_("\"{file}\" を再生できません: {reason}"),
                        {{"file", file}, {"reason", error.substr(cannot_play.size())}});
    }
    return error;
}

void OpenSoundLog(const std::string& path) { sound_log = platform::OpenUtf8File(path, "w"); }

void CloseSoundLog() {
    if (sound_log) std::fclose(sound_log);
    sound_log = nullptr;
}

void PlayBgm(unsigned n) {
    Log("bgm %u\n", n);
    NotePieceStops();
    if (n == kBgmStop) {
        platform::MediaSetNotify(1, false);
        platform::MediaStop(1);
    } else if (n < kBgmCount) {
        music_file = kBgmFiles[n];
    }
    if (music_file.empty()) return;  // nothing has been played yet: no file to open
    std::string error;
    if (!platform::MediaOpen(1, music_file, &error)) {
        platform::ShowMessage(MediaErrorText(music_file, error));
        return;
    }
    if (n != kBgmStop) {
        // The player loops the piece itself, sample for sample; the end
        // notification stays on for a piece that stops on its own.
        platform::MediaSetNotify(1, true);
        platform::MediaPlay(1, true);
        if (n < kBgmCount) playing_piece = last_started = n;
    }
}

void PlayBgmResuming(unsigned n, Resume when) {
    const bool after_menu = last_started == kBgmEquipment;
    PlayBgm(n);
    if (n == kBgmStop || n >= kBgmCount || playing_piece != n) return;
    if (stopped_at[n] > 0 && (when == Resume::Always || after_menu)) platform::MediaMusicSeek(stopped_at[n]);
}

unsigned CurrentBgm() { return playing_piece; }

void PlaySe(unsigned n) {
    Log("se %u\n", n);
    if (n == kSeStop) {
        platform::MediaStop(2);
        return;
    }
    int player = SePlayer(n);
    std::string error;
    if (!platform::MediaOpen(player, SeFile(n), &error)) {
        platform::ShowMessage(MediaErrorText(SeFile(n), error));
        return;
    }
    platform::MediaPlay(player);
}

void StopMusicPlayer() {
    if (sound_log) {
        std::fputs("bgm stop\n", sound_log);
        std::fflush(sound_log);
    }
    NotePieceStops();
    platform::MediaStop(1);
}

// The music ended although it was playing in a loop (the player gave up on
// the file): start it again from its beginning, so the piece never falls silent.
void MediaPlayer1Notify() {
    platform::MediaRewind(1);
    platform::MediaPlay(1, true);
}
