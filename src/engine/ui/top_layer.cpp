#include "engine/ui/top_layer.hpp"

#include "engine/core/per_run.hpp"
#include "engine/input/claims.hpp"
#include "engine/ui/screen_change.hpp"
#include "engine/ui/space.hpp"
#include "engine/ui/system.hpp"

#include <vector>

namespace fb {
namespace {

/// The layers that have come since the last frame's claims.
PerRun<std::vector<Ref<TopLayer>>> arrived;

bool within(const Object* object, const TopLayer& layer) {
    return object && layer.isLive() && object->isWithin(layer.object());
}

} // namespace

bool TopLayer::covers(const Object* object) {
    for (; object; object = object->parent()) {
        bool live = false;
        object->forEach<TopLayer>([&live](const TopLayer& layer) { live = live || layer.isLive(); });
        if (live) return true;
    }
    return false;
}

void TopLayer::onEnable() {
    arrived->emplace_back(*this);
}

void ui::claimTouches() {
    const std::vector<Ref<TopLayer>> came = std::exchange(*arrived, {});
    const auto touches = input::allTouches();
    const bool landed =
        std::ranges::any_of(touches, [](const input::Touch& touch) { return touch.phase == input::Phase::Began; });
    if (!landed && (came.empty() || touches.empty())) return;

    layOut();
    // Copied, since a claim or a cut rebuilds the views.
    const std::vector<input::Touch> fingers(touches.begin(), touches.end());
    for (const input::Touch& touch : fingers) {
        if (touch.lifted() || input::claimed(touch.finger)) continue;
        const Object* over = topmostAt(touch.position);
        if (touch.phase == input::Phase::Began) {
            // A finger that lands on a layer is the layer's; one that lands as the screen changes is nobody's.
            if (TopLayer::covers(over) || !gameTakesTouchAt(touch.position)) input::claim(touch.finger);
        } else if (std::ranges::any_of(came,
                                       [over](const Ref<TopLayer>& layer) { return layer && within(over, *layer); })) {
            input::cut(touch.finger);
        }
    }
}

} // namespace fb
