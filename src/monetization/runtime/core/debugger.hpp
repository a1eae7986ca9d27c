#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace fb::monetization {

/// The hidden log switch: five taps on the screen's bottom right corner within ten seconds turn logging on.
class MonetizationDebugger : public Component {
public:
    /// Whether a screen point lies in the corner that it watches.
    static bool isInCorner(Vec2 point);

private:
    void start() override;
    void update() override;

    int logsCount = 0;
};

} // namespace fb::monetization
