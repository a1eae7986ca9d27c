/*
 * Runs the cutting as a chain of timed steps. A press closes the button and sends the knife down;
 * its landing frees the slice and lifts the knife, and the end of the lift opens the button again.
 * The last slice also starts the finish, which stores the next vegetable's index, slides the old
 * one away and serves the new one. The steps share SliceIndex, which moves on at the landing and
 * not at the press.
 */
#include "games/arcade/chop_it/game.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "kit/choices.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::chop_it {
namespace {

// This gravity holds for the whole 3D physics world, so it has to be put back on leaving.
const Vec3 kitchenGravity{0, -2, 0};
// The height the knife stops at in a cut, whatever the height of the stop it came from.
constexpr float cutY = -0.202f;
constexpr float entranceX = -0.6f;
constexpr float exitX = 0.306f;
constexpr int chopMilliseconds = 50;
/// Degrees a second, which tip a slice over onto its face.
const Vec3 topple{0, 0, -420};

// Draws each axis by itself, so the result lies anywhere in the box between the two corners.
Vec3 randomBetween(Vec3 low, Vec3 high) {
    return {dice().range(low.x, high.x), dice().range(low.y, high.y), dice().range(low.z, high.z)};
}

} // namespace

void ChopItGameScript::start() {
    input::setMultiTouch(false);
    physics3d::setGravity(kitchenGravity);
    // Resumes with the stored vegetable, so leaving the game does not start the round again from
    // the first.
    vegetableIndex = kit::storedIndex(vegetableKey, vegetableCount);
    serveVegetable();
    AdjustTrackingManager->Level = 0;
    sendGameEvent(currentGameType(), "Start");
    AdjustTrackingManager->LevelStartEvent();
}

void ChopItGameScript::onDisable() {
    physics3d::setGravity(physics3d::normalGravity);
    sendGameEvent(currentGameType(), "End");
}

void ChopItGameScript::serveVegetable() {
    SliceIndex = 0;
    Object& vegetable = instantiate(templates::require(vegetablePath(vegetableIndex)));
    instantiatedVegetable = vegetable.require<chopItVegetableScript>();
    titleText->setText(instantiatedVegetable->title);
    tween::moveX(vegetable, entranceX, 0.2f).from().ease(Ease::OutCubic);
    tween::move(knife, instantiatedVegetable->knifePositions.front(), 0.15f)
        .ease(Ease::Linear)
        .onComplete(*this, &ChopItGameScript::allowCut);
}

void ChopItGameScript::cuttingButtonCarrot() {
    const auto sliceCount = std::ssize(instantiatedVegetable->slices);
    // The button opens again after the last cut, while the finish is still playing. A press then
    // finds SliceIndex equal to the count and ends here, before slices is read past its end.
    if (SliceIndex == sliceCount) return;
    isKnifeMoveComplete = false;
    // Closed until the knife is up again. A second press on the way down would aim at the same
    // slice, as SliceIndex has not moved yet.
    cuttingBtn->takesTouches = false;
    tween::rotate(knife, Vec3{0}, knifeSpeed).ease(knifeEase);
    chopItSound->play();
    const Vec3 stop = instantiatedVegetable->knifePositions[SliceIndex];
    tween::move(knife, Vec3{stop.x, cutY, stop.z}, knifeSpeed)
        .ease(knifeEase)
        .onComplete(*this, &ChopItGameScript::freeSlice);
    // Tested while SliceIndex still names the slice under the knife: with ten slices, 9. The
    // finish therefore counts its delays from the press, not from the landing.
    if (SliceIndex == sliceCount - 1) finishVegetable();
}

void ChopItGameScript::freeSlice() {
    GameUiController::Ins->TapVibrateCustom(chopMilliseconds);
    Body3D& slice = *instantiatedVegetable->slices.at(SliceIndex);
    // The slice must stop being kinematic first, since a kinematic body does not respond to
    // forces.
    slice.setKinematic(false).setAngularVelocity(topple);
    slice.addForce(randomBetween(min_forceVector, max_forceVector) * forceSpeed, cuttingForceMode);
    kit::burst(slice.position(), {.colors = instantiatedVegetable->juice, .radius = 170, .count = 10});

    tween::rotate(knife, raisedKnifeAngles, knifeUpSpeed).ease(knifeUpEase);
    isKnifeMoveComplete = true;
    ++SliceIndex;
    // Reads the raised index. The list holds one stop more than there are slices, so after the
    // tenth slice index 10 is the parking place and not past the end.
    tween::move(knife, instantiatedVegetable->knifePositions[SliceIndex], knifeUpSpeed)
        .ease(knifeUpEase)
        .onComplete(*this, &ChopItGameScript::knifeUpPos);
}

void ChopItGameScript::finishVegetable() {
    tween::moveY(knife, instantiatedVegetable->knifePositions.back().y, knifeUpSpeed).delay(0.1f).ease(knifeUpEase);
    tween::moveX(knife, knifeParking.x, 0.6f).delay(0.5f).onComplete(*this, &ChopItGameScript::parkKnife);
    after(0.25f, [] {
        kit::praise("Chopped!", kit::mint, {0, 420});
        kit::celebrate();
        SoundManager::Instance->PlaySoundWithClip("chop_it/done");
    });
    after(1, &ChopItGameScript::LoadNextPrefab);
}

void ChopItGameScript::parkKnife() {
    knife->setPosition(knifeParking);
}

void ChopItGameScript::knifeUpPos() {
    // A press clears the flag and the landing sets it, so a call during the downward stroke
    // changes nothing.
    if (!isKnifeMoveComplete) return;
    tween::kill(knife);
    knife->setPosition(instantiatedVegetable->knifePositions[SliceIndex]).setLocalEuler(raisedKnifeAngles);
    allowCut();
}

void ChopItGameScript::allowCut() {
    cuttingBtn->takesTouches = true;
}

void ChopItGameScript::LoadNextPrefab() {
    // Wraps after the last vegetable: index 3 gives (3 + 1) % 4 = 0. It is stored at once, so
    // leaving during the change resumes with the new one.
    vegetableIndex = (kit::storedIndex(vegetableKey, vegetableCount) + 1) % vegetableCount;
    settings::setInt(vegetableKey, vegetableIndex);
    // Held apart from instantiatedVegetable, which may name the next vegetable before this
    // half-second slide ends.
    Object& finished = instantiatedVegetable->object();
    tween::moveX(finished, exitX, 0.5f).onComplete(finished, &Object::destroy, 0.f);
    GameManager::Instance->ShowInterStatialAds({.raw = "", .placement = "Chopit"});
    after(0.25f, &ChopItGameScript::CallingActerInter);
}

void ChopItGameScript::CallingActerInter() {
    // The button came back with the knife's last rise; a cut must now wait until the knife is over the new vegetable.
    cuttingBtn->takesTouches = false;
    ThreadDispatcher::Enqueue(callback(*this, &ChopItGameScript::serveVegetable));
}

void ChopItGameScript::backBtnFun() {
    physics3d::setGravity(physics3d::normalGravity);
    scenes::load("MainScene");
}

} // namespace fb::chop_it
