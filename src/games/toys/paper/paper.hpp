#pragma once

#include "engine/physics2d/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/styles.hpp"

namespace fb::paper {

/// Gives the place and the shade of one point of a sheet, from where it lies when the sheet is flat.
using Shader = PaintVertex (*)(PaintVertex flat, Vec4 distortion);

/// Curls the sheet towards the side on which it is held.
PaintVertex bend(PaintVertex flat, Vec4 distortion);

struct SheetMaterial {
    Shader shader = nullptr;
    Vec4 _Distortion{0};
};

/// A sprite that is drawn through its material's shader, above its own shadow.
class SheetRenderer : public SpriteRenderer {
public:
    using SpriteRenderer::SpriteRenderer;
    void draw(Painter& painter) override;

    SheetMaterial paperMaterial;
};

/// A sheet that moves with the finger, wherever that is, and bends towards it.
class Paper : public Component {
public:
    void CrushPaper();

    Shader distortionShader = bend;
    Sprite crushedPaperSprite;

private:
    void start() override;
    void update() override;

    Ref<SheetRenderer> sheet_;
    Ref<BoxCollider> paperCollider;
    Vec2 touchStartPos{0};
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
