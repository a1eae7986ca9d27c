#pragma once

#include "engine/core/object.hpp"

namespace fb::input {

/// The handlers that heard a gesture begin. They are owed its end, even if they are switched off before it.
template <class Handler>
class Listeners {
public:
    Listeners() = default;
    explicit Listeners(Object& object) : object_(object) {
        for (const auto& component : object.components()) {
            if (component->isLive() && dynamic_cast<Handler*>(component.get())) components_.emplace_back(*component);
        }
    }

    Object* object() const { return object_.get(); }

    template <class... Args>
    void tell(void (Handler::*method)(const Args&...), const Args&... args) const {
        for (const Ref<Component>& component : components_) {
            if (component) guarded(object_->name(), [&] { (dynamic_cast<Handler&>(*component).*method)(args...); });
        }
    }

private:
    Ref<Object> object_;
    std::vector<Ref<Component>> components_;
};

} // namespace fb::input
