#pragma once

#include "engine/ui/event_system.hpp"

namespace fb::monetization {

/// Lets a panel template bring its own pointer input into a scene that has none, and stay out of the way in a scene
/// that has one.
class EventSystemEnabler : public Component {
public:
    Ref<EventSystem> m_EventSystem;
    Ref<InputModule> m_InputModule;

private:
    void onEnable() override;
};

} // namespace fb::monetization
