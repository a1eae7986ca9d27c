/*
 * Spends hints by drawing part of the path, and takes a full board through its win sequence to the
 * ad break. A hint extends the path through connect, the call that dragging uses too, so a hint
 * step can itself win the level. CheckWin raises CanWin and starts the win routine, which plays
 * the lines one by one, shows the popup if wanted, saves progress and then leaves.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/text.hpp"
#include "games/line_puzzles/dediv_erid/game_define.hpp"
#include "games/line_puzzles/dediv_erid/gameplay_control.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"

namespace fb::dediv_erid {
namespace {

constexpr const char* hintCountKey = "dedivEridHintCount";
constexpr const char* placement = "DedivEridPuzzle";
constexpr int winBuzz = 75;
constexpr float hintEraseDelay = 0.05f;
constexpr float hintStepDelay = 0.12f;

} // namespace

void VirEvuvGameplayControl::start() {
    setHintCount(settings::getCount(hintCountKey, hintStep));
}

// Keeps the label, the rewarded button and the stored value in step. A positive count brings the
// badge back, while UseHint is what hides it, on a press with no hints left.
void VirEvuvGameplayControl::setHintCount(int count) {
    hintCount = count;
    hintCountText->setNumber(count);
    if (count > 0) hintCountText->object().parent()->setActive(true);
    rewardedHintButton->setActive(count == 0);
    settings::setInt(hintCountKey, count);
}

void VirEvuvGameplayControl::UseHint() {
    if (hintCount <= 0) {
        hintCountText->object().parent()->setActive(false);
    } else if (takesButtons() && !blockOrderToturial.empty()) {
        run(CorrectHintPath());
    }
}

Routine VirEvuvGameplayControl::CorrectHintPath() {
    IsUsinghint = true;
    // Paid before the first wait, so the count is already saved if the routine does not reach its
    // end.
    setHintCount(hintCount - 1);
    GameDefine::instance->CanPlayBackWordTrackingAnim = false;
    const auto sameCell = [](const auto& a, const auto& b) { return a->id == b->id; };
    // Goes back to where the path agrees with the front of listBlocks. With listBlocks A, B, C, D
    // and a path A, B, D, just D is erased. The size test keeps the start block.
    while (listCurrentBlocks.size() > 1 &&
           !std::equal(listCurrentBlocks.begin(), listCurrentBlocks.end(), listBlocks.begin(), sameCell)) {
        RemoveLastBlock();
        co_await seconds(hintEraseDelay);
    }
    for (int step = sizeBand().hintSteps; step > 0; --step) {
        // The path now matches the front of listBlocks, so the first block that can be entered is
        // normally the next in order. A full board has none, which ends the hint early.
        const auto next = std::ranges::find_if(listBlocks, [this](const auto& block) { return canEnter(*block); });
        if (next == listBlocks.end()) break;
        co_await seconds(hintStepDelay);
        connect(**next);
    }
    IsUsinghint = false;
}

void VirEvuvGameplayControl::CheckWin() {
    if (CanWin || !std::ranges::all_of(listBlocks, [](const auto& block) { return block->isFiled(); })) return;
    // The connect that filled the board has already redrawn the head dot, so it is hidden here.
    DotBlockSpRendere->object().setActive(false);
    CanWin = true;
    GameManager::Instance->GameStatus = GameState::End;
    run(PlayWinAnimationSequentially());
}

Routine VirEvuvGameplayControl::PlayWinAnimationSequentially() {
    GameManager& shared = *GameManager::Instance;
    GameDefine& define = *GameDefine::instance;
    const bool showsPopup = !AppConstants->SkipWinScreeninDedivErid;
    WinButtonPressStoped->setActive(true);
    HandIndi->setActive(false);
    currentBlock->EnableEndCircle();
    define.IncrementThemeCounter();
    if (soundIsOn()) FinishAudio->play();
    if (shared.Vibration == 0) GameUiController::Ins->TapVibrateCustom(winBuzz);

    const float delay = sizeBand().winDelay;
    // The list must not change while this loop waits. CanWin shuts out drags, hints and undo for
    // that time.
    for (const Ref<VirEvuvBlock>& block : listCurrentBlocks) {
        if (block->nextBlock) {
            block->PlayAniLineEndEnd();
        } else {
            block->PlayAniLineEndWithStar();
        }
        if (delay > 0) co_await seconds(delay);
    }
    co_await seconds(showsPopup ? 0.8f : 0.6f);
    if (showsPopup) co_await showWinPopup();
    define.report("Complete");
    AdjustTrackingManager->Level = shared.Lvl;
    if (showsPopup) {
        co_await seconds(0.3f);
        if (!shared.ShouldShowAd()) MonetizationServices::Ads::ShowMrec(BannerPosition::Center);
        co_await seconds(1.5f);
    }

    // Increments first, so finishing level 7 saves 8. This has to come before NextFun, which asks
    // for a reload after the ad.
    define.SaveCurrentLevel(++shared.DedivEridPuzzleLvl);
    define.SetAmountHint(hintCount);
    if (showsPopup) {
        MonetizationServices::Ads::HideMrec();
        shared.HideMrec();
    }
    NextFun();
    AdjustTrackingManager->LevelFinishedSuccessEventResonwin(AdjustTrackingManager->Undo_count);
}

Routine VirEvuvGameplayControl::showWinPopup() {
    WinPopup->setActive(true);
    MoveTextOnWinLvlTop->setActive(true);
    GlowParticleOnWinLvlTop->setActive(true);
    co_await seconds(0.2f);
    for (const Ref<ParticleSystem>& particles : winTextParticles) particles->play();
    kit::celebrate();
    if (soundIsOn()) SwitchAudio->play();
}

void VirEvuvGameplayControl::NextFun() const {
    GameManager::Instance->ShowInterStatialAds(
        {.mode = AdBreak::Bare, .then = AfterAd::Reload, .raw = placement, .placement = placement});
}

} // namespace fb::dediv_erid
