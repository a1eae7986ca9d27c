#pragma once

#include "engine/core/component.hpp"

#include <string>

namespace fb {

/// Marks a banner that is part of a scene, and tells the in-game advertising service while its object is in view.
class InGameBanner : public Component {
public:
    explicit InGameBanner(std::string placement) : placement(std::move(placement)) {}

private:
    void onEnable() override;
    void onDisable() override;

    std::string placement;
};

} // namespace fb
