#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/color.hpp"
#include "engine/core/template.hpp"
#include "engine/input/handlers.hpp"

namespace fb {
class Animator;
class AudioSource;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextRenderer;
} // namespace fb

namespace fb::dediv_erid {

inline constexpr const char* tileLayer = "Tiles";

/// One cell of the board: it hands its touches to the controller, and looks and sounds as its state demands.
class VirEvuvBlock : public Component, public TouchHandler {
public:
    bool isFiled() const { return filled_; }
    void setFiled(bool filled);
    bool isWall() const { return wall_; }
    void setWall(bool wall);
    bool isNeighbourOf(const VirEvuvBlock& other) const;
    Vec2 position() const { return object().position(); }
    /// Draws the path on to the next cell; with null, it ends here.
    void lineTo(VirEvuvBlock* next);

    void SetAsStartBlock();
    /// The start block's own press area.
    void DOWNFirstBlock();
    void UPFirstBlock();

    void EnableEndCircle() const;
    void PlayAniLineEnd() const;
    void PlayAniLineEndEnd() { complete("TutorialFillSquareComplete"); }
    void PlayAniLineEndWithStar() { complete("TutorialFillSquareStarComplete"); }
    void PlayInitialEraseAnim() const;
    static Color GetRandomColor();

    /// The cell's number, and its column and row.
    int id = 0;
    Int2 cell{0};
    /// It shows as filled.
    bool CaNoFF = false;
    bool StartBlock = false;
    bool StartBlockClicked = false;
    bool IsMouseEnter = false;
    Ref<VirEvuvBlock> nextBlock;

    Ref<SpriteRenderer> blockDark;
    std::vector<Ref<SpriteRenderer>> VaryDarkColor;
    Ref<LineRenderer> whiteLine;
    Ref<Object> startBlockDot;
    Ref<Object> CanVas;
    Ref<Object> wallSprite;
    Ref<Object> objBlockEnd;
    Ref<SpriteRenderer> objBlockEndSp;
    Ref<Object> objLineEnd;
    Ref<Animator> Anim;
    Ref<ParticleSystem> ParicleGlow;
    Ref<ParticleSystem> ParicleGlowChild;
    Ref<ParticleSystem> ParicleGlowChild2;
    std::vector<Ref<ParticleSystem>> InitialParticel;
    std::vector<Ref<ParticleSystem>> EndParticle;
    Ref<ParticleSystem> TileParti2;
    Ref<ParticleSystem> TileParti4;
    Ref<AudioSource> TileAudio;
    Ref<TextRenderer> NoText;

private:
    void start() override;
    void onTouchDown() override;
    void onTouchEnter() override;
    void onTouchUp() override;

    void fill();
    void empty();
    void showFilledFace() const;
    void colorDarkParts(Color color) const;
    void complete(const char* animation);
    ParticleSystem& glow() const;

    bool filled_ = false;
    bool wall_ = false;
    Color StoreColor;
    Color StoreColorOrigonal;
    Sprite OrigionalSprite;
    Sprite ImagesTesting;
};

/// The face of a cell that is not filled.
inline constexpr Color restColor = rgb(0x9C92F5);

Template blockTemplate();

/// Keeps the trail under the finger, and puts it away when the finger lifts.
class DragDedivErid : public Component {
    void update() override;
};

} // namespace fb::dediv_erid
