/*
 * Small helpers for the hub: one forwards a tile's visibility to the hub's picture switches, one
 * loops a tile's animation, and one opens scenes by number.
 */
#include "shell/hub/companions.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/persistent.hpp"
#include "engine/core/scene.hpp"
#include "shell/hub/game_selection.hpp"

namespace fb {

void IconOnBasedOnAbTest::show(bool shown) {
    if (!gameSelection) return;
    if (Value == Family::FruitMerge) gameSelection->IcanonFruitMerg(shown);
    if (Value == Family::DedivErid) gameSelection->IconOnDedivErid(shown);
    if (Value == Family::NumberMerge) gameSelection->IcononNumberMerg(shown);
}

void PlaySelectionAnim::onEnable() {
    run(play());
}

Routine PlaySelectionAnim::play() {
    constexpr float restSeconds = 3.5f;
    while (true) {
        OffObject->setActive(true);
        OnObject->setActive(false);
        Anim->play(Clip);
        // Waiting for the clip's own length keeps the swap in step with the animation, so a 2
        // second clip gives a cycle of 5.5 seconds.
        co_await seconds(Anim->clip(Clip).length());
        OffObject->setActive(false);
        OnObject->setActive(true);
        co_await seconds(restSeconds);
    }
}

void GamesManager::awake() {
    keepFirst(instance, *this);
}

void GamesManager::LoadGameScene(int sceneId) {
    // Numbers outside the list are ignored: with three games, 0 to 2 load and 3 does nothing.
    if (sceneId >= 0 && sceneId < std::ssize(games)) scenes::load(games[sceneId]);
}

} // namespace fb
