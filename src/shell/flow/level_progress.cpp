/*
 * Keeps a game's place in the level order and its shown level number in step with the settings,
 * passing each loaded or advanced place through `playablePosition` before it is used.
 */
#include "shell/flow/level_progress.hpp"

#include "engine/core/random.hpp"
#include "engine/settings/settings.hpp"

namespace fb {
namespace {

constexpr int highestShownLevel = 999'999;

} // namespace

void LevelProgress::load() {
    currentLevelNumProgressive = std::clamp(settings::getInt(rules_.shownKey, 1), 1, highestShownLevel);
    const int stored = settings::getInt(rules_.positionKey);
    currentLevelNumReal = playablePosition(stored);
    if (currentLevelNumReal != stored) WriteData(currentLevelNumReal);
}

int LevelProgress::playablePosition(int position) const {
    const int last = rules_.orderLength() - 1;
    if (position >= 0 && position <= last) return position;
    if (position < 0 && !rules_.replayBelowStart) return 0;
    // The draw includes `lastReplay`, hence the + 1, and is cut to the order's end: with replays 5
    // to 9 and 8 levels, a draw of 9 gives 7.
    return std::min(dice().range(rules_.firstReplay, rules_.lastReplay + 1), last);
}

void LevelProgress::IncreaseLevelNumber(int currentLevelNum) {
    ++currentLevelNumProgressive;
    // The argument is already the place to play next; nothing is added to it here.
    currentLevelNumReal = playablePosition(currentLevelNum);
    WriteData(currentLevelNumReal);
}

void LevelProgress::WriteData(int currentLvl) {
    settings::setInt(rules_.positionKey, currentLvl);
    settings::setInt(rules_.shownKey, currentLevelNumProgressive);
}

void LevelProgress::ClearDataSet() {
    settings::setInt(rules_.positionKey, 0);
    settings::setInt(rules_.shownKey, 1);
}

} // namespace fb
