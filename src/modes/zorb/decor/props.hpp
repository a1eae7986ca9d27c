#pragma once

#include "engine/animation/animator.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/sprite_renderer.hpp"

// Small components that bring a level's picture to life.
namespace fb::zorb {

using Animators = std::vector<Ref<Animator>>;

/// Sets a flag on some animators when its object is first shown.
class changeAnimationStateScript : public Component {
public:
    Animators animations_to_change;
    std::string event_name;

private:
    void start() override;
};

/// A hook that catches the fish which touches it.
class collisionScript : public Component, public ContactListener2D {
public:
    static constexpr char caught[] = "fish_picked";

    /// The third hears of the catch at once, and the others when the fish hangs.
    Animators anim_obj_to_set_parameters;
    Animators anim_obj_to_be_off;
    Ref<Object> to_inside_parent;

private:
    void onTriggerEnter(Collider2D& other) override;
    Routine hang(Ref<Object> fish);
};

/// Swaps pictures and sets triggers, each in pairs.
class levelAnimationController : public Component {
public:
    static inline Ref<levelAnimationController> instance;

    void lvlCompleted();

    std::vector<Ref<SpriteRenderer>> sprites_to_hide;
    std::vector<Ref<SpriteRenderer>> sprites_to_show;
    Animators animator;
    std::vector<std::string> eventToTrigger;

private:
    void awake() override;
};

/// Gives some fish a fright, once.
class level_base_animation_controller : public Component {
public:
    static constexpr char scared[] = "scare_fish";

    void anim_sun();

    Animators scare_fishes;

private:
    void start() override { run(scare()); }
    Routine scare();
};

/// Rolls up a screen, over and over.
class TV_lines : public Component {
public:
    float speed = 0;
    float threshold_value = 0;
    float reset_value = 0;

private:
    void update() override;
};

/// Swallows the drops of water that touch it.
class waterParticlesDestroyer : public Component, public ContactListener2D {
    void onTriggerEnter(Collider2D& other) override;
};

} // namespace fb::zorb
