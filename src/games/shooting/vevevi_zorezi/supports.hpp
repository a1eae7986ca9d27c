#pragma once

#include "engine/physics2d/collider.hpp"
#include "games/shooting/vevevi_zorezi/common.hpp"

namespace fb::vevevi_zorezi {

/// A rope, button, latch or case that gives way when a projectile or an enemy touches it. What gives way is chosen by
/// the switches of each variant, and a step whose link is empty is passed over.
class Support : public Component, public ContactListener2D {
public:
    virtual void RopeChain_Destroy() = 0;
    bool hasGivenWay() const { return hasGivenWay_; }

    /// Raised at the first contact that sets it off, for the scenery to answer.
    Event<> gaveWay;

    bool isRope = false;
    bool isPressButton = false;
    bool isEnemyAnimatorOff = false;

    Ref<Body2D> ball;
    Ref<HingeJoint2D> anchorJoint;
    Refs<Object> ropeParts;
    Ref<Object> yellowButton;
    Ref<Body2D> fallingBox;
    Ref<Body2D> explosiveBox;
    Ref<Body2D> fallingCharacter;
    /// The trunks of enemies, and their limbs.
    Refs<Body2D> characters;
    Refs<Body2D> parts;

protected:
    void onCollisionEnter(const Collision2D& collision) override;
    virtual bool isSetOffBy(const Object& other) const;
    void setOff();
    void releaseRopeParts();
    /// What most buttons do once they are down.
    void dropLoad(float boxGravity, bool makeBoxBreakable);
    void stopAnimator(const Ref<Body2D>& character) const;

private:
    bool hasGivenWay_ = false;
};

/// A support with an enemy that can be dropped, or made to follow what it hangs from.
class CarryingSupport : public Support {
public:
    bool isChain = false;
    bool isSlidingEnenmy = false;
    bool isOtherParts_Gravity_True = false;
    bool isFollowCharacter = false;
    Ref<Body2D> slidingEnemy;
    Vec3 FollowCharacterPos{0.2f, 0, 0};

protected:
    void dropSlidingEnemy(float mass, float gravity, float partGravity);

private:
    void update() override;
};

class Rope_Collision_Detection : public CarryingSupport {
public:
    Rope_Collision_Detection() { FollowCharacterPos = {0, -0.5f, 0}; }
    void RopeChain_Destroy() override;

    bool isRockBox = false;
    bool isRopeHanging = false;

    Refs<Object> CracksArray;
    Ref<ParticleSystem> mirrorCrash;
    Ref<Object> RockCase_FrontMirror;
    Refs<Collider2D> ToDisableColliderArray;
    Refs<Body2D> RocksArrayRB;
    Ref<Object> upperRod;
    Ref<Object> lowerRod;

private:
    void crackCase();
    Routine drawRods();

    int crack_counter = 0;
    bool breakageDone = false;
};

class Rope_Collision_Detection_BlackRock : public Support {
public:
    void RopeChain_Destroy() override;

    bool isTriggerOn = false;
    bool isCharacterDynamicTrue = false;
    bool isCharacterFall = false;
    bool isCharPartsEnableDynamic = false;

private:
    void onTriggerEnter(Collider2D& other) override;
};

class Rope_Collision_Detection_Chemical : public CarryingSupport {
public:
    void RopeChain_Destroy() override;
    void Disabling_AnchorPoint();

    bool isTiltPlate3 = false;
    bool isYellowFixedValue = false;
    bool isPressButton_Horizontal = false;
    bool isYellowFixedValue_Horizontal = false;
    float yellowBtnPos = 18;

    Ref<Object> horizontalButton;
    Ref<Body2D> horizontalFallingBox;
    Ref<Object> horizontalExplosiveBox;
    Refs<Body2D> horizontalCharacters;

private:
    Routine pressButton();
    Routine pressHorizontalButton();
};

class Rope_Collision_Detection_ChemicalBall : public CarryingSupport {
public:
    void RopeChain_Destroy() override;
    void DisableRopeParts();
    void Disabling_AnchorPoint();

    bool isCharPartsEnableDynamic = false;
    bool isYellowFixedValue = false;
    bool isCharacterFall = false;
    float FallingBox_01_First_Y_Pos = 3.45f;
    float FallingBox_01_First_X_Pos = -15;
    float FallingBox_02_First_X_Pos = 15;

    Ref<Object> firstFallingBox;
    Ref<Object> secondFallingBox;

private:
    bool isSetOffBy(const Object& other) const override;
    Routine openDoors();
};

class Rope_Collision_Detection_Rock : public Support {
public:
    /// Where the rope leaves `TnT_01`.
    static inline const Vec2 barrelRelease{3.72f, -0.9f};

    void RopeChain_Destroy() override;
    void Func_IsTiltPlate_02();
    void Func_IsTiltPlate_022();

    bool isYellowFixedValue = false;
    bool isTiltPlate = false;
    bool isTiltPlate_CanMove = false;
    bool isTiltPlate2 = false;
    bool isTiltPlate3 = false;
    bool isBoxPlate1 = false;
    bool isBoxPlate2 = false;
    float yellowBtnPos = 18;
    float GravityFallValue = 8;

    Ref<Body2D> TnT_01;
    Ref<Body2D> secondExplosiveBox;
    /// The one character of the third tilting plate, or of the second box plate.
    Ref<Body2D> plateCharacter;

private:
    void cutRope();
    void tiltPlate();
    void dropFromBoxPlate(const Ref<Body2D>& character) const;
    Routine pressButton();
    Routine slideOff(Ref<Body2D> character, float time);
    Routine tipBarrel();

    bool breakageDone = false;
};

} // namespace fb::vevevi_zorezi
