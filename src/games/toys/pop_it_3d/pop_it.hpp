#pragma once

#include "engine/assets/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/core/template.hpp"
#include "engine/input/handlers.hpp"
#include "engine/render/mesh3d/mesh_renderer.hpp"
#include "engine/tween/handle.hpp"

namespace fb::pop_it_3d {

inline constexpr const char* shapeKey = "CurrentPopit3d";
inline constexpr const char* pressedShape = "Pop_Button_1_Down";

/// One bubble, which a touch presses down.
class BlendShapeClick : public Component, public TouchHandler {
public:
    enum class State { Untouched, Down, UpAfterFlip };

    void RestPopit();
    Routine AnimateBlendShape(float start, float end, float duration);
    /// Shows the bubble as it looks from the other side.
    void BlendBack();
    float weight() const { return skin->blendWeight(blendShapeIndex); }

    Ref<MeshRenderer> skin;
    int blendShapeIndex = 0;
    float animationDuration = 0.5f;
    State CallingSwitchIndux = State::Untouched;
    bool canBlend = false;

private:
    void start() override { RestPopit(); }
    void onTouchDown() override;
    void setWeight(float weight);

    TaskHandle press_;
};

/// Turns a model over. Its bubbles have one side only, so they are mirrored while it is edge-on.
class PopitThreeDRotate : public Component {
public:
    void RotateAndScale() { run(RotateAndScaleCo()); }
    Routine RotateAndScaleCo();

    Ref<Object> RotateTrans;
    std::vector<Ref<Object>> ScaleTrans;
    std::vector<Ref<Object>> Shadow;
    std::vector<Ref<BlendShapeClick>> blendShapeClick;
    float rotateDuration = 0.25f;
    float liftAmount = 0.3f;
    float liftDuration = 0.12f;
};

/// Shows the chosen model, and answers the flip button and the shape buttons.
class PopitTreeDGameController : public Component {
public:
    static inline Ref<PopitTreeDGameController> Instance;

    void ChooseCurrentPopitShape(int shape);
    void ChooseCurrentShape(int shape);
    void PosAndObject(Object& button);
    void RotateFunofShape();
    /// Also draws the eye to the flip button after a few pops.
    void PopShapeSoundPlay();

    std::vector<Template> models;
    std::vector<AudioClip> PopitClip;
    AudioClip RotateClip;
    std::vector<Ref<Object>> ButtonRect;
    Ref<Object> ReplayBtnTrans;

    Ref<Object> CurrentPopit;
    int CurrentSelectedShape = 0;
    Ref<PopitThreeDRotate> popitThreeDRotate;
    /// Set while a flip runs.
    bool CanRotateCaller = false;
    Tween replayBtnTween;
    int TapSound = 0;

private:
    void awake() override { Instance = this; }
    void start() override;
};

} // namespace fb::pop_it_3d
