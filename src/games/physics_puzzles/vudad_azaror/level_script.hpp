#pragma once

#include "engine/core/object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/handle.hpp"
#include "games/physics_puzzles/vudad_azaror/events.hpp"

namespace fb::vudad_azaror {

/// Stages the start, the win and the failure of one level with its figures and sounds. Any of its objects may be
/// absent.
class VudadAzarorLevelScript : public Component {
public:
    /// 12 for "Lv12", and -1 for a name of any other form.
    static int ExtractLevelNumber(std::string_view levelString);
    int number() const { return ExtractLevelNumber(object().name()); }

    Ref<Object> Player;
    Ref<Object> winStateCharacters;
    Ref<Object> looseStateCharacters;
    Ref<Object> BubbleCloud;
    Ref<Object> HintRevealObject;
    Ref<Object> looseParticles;
    Ref<Object> bubbleFlyingTr;
    /// Such a level changes its scenery when the target is picked.
    bool isButtonSwitchLevel = false;
    Ref<Object> changeSwitchFirst;
    Ref<Object> changeSwitchSecond;
    std::vector<Ref<Object>> itemsToShowWithDelay;
    std::vector<Ref<Object>> itemToHideWithDelay;
    int winSoundIndex = 1;

private:
    void start() override;
    void ChangeSwitch();
    void stageStart();
    void stageWin();
    void stageFailure();
    void playEndSounds();
    void zoomOut();
};

/// Draws a line through its children but the last, and sends a pointer along it again and again.
class VudadAzarorHintController : public Component {
public:
    void InitializeLine();
    void MovePointerOnObjectPositions();
    void OnMovementComplete();
    void StartAgain();
    void ShowHand();
    void HideHand();

    Ref<Object> handPointer;
    std::vector<Ref<Object>> hintLineRenderer;
    /// Seconds for each unit of the way.
    float baseMoveDuration = 0.3f;

private:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

    Ref<LineRenderer> lineRenderer;
    Ref<SpriteRenderer> handSprite;
};

} // namespace fb::vudad_azaror
