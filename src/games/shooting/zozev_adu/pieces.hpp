#pragma once

#include "engine/assets/audio_clip.hpp"
#include "engine/core/template.hpp"
#include "engine/physics2d/body.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/handle.hpp"

namespace fb {
class ParticleSystem;
}

namespace fb::zozev_adu {

inline constexpr char knifeTag[] = "Knife";
inline constexpr char woodTag[] = "Wood";
inline constexpr char appleTag[] = "Apple";

/// A knife: in the hand, in flight, stuck in the log or tumbling away. Its origin is where the log's rim meets it.
class KnifeKnife : public Component, public ContactListener2D {
public:
    void ThrowKnife();
    void DestroyMe();
    void gameOver();
    void SetCurrentImage(int skin);
    void ActiveRandomCracks();
    void setSolid(bool solid);
    void hideEffects();

    /// The upward impulse of a throw.
    float speed = 1;
    bool isFire = false;
    bool isHitted = false;
    Ref<Body2D> rb;
    Ref<BoxCollider> col1;
    Ref<BoxCollider> col2;
    /// One for each skin.
    std::vector<Ref<SpriteRenderer>> MySp;
    std::vector<Ref<Object>> Cracks;
    std::vector<Ref<SpriteRenderer>> CracksSp;
    Ref<Object> TrailsRendere;
    Ref<Object> Particel;
    AudioClip ThrowKnifeSfx;
    AudioClip zozevAdusfx;

private:
    void start() override;
    void onCollisionEnter(const Collision2D& collision) override;
    void glanceOff();
};

/// Fruit on the log's rim, which a knife cuts on its way.
class Apple : public Component, public ContactListener2D {
public:
    Ref<ParticleSystem> splatApple;
    Ref<SpriteRenderer> Sprite;
    AudioClip appleHitSfx;
    Ref<Collider2D> collider2Ds;
    Ref<Body2D> rb;

private:
    void start() override { rb->setType(BodyType::Kinematic); }
    void onTriggerEnter(Collider2D& other) override;
};

/// One leg of a log's rotation: `z` degrees in `time` seconds.
struct RotationVariation {
    float time = 1;
    float z = 0;
    Curve curve;
};

/// What a log starts with. The angles run clockwise from its right.
struct LevelVariation {
    float applePosibility = 0.5f;
    std::vector<float> AppleAngles;
    std::vector<float> KnifeAngles;
};

/// The turning log, which breaks when it has taken the stage's knives.
class KnifeCircle : public Component {
public:
    void OnZozevAdu(KnifeKnife& knife);
    Routine RelaseAllKnife();
    void destroyMeAndAllKnives();

    int totalKnife = 5;
    std::vector<RotationVariation> RandomRotation;
    int currentRoationIndex = 0;
    /// The leg that is being turned.
    Tween turn;
    std::vector<LevelVariation> RandomLevels;
    int currentLevelndex = 0;
    int AppleIndux = 0;
    bool isBoss = false;
    std::vector<Ref<KnifeKnife>> hitedKnife;

    Template hitParticle;
    Template splashParticle;
    Template WoodSplatParticle;
    Template BlueWoodSplatParticle;
    AudioClip woodHitSfx;
    AudioClip LasthitSfx;
    bool CanBgApplied = false;
    Sprite BackgroundSp;
    /// Covers every skin, in this stage and the later ones.
    Sprite KnifeOfThisLevel;
    Color KnifeCrackColor;
    Vec2 KnifeScale{1};
    Ref<Object> SpriteMaskObject;
    Ref<Object> Paticle;
    /// The key of the selection entry that this log opens.
    std::string PrefesStr;
    bool IsSetPrefSrt = false;

private:
    void start() override;
    void turnOn();
    void applyLayout();
    void placeOnRim(Object& thing, float angle, float spacing, float offset) const;
    void scatterChildren();
};

} // namespace fb::zozev_adu
