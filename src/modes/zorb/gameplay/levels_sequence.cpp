/*
 * Holds the order of the levels as text and answers questions about level numbers and positions.
 * On waking it lays the remote lists over the scene's, and the queries then read the result.
 * Element 0 of the order is the analytics tag, so position p is element p + 1; levelAt hides that
 * shift. An unreadable or absent entry counts as no level, and the pickers then choose at random.
 */
#include "modes/zorb/gameplay/levels_sequence.hpp"

#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "modes/zorb/gameplay/mode_state.hpp"
#include "monetization/app/firebase_initialize.hpp"

#include <charconv>
#include <optional>

namespace fb::zorb {
namespace {

using List = LevelsSequenceScript::List;

constexpr int firstStandInPosition = 8;
constexpr int lastStandInPosition = 69;

void replaceWithRemote(List& list, std::string FirebaseInitialize::* field) {
    const FirebaseInitialize* remote = FirebaseInitialize::Instance.get();
    if (remote && !(remote->*field).empty()) list = split(remote->*field, ',');
}

std::optional<int> levelAt(const List& order, int position) {
    // For an order of tag, 4, 9, position 0 gives 4, position 1 gives 9 and position 2 gives
    // nothing.
    if (position < 0 || position >= std::ssize(order) - 1) return std::nullopt;
    const std::string& text = order[position + 1];
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text must be a number: 12a leaves a rest, and a leading space fails, as
    // std::from_chars skips none.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return level;
}

std::vector<int> levelsOf(const List& order) {
    std::vector<int> levels;
    for (int position = 0; position < std::ssize(order); ++position) {
        if (const auto level = levelAt(order, position)) levels.push_back(*level);
    }
    return levels;
}

// Compares text, so an entry of 07 does not match level 7.
bool lists(const List& list, int level) {
    return std::ranges::count(list, std::to_string(level)) > 0;
}

} // namespace

void LevelsSequenceScript::awake() {
    registerFirst(instance, *this);
    Get_My_Levels_Sequence();
    replaceWithRemote(AutoNextSequence_string, &FirebaseInitialize::auto_next_levels_V102);
    GetLevelReplaySequence();
    GetHardLevelSequence();
}

void LevelsSequenceScript::Get_My_Levels_Sequence() {
    List order = LevelsSequence_string;
    replaceWithRemote(order, &FirebaseInitialize::levels_sequence_order_V102);
    // A remote order without one readable level is dropped, and the scene's order stays.
    if (!levelsOf(order).empty()) LevelsSequence_string = std::move(order);
    // Each call appends to the tag again, so this should run only once, from awake. at(0) throws
    // on an empty list.
    LevelsSequence_string.at(0) += isBadgeVariant() ? "_NewGameplay" : "_OldGameplay";
}

void LevelsSequenceScript::GetLevelReplaySequence() {
    replaceWithRemote(LevelReplaySequence_string, &FirebaseInitialize::levels_replay_sequence_V102);
}

void LevelsSequenceScript::GetHardLevelSequence() {
    replaceWithRemote(HardLevelsSequence_string, &FirebaseInitialize::hard_level_numbers_V102);
}

int LevelsSequenceScript::GetLevelAtIndex(int index) const {
    if (const auto level = levelAt(LevelsSequence_string, index)) return *level;
    const std::vector<int> levels = levelsOf(LevelsSequence_string);
    return dice().pick(levels);
}

int LevelsSequenceScript::RandomLevelLoadOnLocak() const {
    std::vector<int> candidates;
    for (int position = firstStandInPosition; position <= lastStandInPosition; ++position) {
        const auto level = levelAt(LevelsSequence_string, position);
        if (level && isBuiltIn(*level)) candidates.push_back(*level);
    }
    return candidates.empty() ? dice().pick(LocalLvl) : dice().pick(candidates);
}

bool LevelsSequenceScript::isBuiltIn(int level) const {
    return std::ranges::count(LocalLvl, level) > 0;
}

bool LevelsSequenceScript::isHard(int level) const {
    return lists(HardLevelsSequence_string, level);
}

bool LevelsSequenceScript::hidesReplay(int level) const {
    return lists(LevelReplaySequence_string, level);
}

} // namespace fb::zorb
