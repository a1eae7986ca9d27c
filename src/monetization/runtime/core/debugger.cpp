/*
 * Counts taps in one corner of the screen and, at the fifth, turns on both the stored setting and
 * the running log. The component's object destroys itself after its lifetime, which sets the time
 * limit.
 */
#include "monetization/runtime/core/debugger.hpp"

#include "engine/core/object.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/claims.hpp"
#include "monetization/runtime/core/constants.hpp"

namespace fb::monetization {
namespace {

constexpr float lifetime = 10;
constexpr int pressesNeeded = 5;
constexpr float widthShare = 0.2f;
constexpr float heightShare = 0.25f;

} // namespace

// The y axis starts at the bottom. On a screen of 1000 by 2000, the corner is x from 800 and y up
// to 500.
bool MonetizationDebugger::isInCorner(Vec2 point) {
    return point.x >= screen::width() * (1 - widthShare) && point.y <= screen::height() * heightShare;
}

void MonetizationDebugger::start() {
    object().destroy(lifetime);
}

void MonetizationDebugger::update() {
    // The corner lies under the privacy panel too, and a layer's touches count here.
    const input::Touch* touch = input::anyPointer();
    // Press and release must both lie in the corner, so a drag into or out of it doesn't count.
    const bool tapped = touch && touch->lifted() && isInCorner(touch->pressPosition) && isInCorner(touch->position);
    // Comparing for equality makes the fifth tap act once; a sixth passes by.
    if (!tapped || ++logsCount != pressesNeeded) return;
    MonetizationConstants::EnableLogs();
    log::setEnabled(true);
}

} // namespace fb::monetization
