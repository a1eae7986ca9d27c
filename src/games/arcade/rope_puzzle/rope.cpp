/*
 * Hangs the weight from a hook by a chain of hinged links, draws a line through them and cuts them
 * off from the touched one down. ropecutter marks the rope as cut and lowers its link count, which
 * drawline() then follows; the weight's own joint is removed at a later update, once its link is
 * gone.
 */
#include "games/arcade/rope_puzzle/rope.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/smoothing.hpp"
#include "games/arcade/rope_puzzle/weight.hpp"

namespace fb::rope_puzzle {

void rope::awake() {
    lr = object().child(0).require<LineRenderer>();
    if (!joinrope) generaterope();
}

void rope::start() {
    if (!joinrope) return;
    circle->setBool("zoom", true);
    if (weight) generaterope();
}

void rope::generaterope() {
    // Laid out straight towards the weight, so that the joints do not snap it about.
    const Vec2 step = (Vec2(weight->object().position()) - hook->position()) / static_cast<float>(links);
    // A link lies along its own downward axis: a step straight down has the angle -90, which gives
    // a heading of 0.
    const Quat heading = aboutAxis({0, 0, 1}, angleOf(step) + 90);
    Ref<Body2D> previous = hook;
    for (int i = 0; i < links; ++i) {
        Object& link =
            instantiate(linkTemplate, {hook->position() + step * static_cast<float>(i), 0}, heading, object());
        auto& hinge = link.require<HingeJoint2D>();
        hinge.setConnectedBody(previous);
        // The first link hangs from the hook's centre, the others from the lower end of the link
        // before.
        hinge.setConnectedAnchor(Vec2{0, i == 0 ? 0 : -linkLength});
        previous = link.require<Body2D>();
    }
    weight->connectendrope(*previous);
}

void rope::drawline() {
    // The links that were cut off in this frame are still children.
    const int count = std::min(links, object().childCount() - (line ? 0 : 1));
    lr->points.clear();
    for (int i = 0; i < count; ++i) lr->points.push_back(physics::drawnPosition(object().child(i)));
}

void ropecutter::Destroyjoint() {
    if (!ball) return;
    for (HingeJoint2D* joint : ball->allInChildren<HingeJoint2D>()) {
        if (!joint->connectedBody()) joint->remove();
    }
}

void ropecutter::update() {
    Destroyjoint();
    if (!input::held()) return;
    for (const Hit2D& hit : physics2d::raycastAll(input::worldPosition(), {0, 0}, 0)) {
        if (!hit.object().hasTag(tags::link)) continue;
        Object& chain = *hit.object().parent();
        lockball = false;
        ropeparent = chain.require<rope>();
        ropeparent->line = true;
        // The line's holder counts as child 0, so a touch on child 4 leaves children 0 to 3, and
        // drawline() draws 4 points.
        ropeparent->links = hit.object().siblingIndex();
        for (int i = ropeparent->links; i < chain.childCount(); ++i) chain.child(i).destroy();
        cut(hit.object().position());
        return;
    }
}

} // namespace fb::rope_puzzle
