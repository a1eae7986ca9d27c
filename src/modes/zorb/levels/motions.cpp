/*
 * Holds the motions that a level's file can name, each a looping clip built from keys of time and
 * value. A few helpers give the common shapes, and the table in `motion` maps names to them, often
 * with a second track added. A loop without a visible jump must end in the pose in which it began,
 * and tracks that are combined must fit one period.
 */
#include "modes/zorb/levels/motions.hpp"

#include <map>

namespace fb::zorb {
namespace {

using enum Ease;

// Crouches until 0.12, peaks at 0.38, lands at 0.62, squashes at 0.7 and then rests until 1.2.
Clip hop() {
    return Clip()
        .offset({{0.12f, {0, 0}}, {0.38f, {0, 70}, OutQuad}, {0.62f, {0, 0}, InQuad}})
        .stretch({{0, {1, 1}},
                  {0.12f, {1.05f, 0.94f}},
                  {0.3f, {0.97f, 1.04f}},
                  {0.62f, {1, 1}},
                  {0.7f, {1.05f, 0.95f}},
                  {0.9f, {1, 1}}})
        .lasting(1.2f)
        .loop();
}

// With 6 degrees and 1.6 seconds it reaches 6 at 0.4, -6 at 1.2 and 0 at 1.6. `OutSine` leaves 0
// at full speed and `InSine` returns to it so, which hides the seam of the loop.
Clip rock(float angle, float period) {
    return Clip().angle({{0, 0}, {period / 4, angle, OutSine}, {period * 3 / 4, -angle}, {period, 0, InSine}}).loop();
}

Clip toAndFro(Vec2 reach, float period) {
    return Clip().offset({{0, {0, 0}}, {period / 2, reach}, {period, {0, 0}}}).loop();
}

/// Off one side of the screen and back in from the other.
Clip lap(Vec2 way) {
    // For a way of (-1150, 0) it first draws back by 34.5, then speeds off. The two keys at 1.9
    // make it jump to the opposite side at once.
    return Clip()
        .offset({{0.5f, {0, 0}}, {0.75f, way * -0.03f}, {1.9f, way, InQuad}, {1.9f, -way}, {3.1f, {0, 0}, OutQuad}})
        .lasting(4)
        .loop();
}

Clip spin() {
    // Only an even speed hides the seam, hence `Linear`.
    return Clip().angle({{0, 0}, {5, -360, Linear}}).loop();
}

Clip pulse() {
    return Clip().scale({{0, 1}, {0.2f, 1.08f, OutQuad}, {0.8f, 1}}).loop();
}

Clip shiver() {
    return Clip().angle({{0, 0}, {0.08f, 4}, {0.2f, -4}, {0.32f, 3}, {0.44f, -2}, {0.55f, 0}}).lasting(1.1f).loop();
}

Clip pour() {
    return Clip().angle({{0, 0}, {0.6f, 22}, {1.8f, 24}, {2.4f, 0}}).lasting(2.8f).loop();
}

Clip flutter() {
    // The width narrows twice in each period, once on the way up and once on the way down.
    return toAndFro({0, 70}, 1.6f)
        .stretch({{0, {1, 1}}, {0.4f, {0.75f, 1}}, {0.8f, {1, 1}}, {1.2f, {0.75f, 1}}, {1.6f, {1, 1}}});
}

Clip creep() {
    return toAndFro({-130, 0}, 5).stretch({{0, {1, 1}}, {1.25f, {1.07f, 0.97f}}, {2.5f, {1, 1}}});
}

Clip fall() {
    // Ends away from its start on purpose of the loop: each round begins again at the top, as with
    // falling drops.
    return Clip().offset({{0, {0, 0}}, {0.5f, {0, -130}, InQuad}}).loop();
}

Clip slide() {
    // Runs down a slope, levels out near -445 and flies off to the right, where it stays until the
    // next round.
    return Clip()
        .offset({{0.2f, {0, 0}},
                 {0.7f, {225, -185}, InQuad},
                 {0.9f, {380, -375}, Linear},
                 {1.05f, {510, -445}, Linear},
                 {1.25f, {700, -440}, Linear},
                 {1.9f, {1150, -120}, Linear}})
        .angle({{0.2f, 0}, {0.7f, -50}, {1.05f, 0}, {1.25f, 30}, {1.9f, 300}})
        .lasting(2.4f)
        .loop();
}

} // namespace

std::optional<Clip> motion(std::string_view name) {
    // The table holds functions, not clips, so a call builds only the clip that it asks for. The
    // lambdas must capture nothing to fit the pointer type.
    static const std::map<std::string_view, Clip (*)()> motions{
        {"hop", hop},
        {"spin", spin},
        {"pulse", pulse},
        {"shiver", shiver},
        {"pour", pour},
        {"flutter", flutter},
        {"creep", creep},
        {"fall", fall},
        {"slide", slide},
        {"sway", [] { return rock(6, 1.6f); }},
        {"swing", [] { return rock(3, 1.8f).stretch({{0, {1, 1}}, {0.9f, {1.04f, 0.8f}}, {1.8f, {1, 1}}}); }},
        {"sail", [] { return rock(4, 2.4f).offset({{0, {0, 0}}, {1.2f, {-70, 12}}, {2.4f, {0, 0}}}); }},
        {"bob", [] { return toAndFro({0, 16}, 2); }},
        {"drift", [] { return toAndFro({24, 0}, 3); }},
        {"float", [] { return toAndFro({0, 130}, 3); }},
        {"scuttle", [] { return toAndFro({150, 0}, 1.4f); }},
        {"drive", [] { return lap({-1150, 0}); }},
        {"launch", [] { return lap({1100, 1100}); }},
    };
    const auto found = motions.find(name);
    return found == motions.end() ? std::nullopt : std::optional(found->second());
}

} // namespace fb::zorb
