#pragma once

#include "engine/core/template.hpp"
#include "engine/physics3d/queries.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"

namespace fb::glass_crack {

inline constexpr const char* chosenKey = "GlassCrackIndux";

/// One piece of a pane. Its object's first child is the mark of a small crack.
class GlassCollider : public Component {
public:
    void DisableMyCollider();

    std::vector<Ref<Collider3D>> MyCollider;
    Ref<Object> GlassColliderBg;
};

/// Slides a pane in when it is made, and out when it is told to.
class MoveGlass : public Component {
public:
    void MoveOut();

private:
    void awake() override;
};

/// Gives a shatter effect one of its pictures.
class CrackSprite : public Component {
public:
    std::vector<Sprite> CrackSp;
    Ref<SpriteRenderer> MySprendere;

private:
    void awake() override;
};

/// Cracks or breaks the piece under each tap, and swaps the pane once enough of it is gone.
class GlassCrack : public Component {
public:
    void SpownObjectOnButtonClick(int Indux);
    /// Moves on to the next free pane if this one is done.
    void ResetAllPopIts();
    void ShakeObejct();

    // One entry for each pane.
    std::vector<Template> SpownGlassCracks;
    std::vector<Template> objectToSpawn;
    std::vector<int> WinCount;
    std::vector<bool> IsFreeShape;

    Ref<Canvas> CurrentCanVause;
    float defaultShakeDuration = 0.25f;
    float defaultShakeAmount = 0.32f;
    float defaultDecreaseFactor = 0.9f;

    int SpownCrackIndux = 0;
    int SpownObjectCount = 0;
    int TotalCount = 0;
    /// Taps are taken while this is true: it is false during a swap.
    bool StopFortherSpown = true;
    Ref<Object> spawnedObject;

private:
    enum Outcome { Break, SmallCrack };

    void start() override;
    void update() override;
    void strike(const Hit3D& hit);
    void swapTo(int index);
    Routine restAndScaleDown();

    Ref<MoveGlass> moveGlass;
    bool CanFunCalling = false;
    Outcome RandIdux = Break;
};

} // namespace fb::glass_crack
