#pragma once

#include "engine/core/object.hpp"

namespace fb::vir_evuv {

/// Keeps the hint and skip buttons away until the player has failed a few times.
/// Does nothing unless `AppConstants->EnableHintAndSkipAppearance` is on.
class BottomUiScript : public Component {
public:
    struct LateButton {
        std::string key;
        int wrongAttempts;
        Ref<Object> button;
        Ref<Object> particles;
    };

    void OnWrongAttempts();

    LateButton hint{"HintShown", 3};
    LateButton skip{"SkipShown", 4};

private:
    void onEnable() override;
    void start() override;
    void onDisable() override;
    Routine bringIn(LateButton late);

    int wrongAttempts_ = 0;
};

} // namespace fb::vir_evuv
