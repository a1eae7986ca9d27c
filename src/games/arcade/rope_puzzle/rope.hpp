#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/template.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/line_renderer.hpp"

namespace fb::rope_puzzle {

class weightscript;

namespace tags {
inline constexpr const char* link = "link";
inline constexpr const char* can = "can";
inline constexpr const char* check = "check";
inline constexpr const char* joinrope = "joinrope";
inline constexpr const char* bomb = "bomb";
inline constexpr const char* fan = "fan";
} // namespace tags

inline constexpr float linkLength = 0.5f;

/// A chain from a hook to the weight. Its first child holds its line, and the others are its links.
class rope : public Component {
public:
    void generaterope();
    void drawline();

    Ref<Body2D> hook;
    Template linkTemplate;
    Ref<weightscript> weight;
    Ref<LineRenderer> lr;
    int links = 7;
    /// It has been cut.
    bool line = false;
    /// It waits, disabled, until the weight enters its ring.
    bool joinrope = false;
    Ref<Animator> circle;

private:
    void awake() override;
    void start() override;
    void update() override { drawline(); }
};

/// Cuts a chain at the link under the finger.
class ropecutter : public Component {
public:
    /// Frees the weight of the joints that have lost their link.
    void Destroyjoint();

    Ref<Object> ball;
    Ref<rope> ropeparent;
    bool lockball = true;
    Event<Vec3> cut;

private:
    void update() override;
};

} // namespace fb::rope_puzzle
