#pragma once

#include "engine/core/template.hpp"
#include "engine/input/handlers.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/ui/canvas.hpp"
#include "shell/camera/camera_shake.hpp"

namespace fb::teeth {

inline constexpr const char* mouthKey = "CurrentTeethIndux";
inline constexpr const char* hintShownKey = "teethGameIndi";

class TeethParent;

/// A tooth, which can be pressed once.
class TeethScritps : public Component, public TouchHandler {
public:
    void showPressed(bool pressed);

    Ref<Object> pressedSprite;
    Ref<Object> unpressedSprite;
    Ref<BoxCollider> Collider;
    Ref<TeethParent> ParentTeeth;
    bool IsBedTeeth = false;

private:
    void onTouchDown() override;
};

/// A mouth, which picks one of its teeth to be the bad one.
class TeethParent : public Component {
public:
    /// Snaps shut.
    void DisableFace();
    void ShowDisableTeeth();

    std::vector<Ref<TeethScritps>> teethScritpsarray;
    /// Shown and hidden by the snap.
    Ref<Object> Active;
    Ref<Object> Disable;

private:
    void start() override;
};

/// Shows the chosen mouth, and starts over after a snap.
class TheethMainScripts : public Component {
public:
    static inline Ref<TheethMainScripts> Instance;

    /// A mouth's button.
    void CrackSpownedFun(int mouth);
    void SpownByStart(int mouth);
    void PosAndObject(Object& button);
    void ReloadScene();
    void ReloadFun();

    std::vector<Template> SpownedCracks;
    Ref<Object> ParentHolsToSpowned;
    std::vector<Ref<Object>> ButtonRect;
    Ref<Object> Indicatator;
    Ref<ParticleSystem> Particle;
    Ref<CameraShake> Camshake;
    std::vector<Ref<Canvas>> MyCanVause;

    Ref<Object> PreViosueSpowned;
    int Currenteeth = 0;
    /// While set, the teeth ignore presses.
    bool CanClickAble = false;

private:
    void start() override;
    void showMouth(int mouth);
};

} // namespace fb::teeth
