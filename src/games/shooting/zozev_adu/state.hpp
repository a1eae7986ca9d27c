#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/template.hpp"

namespace fb::zozev_adu {

inline constexpr char packName[] = "zozevadu";
inline constexpr char skinKey[] = "CurrentKnife";
inline constexpr int skinCount = 6;

/// What the pieces of the game share for the whole run, and what it stores.
struct ZozevAduGameManager {
    /// Counted from 1.
    int stage = 1;
    int score = 0;
    bool isGameOver = false;
    /// The next log comes from the stage record that needs no pack.
    bool SarverDataNotFound = false;
    /// When set, it is handed out in place of the scene's knife.
    Template selectedKnifePrefab;

    /// The visible world, or 0 without a camera.
    static float ScreenHeight();
    static float ScreenWidth();

    static int HighScore();
    static void setHighScore(int best);
    static int Apple();
    static void setApple(int count);
    static int SelectedKnifeIndex();
    static void setSelectedKnifeIndex(int index);
    static bool Sound();
    static void setSound(bool on);
    static bool Vibration();
    static void setVibration(bool on);

    /// As `clock::fileTime` counts.
    static std::int64_t NextGiftTime();
    static void setNextGiftTime(std::int64_t time);
    /// In seconds.
    static double RemendingTimeSpanForGift();
    static bool GiftAvalible() { return RemendingTimeSpanForGift() <= 0; }
};

inline PerRun<ZozevAduGameManager> state;

/// The skin in use.
int currentSkin();
void storeSkin(int skin);

/// One stage's line of a stage record.
struct StageEntry {
    int log = 1;
    int knives = 5;
    std::string transition;
};

/// Reads the remote record, or the one that needs no pack. Whatever that lacks comes from the built-in record.
StageEntry stageEntry(int group, int indexInGroup, bool withoutPack = false);

/// Plays the game's clips, as far as the player's settings allow.
class KnifeSoundManager : public Component {
public:
    static inline Ref<KnifeSoundManager> instance;

    void PlaySingle(const AudioClip& clip, float volume = 1);
    void PlaybtnSfx() { PlaySingle(btnSfx); }
    void PlayTimerSound();
    void StopTimerSound();
    void playVibrate();

    Ref<AudioSource> efxSource;
    AudioClip btnSfx;
    AudioClip timeSfx;

private:
    void awake() override;
};

} // namespace fb::zozev_adu
