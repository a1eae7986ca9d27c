#pragma once

#include "engine/core/component.hpp"

namespace fb::monetization {

/// The hidden log switch: five taps on the screen's bottom right corner within ten seconds turn logging on.
class MonetizationDebugger : public Component {
    void start() override;
    void update() override;

    int logsCount = 0;
};

} // namespace fb::monetization
