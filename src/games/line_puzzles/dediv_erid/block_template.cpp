/*
 * Builds one board cell: the template runs buildBlock on an object, which adds the cell's
 * component and hangs pictures, line, particles, animator and touch areas under it. The helpers
 * store what they make in the block's public references, and later helpers read some of them, so
 * the order of the calls matters. Parts that show just at times start inactive. The themes come
 * from GameDefine::instance, which has to be set before a cell is built.
 */
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/builders.hpp"
#include "games/line_puzzles/dediv_erid/block.hpp"
#include "games/line_puzzles/dediv_erid/game_define.hpp"
#include "kit/palette.hpp"

namespace fb::dediv_erid {
namespace {

// Drawing order from back to front: Line counts on to 5, over Face and Shine but under Disc at 6.
enum Order { Rim = 1, Socket, Face, Shine, Line, Disc, Mark = 8, Effect = 10 };

/// A little less than the cell, so that a diagonal passes between two blocks.
constexpr float touchSize = 0.96f;

class StartPressArea : public Component, public PressHandler {
public:
    explicit StartPressArea(VirEvuvBlock& block) : block_(block) {}

private:
    void onPointerDown(const PointerEvent&) override { block_->DOWNFirstBlock(); }
    void onPointerUp(const PointerEvent&) override { block_->UPFirstBlock(); }

