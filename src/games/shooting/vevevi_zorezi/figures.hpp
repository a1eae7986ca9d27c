#pragma once

#include "games/shooting/vevevi_zorezi/common.hpp"

namespace fb::vevevi_zorezi {

class Enemy;

/// What is drawn over what.
namespace order {
enum : int { setting = -20, backing, cable, aim, wall, masonry, prop, limb, trunk, face, hat, arm, shot, pool, effect };
}

/// Bullets pass through the solid parts of enemies, and splinters meet nothing but walls.
namespace layers {
inline constexpr char wall[] = "Wall";
inline constexpr char shot[] = "Shot";
inline constexpr char limbs[] = "Limbs";
inline constexpr char arm[] = "Arm";
inline constexpr char debris[] = "Debris";
void separate();
} // namespace layers

/// A goblin, two units tall, with its feet at this point.
Enemy& addEnemy(Object& parent, Vec2 feet);
/// The gallery's goblins and what they fly on.
std::vector<Template> flyingTargets();

void buildAvatar(Object& root, int avatar);

// Passing effects.
Template explosion();
Template splinters();
/// Shards that fly once this object is shown.
Object& addShards(Object& parent);

Template pistolBullet();
Template machineGunBullet();
Template rocket();
Template grenade();

} // namespace fb::vevevi_zorezi
