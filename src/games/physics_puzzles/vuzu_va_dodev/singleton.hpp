#pragma once

#include "engine/core/core.hpp"

namespace fb::vuzu_va_dodev {

/// A component that its scene has one of. `T` gives its name as `typeName`.
template <class T>
class Singleton : public Component {
public:
    /// The last one that woke, or else one that is found in the scene or made for the occasion.
    static T& Instance() {
        if (!instance) instance = findComponent<T>();
        if (!instance) instance = scenes::root().addChild(T::typeName).template add<T>();
        return *instance;
    }

protected:
    void awake() override { instance = static_cast<T&>(*this); }

private:
    friend T;
    Singleton() = default;

    static inline Ref<T> instance;
};

} // namespace fb::vuzu_va_dodev
