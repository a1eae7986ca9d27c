/*
 * Animates coins flying between a place on the screen and the counter, and changes the stored
 * balance on the way. OnCoinGrant leads to ShowcaseCoins, which sets up the flight and runs burst;
 * that launches the coins, then awaits countUp, which writes the balance and counts the amount up.
 * The free-coins panel raises that same event after a rewarded advertisement, and the meter's
 * arrow passes multiplied rewards to the level manager.
 */
#include "games/physics_puzzles/vuzu_va_dodev/coins.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/graphic.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/level_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/sound_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vuzu_va_dodev {

namespace {

constexpr int flyingCoins = 5;

int balance() {
    return settings::getCount(keys::coins);
}

} // namespace

void CoinsManager::onEnable() {
    instance = *this;
    DrawGameManager::OnCoinGrant->subscribe(*this, &CoinsManager::ShowcaseCoins);
}

void CoinsManager::onDisable() {
    DrawGameManager::OnCoinGrant->unsubscribe(*this);
}

void CoinsManager::UpdateCoinsText() {
    coinText->setNumber(balance());
}

void CoinsManager::ShowcaseCoins(int showcaseCoinsCount, Vec3 coinStartingPos, Action onComplte) {
    const Vec3 counter = coinImgTr->position();
    // The sign picks the direction, and a count of zero is a gain. The running routines read these
    // members later, so a new call also redirects coins that have yet to jump.
    IsCoinSinking = showcaseCoinsCount < 0;
    coinTargetPos = IsCoinSinking ? coinStartingPos : counter;
    radius = IsCoinSinking ? 0.3f : 0.5f;
    duration = IsCoinSinking ? 0.2f : 1;
    run(burst(showcaseCoinsCount, IsCoinSinking ? counter : coinStartingPos, std::move(onComplte)));
}

Routine CoinsManager::burst(int count, Vec3 centre, Action onComplete) {
    for (int i = 0; i < flyingCoins; ++i) {
        // The five coins stand 72 degrees apart on a circle around the centre. They are run and
        // not awaited, so their flights overlap, 0.05 s apart.
        run(flyCoin(Vec2(centre) + radius * direction(360.f / flyingCoins * static_cast<float>(i))));
        co_await seconds(spawnWait);
    }
    playSound(&Sfx::CoinUnlocked);
    co_await countUp(count);
    // Waits for the count to end, not for the last coin to land. The action may be empty, as it is
    // for the free coins.
    if (onComplete) onComplete();
}

Routine CoinsManager::flyCoin(Vec2 from) {
    const Ref<Object> coin = instantiate(coinTemplate, Vec3{from, 0});
    const Vec3 fullScale = coin->scale();
    GameUiController::Ins->TapVibrateCustom(5);
    co_await tween::scale(coin, fullScale * 1.2f, sounds().coinSound.length() + 0.25f).from(0.f);

    tween::punchScale(coin, fullScale * 1.01f, coinLerpDur, {.vibrato = 1});
    playSound(&Sfx::coinSound, 0.5f);
    co_await tween::jump(coin, coinTargetPos, coinLerpDur, {.height = 2});

    playSound(&Sfx::scoreCountSound, 0.5f);
    Object& trail = coin->child(0);
    // The trail moves to the scene root, because it would otherwise be destroyed with the coin; it
    // gets one more second.
    trail.setParent(scenes::root());
    trail.setActive(true).require<ParticleSystem>().play();
    trail.destroy(1);
    coin->destroy();
    GameUiController::Ins->TapVibrateCustom(3);
    co_await tween::punchScale(coinText, Vec3{-0.1f, -0.1f, 0}, coinLerpDur / 2);
    // countUp has already stored the whole change, so the first coin to land shows the new total.
    UpdateCoinsText();
    coinText->object().setScale(1);
}

Routine CoinsManager::countUp(int count) {
    settings::setInt(keys::coins, balance());
    // The balance changes before the count is shown, so leaving the scene in the middle of it
    // loses nothing.
    settings::addInt(keys::coins, count);
    const bool isGain = count >= 0;
    if (!isGain) paid();
    scoresToAdd->setNumber(count).object().setActive(true);
    for (float elapsed = 0; elapsed < duration; elapsed += clock::delta()) {
        // A gain of 500 over 1 s reads +125 after 0.25 s. The loop can end short of the full
        // amount, so that is written once more after it.
        const int counted = roundToInt(static_cast<float>(count) * elapsed / duration);
        if (isGain) scoresToAdd->setText("+" + std::to_string(counted));
        co_await nextFrame();
    }
    if (isGain) scoresToAdd->setText("+" + std::to_string(count));
    co_await seconds(0.1f);
    if (isGain) coinsBarParticles->play();
    scoresToAdd->object().setActive(false);
}

void MultiplierArrowScript::onTriggerEnter(Collider2D& zone) {
    for (int factor = 2; factor <= 5; ++factor) {
        if (!zone.object().hasTag(std::to_string(factor))) continue;
        LevelManager& levels = *LevelManager::instance;
        // With 50 coins earned, the zone tagged 3 offers 150.
        levels.UpdateRewardMultiplier(static_cast<float>(factor * levels.currentLevelCoinsEarned));
        tween::scale(zone, 2, 0.25f);
        playSound(&Sfx::multiplierMeterTickSound, 0.2f);
    }
}

void MultiplierArrowScript::onTriggerExit(Collider2D& zone) {
    // The level's own colliders lie behind the panel, and are no zones.
    if (zone.object().parent() == object().parent()) tween::scale(zone, 1.6f, 0.25f);
}

void GrowingPanel::OpenPanel() {
    playHaptic(Haptic::Selection);
    AppConstants->IsDialogueOpened = true;
    // A closing fade still under way would pull the panel back to transparent and then hide it.
    tween::killOnly(mainCanvasGroup);
    tween::fade(mainCanvasGroup, 1, panelInDur);
    tween::scale(panelUI, maxScale, panelInDur).from(0.f).ease(Ease::OutBack);
    playSound(&Sfx::PanelInSound);
}

void FreeCoinsRewardPanel::ClosePanel() {
    playHaptic(Haptic::LightImpact);
    playSound(&Sfx::PanelOutSound);
    tween::killOnly(mainCanvasGroup);
    tween::killOnly(panelUI);
    tween::scale(panelUI, 0, panelOutDur);
    tween::fade(mainCanvasGroup, 0, panelOutDur).onComplete([panel = panelParent, other = beneath] {
        // Worked out when the fade ends, as the popup beneath may have closed in the meantime.
        AppConstants->IsDialogueOpened = other && other->activeSelf();
        panel->setActive(false);
    });
}

void FreeCoinsRewardPanel::GetFreeCoinsOnRewardVideo() {
    if (!passTapGuard(*this, rewardedVideoClicked)) return;
    requestReward("Coins", "500Coins_Rewarded", callback(*this, &FreeCoinsRewardPanel::grantCoins));
}

void FreeCoinsRewardPanel::grantCoins() {
    rewardedVideoClicked = false;
    (*DrawGameManager::OnCoinGrant)(reward, coinImgTr->position(), {});
}

} // namespace fb::vuzu_va_dodev
