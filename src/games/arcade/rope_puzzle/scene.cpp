/*
 * Builds the booth and registers it as the scene RopePuzzle: a weight on two chains, a further
 * rope that waits for it, and the cans, fan and bomb around them. The weight is created first,
 * since the chains, the cutter and the restart hint keep a reference to it. The cutter recognises
 * links by their tag and reports a cut through an event, to which the scene adds the sparkles and
 * the sound.
 */
#include "engine/core/scene.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/mesh3d/mesh3d.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/rope_puzzle/weight.hpp"
#include "kit/kit.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::rope_puzzle {
namespace {

const Vec2 canSize{0.98f, 1.44f};
constexpr float weightRadius = 0.62f;
constexpr float counterY = -6.2f;
constexpr float catchRadius = 1.5f;

/// A burst and a sound, each time that its object is shown.
class Effect : public Component {
public:
    Effect(kit::BurstLook look, AudioClip clip) : look_(std::move(look)), clip_(clip) {}

private:
    void start() override {
        kit::burst(object().position(), look_);
        SoundManager::Instance->PlaySoundWithClip(clip_);
    }

    kit::BurstLook look_;
    AudioClip clip_;
};

/// Draws the eye to its button once the weight is gone and there is nothing left to cut.
class RestartHint : public Component {
public:
    explicit RestartHint(Object& weight) : weight_(weight) {}

private:
    void update() override {
        // The reference turns false when the weight is destroyed. Disabling the hint afterwards
        // makes the breathing start once, not in each frame.
        if (weight_) return;
        kit::breathe(object(), 0.1f);
        setEnabled(false);
    }