    Ref<VirEvuvBlock> block_;
};

// One burst, where speed and size are upper limits and half of each is the lower one. The Glow
// call with 4, 3 and 0.16 gives four particles with speeds from 1.5 to 3 and sizes from 0.08 to
// 0.16.
ParticleOptions spray(const Sprite& picture, int count, float speed, float size, std::vector<Color> colors = {}) {
    return {.sprites = {picture},
            .colors = std::move(colors),
            .burst = count,
            .radius = 0.3f,
            .life = {0.35f, 0.7f},
            .speed = {speed / 2, speed},
            .size = {size / 2, size},
            .spin = {-200, 200},
            .drag = 3,
            .order = Effect,
            .autoPlay = false};
}

ParticleSystem& addSleeping(Object& cell, const char* name, ParticleOptions options) {
    ParticleSystem& particles = addParticles(cell, name, std::move(options));
    particles.object().setActive(false);
    return particles;
}

void addEffects(Object& cell, VirEvuvBlock& block) {
    const Sprite dot = "dediv_erid/dot";
    block.ParicleGlow = addSleeping(cell, "Glow", spray(dot, 4, 3, 0.16f));
    // Motes and Embers are children of Glow, whose inactive object keeps them asleep too.
    block.ParicleGlowChild = addParticles(block.ParicleGlow, "Motes", spray(dot, 4, 4, 0.08f));
    block.ParicleGlowChild2 = addParticles(block.ParicleGlow, "Embers", spray(dot, 2, 1.5f, 0.12f));
    block.TileParti2 = addSleeping(cell, "Stars", spray("dediv_erid/star", 3, 4, 0.34f));
    block.TileParti4 =
        addSleeping(cell, "Colours",
                    spray(dot, 8, 4, 0.22f, {kit::coral.light, kit::amber.light, kit::mint.light, kit::sky.light}));
    // Both lists follow the order of texuterThemes, so a theme's index also finds its glow and its
    // burst.
    for (const TexuterTheme& theme : GameDefine::instance->texuterThemes) {
        block.InitialParticel.emplace_back(addSleeping(cell, "ThemeGlow", spray(theme.motif, 3, 3, 0.26f)));
        block.EndParticle.emplace_back(addSleeping(cell, "ThemeBurst", spray(theme.motif, 4, 4.5f, 0.4f)));
    }
}

void addMarks(Object& body, VirEvuvBlock& block) {
    auto& start = addSprite(body, "dediv_erid/dot", {.width = 0.7f, .order = Disc, .name = "Start"});
    addSprite(start, "dediv_erid/smile", {.width = 0.56f, .order = Mark});
    block.startBlockDot = start.object().setActive(false);

    block.objBlockEndSp = addSprite(body, "dediv_erid/dot", {.width = 0.74f, .order = Disc, .name = "End"});
    addSprite(block.objBlockEndSp, "dediv_erid/star", {.width = 0.62f, .order = Mark});
    block.objBlockEnd = block.objBlockEndSp->object().setActive(false);
    block.VaryDarkColor = {start, block.objBlockEndSp};

    block.objLineEnd =
        addSprite(body, "dediv_erid/dot", {.width = 0.15f, .order = Disc, .name = "LineEnd"}).object().setActive(false);
    block.wallSprite = addSprite(body, "dediv_erid/block", {.order = Shine, .color = kit::ink.light, .name = "Wall"})
                           .object()
                           .setActive(false);
    block.NoText = addWorldText(body, "", {.order = Mark, .name = "Number"});
    block.NoText->object().setActive(false);
}

// The clips take the start dot and the end mark from the block, so addMarks has to run first. The
// block plays states by name, as in PlayAniLineEndEnd, so a name has to change on both sides.
Animator& addAnimator(Object& body, Object& tray, const VirEvuvBlock& block) {
    const Keyframes<float> grow{{0, 0}, {0.28f, 1, Ease::OutBack}};
    // Reaches the peak after 35% of the length, then springs back to 1: 0.82 over 0.26 seconds is
    // at its smallest after about 0.09 seconds.
    const auto swell = [](const char* name, float peak, float length) {
        return Clip(name).scale({{0, 1}, {length * 0.35f, peak}, {length, 1, Ease::OutBack}});
    };
    return body.add<Animator>(Clip("Grow").scale(grow).on(tray).scale(grow))
        .addState(Clip("Still"))
        .addState(Clip("StartIdle").loop().on(block.startBlockDot).scale({{0, 1}, {0.5f, 1.14f}, {1, 1}}))
        .addState(swell("TutorialFillSquareSelection", 0.82f, 0.26f))
        .addState(swell("BlockUnSelected", 0.88f, 0.2f))
        .addState(swell("TutorialFillSquareComplete", 1.18f, 0.36f))
        .addState(swell("TutorialFillSquareStarComplete", 1.35f, 0.6f)
                      .on(block.objBlockEnd)
                      .angle({{0, 0}, {0.6f, 360, Ease::OutQuad}}))
        .addState(Clip("InitialBlockUndoAnim").angle({{0, 0}, {0.08f, 14}, {0.2f, -10}, {0.32f, 0}}));
}

void buildBlock(Object& cell) {
    auto& block = cell.setLayer(tileLayer).add<VirEvuvBlock>();
    addBoxCollider(cell, Vec2{touchSize}, {.trigger = true});
    block.TileAudio = addAudioSource(cell);

    // The trays of neighbours overlap, and so make one plate in the shape of the board.
    Object& tray = cell.addChild("Tray");
    // Blocks stand 1 apart, so a width of 1.24 reaches 0.12 past the cell on each side;
    // socketReach in board_building.cpp has to match it. Sockets are drawn over the rims of
    // neighbours, which leaves a 0.04 border round the outside.
    addSprite(tray, "dediv_erid/socket", {.width = 1.24f, .order = Rim, .color = rgb(0x6F63D2)});
    addSprite(tray, "dediv_erid/socket", {.width = 1.16f, .order = Socket, .color = kit::ink.main});

    Object& body = cell.addChild("Body");
    block.blockDark = addSprite(body, "dediv_erid/block", {.order = Face, .color = restColor});
    addSprite(body, "dediv_erid/shine", {.order = Shine});
    addMarks(body, block);
    block.Anim = addAnimator(body, tray, block);
    // The line hangs on the cell, not on the body, so the animator's scaling of the body leaves it
    // alone.
    block.whiteLine = addLine(cell, {.width = 0.3f, .order = Line, .worldSpace = false});
    block.whiteLine->object().setActive(false);
    addEffects(cell, block);

    Canvas& canvas = addCanvas(cell, "CanVas", {.mode = CanvasMode::World});
    canvas.object().setScale(Canvas::worldUnitsPerPixel);
    // A side of 1 / worldUnitsPerPixel pixels, scaled by worldUnitsPerPixel, makes exactly one
    // world unit: the whole cell.
    addBox(canvas, "PressArea", {.size = Vec2{1 / Canvas::worldUnitsPerPixel}}).add<StartPressArea>(block);
    block.CanVas = canvas.object().setActive(false);
}

} // namespace

Template blockTemplate() {
    return {"Block", buildBlock};
}

} // namespace fb::dediv_erid
