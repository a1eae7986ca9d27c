#pragma once

#include "engine/core/routine.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/styles.hpp"

#include <string_view>

namespace fb::paper {

/// The tag of whatever balls the sheet up when it touches it.
inline constexpr std::string_view crusherTag = "Crusher";

/// Gives the place and the shade of one point of a sheet, from where it lies when the sheet is flat.
using Shader = PaintVertex (*)(const PaintVertex& flat, Vec4 distortion);

/// Curls the sheet towards the side on which it is held.
PaintVertex bend(const PaintVertex& flat, Vec4 distortion);

struct SheetMaterial {
    Shader shader = nullptr;
    /// The material's "_Distortion": how far, and which way, the finger pulls the sheet.
    Vec4 distortion{0};
};

/// A sprite that is drawn through its material's shader, above its own shadow.
class SheetRenderer : public SpriteRenderer {
public:
    using SpriteRenderer::SpriteRenderer;
    void draw(Painter& painter) override;

    SheetMaterial paperMaterial;
};

/// A sheet that moves with the finger, wherever that is, and bends towards it. It stays on the screen above the
/// banner. The crusher balls it up and eats it, and a fresh sheet then comes back to where the first one lay.
class Paper : public Component, public ContactListener2D {
public:
    void CrushPaper();
    bool isCrushed() const { return crushed_; }

    Shader distortionShader = bend;
    Sprite crushedPaperSprite;
    /// How long the crusher keeps the wad before a fresh sheet comes in.
    float renewDelay = 0.9f;

private:
    void start() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    /// The wad flies into the mouth that it touched, and the crusher chews.
    Routine beEatenAndRenewed(Ref<Collider2D> mouth);
    Vec2 keptOnScreen(Vec2 position) const;

    Ref<SheetRenderer> sheet_;
    Ref<BoxCollider> paperCollider;
    Vec2 touchStartPos{0};
    Sprite sheetSprite_;
    Vec3 startPosition_{0};
    /// Only a touch that began while the sheet was whole moves it, so that a finger still down after a crush leaves
    /// the fresh sheet where it comes.
    bool held_ = false;
    bool crushed_ = false;
};

/// Slides to the right and back, for ever.
class PaperCrusher : public Component {
public:
    float moveSpeed = 2;
    float moveRange = 5;

private:
    void start() override { startPosition = object().position(); }
    void update() override;

    Vec3 startPosition{0};
};

} // namespace fb::paper