    Ref<Object> weight_;
};

Template effect(const kit::BurstLook& look, const AudioClip& clip) {
    // Look and clip are captured by value, because callers pass temporaries and the function runs
    // later, when the template is instantiated.
    return {"Effect", [look, clip](Object& object) { object.add<Effect>(look, clip); }};
}

void buildLink(Object& link) {
    addBody2D(link.setTag(tags::link), {.mass = 0.5f, .linearDamping = 0.1f, .angularDamping = 2});
    // A link's origin is its upper end, so shape and picture are shifted by half its length of
    // 0.5. As a trigger, the circle takes the touch without pushing the weight or its neighbours.
    addCircleCollider(link, 0.42f, {.offset = {0, -linkLength / 2}, .trigger = true});
    addHinge(link);
    addSprite(link, "rope_puzzle/link", {.at = {0, -linkLength / 2}, .order = 2});
}

weightscript& addWeight(Object& scene, Vec2 at) {
    Object& ball = scene.addChild("Weight", at);
    addBody2D(ball, {.mass = 3, .angularDamping = 1, .continuous = true});
    addCircleCollider(ball, weightRadius, {.material = {.bounce = 0.1f}});
    addSprite(ball, "rope_puzzle/weight", {.width = 2 * weightRadius, .order = 4});
    auto& weight = ball.add<weightscript>();
    weight.particleeffect = effect({.kind = kit::Burst::Confetti, .radius = 280}, "rope_puzzle/clang");
    weight.faneffect = effect({.kind = kit::Burst::Smoke}, "rope_puzzle/gust");
    weight.fanspeed = 16;
    weight.destroyball = true;
    return weight;
}

rope& addChain(Object& scene, weightscript& weight, Vec2 at) {
    // The hook stays outside the chain object, whose children are counted as the line and the
    // links.
    Object& hook = addSprite(scene, "rope_puzzle/hook", {.at = at, .order = 3}).object();
    auto& chain = scene.addChild("Chain", at).add<rope>();
    // Must come before any link, as rope::awake() takes its line from the chain's first child.
    addLine(chain, {.width = 0.07f, .color = kit::ink.lip, .order = 1});
    chain.hook = addBody2D(hook, {.type = BodyType::Static});
    chain.linkTemplate = {"Link", buildLink};
    chain.weight = weight;
    return chain;
}

void addWaitingRope(Object& scene, weightscript& weight, Vec2 at) {
    rope& chain = addChain(scene, weight, at);
    chain.links = 5;
    // Set while the rope is disabled, so that awake() builds no links; start() builds them once
    // the rope is enabled.
    chain.joinrope = true;
    chain.setEnabled(false);
    addCircleCollider(chain.object().setTag(tags::joinrope), catchRadius, {.trigger = true});
    auto& ring = addSprite(scene, "rope_puzzle/ring", {.at = at, .width = 2 * catchRadius});
    // The ring turns once in 14 seconds. When rope::start() sets zoom, it swells to 1.15 and
    // shrinks to nothing within 0.3 seconds.
    chain.circle = ring.object()
                       .add<Animator>(Clip().angle({{0, 0}, {14, 360, Ease::Linear}}).loop())
                       .onValue("zoom", 1, Clip().scale({{0, 1}, {0.08f, 1.15f}, {0.3f, 0}}));
}

void addCan(Object& scene, Vec2 foot, const kit::Hue& hue) {
    // The given point is the foot, so the centre goes 0.72 higher and a can is stood on a surface
    // by that surface's height.
    Object& can = scene.addChild("Can", foot + Vec2{0, canSize.y / 2}).setTag(tags::can);
    addBody2D(can, {.type = BodyType::Kinematic, .mass = 0.7f});
    addBoxCollider(can, canSize, {.trigger = true});
    Object& model = can.addChild("Model").setLocalEuler({-12, 0, 0});
    const float radius = canSize.x / 2;
    model.add<MeshRenderer>(mesh::cylinder(radius, canSize.y, 0.06f), Material{.color = rgb(0xB4BED6), .metal = 0.5f});
    // The sleeves are 0.01 and 0.02 wider in radius than the can, which keeps the surfaces from
    // flickering into one another.
    model.add<MeshRenderer>(mesh::cylinder(radius + 0.01f, 1.14f),
                            Material{.color = hue.main, .gloss = 0.8f, .emission = 0.45f});
    model.add<MeshRenderer>(mesh::cylinder(radius + 0.02f, 0.26f),
                            Material{.color = kit::cream.main, .emission = 0.6f});
    addSprite(can, "rope_puzzle/badge", {.at = {0, -0.08f}, .width = 0.62f, .order = 1, .z = -1});
}

void addShelvedCan(Object& scene, Vec2 foot, const kit::Hue& hue) {
    addSprite(scene, "rope_puzzle/shelf", {.at = foot + Vec2{0, -0.25f}, .z = 1});
    addCan(scene, foot, hue);
}

void addBomb(Object& scene, float x) {
    // Adds half of the body's height of 1.3, which puts its underside on the counter.
    Object& bomb = scene.addChild("Bomb", {x, counterY + 0.65f}).setTag(tags::bomb);
    addBody2D(bomb, {.type = BodyType::Kinematic});
    addBoxCollider(bomb, {1.3f, 1.3f});
    Object& reach = addSprite(bomb, "rope_puzzle/bomb", {.at = {0.1f, 0.1f}, .width = 1.7f, .order = 2}).object();
    addCircle(reach, 0.85f,
              {.at = {-0.1f, -0.1f}, .color = kit::amber.light.withAlpha(0.8f), .order = 1, .blur = 0.6f});
    // The wide reach starts disabled, so until it is switched on the bomb meets just what touches
    // its body.
    addBoxCollider(reach.setTag(tags::bomb), {6, 4}, {.trigger = true}).setEnabled(false);
    Object& blast = bomb.addChild("Blast").setActive(false);
    const kit::BurstLook fire{.kind = kit::Burst::Smoke,
                              .colors = {kit::amber.light, kit::amber.main, kit::coral.main},
                              .radius = 520,
                              .count = 30};
    blast.add<Effect>(fire, "rope_puzzle/blast");
    bomb.add<bombscript>().blasteffect = blast;
}

void addFan(Object& scene, float x) {
    Object& fan = addSprite(scene, "rope_puzzle/fan", {.at = {x, counterY + 1}}).object().setTag(tags::fan);
    addCircleCollider(fan, 0.85f);
    addSprite(fan, "rope_puzzle/blades", {.order = 1})
        .object()
        .add<Animator>(Clip().angle({{0, 0}, {0.6f, -360, Ease::Linear}}).loop());
}

void addBooth(Object& scene, weightscript& weight) {
    // Both hooks are about 3.48 from the weight at (-1.4, 3.45), so 7 links come out about 0.497
    // apart, close to linkLength, and the joints begin almost at rest.
    addChain(scene, weight, {-3.4f, 6.3f});
    addChain(scene, weight, {0.6f, 6.3f});
    addWaitingRope(scene, weight, {0.3f, 0.2f});
    addShelvedCan(scene, {2.4f, 2.6f}, kit::mint);
    addShelvedCan(scene, {-4, 1.6f}, kit::sky);
    addShelvedCan(scene, {2.3f, -2.3f}, kit::amber);
    addFan(scene, -3.7f);
    addBomb(scene, 0.3f);
    addCan(scene, {-1.3f, counterY}, kit::coral);
    addCan(scene, {1.9f, counterY}, kit::sky);
    addCan(scene, {2.9f, counterY}, kit::mint);
    // One can height up and midway between the cans at 1.9 and 2.9, which makes a pile.
    addCan(scene, {2.4f, counterY + canSize.y}, kit::amber);
    addBoxCollider(scene.addChild("Counter", {0, counterY - 0.5f}), {12, 1});
    // Its upper edge lies at -12, far below the counter, and its width of 200 also covers what
    // falls far to the side.
    addBoxCollider(scene.addChild("Check", {0, -14}).setTag(tags::check), {200, 4}, {.trigger = true});
}

void buildScene(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "rope_puzzle/booth");
    addNextGameIcon(scene);
    weightscript& weight = addWeight(scene, {-1.4f, 3.45f});
    addBooth(scene, weight);

    auto& cutter = scene.addChild("Cutter").add<ropecutter>();
    cutter.ball = weight.object();
    cutter.cut.subscribe([](Vec3 at) {
        kit::burst(at, {.kind = kit::Burst::Sparkles});
        SoundManager::Instance->PlaySoundWithClip3("rope_puzzle/snip");
    });

    Canvas& canvas = addCanvas(scene, "Hud");
    Object& holder = addBox(canvas, "RestartHint", {.at = {0, -110}, .size = {420, 130}, .anchor = anchor::top});
    // The hint sits on the holder, so that the button filling it breathes along.
    holder.add<RestartHint>(weight.object());
    kit::button(holder, "Restart", fillParent(), {.label = "Restart", .icon = "kit/replay", .hue = kit::sky})
        .onClick([] { scenes::reload(); });
    kit::hand(canvas, {.path = {{-340, 430}, {-150, 560}},
                       .caption = "Cut a chain, hit the cans",
                       .captionAt = {0, -720},
                       .hidesAtFirstTouch = true});
}

} // namespace

void install() {
    scenes::define("RopePuzzle", buildScene);
}

} // namespace fb::rope_puzzle
