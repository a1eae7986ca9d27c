#pragma once

#include "engine/core/component.hpp"

namespace fb {

/// Starts the Facebook service if need be, and reports to it that the application is in use.
class FacebookInit : public Component {
    void awake() override;
};

} // namespace fb
