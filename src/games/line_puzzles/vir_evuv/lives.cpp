/*
 * Shows the boss level's lives as a row of icons and keeps their number both in `AppConstants` and
 * in the settings. A game start or restart runs `InitializeHealthSystem`, which hides the bar on
 * other levels and otherwise builds or refills the icons. From then on each `OnLifeDecreased`
 * event passes the new count to `UpdateLifeIcons`. At zero the tracer is marked as failed, which
 * stops touches until `ResetLifeIcons` clears the mark.
 */
#include "games/line_puzzles/vir_evuv/lives.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/line_puzzles/vir_evuv/line_tracer.hpp"
#include "games/line_puzzles/vir_evuv/ui_manager.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vir_evuv {
namespace {

constexpr char livesKey[] = "NumOfLives";
constexpr float lifeIconScale = 0.8f;
constexpr float lifeIconSpacing = 84;
constexpr float lifeFadeTime = 0.5f;
constexpr float heartbeatScale = 1.15f * lifeIconScale;

void markTracerFailed(bool failed) {
    if (LineTracer::Instance) LineTracer::Instance->isGameFailed = failed;
}

} // namespace

void PlayerHealthManager::onEnable() {
    Delegates->OnGameStartEvent.subscribe(*this, &PlayerHealthManager::InitializeHealthSystem);
    Delegates->OnGameRestartEvent.subscribe(*this, &PlayerHealthManager::InitializeHealthSystem);
}

void PlayerHealthManager::onDisable() {
    Delegates->unsubscribe(*this);
}

void PlayerHealthManager::InitializeHealthSystem() {
    const bool hasLives = AppConstants->EnableLifeSystem && VirevuvGameManager::isBossLevel();
    livesBar->setActive(hasLives);
    if (!hasLives) return;
    // A missing entry counts as five lives. A stored 0 stays 0, so the out-of-lives panel opens
    // again.
    AppConstants->numOfLives = std::clamp(settings::getInt(livesKey, fullLives), 0, fullLives);
    // The stored count matters only while there are no icons yet. On later calls `ResetLifeIcons`
    // overwrites it with five.
    if (icons_.empty()) {
        makeIcons();
    } else {
        ResetLifeIcons();
    }
    UpdateLifeIcons(AppConstants->numOfLives);
    // Starts and restarts both come here, so the old subscription goes first; otherwise one lost
    // life would be handled several times.
    Delegates->OnLifeDecreased.unsubscribe(*this);
    Delegates->OnLifeDecreased.subscribe(*this, &PlayerHealthManager::UpdateLifeIcons);
    AppConstants->canTrace = true;
}

void PlayerHealthManager::makeIcons() {
    // With five lives the middle is 2, so the icons stand at -168, -84, 0, 84 and 168. They begin
    // transparent, and `UpdateLifeIcons` fades in those that are left.
    const int middle = fullLives / 2;
    for (int life = 0; life < fullLives; ++life) {
        Object& icon = instantiate(lifeIconTemplate, livesBar).setScale(lifeIconScale);
        icon.rect().setAnchoredPosition({lifeIconSpacing * static_cast<float>(life - middle), 0});
        icons_.emplace_back(icon.require<Image>())->setAlpha(0);
    }
}

void PlayerHealthManager::UpdateLifeIcons(int lives) {
    for (int life = 0; life < std::ssize(icons_); ++life) {
        tween::fade(icons_[life], life < lives ? 1 : 0, lifeFadeTime).ease(Ease::InOutSine);
    }
    settings::setInt(livesKey, lives);
    // Only the last remaining icon beats: with 3 lives, icons 0 to 2 are lit and icon 2 pulses
    // between 0.8 and 0.92.
    heartbeat_.kill();
    if (lives <= 0) {
        markTracerFailed(true);
        after(0.5f, callback(UiManager::instance, &UiManager::OpenOutOfLivesPanel));
    } else if (lives <= std::ssize(icons_)) {
        heartbeat_ = tween::scale(icons_[lives - 1], heartbeatScale, 0.2f)
                         .from(lifeIconScale)
                         .loops(tween::forever, Loop::Yoyo)
                         .ease(Ease::InOutQuart);
    }
}

void PlayerHealthManager::ResetLifeIcons() {
    AppConstants->numOfLives = fullLives;
    settings::setInt(livesKey, fullLives);
    heartbeat_.kill();
    for (float delay = 0; const Ref<Image>& icon : icons_) {
        // A heartbeat killed halfway leaves its icon enlarged, so the scale is put back by hand.
        icon->object().setScale(lifeIconScale);
        tween::scale(icon, lifeIconScale, lifeFadeTime).delay(delay).ease(Ease::OutBack);
        tween::fade(icon, 1, lifeFadeTime).from(0.f).delay(delay).ease(Ease::InOutSine);
        delay += 0.2f;
    }
    AppConstants->canTrace = true;
    markTracerFailed(false);
}

} // namespace fb::vir_evuv
