/*
 * Makes the templates for shots and for the debris they leave, and sets which physics layers meet.
 * Every projectile goes through one builder that gives it a tag, the shot layer, a body and an
 * explosion, after which the callers change what differs. Splinters and shards share a fragment
 * builder too, so that they fall through figures and props and land on walls.
 */
#include "engine/animation/animation.hpp"
#include "engine/particles/particles.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/render.hpp"
#include "games/shooting/vevevi_zorezi/figures.hpp"
#include "games/shooting/vevevi_zorezi/projectiles.hpp"
#include "games/shooting/vevevi_zorezi/props.hpp"
#include "kit/kit.hpp"

namespace fb::vevevi_zorezi {
namespace {

// Without friction and with full bounce a shot keeps its speed off a wall. The threshold of 0 lets
// even a slow touch bounce.
constexpr PhysicsMaterial ricochet{.friction = 0, .bounce = 1, .bounceThreshold = 0};
constexpr float bulletMass = 0.25f;

// Returns the bullet so that the caller can set its blast or swap its effect. The values given
// here are only the common ones.
Bullet& makeProjectile(Object& root, const char* tag, const char* picture, float radius, const BodyOptions2D& body,
                       const PhysicsMaterial& material) {
    root.setTag(tag).setLayer(layers::shot);
    addCircleCollider(root, radius, {.material = material});
    // A fast, small circle could jump over a thin wall between two steps. Continuous detection
    // catches it on the way.
    addBody2D(root, body).setContinuous(true);
    root.add<SpriteRenderer>(art(picture), order::shot);
    auto& bullet = root.add<Bullet>();
    bullet.explosionEffect = explosion();
    return bullet;
}

Bullet& makeBullet(Object& root, const char* tag) {
    addTrail(root, {.width = 0.22f, .color = kit::amber.main, .lifetime = 0.22f, .order = order::arm});
    return makeProjectile(root, tag, "shot", 0.11f, {.mass = bulletMass, .gravityScale = 0}, ricochet);
}

// The layer keeps it from hitting anything but walls, and the doubled gravity brings it down
// quickly.
Object& addFragment(Object& parent, const char* picture, Vec2 at) {
    Object& piece = parent.addChild("Fragment", at).setLayer(layers::debris);
    addBoxCollider(piece, {0.4f, 0.15f}, {.material = {.bounce = 0.3f}});
    addBody2D(piece, {.mass = 30, .gravityScale = 2});
    piece.add<SpriteRenderer>(art(picture), order::shot);
    return piece;
}

void buildExplosion(Object& root) {
    // Smoke is drawn under the fire and lives longer, so it is left hanging when the flames have
    // gone.
    addParticles(root, "Smoke",
                 {.sprites = {art("puff")},
                  .colors = {rgb(0x6B6590), rgb(0x9A94B8)},
                  .burst = 12,
                  .radius = 0.5f,
                  .life = {0.5f, 0.75f},
                  .speed = {3, 7},
                  .size = {1, 1.7f},
                  .angle = {0, 360},
                  .drag = 4,
                  .order = order::pool});
    addParticles(root, "Fire",
                 {.sprites = {art("puff")},
                  .colors = {kit::amber.light, kit::amber.main, rgb(0xFF6A3D)},
                  .burst = 16,
                  .life = {0.25f, 0.5f},
                  .speed = {2, 9},
                  .size = {0.7f, 1.5f},
                  .angle = {0, 360},
                  .drag = 5,
                  .order = order::effect});
    auto& flash = addSprite(root, art("boom"), {.width = 4, .order = order::effect});
    // The flash is at full size after 0.15 seconds, starts to fade at 0.18 and has gone by 0.35.
    flash.object().add<Animator>(
        Clip().scale({{0, 0.3f}, {0.15f, 1, Ease::OutBack}}).alpha(flash, {{0.18f, 1}, {0.35f, 0}}));
    auto& thrower = root.add<ExplosionEffects>();
    thrower.power = 200;
    // The angles are 120 degrees apart, so the three splinters start evenly around the centre, the
    // last one 0.4 straight below it.
    for (const float angle : {30.f, 150.f, 270.f}) {
        thrower.ChildRigibody.emplace_back(addFragment(root, "splinter", direction(angle) * 0.4f).require<Body2D>());
    }
}

void buildSparks(Object& root) {
    addParticles(root, "Sparks",
                 {.colors = {kit::amber.light}, .burst = 8, .life = 0.3f, .speed = {2, 5}, .order = order::effect});
}

// Works for any component that has forceMin and forceMax. Six pieces fill the circle at 60 degree
// steps: index 2 starts at 120 degrees, at about (-0.15, 0.26). The ranges reach equally far to
// both sides but only upwards.
template <class Debris>
Debris& addDebris(Object& parent, const char* picture, int index) {
    auto& debris = addFragment(parent, picture, direction(60.f * index) * 0.3f).template add<Debris>();
    debris.forceMin = {-4, 1};
    debris.forceMax = {4, 7};
    return debris;
}

} // namespace

// The loop leaves the arm layer meeting only itself and debris meeting only walls. It goes through
// a fixed list, so a new layer has to be added there or these two keep their earlier setting
// towards it. Pairs that are not named here are left as they were.
void layers::separate() {
    for (const Layer other : {Layer(), Layer(wall), Layer(shot), Layer(limbs), Layer(arm), Layer(debris)}) {
        physics::setLayersMeet(arm, other, other == Layer(arm));
        physics::setLayersMeet(debris, other, other == Layer(wall));
    }
    physics::setLayersMeet(shot, shot, false);
    // Shots still find a goblin through the triggers of its trunk and head, which are on the
    // default layer.
    physics::setLayersMeet(shot, limbs, false);
    physics::setLayersMeet(limbs, limbs, false);
}

Template explosion() {
    return {"Explosion", buildExplosion};
}

Template splinters() {
    return {"Splinters", [](Object& root) {
                // The root removes the pieces along with itself, since they are its children.
                root.add<AutoDestroy>();
                for (int i = 0; i < 6; ++i) addDebris<BlockDestroyEffect>(root, "splinter", i);
            }};
}

// Built ahead as part of the parent and hidden, unlike the splinters, which come from a template.
Object& addShards(Object& parent) {
    Object& shards = parent.addChild("Shards").setActive(false);
    for (int i = 0; i < 6; ++i) {
        auto& shard = addDebris<BlockDestroyEffectGlassCrack>(shards, "shard", i);
        // These look up what addFragment has put on the piece, so its box, body and sprite must
        // stay there.
        shard.rig = shard.object().require<Body2D>();
        shard.col = shard.object().require<BoxCollider>();
        shard.rend = shard.object().require<SpriteRenderer>();
    }
    return shards;
}

Template pistolBullet() {
    return {"Bullet", [](Object& root) { makeBullet(root, tags::bullet); }};
}

Template machineGunBullet() {
    // Sparks take the place of the common explosion, so rapid fire throws no splinters.
    return {"MachineGunBullet",
            [](Object& root) { makeBullet(root, tags::machineGun).explosionEffect = {"Sparks", buildSparks}; }};
}

Template rocket() {
    return {"Rocket", [](Object& root) {
                // Without gravity or rotation the rocket flies straight and keeps its heading,
                // even after it bounces off a wall.
                Bullet& shell = makeProjectile(root, tags::rocket, "rocket", 0.18f,
                                               {.gravityScale = 0, .freeze = {.rotation = true}}, ricochet);
                shell.radius = 2.4f;
                shell.power = 5;
                addTrail(root, {.width = 0.4f, .color = colors::white.withAlpha(0.8f), .order = order::arm});
            }};
}

Template grenade() {
    return {"Grenade", [](Object& root) {
                // Gravity stays on here, so the grenade flies in an arc. It loses more than half
                // its speed in a bounce, and the damping slows its roll. Its blast reaches 2.8
                // against the rocket's 2.4, with the same power.
                Bullet& shell = makeProjectile(root, tags::grenade, "grenade", 0.24f,
                                               {.mass = 1.4f, .angularDamping = 3}, {.bounce = 0.45f});
                shell.radius = 2.8f;
                shell.power = 5;
            }};
}

} // namespace fb::vevevi_zorezi
