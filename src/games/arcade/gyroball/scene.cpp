/*
 * Builds the gyroball scene and registers it under its name. buildScene lays out the tray, then
 * sets a ring of marbles on it, each wired to a TiltBallController that pushes it about and
 * listens for its knocks. The backdrop is only a picture: the marbles are held in by the colliders
 * from addTray, so the tray rectangle has to match it.
 */
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/gyroball/tilt_ball.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::gyroball {
namespace {

const Rect tray{{-4.5f, -6.8f}, {4.5f, 6.6f}};
const Vec2 pegs[] = {{0, -0.1f}, {-2.2f, 3.4f}, {2.2f, 3.4f}, {-2.2f, -3.6f}, {2.2f, -3.6f}};
constexpr float pegRadius = 0.36f;

struct Marble {
    const char* colour;
    float radius;
};

constexpr Marble marbles[] = {{"coral", 0.85f},  {"amber", 0.66f}, {"sky", 0.8f},  {"violet", 0.62f},
                              {"orange", 0.82f}, {"pink", 0.66f},  {"ink", 0.76f}, {"mint", 0.62f}};

/// Keeps a marble's light and shadow still while it spins.
class Upright : public Component {
    void lateUpdate() override { object().setAngle(0); }
};

void addTray(Object& scene) {
    constexpr float thickness = 4;
    for (const Vec2& side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        // Each wall's centre lies half its thickness outside the tray, which puts its inner face
        // on the edge: on the right (9 + 4) / 2 = 6.5, and 6.5 - 2 = 4.5.
        Object& wall = scene.addChild("Wall", tray.centre() + side * (tray.size() + thickness) / 2.f).setTag(wallTag);
        addBoxCollider(wall, side.x != 0 ? Vec2{thickness, 24} : Vec2{24, thickness});
    }
    for (const Vec2& at : pegs) {
        // Pegs carry the wall tag, so a knock on one counts like a knock on a side.
        addCircleCollider(addSprite(scene, "gyroball/peg", {.at = at, .order = 1}).object().setTag(wallTag), pegRadius);
    }
}

void addMarble(Object& scene, const Marble& marble, Vec2 at) {
    const float width = 2 * marble.radius;
    Object& ball = scene.addChild("Marble", at).setTag(ballTag);
    addSprite(ball, std::string("gyroball/marble_") + marble.colour, {.width = width, .order = 2});
    Object& light = ball.addChild("Light");
    light.add<Upright>();
    addSprite(light, "gyroball/shine", {.width = width, .order = 3});
    addCircle(light, marble.radius, {.at = {0.12f, -0.18f}, .color = rgb(0x03261A, 0.45f), .blur = 0.3f});

    auto& controller = ball.add<TiltBallController>();
    controller.rb = addBody2D(ball, {.gravityScale = 0, .linearDamping = 0.25f, .angularDamping = 0.6f});
    controller.col2d = addCircleCollider(ball, marble.radius, {.material = ballMaterial});
    // The pitch falls as the marble grows: radius 0.85 gives about 0.88, radius 0.62 about 1.21.
    controller.audioS =
        addAudioSource(ball, {.clip = "gyroball/click", .volume = 0.7f, .pitch = 0.75f / marble.radius});
}

void buildScene(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "gyroball/tray");
    addNextGameIcon(scene);
    addTray(scene);
    float angle = 0;
    for (const Marble& marble : marbles) {
        // Eight marbles stand 45 degrees apart, about 1.91 between neighbouring centres. The
        // largest pair of neighbours needs 0.85 + 0.66 = 1.51, so none overlap at the start.
        addMarble(scene, marble, tray.centre() + 2.5f * direction(angle));
        angle += 360.f / std::size(marbles);
    }
    kit::pill(addCanvas(scene, "Hud"), "Hint", "Tilt, or press the arrow keys",
              {.at = {0, -110}, .size = {700, 110}, .anchor = anchor::top}, {.hue = kit::cream});
}

} // namespace

void install() {
    scenes::define("Gyroball", buildScene);
}

} // namespace fb::gyroball
