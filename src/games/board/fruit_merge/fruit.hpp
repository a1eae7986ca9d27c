#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/template.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "games/board/fruit_merge/kinds.hpp"

namespace fb::fruit_merge {

class FruitMergGameManager;

/// The trigger across the top of the container, in which no fruit may come to rest.
inline constexpr const char* topBarName = "Square";

/// One fruit. It merges with the first of its own kind that it touches, and ends the game by resting in the top bar.
class FruitMergFruit : public Component, public ContactListener2D {
public:
    /// Leaves a fruit of the next kind in this one's place; the caller removes this one.
    void SetFruitUpDrade();
    void SetCrackSprite();

    int id = 0;
    /// Set on a fruit for the dropper, which grows in and touches nothing until it is dropped.
    bool CanScale = false;
    bool isTouchingTopBar = false;

    Ref<Body2D> Rb2d;
    Ref<Collider2D> collider2d;
    Ref<SpriteRenderer> MySprite;
    Sprite CrackSp;
    Ref<Object> CircleChild;
    Ref<Animator> Anim;
    Ref<Animator> CirCleAnim;

private:
    void start() override;
    void onCollisionEnter(const Collision2D& collision) override;
    void onTriggerStay(Collider2D& trigger) override;
    Routine watchForRest();
    bool isResting() const;

    Ref<FruitMergGameManager> game;
    bool merged_ = false;
};

Template fruitTemplate(const Theme& theme, int kind);

} // namespace fb::fruit_merge
