/*
 * Holds the vocabulary that the game's files share: object tags, settings keys, level and avatar
 * counts, and small helpers for names and pictures. Objects are told apart by comparing tags, so
 * the strings here must match those given to the objects.
 */
#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/core.hpp"

#include <string>
#include <vector>

namespace fb {
// Declared only, so that headers can hold a Ref to these types; code that uses their members
// includes the engine header itself.
class Animator;
class AudioSource;
class Body2D;
class Body3D;
class Button;
class Canvas;
class CanvasGroup;
class HingeJoint2D;
class Image;
class LineRenderer;
class ParticleSystem;
class ScrollView;
class SpriteRenderer;
class Text;
class TrailRenderer;
} // namespace fb

namespace fb::vevevi_zorezi {

/// The rules tell things apart by these. An enemy is alive exactly while it bears `enemy`.
namespace tags {
inline constexpr char enemy[] = "Enemy";
inline constexpr char none[] = "Untagged";
inline constexpr char head[] = "head";
inline constexpr char bullet[] = "Bullet";
inline constexpr char rocket[] = "bazuka";
inline constexpr char grenade[] = "gernate";
inline constexpr char machineGun[] = "machinegun";
inline constexpr char rope[] = "rope";
inline constexpr char box[] = "Box";
inline constexpr char boxwood[] = "Boxwood";
inline constexpr char ground[] = "Ground";
inline constexpr char plank[] = "Plank";
inline constexpr char boxPlank[] = "BoxPlank";
inline constexpr char tnt[] = "Tnt";
inline constexpr char upWall[] = "UpWall";
inline constexpr char obstacle[] = "Obstacle";
} // namespace tags

namespace keys {
// Progress is saved under these strings, so renaming one loses what players have stored.
inline constexpr char position[] = "CurrentLvlBullet";
inline constexpr char furthestLevel[] = "Level";
inline constexpr char tutorialSeen[] = "Toturial";
inline constexpr char spinWheel[] = "unlockSpinWheel";
} // namespace keys

inline constexpr char gameName[] = "VeveviZorezi";
inline constexpr char armName[] = "LeftArm";
inline constexpr int levelCount = 101;
/// The timed machine-gun gallery, which has no level number of its own.
inline constexpr int specialLevel = 41;
// Avatars are numbered 0 to 5.
inline constexpr int avatarCount = 6;

template <class T>
using Refs = std::vector<Ref<T>>;

inline std::string sceneOfLevel(int level) {
    return "Level" + std::to_string(level);
}

inline Sprite art(const std::string& name) {
    return "vevevi_zorezi/" + name;
}

// Enemy relies on these being exactly four kinds: it tests three and treats the rest as
// machine-gun fire.
inline bool isProjectile(const Object& object) {
    return object.hasTag(tags::bullet) || object.hasTag(tags::rocket) || object.hasTag(tags::grenade) ||
           object.hasTag(tags::machineGun);
}

} // namespace fb::vevevi_zorezi
