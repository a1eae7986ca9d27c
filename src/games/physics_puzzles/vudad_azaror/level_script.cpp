/*
 * Stages a level's opening and its two endings, and runs the hint hand that shows the way. The
 * level script listens to game events and answers by showing or hiding its groups of objects and
 * by playing sounds picked from tables by level number. Endings wait a short delay and then shrink
 * the whole level. The hint builds a line from its child objects and sends a pointer along it in a
 * loop of travel, fade out, return and fade in.
 */
#include "games/physics_puzzles/vudad_azaror/level_script.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vudad_azaror/audio.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "games/physics_puzzles/vudad_azaror/game_manager.hpp"
#include "games/physics_puzzles/vudad_azaror/level_manager.hpp"
#include "kit/showing.hpp"

#include <algorithm>
#include <charconv>

namespace fb::vudad_azaror {
namespace {

using Script = VudadAzarorLevelScript;
using Hint = VudadAzarorHintController;

constexpr float stagingDelay = 0.4f;
constexpr float snapshotScale = 0.5686398f;

// Levels here are template numbers, as number() gives them, not the player's position in the
// order.
struct Cue {
    std::vector<int> levels;
    std::vector<std::string_view> sounds;
};

const std::vector<Cue> endCues{
    {{5, 20, 33, 35}, {"DogBarking"}},
    {{6}, {"Kiss"}},
    {{13, 21}, {"FishJumpOut", "dolphin"}},
};
const std::vector<Cue> failureCues{
    {{3, 5, 17, 27, 37, 46, 51}, {"Woosh"}},
    {{13, 21}, {"FishJumpOut", "dolphin"}},
    {{20}, {"DragonSound", "PoliceSound"}},
    {{8, 14}, {"PoliceSound"}},
};
const std::vector<Cue> winCues{
    {{3, 5, 17, 27, 37, 46, 51}, {"PoliceSound"}},
    {{4, 6, 16, 18, 23, 39, 42, 52}, {"Kiss"}},
    {{11, 34}, {"Toilet"}},
};
const std::vector<Cue> switchCues{{{25, 28}, {"Guitar"}}};

/// Tells whether the level has a cue.
bool playCue(const std::vector<Cue>& cues, int level) {
    // The first row that lists the level wins, so all of a level's sounds in one table belong in
    // one row. Level 5 gets "DogBarking" from endCues and, from a table of its own, "Woosh" on
    // failure.
    const auto cue =
        std::ranges::find_if(cues, [level](const Cue& each) { return std::ranges::count(each.levels, level) > 0; });
    if (cue == cues.end()) return false;
    std::ranges::for_each(cue->sounds, play);
    return true;
}

} // namespace

int Script::ExtractLevelNumber(std::string_view levelString) {
    if (!levelString.starts_with("Lv")) return -1;
    const char* end = levelString.data() + levelString.size();
    int number = -1;
    // The whole rest of the name must be digits: "Lv12" gives 12, while "Lv12a" stops early and
    // gives -1. For "Lv" alone or a number too large for an int, from_chars leaves number at -1.
    return std::from_chars(levelString.data() + 2, end, number).ptr == end ? number : -1;
}

void Script::start() {
    events->OnGameStarted.subscribe(whileEnabled(*this), &Script::stageStart);
    events->OnHintButtonClicked.subscribe(whileEnabled(*this), [this] { kit::show(HintRevealObject); });
    events->OnItemPicked.subscribe(whileEnabled(*this),
                                   [this] { kit::showAll({HintRevealObject, BubbleCloud}, false); });
    if (isButtonSwitchLevel) events->OnGameCompleteEarly.subscribe(whileEnabled(*this), &Script::ChangeSwitch);
    events->OnGameComplete.subscribe(whileEnabled(*this), [this] { after(stagingDelay, &Script::stageWin); });
    events->OnGameFailed.subscribe(whileEnabled(*this), [this] {
        kit::show(HintRevealObject, false);
        // A completion raised after the failure would otherwise stage the win on top of it.
        events->OnGameComplete.unsubscribe(*this);
        after(stagingDelay, &Script::stageFailure);
    });
    events->OnParticleHit.subscribe(whileEnabled(*this), [this](Vec2 point) {
        if (looseParticles) looseParticles->setPosition(Vec3{point, 0}).setActive(true);
    });
}

void Script::stageStart() {
    // Judged by position, not template number. Teaching levels show the hint at once and hide its
    // button; later ones leave the hint to the button.
    const bool teaches = *VudadAzarorLevelManager::currentLevel <= lastTutorialPosition;
    if (teaches) kit::show(HintRevealObject);
    kit::show(VudadAzarorGameManager::instance->hintUiBtn, !teaches);
    kit::showAll({winStateCharacters, looseStateCharacters}, false);
    tween::scale(BubbleCloud, 1, 1).from(0.f).ease(Ease::OutBack);
    kit::show(Player);
    std::ranges::for_each(ambienceOf(number()), play);
}

void Script::ChangeSwitch() {
    if (changeSwitchSecond) {
        playCue(switchCues, number());
        kit::show(changeSwitchSecond);
        // Hidden now so that they can appear half a second later, in the same step that hides the
        // other group.
        kit::showAll(itemsToShowWithDelay, false);
        after(0.5f, [this] {
            kit::showAll(itemsToShowWithDelay, true);
            kit::showAll(itemToHideWithDelay, false);
        });
    }
    kit::show(changeSwitchFirst, false);
}

void Script::playEndSounds() {
    std::ranges::for_each(ambienceOf(number()), pause);
    playCue(endCues, number());
}

void Script::stageWin() {
    playEndSounds();
    playCue(winCues, number());
    kit::showAll({looseStateCharacters, Player}, false);
    kit::show(winStateCharacters);
    play("Won");
    zoomOut();
}

void Script::stageFailure() {
    playEndSounds();
    // A level with a failure cue plays just that. Level 1 has none, so it gets "Lv1_Fail" half of
    // the time and one of the numbered "Lose_" sounds otherwise.
    if (!playCue(failureCues, number())) {
        play(dice().chance(0.5f) ? "Lv1_Fail" : "Lose_" + std::to_string(dice().range(1, 5)));
    }
    kit::showAll({winStateCharacters, Player}, false);
    kit::show(looseStateCharacters);
    zoomOut();
}

void Script::zoomOut() {
    winSoundIndex = dice().range(1, 3);
    play("Win_" + std::to_string(winSoundIndex));
    // Scales the level's own object and leaves the camera alone. Both endings come through here.
    tween::scale(object(), snapshotScale, 0.5f);
    tween::moveY(object(), 0.2f, 0.5f);
}

void Hint::awake() {
    lineRenderer = object().require<LineRenderer>();
    handSprite = handPointer->child(0).require<SpriteRenderer>();
}

void Hint::start() {
    InitializeLine();
    if (!hintLineRenderer.empty()) handPointer->setPosition(hintLineRenderer.front()->position());
    MovePointerOnObjectPositions();
    events->OnTouchDown.subscribe(whileEnabled(*this), &Hint::HideHand);
    events->OnTouchUp.subscribe(whileEnabled(*this), &Hint::ShowHand);
}

void Hint::update() {
    lineRenderer->style.dashOffset = -VudadAzarorGameManager::instance->hintMat->textureOffset.x;
}

void Hint::onDisable() {
    tween::kill(handPointer);
    tween::kill(handSprite);
}

void Hint::InitializeLine() {
    // The last child is not a waypoint: of children A, B, C and D the route takes A, B and C.
    // There must be at least one child, or the range would end before it begins.
    hintLineRenderer.assign(object().children().begin(), object().children().end() - 1);
    lineRenderer->points.clear();
    for (const Ref<Object>& waypoint : hintLineRenderer) lineRenderer->points.push_back(waypoint->position());
}

void Hint::MovePointerOnObjectPositions() {
    if (hintLineRenderer.size() < 2) return;
    const Sequence travel = tween::sequence(handPointer);
    for (std::size_t i = 1; i < hintLineRenderer.size(); ++i) {
        const Vec3 goal = hintLineRenderer[i]->position();
        // Time grows with distance, so the pointer keeps one pace on all legs: at 0.5 s a unit, a
        // leg of 4 units takes 2 s.
        const float duration = distance(hintLineRenderer[i - 1]->position(), goal) * baseMoveDuration;
        travel.append(tween::move(handPointer, goal, duration).ease(Ease::Flash));
    }
    travel.onComplete(*this, &Hint::OnMovementComplete);
}

void Hint::OnMovementComplete() {
    tween::fade(handSprite, 0, 1).onComplete(*this, &Hint::StartAgain);
}

void Hint::StartAgain() {
    // The jump back comes after the fade out, so it isn't seen. The fade in then runs while the
    // pointer is already on its way.
    handPointer->setPosition(hintLineRenderer.at(0)->position());
    tween::fade(handSprite, 1, 1);
    MovePointerOnObjectPositions();
}

void Hint::ShowHand() {
    kit::show(handPointer);
    tween::fade(handSprite, 1, 1);
}

void Hint::HideHand() {
    kit::show(handPointer, false);
}

} // namespace fb::vudad_azaror
