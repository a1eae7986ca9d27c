/*
 * Counts wrong attempts and brings in each button once its own threshold is reached. `start`
 * restores buttons whose saved key is 1, and `bringIn` saves that key, so a button stays earned
 * although the count itself isn't saved.
 */
#include "games/line_puzzles/vir_evuv/late_buttons.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/line_puzzles/vir_evuv/delegates.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vir_evuv {

void BottomUiScript::onEnable() {
    if (AppConstants->EnableHintAndSkipAppearance) {
        Delegates->OnWrongAttempt.subscribe(*this, &BottomUiScript::OnWrongAttempts);
    }
}

void BottomUiScript::start() {
    if (!AppConstants->EnableHintAndSkipAppearance) return;
    for (const LateButton* late : {&hint, &skip}) {
        const bool shown = settings::getInt(late->key) == 1;
        late->button->setActive(shown);
        late->particles->setActive(shown);
    }
}

void BottomUiScript::onDisable() {
    Delegates->unsubscribe(*this);
}

void BottomUiScript::OnWrongAttempts() {
    ++wrongAttempts_;
    for (const LateButton* late : {&hint, &skip}) {
        // The active check keeps a button that is already out from being brought in again by later
        // failures.
        if (wrongAttempts_ >= late->wrongAttempts && !late->button->activeSelf()) run(bringIn(*late));
    }
}

// Takes the button by value, so the coroutine has its own copy across the wait.
Routine BottomUiScript::bringIn(LateButton late) {
    const std::string scaledKey = late.key + "Scaled";
    late.button->setActive(true);
    settings::setInt(late.key, 1);
    // The second key limits the entrance and its particles to one time per button.
    if (settings::getInt(scaledKey) == 0) {
        settings::setInt(scaledKey, 1);
        late.particles->setActive(true);
        co_await tween::scale(late.button, 1.165f, 0.3f).from(0.f).ease(Ease::OutBack);
    }
    // Starts from the scale that the entrance left: 1.165 grows to 1.398. An even number of yoyo
    // loops ends where it began.
    tween::scale(late.button, late.button->scale() * 1.2f, 1).loops(6, Loop::Yoyo).ease(Ease::InOutElastic);
}

} // namespace fb::vir_evuv
