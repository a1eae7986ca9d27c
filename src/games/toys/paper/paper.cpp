#include "games/toys/paper/paper.hpp"

#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"

namespace fb::paper {
namespace {

constexpr int cells = 12;
constexpr float bendPerUnit = 0.1f;
const Vec3 shadowOffset{0.14f, -0.2f, 0};

std::vector<int> gridTriangles() {
    std::vector<int> indices;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const int corner = row * (cells + 1) + column;
            const int above = corner + cells + 1;
            indices.insert(indices.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
        }
    }
    return indices;
}

} // namespace

PaintVertex bend(PaintVertex flat, Vec4 distortion) {
    const Vec2 pull = clampLength(Vec2{distortion}, 0.45f);
    const Vec2 fromMiddle = flat.uv * 2.f - 1.f;
    const Vec2 sag = fromMiddle * fromMiddle;
    const float light = 1 - 0.3f * std::abs(dot(pull, fromMiddle * sag));
    return {flat.position - 2.2f * Vec3{pull.x * sag.y, pull.y * sag.x, 0}, flat.uv, {light, light, light}};
}

void SheetRenderer::draw(Painter& painter) {
    if (!paperMaterial.shader) return SpriteRenderer::draw(painter);
    std::vector<PaintVertex> face;
    std::vector<PaintVertex> shadow;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const Vec2 uv = Vec2{column, row} / float{cells};
            face.push_back(paperMaterial.shader({Vec3{(uv - 0.5f) * drawnSize(), 0}, uv}, paperMaterial._Distortion));
            shadow.push_back({face.back().position + shadowOffset, uv, colors::black.withAlpha(0.22f)});
        }
    }
    const std::vector<int> indices = gridTriangles();
    painter.triangles(sprite, shadow, indices);
    painter.triangles(sprite, face, indices);
}

void Paper::start() {
    sheet_ = object().require<SheetRenderer>();
    paperCollider = object().require<BoxCollider>();
    sheet_->paperMaterial.shader = distortionShader;
}

void Paper::update() {
    if (input::touches().empty()) return;
    const input::Touch& touch = input::touches().front();
    const Vec2 point = Camera::main().screenToWorld(touch.position);
    if (touch.phase == input::Phase::Began) touchStartPos = point;
    if (touch.phase != input::Phase::Moved) return;

    object().moveBy(point - touchStartPos);
    sheet_->paperMaterial._Distortion = {(point - Vec2{object().position()}) * bendPerUnit, 0, 0};
    touchStartPos = point;
}

void Paper::CrushPaper() {
    sheet_->sprite = crushedPaperSprite;
    paperCollider->setEnabled(false);
}

void PaperCrusher::update() {
    const float travel = pingPong(static_cast<float>(clock::now()) * moveSpeed, moveRange);
    object().setPosition(startPosition + Vec3{travel, 0, 0});
}

} // namespace fb::paper
