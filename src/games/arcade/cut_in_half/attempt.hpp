#pragma once

#include "engine/core/template.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/ui/slider.hpp"

#include <array>

namespace fb::cut_in_half {

inline constexpr const char* shapeKey = "spownCutinHalfPrefabs";
inline constexpr const char* pieceTag = "Knife";

struct Shape {
    Template recipe;
    Sprite picture;
    /// In pixels of the canvas.
    float barWidth;
};

/// One attempt, from aiming the knife to the verdict. The shares are the slider's: the pieces only show them.
class LinecastCutterBehaviour : public Component {
public:
    void CanGameStart();
    void SpownObjectToCu(int shape);
    void SliderValueChangeFun();
    static void LinecastCut(Vec2 lineStart, Vec2 lineEnd, LayerMask layers);
    static bool HitCounts(const Hit2D& hit);
    void CutPieceListFun();
    void MoveAndRotateObjects();
    /// Sets the labels falling on their pieces.
    void GetHighestPoint();
    /// A label has landed.
    void CanShowPerSontage();
    Routine AnimatePercentage(Ref<TextRenderer> text, float target);

    std::vector<Shape> shapes;
    LayerMask layerMask = physics::defaultLayers();
    std::string tagToFind = pieceTag;
    float moveSpeed = 5;
    float rotationSpeed = 2;
    float animationDuration = 2;

    Ref<Object> Point1;
    Ref<Object> point2;
    Ref<Object> SliderRect;
    Ref<Slider> Slider2d;
    Ref<Object> SliderEndRect;
    Ref<Object> indiKnife;
    Ref<Object> DotedLine;
    /// Takes the presses that are meant for the slider and the shape buttons.
    Ref<Object> BeforeCuts;
    Ref<Object> Losetext;
    std::array<Ref<Object>, 2> PosOfY;
    std::array<Ref<TextRenderer>, 2> PersontageText;
    std::vector<Ref<ParticleSystem>> paritcel;

    int SpownPrefabsIndux = 0;
    float SliderValue = 0;
    std::vector<Ref<Object>> CutPieceList;
    std::vector<Ref<Object>> CutPieceListSpown;
    /// The verdict has been given.
    bool BoolCallsOnlyOnce = false;

private:
    void start() override { CanGameStart(); }
    void update() override;
    void dropKnife();
    void tipOver(Object& piece, float side) const;
    Routine win();
    Routine lose();

    Vec2 SliderInitiaPos{0};
    std::array<Vec3, 2> InitialPosOfText{};
    int PersontageCount = 0;
    bool CanGameStartBool = false;
    bool CanSliderDown = false;
    bool CalledOnce = false;
    bool CanCutDone = false;
    bool YPos = false;
};

/// A label that falls until it lands on a piece.
class CutHalfTriggerScripts : public Component, public ContactListener2D {
public:
    Ref<LinecastCutterBehaviour> linecastCutterBehaviour;
    float moveSpeed = 5;
    /// Where it stops if its piece is too thin for the physics to feel.
    float lowestY = -2;

private:
    void onEnable() override { CanMove = false; }
    void update() override;
    void onCollisionEnter(const Collision2D& collision) override;
    void land();

    /// True once it has landed.
    bool CanMove = false;
};

/// Reports the start and the end of a visit.
class CutInHalf : public Component {
public:
    void HideRewardBar();

private:
    void start() override;
    void onDisable() override;
};

} // namespace fb::cut_in_half
