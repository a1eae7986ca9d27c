/*
 * Fetches and stores the game's saved values through the engine's settings, works out what a stage
 * consists of, and plays sounds and vibration. The skin is the exception among the saved values:
 * it is read from a live copy in the shell's GameManager. GameManager::Instance must exist before
 * a skin, a sound or a vibration is asked for, and FirebaseInitialize::Instance before a stage is
 * looked up.
 */
#include "games/shooting/zozev_adu/state.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/settings/settings.hpp"
#include "monetization/app/firebase_initialize.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"

#include <charconv>

namespace fb::zozev_adu {
namespace {

constexpr char highScoreKey[] = "Player's HighScore";
constexpr char appleKey[] = "Player's Apple";
constexpr char selectedKnifeKey[] = "SelectedKnifeIndex";
constexpr char soundKey[] = "GameSound";
constexpr char vibrationKey[] = "GameVibration";
constexpr char giftKey[] = "LastBonusTime";
constexpr double ticksPerSecond = 1e7;
/// More than this would not fit round a log.
constexpr int mostKnives = 30;

// Writes over the entry only what the record has, so a record applied later wins. A missing group
// changes nothing, and a list that is too short leaves just its own value alone. The transition is
// copied whenever the group exists, even if it is empty. Neither index may be negative, since only
// the upper ends are checked. A knife count of 0 becomes 1, and 45 becomes 30.
void overlay(StageEntry& entry, const LevelDataZozevAduConfig& record, int groupIndex, int index) {
    if (groupIndex >= std::ssize(record.LevelGroups)) return;
    const LevelGroupZozevAdu& group = record.LevelGroups[groupIndex];
    entry.transition = group.Transition;
    if (index < std::ssize(group.Levels)) entry.log = group.Levels[index];
    if (index < std::ssize(group.TotalKnifeToHit))
        entry.knives = std::clamp(group.TotalKnifeToHit[index], 1, mostKnives);
}

} // namespace

float ZozevAduGameManager::ScreenHeight() {
    const Camera* camera = Camera::findMain();
    // The camera's size is half the visible height, so a size of 5 gives 10.
    return camera ? 2 * camera->size : 0;
}

float ZozevAduGameManager::ScreenWidth() {
    return ScreenHeight() * screen::aspect();
}

int ZozevAduGameManager::HighScore() {
    return settings::getCount(highScoreKey);
}

void ZozevAduGameManager::setHighScore(int best) {
    settings::setInt(highScoreKey, best);
}

int ZozevAduGameManager::Apple() {
    return settings::getInt(appleKey);
}

void ZozevAduGameManager::setApple(int count) {
    settings::setInt(appleKey, count);
}

int ZozevAduGameManager::SelectedKnifeIndex() {
    return settings::getInt(selectedKnifeKey);
}

void ZozevAduGameManager::setSelectedKnifeIndex(int index) {
    settings::setInt(selectedKnifeKey, index);
}

bool ZozevAduGameManager::Sound() {
    // Counts as on until a value has been stored.
    return settings::getInt(soundKey, 1) == 1;
}

void ZozevAduGameManager::setSound(bool on) {
    settings::setInt(soundKey, on);
}

bool ZozevAduGameManager::Vibration() {
    return settings::getInt(vibrationKey, 1) == 1;
}

void ZozevAduGameManager::setVibration(bool on) {
    settings::setInt(vibrationKey, on);
}

std::int64_t ZozevAduGameManager::NextGiftTime() {
    const std::string stored = settings::getText(giftKey);
    // The current time is the fallback: from_chars leaves it alone when the text holds no number
    // or one too large, and the gift is then due at once.
    std::int64_t time = clock::fileTime();
    std::from_chars(stored.data(), stored.data() + stored.size(), time);
    return std::max<std::int64_t>(time, 0);
}

void ZozevAduGameManager::setNextGiftTime(std::int64_t time) {
    settings::setText(giftKey, std::to_string(time));
}

// Goes negative once the time has passed. A gift 50,000,000 ticks ahead gives 5 seconds.
double ZozevAduGameManager::RemendingTimeSpanForGift() {
    return static_cast<double>(NextGiftTime() - clock::fileTime()) / ticksPerSecond;
}

int currentSkin() {
    return GameManager::Instance->KnifeIndux;
}

// Changes the stored value and the live copy together, because currentSkin looks only at the
// latter.
void storeSkin(int skin) {
    settings::setInt(skinKey, skin);
    GameManager::Instance->KnifeIndux = skin;
}

StageEntry stageEntry(int group, int indexInGroup, bool withoutPack) {
    const FirebaseInitialize& records = *FirebaseInitialize::Instance;
    StageEntry entry;
    // The built-in record has to go first, as the second call overwrites what it finds.
    overlay(entry, default_records::zozevAdu(), group, indexInGroup);
    overlay(entry, withoutPack ? records.LeveldataZozevAdulocakConfig : records.LeveldataZozevAduConfig, group,
            indexInGroup);
    return entry;
}

void KnifeSoundManager::awake() {
    // The first one to wake stays; a later one destroys its own object.
    if (instance) {
        object().destroy();
    } else {
        instance = this;
    }
}

// The shell's flag is 0 when sounds may play, the reverse of GameSound, where 1 means on.
// Vibration follows the same rule.
void KnifeSoundManager::PlaySingle(const AudioClip& clip, float volume) {
    if (GameManager::Instance->Sound == 0 && clip) audio::play(clip, volume);
}

void KnifeSoundManager::PlayTimerSound() {
    if (GameManager::Instance->Sound == 0) efxSource->play(timeSfx);
}

void KnifeSoundManager::StopTimerSound() {
    efxSource->stop();
    efxSource->setClip({});
}

void KnifeSoundManager::playVibrate() {
    if (GameManager::Instance->Vibration == 0) GameUiController::Ins->TapNopeVibrate();
}

} // namespace fb::zozev_adu
