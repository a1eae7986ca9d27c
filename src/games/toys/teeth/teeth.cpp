/*
 * Plays the biting-tooth game. Each mouth picks one bad tooth when it starts; a good tooth stays
 * down when touched, while the bad one shuts the mouth, blocks further touches and leads to an ad
 * break that asks for a reload. TheethMainScripts swaps the mouths and remembers the choice, and
 * the teeth reach it through its Instance.
 */
#include "games/toys/teeth/teeth.hpp"

#include "engine/core/core.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "kit/choices.hpp"
#include "kit/effects.hpp"
#include "kit/showing.hpp"
#include "kit/swap_row.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::teeth {
namespace {

constexpr int snapBuzzMilliseconds = 55;
constexpr float reloadDelay = 1.25f;

} // namespace

void TeethScritps::showPressed(bool pressed) {
    pressedSprite->setActive(pressed);
    unpressedSprite->setActive(!pressed);
}

void TeethScritps::onTouchDown() {
    TheethMainScripts& toy = *TheethMainScripts::Instance;
    // The flag reads the other way round: true means that touches are ignored. ReloadScene sets it
    // once the bad tooth has bitten.
    if (toy.CanClickAble) return;
    // A tooth that is down takes no second touch, so it cannot sound again.
    Collider->setEnabled(false);
    showPressed(true);
    toy.Indicatator->setActive(false);

    if (!IsBedTeeth) {
        kit::bump(pressedSprite, 0.25f);
        SoundManager::Instance->playTeethSound();
        GameUiController::Ins->TapPeekVibrate();
        return;
    }
    ParentTeeth->DisableFace();
    ParentTeeth->ShowDisableTeeth();
    SoundManager::Instance->playTeethWrongSound();
    GameUiController::Ins->TapVibrateCustom(snapBuzzMilliseconds);
    toy.ReloadScene();
}

void TeethParent::start() {
    // Clearing the marks before the pick leaves exactly one bad tooth. The list must not be empty.
    for (const Ref<TeethScritps>& tooth : teethScritpsarray) tooth->IsBedTeeth = false;
    dice().pick(teethScritpsarray)->IsBedTeeth = true;
}

void TeethParent::DisableFace() {
    kit::show(Active);
    kit::show(Disable, false);
    // Stretches the shut mouth sideways and flattens it for a moment.
    tween::punchScale(Active, Vec3{0.12f, -0.1f, 0}, 0.35f);
}

void TeethParent::ShowDisableTeeth() {
    for (const Ref<TeethScritps>& tooth : teethScritpsarray) tooth->showPressed(false);
}

void TheethMainScripts::start() {
    // Teeth dereference Instance on a touch without a check, so it has to be set by then.
    if (!Instance) Instance = this;
    for (const Ref<Canvas>& canvas : MyCanVause) canvas->setMode(CanvasMode::World);
    SpownByStart(kit::storedIndex(mouthKey, SpownedCracks.size()));
}

void TheethMainScripts::SpownByStart(int mouth) {
    showMouth(mouth);
    if (settings::getInt(hintShownKey) != 0) return;
    // Saved as soon as the hint is due, so it appears on one visit only, even if the player leaves
    // at once.
    settings::setInt(hintShownKey, 1);
    Indicatator->setActive(true);
}

void TheethMainScripts::CrackSpownedFun(int mouth) {
    SoundManager::Instance->PlayButtonClickSound();
    // Tapping the mouth that is already shown only clicks. Going on would rebuild it, with a new
    // bad tooth and the pressed ones up again.
    if (mouth == Currenteeth) return;
    showMouth(mouth);
    kit::bump(PreViosueSpowned, 0.06f);
    settings::setInt(mouthKey, mouth);
    sendGameEvent(currentGameType(), "Shape" + std::to_string(mouth));
}

void TheethMainScripts::showMouth(int mouth) {
    // The old mouth goes first, and its teeth with it. On the first call there is none.
    if (PreViosueSpowned) PreViosueSpowned->destroy();
    PreViosueSpowned = instantiate(SpownedCracks.at(mouth), ParentHolsToSpowned);
    Currenteeth = mouth;
    PosAndObject(*ButtonRect.at(mouth));
}

void TheethMainScripts::PosAndObject(Object& button) {
    kit::swapWithHidden(ButtonRect, button);
}

void TheethMainScripts::ReloadScene() {
    // Set before the delay, so that no other tooth can be pressed in the 1.25 s until ReloadFun.
    CanClickAble = true;
    Particle->play();
    Camshake->Shake(0.14f, 0.17f, 0.9f);
    kit::praise("Chomp!", kit::amber, {0, 620});
    after(reloadDelay, &TheethMainScripts::ReloadFun);
}

void TheethMainScripts::ReloadFun() {
    GameManager::Instance->ShowInterStatialAds(
        {.mode = AdBreak::Countdown, .then = AfterAd::Reload, .raw = "Ingame", .placement = "teethGame"});
}

} // namespace fb::teeth
