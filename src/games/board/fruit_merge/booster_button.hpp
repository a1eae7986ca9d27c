#pragma once

#include "engine/core/object.hpp"
#include "shell/forward.hpp"

namespace fb::fruit_merge {

/// Keeps a booster's button open while its free use lasts, and behind its reward lock afterwards.
class RewardOnIconInFruitMerg : public Component {
public:
    RewardOnIconInFruitMerg(RewardedVideoAdCaller& lock, std::string usedKey);

    void CheckCleanChanceAwail();
    void CheckCleanChangs() { CheckCleanChanceAwail(); }

private:
    void start() override;

    Ref<RewardedVideoAdCaller> lock_;
    std::string PrefesValue;
};

} // namespace fb::fruit_merge
