#pragma once

#include "engine/core/component.hpp"

namespace fb {

/// Stands for a scene's receiver of the interface's fingers. The interface here takes touches whether or not one is
/// live, so it matters only to a template that carries its own and must know whether the scene already has one.
class EventSystem : public Component {
public:
    /// The one that became live first and still is, or empty.
    static Ref<EventSystem> current();

private:
    void onEnable() override;
    void onDisable() override;
};

/// The part of an event system that reads the pointer; it is switched together with its `EventSystem`.
class InputModule : public Component {};

} // namespace fb
