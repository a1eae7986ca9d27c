/*
 * Each time it is enabled, this switches its own event system and input module on, or off if
 * another event system is current.
 */
#include "monetization/runtime/consent/event_system_enabler.hpp"

namespace fb::monetization {

void EventSystemEnabler::onEnable() {
    const Ref<EventSystem> current = EventSystem::current();
    // The component's own event system may already be the current one after an earlier enable. It
    // doesn't count as the scene's, or it would switch itself off.
    const bool sceneHasOne = current && current != m_EventSystem;
    if (m_InputModule) m_InputModule->setEnabled(!sceneHasOne);
    if (m_EventSystem) m_EventSystem->setEnabled(!sceneHasOne);
}

} // namespace fb::monetization
