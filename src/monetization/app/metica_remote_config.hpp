#pragma once

#include "engine/core/component.hpp"
#include "platform/metica.hpp"

namespace fb {

/// Asks Metica for its configuration once a run, and reports the marker in the answer to analytics.
class MeticaRemoteConfigService : public Component {
public:
    static inline Ref<MeticaRemoteConfigService> Instance;

private:
    void awake() override;
    void start() override;

    void InitializeAsync();
    void onAnswer(const platform::MeticaConfig::Answer& answer);
    void onFailure(std::string_view reason);
    Routine MeticaEvent(float fireTime, std::string FatechCondition);

    int CanFetchConfigs = 0;
    bool CanFireOnce = false;
};

} // namespace fb
