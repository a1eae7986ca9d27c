#pragma once

#include "engine/physics2d/collider.hpp"
#include "games/shooting/vevevi_zorezi/common.hpp"

namespace fb::vevevi_zorezi {

/// A pool that melts the pictures of the enemy who falls in, and shows the bones. It kills nobody.
class ChemicalParticlesPlay : public Component, public ContactListener2D {
public:
    Routine TurnToLiquify();
    Routine LiquifyEffectOnebyOne(Ref<SpriteRenderer> picture);

    Ref<ParticleSystem> particles;
    Refs<SpriteRenderer> EnemySprites_Array;
    Refs<SpriteRenderer> SkeletonSprites_Array;

private:
    void onTriggerEnter(Collider2D& other) override;
};

/// Runs to and fro along local x, between -`DectFactor` and `Factore` - `DectFactor`, in 2 / `amplitude` seconds.
class MovePlatefrom : public Component {
public:
    float amplitude = 1;
    float Factore = 0;
    float DectFactor = 0;

private:
    virtual int axis() const { return 0; }
    void start() override { update(); }
    void update() override;
};

/// The same along local y.
class MovePlatefromup : public MovePlatefrom {
    int axis() const override { return 1; }
};

/// A pane that breaks and falls when steel lands on it.
class PlatefromDrop : public Component, public ContactListener2D {
public:
    Ref<Body2D> rb;
    Ref<SpriteRenderer> sb;
    Refs<Object> halfObject;
    Ref<Collider2D> collider2D;

private:
    void onCollisionEnter(const Collision2D& collision) override;

    bool ColliderOnlyOnce = false;
};

/// Tosses the pistol away as soon as it is enabled.
class GunThrow : public Component {
public:
    void ThrowGunFun();

    Vec2 forceMin{0};
    Vec2 forceMax{0};
    Ref<Body2D> rig;

private:
    void start() override { ThrowGunFun(); }
};

/// Holds the player's input off while its object shows, if `IsWorkingOff` is set.
class WorkingOff : public Component {
public:
    bool IsWorkingOff = false;

private:
    void onEnable() override { allowPlay(false); }
    void onDisable() override { allowPlay(true); }
    void allowPlay(bool allowed) const;
};

/// Holds the player's input off while its object shows.
class CheckIfPlayOrNot : public WorkingOff {
public:
    CheckIfPlayOrNot() { IsWorkingOff = true; }
};

class AutoDestroy : public Component {
public:
    float destroyAfterTime = 3;

private:
    void awake() override { object().destroy(destroyAfterTime); }
};

/// A splinter that flies off, spins, begins to collide, and at last fades.
class BlockDestroyEffectGlassCrack : public Component {
public:
    Vec2 forceMin{0};
    Vec2 forceMax{0};
    float timeToLive = 2;
    float alpha = 1;
    float delayToCollision = 0.3f;
    Ref<Body2D> rig;
    Ref<BoxCollider> col;
    Ref<SpriteRenderer> rend;

protected:
    void start() override;

private:
    void update() override;

    Color color;
};

/// The same for a piece that finds its own parts, collides at once and vanishes without a fade.
class BlockDestroyEffect : public BlockDestroyEffectGlassCrack {
public:
    BlockDestroyEffect();

private:
    void start() override;
};

} // namespace fb::vevevi_zorezi
