/*
 * Runs the stack of knives left to throw, the reward for a new knife, the choice of stages and the
 * view of a new theme. The counter builds its icons once per stage and afterwards only recolours
 * and hides parts of them. The other three panels fill themselves in whenever they are enabled,
 * from stored settings or from the game's current state. They reach the game through its static
 * instance, which must be set by then.
 */
#include "games/shooting/zozev_adu/panels.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "games/shooting/zozev_adu/game_play_manager.hpp"
#include "kit/showing.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"
#include "shell/ui/button_animations.hpp"

namespace fb::zozev_adu {
namespace {

constexpr float iconSpacing = 52;
constexpr float tallestStack = 520;
constexpr int alwaysOpenEntries = 2;

ZozevAduGamePlayManager& game() {
    return *ZozevAduGamePlayManager::instance;
}

} // namespace

void KnifeIconchildWithNifeIndux::CurrentActiveChild(int skin) {
    kit::showOnly(ChildActive, skin);
}

// Replaces the picture of every skin, so the override shows whichever skin is active. The native
// size is taken again because the new picture may have other proportions. Without an override the
// icon is left untouched, scale included.
void KnifeIconchildWithNifeIndux::CurrentActiveSpApplied() {
    if (!game().KnifeSprtie) return;
    for (const auto& image : ChildCountImage) image->setSprite(game().KnifeSprtie).setNativeSize();
    for (const auto& image : ChildActiveImage) image->setSprite(game().KnifeSprtie).setNativeSize();
    for (const auto& child : ChildActive) child->setScale(game().KnifeScale);
}

void KnifeCounter::awake() {
    // The first counter to wake keeps the static reference, and a later one removes itself.
    if (intance) {
        remove();
    } else {
        intance = this;
    }
}

void KnifeCounter::setUpCounter(int knives) {
    for (const auto& icon : iconList) icon->destroy();
    iconList.clear();
    iconListChild.clear();
    KnifeCount = knives;
    // Up to ten knives keep the full spacing of 52. Beyond that the stack is squeezed to stay
    // within 520: 13 knives stand 40 apart.
    const float spacing = std::min(iconSpacing, tallestStack / knives);
    for (int i = 0; i < knives; ++i) {
        // The first icon goes on top and the last at the origin. With three knives the heights are
        // 104, 52 and 0, so the stack empties from the top down.
        Object& icon = instantiate(knifeIcon, object()).setLocalPosition(Vec2{0, (knives - 1 - i) * spacing});
        iconList.emplace_back(icon);
        iconListChild.emplace_back(icon.require<KnifeIconchildWithNifeIndux>());
        iconListChild.back()->CurrentActiveChild(currentSkin());
    }
    setHitedKnife(0);
}

// Works from the total thrown, not from a change, so it can be called again with the same number.
// With 2 thrown out of 7, icons 0 and 1 turn dim and lose their pictures, and the other five are
// restored.
void KnifeCounter::setHitedKnife(int thrown) {
    for (int i = 0; i < std::ssize(iconListChild); ++i) {
        for (const auto& image : iconListChild[i]->ChildActiveImage)
            image->setColor(i < thrown ? deactiveColor : activeColor);
        for (const auto& child : iconListChild[i]->ChildCount) child->setActive(i >= thrown);
    }
}

// Icons read the current skin when they are built, so a change of skin in mid-stage needs this
// call to show.
void KnifeCounter::ActiveCurrentKnife() {
    for (const auto& icon : iconListChild) {
        icon->CurrentActiveChildSpriteApplied(currentSkin());
        icon->CurrentActiveSpApplied();
    }
}

// The buttons stay hidden until 0.75 seconds have passed, by which time the fill of 0.6 seconds
// has finished. The celebration starts at 0.5 seconds, just before the knife is full.
Routine KnifeClaimReward::reveal() {
    buttonAnimatorwith->setEnabled(false);
    for (const auto& button : btns) button->setActive(false);
    SetCurrentImage(currentSkin());
    tween::fill(FillImgae, 1, 0.6f).from(0.f).ease(Ease::Linear);
    co_await seconds(0.5f);
    SoundManager::Instance->PlayCelebrationSound();
    GameUiController::Ins->TapVibrateCustom(50);
    ParticleSystem->play();
    co_await seconds(0.25f);
    for (const auto& button : btns) button->setActive(true);
    buttonAnimatorwith->setEnabled(true);
    heatedbet->setEnabled(true);
}

void KnifeClaimReward::SetCurrentImage(int current) {
    // The skin on offer is the one after the current. With 6 pictures, skin 2 offers 3, while skin
    // 5 is the last and offers itself again. ClaimReward() stores this number, so it has to be set
    // before the button can be pressed.
    indux = current + 1 < std::ssize(AllknifeSp) ? current + 1 : current;
    if (current < 0 || current >= std::ssize(AllknifeSp)) return;
    KnifeImage->setSprite(AllknifeSp[current]);
    KnifeImageTop->setSprite(AllknifeSp[current]);
}

void KnifeClaimReward::ClaimReward() {
    storeSkin(indux);
}

void ZozevAduSelection::onEnable() {
    for (int entry = 0; entry < std::ssize(ClicableBtn); ++entry) {
        // The button's object name is also its settings key, so renaming a button would lose what
        // the player has opened.
        const std::string& key = ClicableBtn[entry]->object().name();
        // The first two entries are opened by storing the 1 itself, so other readers of the key
        // find them open too.
        if (entry < alwaysOpenEntries && settings::getInt(key) == 0) settings::setInt(key, 1);
        const bool open = settings::getInt(key) == 1;
        ClicableBtn[entry]->setInteractable(open);
        Unlocked[entry]->setActive(open);
        Locked[entry]->setActive(!open);
        // Despite its name, this shade is shown while the entry is locked.
        UnlockedDark[entry]->setActive(!open);
    }
}

void ZozevAduSelection::SelectKnife(int stage) {
    game().ThroughSelectionScreen(stage);
}

void UnlockLevelTransition::onEnable() {
    BgImage->setSprite(game().background->sprite);
    const auto named = std::ranges::find(TransitionName, game().entry().transition);
    // A transition name that isn't in the list leaves switch_on at its previous value, which is 0
    // at first. The lists below are read at this one index, so they must have equal length and
    // order.
    if (named != TransitionName.end()) switch_on = static_cast<int>(named - TransitionName.begin());
    levelText->setText(levelName[switch_on]);
    top->setSprite(topSp[switch_on]);
    Circle->setSprite(CircleSp[switch_on]);
    CircleBack->setColor(levelColor[switch_on]);
    SoundManager::Instance->PlayTransitionKnifeSound();
}

} // namespace fb::zozev_adu
