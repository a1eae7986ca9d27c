#pragma once

#include "engine/core/component.hpp"

namespace fb {

/// Lets a button ask for a rewarded advertisement.
class RewardedAdAdapter : public Component {
public:
    std::string PlacementName;
    Event<> OnRewardComplete;

    void CallRewardedAd();

private:
    void grantReward() const { OnRewardComplete(); }
};

/// Closes the start-up window for app-open advertisements at the run's first touch. It deactivates its object.
class AvoidAppOpen : public Component {
    void start() override;
    void update() override;
};

} // namespace fb
