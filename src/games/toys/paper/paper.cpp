/*
 * Drives a paper sheet that follows the finger, bends while it is dragged and is swallowed when it
 * touches the crusher, to return whole at its starting place. Paper::update moves the sheet and
 * writes the pull into the sheet's material, and SheetRenderer::draw then passes a grid of points
 * through the shader with that value. The flags crushed_ and held_ gate the cycle: a crush clears
 * the hold and switches the collider off, and the coroutine undoes the crush once the crusher has
 * finished. A new hold then needs a new touch.
 */
#include "games/toys/paper/paper.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"
#include "engine/tween/tween.hpp"
#include "kit/effects.hpp"
#include "shell/audio/sound_manager.hpp"

namespace fb::paper {
namespace {

constexpr int cells = 12;
constexpr float bendPerUnit = 0.1f;
const Vec3 shadowOffset{0.14f, -0.2f, 0};

constexpr float swallowTime = 0.35f;
constexpr float comeBackTime = 0.4f;

kit::BurstLook paperScraps() {
    return {.kind = kit::Burst::Confetti,
            .colors = {colors::white, kit::cream.main, kit::sky.light, kit::coral.light, kit::mint.light},
            .radius = 230,
            .count = 16};
}

std::vector<int> gridTriangles() {
    std::vector<int> indices;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // Points are stored row by row, 13 to a row. Row 1, column 2 gives corner 15 and above
            // 28, hence the triangles 15, 16, 29 and 15, 29, 28. SheetRenderer::draw must push its
            // points in this same order.
            const int corner = row * (cells + 1) + column;
            const int above = corner + cells + 1;
            indices.insert(indices.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
        }
    }
    return indices;
}

} // namespace

PaintVertex bend(const PaintVertex& flat, Vec4 distortion) {
    // Past this length a stronger pull bends the sheet no further; at bendPerUnit 0.1 that is a
    // finger 4.5 units from the centre.
    const Vec2 pull = clampLength(Vec2{distortion}, 0.45f);
    const Vec2 fromMiddle = flat.uv * 2.f - 1.f;
    // The squares are 0 on the middle lines and 1 at the edges. A sideways pull of 0.4 leaves the
    // middle row in place and shifts the top and bottom edges 0.88 units the other way.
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
            face.push_back(paperMaterial.shader({Vec3{(uv - 0.5f) * drawnSize(), 0}, uv}, paperMaterial.distortion));
            // The shadow is taken from the bent point, so its outline follows the curl.
            shadow.push_back({face.back().position + shadowOffset, uv, colors::black.withAlpha(0.22f)});
        }
    }
    const std::vector<int> indices = gridTriangles();
    // The shadow goes first so that the face covers it.
    painter.triangles(sprite, shadow, indices);
    painter.triangles(sprite, face, indices);
}

void Paper::start() {
    sheet_ = object().require<SheetRenderer>();
    paperCollider = object().require<BoxCollider>();
    sheet_->paperMaterial.shader = distortionShader;
    sheetSprite_ = sheet_->sprite;
    startPosition_ = object().position();
}

void Paper::update() {
    if (input::touches().empty()) return;
    const input::Touch& touch = input::touches().front();
    const Vec2 point = Camera::main().screenToWorld(touch.position);
    if (touch.phase == input::Phase::Began) {
        touchStartPos = point;
        // The hold is decided only when a touch begins, so a finger that lands during a crush gets
        // no hold later in the same touch.
        held_ = !crushed_;
    }
    if (touch.phase != input::Phase::Moved || !held_) return;

    object().setPosition(keptOnScreen(Vec2{object().position()} + point - touchStartPos));
    // This reads the position just set, so it must follow the move. A finger 3 units right of the
    // centre gives a pull of 0.3.
    sheet_->paperMaterial.distortion = {(point - Vec2{object().position()}) * bendPerUnit, 0, 0};
    touchStartPos = point;
}

Vec2 Paper::keptOnScreen(Vec2 position) const {
    const Camera& camera = Camera::main();
    const Vec2 half = sheet_->drawnSize() / 2.f;
    // Half the sheet is added here and taken off below, so that its edges, not its centre, stop at
    // the limits.
    const Vec2 lowest = camera.screenToWorld({0, kit::bannerHeight}) + half;
    const Vec2 highest = camera.screenToWorld(screen::size()) - half;
    return glm::min(glm::max(position, lowest), highest);
}

void Paper::onTriggerEnter(Collider2D& other) {
    if (crushed_ || !other.object().hasTag(crusherTag)) return;
    CrushPaper();
    run(beEatenAndRenewed(other));
}

void Paper::CrushPaper() {
    sheet_->sprite = crushedPaperSprite;
    paperCollider->setEnabled(false);
    sheet_->paperMaterial.distortion = Vec4{0};
    crushed_ = true;
    held_ = false;
}

Routine Paper::beEatenAndRenewed(Ref<Collider2D> mouth) {
    SoundManager::Instance->playPizzaEatSound();
    // The move is not awaited: it lasts as long as the shrinking, so waiting for the latter covers
    // both.
    tween::move(object(), mouth->bounds().centre(), swallowTime).ease(Ease::InQuad);
    co_await tween::scale(object(), 0.f, swallowTime).ease(Ease::InBack);
    kit::burst(Vec3{mouth->bounds().centre(), 0}, paperScraps());
    kit::bump(mouth->object(), 0.12f);

    co_await seconds(renewDelay);
    // Place and picture change while the scale is still 0, so the swap is not seen. The sheet can
    // be held and crushed again as soon as it starts to grow.
    object().setPosition(startPosition_);
    sheet_->sprite = sheetSprite_;
    crushed_ = false;
    paperCollider->setEnabled(true);
    SoundManager::Instance->PlayPageFlipSound();
    co_await tween::scale(object(), 1.f, comeBackTime).ease(Ease::OutBack);
}

void PaperCrusher::update() {
    // The place comes from the clock rather than from summed steps, so it cannot drift. At speed 2
    // and range 5 a trip there and back takes 5 seconds.
    const float travel = pingPong(static_cast<float>(clock::now()) * moveSpeed, moveRange);
    object().setPosition(startPosition + Vec3{travel, 0, 0});
}

} // namespace fb::paper
