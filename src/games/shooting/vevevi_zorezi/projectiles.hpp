#pragma once

#include "engine/physics2d/collider.hpp"
#include "games/shooting/vevevi_zorezi/common.hpp"

namespace fb::vevevi_zorezi {

/// What was touched: the body that the other collider is a part of, or else the collider's own object.
Object& touchedObject(const Collision2D& collision);

/// Something that can blow up: it throws the bodies within its radius and kills the enemies there.
class Explosive : public Component, public ContactListener2D {
public:
    Template explosionEffect;
    float radius = 1;
    float power = 10;

    virtual void Explode() = 0;

protected:
    /// Gives the enemies that it killed.
    std::vector<Object*> blast();
    void showExplosion();
    /// The effect, the blast, the count of the enemies, and the end of this object.
    void detonate();
};

/// A projectile of any weapon. Its tag says which.
class Bullet : public Explosive {
public:
    void Explode() override { blast(); }
    /// The end of a grenade's fuse.
    void DestroyGenrate();

private:
    void start() override;
    void onCollisionEnter(const Collision2D& collision) override;
    void onTriggerEnter(Collider2D& other) override;
    void hitAsRocket(Object& other);
    void hitAsGrenade(Object& other);
    void hitAsMachineGun(Object& other);
    void hitAsPistol(Object& other);
};

/// A barrel that blows up when a projectile or an enemy touches it.
class Tnt : public Explosive {
public:
    void Explode() override;

    /// Anything at all sets it off.
    bool CanExplodWithOher = false;

private:
    void onCollisionEnter(const Collision2D& collision) override;
    void onTriggerEnter(Collider2D& other) override;
};

/// A crate that bursts without harm.
class Tntbox : public Component, public ContactListener2D {
public:
    Template explosionEffect;

private:
    void onCollisionEnter(const Collision2D& collision) override;
    void onTriggerEnter(Collider2D& other) override;
};

/// Throws the pieces of an explosion, all the same way.
class ExplosionEffects : public Component {
public:
    Refs<Body2D> ChildRigibody;
    float power = 10;

private:
    void start() override;
};

} // namespace fb::vevevi_zorezi
