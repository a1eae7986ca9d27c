#pragma once

#include "games/arcade/rope_puzzle/rope.hpp"

namespace fb::rope_puzzle {

/// What hangs from the chains, and what happens to the things that it meets.
class weightscript : public Component, public ContactListener2D {
public:
    enum Direction { cross, right, left, crossleft };

    void connectendrope(Body2D& endrb);

    float distancefromchain = linkLength;
    float thrust = 7;
    Template particleeffect;
    Template faneffect;
    float fanspeed = 0;
    /// The way that fans blow.
    Direction direction = cross;
    bool boxactive = false;
    /// It goes up with a bomb.
    bool destroyball = false;
    /// Its first collision frees its body.
    bool stoprot = false;

    Ref<Body2D> rbown;
    Ref<BoxCollider> box;

private:
    void start() override;
    void onTriggerEnter(Collider2D& other) override;
    void onCollisionEnter(const Collision2D& collision) override;
    void landOnBomb(Object& bomb);
    void rideFan(const Object& fan);

    Vec2 fandirection{0};
};

/// Throws the cans within its reach, which is the trigger on its first child.
class bombscript : public Component, public ContactListener2D {
public:
    Ref<Object> blasteffect;

private:
    void start() override;
    void onTriggerEnter(Collider2D& other) override;

    Ref<BoxCollider> ownbox;
    Ref<Object> reach_;
};

} // namespace fb::rope_puzzle
