/*
 * Small helpers shared by the game's components: settings switches, a delay for the camera intro,
 * text and scroll tweens, and analytics.
 */
#include "games/physics_puzzles/vudad_azaror/common.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "games/physics_puzzles/vudad_azaror/events.hpp"
#include "monetization/app/firebase_initialize.hpp"
#include "monetization/app/services.hpp"

namespace fb::vudad_azaror {

bool isSwitchedOn(const char* key) {
    // Only a stored 1 counts as on; other numbers count as off.
    return settings::getInt(key) == 1;
}

void afterIntro(Component& owner, Action action) {
    constexpr float introLength = 2.3f;
    if (isSwitchedOn(keys::cameraIntro)) {
        owner.after(introLength, std::move(action));
    } else {
        // Runs before afterIntro returns, so the caller must have set up whatever the action uses.
        action();
    }
}

Tween typeText(ObjectArg label, std::string text, float duration) {
    const Ref<Text> target = label->require<Text>();
    // Measured before the text is moved into the lambda. The count is in bytes, which equals
    // letters for plain ASCII text.
    const auto letters = static_cast<int>(text.size());
    const auto showLetters = [target, text = std::move(text)](int count) { target->setText(text.substr(0, count)); };
    return tween::value(target, 0, letters, duration, showLetters).ease(Ease::Linear);
}

Tween scrollList(ObjectArg list, float from, float to, float duration) {
    const Ref<ScrollView> view = list->require<ScrollView>();
    return tween::value(view, from, to, duration, [view](float share) { view->setNormalizedPosition({0, share}); });
}

void report(const std::string& group, const std::string& name, const std::string& gameEvent) {
    // The group and name go only to this route, so gameEvent must make sense alone.
    sendGameEvent(analyticsName, group, name);
    FirebaseInitialize::LogEventGame(gameEvent);
}

} // namespace fb::vudad_azaror
