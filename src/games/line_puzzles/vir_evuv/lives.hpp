#pragma once

#include "engine/core/object.hpp"
#include "engine/core/template.hpp"
#include "engine/tween/handle.hpp"
#include "shell/forward.hpp"

namespace fb::vir_evuv {

/// Five lives on each boss level.
/// Does nothing unless `AppConstants->EnableLifeSystem` is on.
class PlayerHealthManager : public Component {
public:
    static inline Ref<PlayerHealthManager> instance;
    static constexpr int fullLives = 5;

    void InitializeHealthSystem();
    void UpdateLifeIcons(int lives);
    /// Also refills the lives.
    void ResetLifeIcons();

    Ref<Object> livesBar;
    Template lifeIconTemplate;

private:
    void awake() override { instance = this; }
    void onEnable() override;
    void onDisable() override;
    void makeIcons();

    std::vector<Ref<Image>> icons_;
    Tween heartbeat_;
};

} // namespace fb::vir_evuv
