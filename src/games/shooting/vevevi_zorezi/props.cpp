/*
 * Small independent behaviours for the things in a level: a melting pool, moving platforms,
 * breaking panes, a tossed gun and flying splinters. Some react to a contact and others advance
 * with the clock on every update. Gun and splinters share fling() for their random start.
 */
#include "games/shooting/vevevi_zorezi/props.hpp"

#include "engine/particles/particles.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/render.hpp"
#include "engine/tween/tween.hpp"
#include "games/shooting/vevevi_zorezi/controller.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"
#include "kit/showing.hpp"

namespace fb::vevevi_zorezi {
namespace {

void fling(Body2D& body, Vec2 slowest, Vec2 fastest) {
    body.setVelocity({dice().range(slowest.x, fastest.x), dice().range(slowest.y, fastest.y)});
    // The torque is always positive, so everything flung spins the same way.
    body.addTorque(static_cast<float>(dice().range(100, 1000)));
}

} // namespace

void ChemicalParticlesPlay::onTriggerEnter(Collider2D& other) {
    if (!other.object().hasTag(tags::enemy)) return;
    if (particles) {
        particles->object().setParent(object());
        particles->object().setLocalPosition(Vec3{0});
        particles->play();
    }
    run(TurnToLiquify());
}

Routine ChemicalParticlesPlay::TurnToLiquify() {
    co_await nextFrame();
    for (const Ref<SpriteRenderer>& picture : EnemySprites_Array) run(LiquifyEffectOnebyOne(picture));
    for (const Ref<SpriteRenderer>& bones : SkeletonSprites_Array) tween::fade(bones, 0.5f, 1).delay(0.75f);
}

Routine ChemicalParticlesPlay::LiquifyEffectOnebyOne(Ref<SpriteRenderer> picture) {
    constexpr int steps = 40;
    co_await nextFrame();
    // Runs from 0 to 1 in steps of 0.025, reaching 1 after about 4 seconds. The picture is tested
    // each time because it may be gone by then.
    for (int step = 0; step <= steps && picture; ++step) {
        picture->liquify = static_cast<float>(step) / steps;
        co_await seconds(0.1f);
    }
}

void MovePlatefrom::update() {
    // The place follows from the clock alone, so it cannot drift. With amplitude 0.5, Factore 3
    // and DectFactor 1, time 2 gives lap 1 and place 2; time 3 gives lap 1.5, which folds back to
    // 0.5 and place 0.5.
    const auto lap = static_cast<float>(std::fmod(clock::now() * amplitude, 2));
    Vec3 place{Vec2(object().localPosition()), 0};
    place[axis()] = Factore * pingPong(lap, 1) - DectFactor;
    object().setLocalPosition(place);
}

void PlatefromDrop::onCollisionEnter(const Collision2D& collision) {
    // The tag is tested first, so that a touch by anything else does not use up the single break.
    if (!collision.hasTag(tags::boxPlank) || std::exchange(ColliderOnlyOnce, true)) return;
    sounds().PlayGlassHitSound();
    sb->object().setActive(false);
    rb->setType(BodyType::Dynamic);
    kit::showAll(halfObject, true);
    if (collider2D) collider2D->setOffset({0, 0.35f});
}

void GunThrow::ThrowGunFun() {
    // Detached first, so the gun no longer moves with its former parent.
    object().setParent(scenes::root());
    rig->setSimulated(true).setType(BodyType::Dynamic);
    fling(*rig, forceMin, forceMax);
}

void WorkingOff::allowPlay(bool allowed) const {
    // The controller may already be gone when onDisable() runs.
    if (IsWorkingOff && DarErerevGameController::Instance) controller().CanPlayOn = allowed;
}

void BlockDestroyEffectGlassCrack::start() {
    col->setEnabled(false);
    color = rend->color;
    fling(*rig, forceMin, forceMax);
}

void BlockDestroyEffectGlassCrack::update() {
    timeToLive -= clock::delta();
    delayToCollision -= clock::delta();
    if (delayToCollision <= 0) col->setEnabled(true);
    if (timeToLive > 0) return;
    // Loses 5% on each update, not per second: from 1 it takes 59 updates to fall below 0.05.
    alpha -= 0.05f * alpha;
    rend->color = color.withAlpha(alpha);
    if (alpha < 0.05f) object().destroy();
}

BlockDestroyEffect::BlockDestroyEffect() {
    // With alpha at 0 the piece is destroyed on the first update after its time runs out.
    alpha = 0;
    delayToCollision = 0;
}

void BlockDestroyEffect::start() {
    // The parts must be found before the base start(), which uses all three.
    rig = object().require<Body2D>();
    col = object().require<BoxCollider>();
    rend = object().require<SpriteRenderer>();
    BlockDestroyEffectGlassCrack::start();
}

} // namespace fb::vevevi_zorezi
