/*
 * Builds the blackboard scene and registers it under its name. The strokes lie in the world
 * beneath a canvas one order higher, which holds the frame, the slate with its own painter, the
 * ledge and the tools. The builders depend on their order: addStrokes sets the drawing script that
 * the Clear button calls, and addLedge fills the sprites and the duster button that addTools
 * reads. The manager's references must be set before its start, which picks the first chalk
 * through them.
 */
#include "engine/core/scene.hpp"
#include "engine/core/screen.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "engine/ui/button.hpp"
#include "games/toys/blackboard/drawing_manager.hpp"
#include "games/toys/blackboard/mouse_draw.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::blackboard {
namespace {

// The name picks the stick's picture, the colour serves both the strokes and the slate, and the
// place in the array is the number that a button passes on.
struct Chalk {
    const char* name;
    Color color;
};

/// The first must be white, because it tints all that is painted on the slate.
constexpr Chalk chalks[] = {{"white", colors::white}, {"red", rgb(0xFF8A80)},  {"yellow", rgb(0xFFD966)},
                            {"green", rgb(0x7BE8A8)}, {"blue", rgb(0x7FD4FF)}, {"violet", rgb(0xC3A1FF)}};

/// A near view, which makes the chalk's line bold.
constexpr float cameraSize = 3.6f;
/// Fine enough to write a name on the slate.
constexpr int nibRadius = 4;

void addStrokes(Object& scene, Canvas& canvas, DrawingManager& manager) {
    Object& strokes = scene.addChild("Strokes");
    // CreateLine hangs new strokes on the parent of this object, so it has to be a child of
    // "Strokes".
    auto& builder = strokes.addChild("Builder").add<DrawLineOnChalk>();
    builder.layer = strokes.add<ChalkLayer>();
    builder.layer->order = chalkOrder;
    const ParticleOptions dust{.colors = {colors::white.withAlpha(0.6f)},
                               .rate = 30,
                               .life = {0.3f, 0.7f},
                               .speed = {0.06f, 0.3f},
                               .size = {0.015f, 0.045f},
                               .gravity = 2,
                               .order = chalkOrder};
    builder.Pencil = addParticles(strokes, "Dust", dust).object().setActive(false);
    builder.TemLine = addImage(canvas, "TemLine", "blackboard/doodle", {.at = {0, 30}}).object();
    kit::hand(builder.TemLine, {.path = {{-260, -410}, {260, -410}}});
    manager.drawlineonCharScripts = builder;
}

/// It lies over the chalk, so that a stroke ends at the board's frame.
void addSurround(Canvas& canvas) {
    for (const float x : {-522.f, 522.f}) addImage(canvas, "Post", "blackboard/post", {.at = {x, -70}});
    addImage(canvas, "Wall", "blackboard/wall", {.anchor = anchor::top, .pivot = {0.5f, 1}});
}

void addSlate(Canvas& canvas) {
    const Vec2 centre{0, 775};
    const Vec2 faceOffset{0, -30};
    Object& slate = addImage(canvas, "Slate", "blackboard/slate", {.at = centre}).object();
    // Makes the slate an obstacle to the large strokes, which get no points on it.
    addRectCollider(slate);
    Object& face = addBox(slate, "Face", {.at = faceOffset, .size = {540, 194}});
    face.add<Mask>();
    // Cancels both offsets: the face lies at y 745 and the painting at -745 within it, so its
    // centre falls on the canvas's. MouseDraw needs that, since it turns screen positions straight
    // into pixels. The clear tint becomes the painting's first fill.
    Image& painting =
        addPlate(face, "Painting", {.at = -centre - faceOffset, .size = screen::size()}, {.color = colors::clear});
    painting.setTakesTouches(true);

    auto& painter = painting.object().add<MouseDraw>();
    painter.HostCanvas = canvas;
    painter.SetPenRadius(nibRadius);
    // In the same order as the manager's colours, because selectedChawk indexes both.
    for (const Chalk& chalk : chalks) painter.penColour.push_back(chalk.color);
    // A child of the slate, not of the face, whose mask would cut the ring at its edge.
    painter.penPointer = addImage(slate, "Pen", "kit/ring", {.size = Vec2{48}});
    painter.TogglePenPointerVisibility(false);
}

void addLedge(Canvas& canvas, DrawingManager& manager) {
    constexpr float restingX = 420;
    addImage(canvas, "Ledge", "blackboard/ledge", {.anchor = anchor::bottom, .pivot = {0.5f, 0}});
    // The sticks slide along their row's x axis, which is turned to point down.
    Object& row = addBox(canvas, "Chalks", {.at = {176, -250}}).setLocalAngle(-90);
    for (int index = 0; const Chalk& chalk : chalks) {
        const Sprite picture = fmt::format("blackboard/chalk_{}", chalk.name);
        // Turned by -90 degrees, the row's y runs to the right and its x down. The six sticks thus
        // stand from x -124 to 476 on the canvas at y -670, and the chosen one, at 350 in place of
        // 420, rises by 70.
        Object& stick =
            addBox(row, fmt::format("Chalk{}", index), {.at = {restingX, 120 * index - 300}, .size = {240, 120}});
        addImage(stick, "Picture", picture);
        // The index goes up here, after its last use, so that name, place and button number agree.
        kit::pressable(stick, true).onClick(manager, &DrawingManager::OnClickChawkButton, index++);
        manager.colors.push_back(chalk.color);
        manager.chalkSpr.push_back(picture);
        manager.chalkListRect.emplace_back(stick);
        manager.chalkListValue.push_back(restingX);
    }
    addImage(canvas, "Lip", "blackboard/lip", {.anchor = anchor::bottom, .pivot = {0.5f, 0}});

    manager.DustorBtn =
        addImage(canvas, "DusterButton", "blackboard/duster", {.at = DrawingManager::dusterRest}).object();
    // The choice comes first, because the shake is for the duster in hand, which is inactive until
    // then.
    kit::pressable(manager.DustorBtn, true)
        .onClick(manager, &DrawingManager::OnClickDusterButton)
        .onClick(manager, &DrawingManager::ShakeDuster);
    kit::button(canvas, "Clear", {.at = {-420, 672}, .size = {200, 120}}, {.label = "Clear", .hue = kit::coral})
        .onClick(manager.drawlineonCharScripts, &DrawLineOnChalk::ResetAll);
}

/// The part of a tool that follows the finger is a child, so that a shake of the whole does not hold it back.
void addTools(Canvas& canvas, DrawingManager& manager) {
    manager.chalkObj = addBox(canvas, "ChalkInHand", {});
    manager.chalkObjImg = addImage(manager.chalkObj, "Stick", manager.chalkSpr[0], {.pivot = {0.04f, 0.5f}});
    manager.chalkObjImg->object().setLocalAngle(-50).add<GotoMouse>();
    manager.after(2, &DrawingManager::ShakeChalk);

    manager.dusterObj = addBox(canvas, "DusterInHand", {}).setActive(false);
    Object& felt = addImage(manager.dusterObj, "Felt", "blackboard/duster").object();
    felt.add<GotoMouse>();
    // Meets the segments' colliders, which are on while wiping, and so brings about GotoMouse's
    // wipe.
    addRectCollider(felt, {.trigger = true});
    // The duster in hand takes the place of the one on the ledge, so without a swell choosing it would show nothing.
    manager.DustorBtn->get<Button>()->onClick(felt, [&felt] { kit::bump(felt, 0.25f); });
}

void buildScene(Object& scene) {
    addCamera(scene, {.size = cameraSize});
    addBackdrop(scene, "blackboard/board");
    addNextGameIcon(scene);

    Object& toy = scene.addChild("Toy");
    auto& manager = toy.add<DrawingManager>();
    manager.writingPad = toy.add<WritingPad>();
    manager.chalkClip = "blackboard/scratch";
    manager.eraseClip = "blackboard/wipe";
    manager.chalkMusicObj = addAudioSource(toy, {.volume = 0.4f, .loop = true});
    auto& sound = toy.add<DragSoundController>();
    sound.audioSource = manager.chalkMusicObj;
    sound.minVolume = 0.4f;
    // Full volume needs 1000 / 0.08 = 12500 pixels a second, full pitch a third of that.
    sound.sensitivity = 0.08f;

    Canvas& canvas = addCanvas(scene, "Board", {.mode = CanvasMode::Camera, .order = chalkOrder + 1});
    addStrokes(scene, canvas, manager);
    addSurround(canvas);
    addSlate(canvas);
    addLedge(canvas, manager);
    addTools(canvas, manager);
}

} // namespace

void install() {
    scenes::define("BlackBoard", buildScene);
}

} // namespace fb::blackboard
