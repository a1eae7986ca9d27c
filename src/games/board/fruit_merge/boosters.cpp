/*
 * Runs the three boosters. Hammer and upgrade are armed first: arm sets a flag, and update spends
 * it on a tapped fruit, handing that fruit to a coroutine which later restores the buttons and
 * drops the shield. The clean needs no target and removes the oldest fruits at once.
 */
#include "engine/input/input.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/board/fruit_merge/game_manager.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::fruit_merge {
namespace {

constexpr std::size_t fewestFruitsForBooster = 5;

// Triggers are left out because the top bar is one and could otherwise be found in place of a
// fruit. A press on a wall gives null too, as it carries no fruit component.
FruitMergFruit* tappedFruit() {
    if (!input::pressed()) return nullptr;
    const Collider2D* hit = physics2d::overlapPoint(input::worldPosition(), {.triggers = false});
    return hit ? hit->object().get<FruitMergFruit>() : nullptr;
}

} // namespace

bool FruitMergGameManager::allowBooster() {
    const bool allowed = fruitMergFruits.size() >= fewestFruitsForBooster;
    if (!allowed) TostMsg->setTrigger("tost");
    return allowed;
}

void FruitMergGameManager::HammerFunCaller() {
    arm(CanHammerHit, keys::hammerUsed, "HammerUsed");
}
void FruitMergGameManager::FruitUpGrade() {
    arm(CanFruitUpGrade, keys::upgradeUsed, "FruitUpGrade");
}

// The key is written on arming, so the use counts as spent before a fruit is hit.
void FruitMergGameManager::arm(bool& armed, const char* key, const char* step) {
    if (!allowBooster()) return;
    armed = true;
    DropDropOnHammer->setActive(true);
    settings::setInt(key, 1);
    CleanUpNullFruits();
    showTargets(true);
    showBoosterButtons(false);
    sendGameEvent(gameName, step);
}

void FruitMergGameManager::showTargets(bool shown) {
    tapPrompt->setActive(shown);
    for (const Ref<FruitMergFruit>& fruit : fruitMergFruits) {
        if (fruit) fruit->CircleChild->setActive(shown);
    }
}

void FruitMergGameManager::showBoosterButtons(bool shown) {
    for (const Ref<Object>& button : DisableObjectOnHammer) button->setActive(shown);
}

void FruitMergGameManager::update() {
    // A press on the panel that ends the game is not meant for the fruit behind it.
    if (!IsNotWoodThemeFruitMerg || IsgameOver || !(CanHammerHit || CanFruitUpGrade)) return;
    FruitMergFruit* fruit = tappedFruit();
    if (!fruit) return;

    if (std::exchange(CanHammerHit, false)) run(HammerfunCo(fruit));
    // Tapping kind 10 while a kind 3 lies in the container leaves the upgrade armed for another
    // tap. With only kind 10 left the tap spends it, so the coroutine can end the booster instead
    // of waiting for a target that does not exist.
    const bool waitsForSmallerFruit = fruit->id == largestKind && canUpgradeAny();
    if (!waitsForSmallerFruit && std::exchange(CanFruitUpGrade, false)) run(FruitUpGradeCo(fruit));
}

bool FruitMergGameManager::canUpgradeAny() const {
    return std::ranges::any_of(fruitMergFruits, [](const auto& fruit) { return fruit && fruit->id < largestKind; });
}

Routine FruitMergGameManager::HammerfunCo(Ref<FruitMergFruit> fruit) {
    showTargets(false);
    tween::move(HammerTrans, fruit->object().position(), 0.85f).ease(Ease::Linear);
    co_await seconds(0.9f);
    HammerAnim->setInt("Hammer", 1);
    // The swing built in addHammer reaches its strike angle at 0.4 seconds, so sound and vibration
    // fall together with the blow.
    co_await seconds(0.4f);
    SoundManager::Instance->PlayHammerHitFruitmergSound();
    GameUiController::Ins->TapPeekVibrate();
    // The fruit can merge away during a wait, so the reference is tested again after each one.
    if (fruit) {
        fruit->SetCrackSprite();
        co_await seconds(0.3f);
        if (fruit) splash(fruit->id, fruit->object().position());
        co_await seconds(0.025f);
        if (fruit) fruit->object().destroy();
    }
    co_await seconds(0.5f);
    tween::move(HammerTrans, hammerRest, 0.5f).ease(Ease::Linear);
    co_await seconds(0.5f);
    HammerAnim->setInt("Hammer", 2);
    showBoosterButtons(true);
    DropDropOnHammer->setActive(false);
}

Routine FruitMergGameManager::FruitUpGradeCo(Ref<FruitMergFruit> fruit) {
    showTargets(false);
    if (fruit->id < largestKind) {
        fruit->SetFruitUpDrade();
        co_await seconds(lingerTime);
        if (fruit) fruit->object().destroy();
    }
    showBoosterButtons(true);
    co_await seconds(0.5f);
    DropDropOnHammer->setActive(false);
}

Routine FruitMergGameManager::CleanFruitFromSect() {
    if (!allowBooster()) co_return;
    settings::setInt(keys::cleanUsed, 1);
    CleanUpNullFruits();
    // Signed arithmetic gives 0 for an emptied list, where unsigned would wrap round. 13 fruits
    // give 6 and lose 6; 12 give 5, which is below manyFruits, so they lose fewestRemoved, 3.
    const std::ptrdiff_t half = (std::ssize(fruitMergFruits) - 1) / 2;
    co_await removeOldest(half < manyFruits ? fewestRemoved : half);
    sendGameEvent(gameName, "MergsFruits");
}

} // namespace fb::fruit_merge
