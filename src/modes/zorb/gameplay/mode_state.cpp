/*
 * Reads the mode's progress and switches from the stored settings at each call, so a change counts
 * at once, and sends its analytics events.
 */
#include "modes/zorb/gameplay/mode_state.hpp"

#include "engine/settings/settings.hpp"
#include "modes/zorb/gameplay/levels_sequence.hpp"
#include "monetization/app/services.hpp"
#include "shell/flow/game_ui_controller.hpp"

namespace fb::zorb {
namespace {

constexpr int largestCount = 1'000'000;

} // namespace

// Values outside 0 to 1,000,000 are pulled to the nearer end, so that callers can add one without
// overflow.
int levelsWon() {
    return std::clamp(settings::getInt(keys::top), 0, largestCount);
}

int storedPosition() {
    return std::clamp(settings::getInt(keys::position), 0, largestCount);
}

bool allLevelsPlayed() {
    return settings::getInt(keys::allPlayed) != 0;
}

bool isBadgeVariant() {
    return settings::getInt(keys::variant) == 1;
}

bool isOn(const char* settingKey) {
    return settings::getInt(settingKey) == 0;
}

void vibrate(int milliseconds) {
    if (isOn(keys::vibration)) GameUiController::Ins->TapVibrateCustom(milliseconds);
}

void report(const std::string& group, const std::string& step) {
    // The tag is entry 0 of the order, so the order must be filled before the first event is sent.
    sendGameEvent(LevelsSequenceScript::instance->LevelsSequence_string.at(0), group, step);
}

void reportLevel(int number, const std::string& step) {
    report("Level" + std::to_string(number), step);
}

bool isNamed(ObjectArg object, std::string_view word) {
    return object->name().find(word) != std::string::npos;
}

} // namespace fb::zorb
