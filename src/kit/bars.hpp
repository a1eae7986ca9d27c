#pragma once

#include "engine/core/object.hpp"
#include "kit/palette.hpp"

namespace fb::kit {

/// A rounded track with a glossy fill, for loading, progress and time. `tween::fill` moves it.
class Bar : public Component {
public:
    explicit Bar(Object& fill) : fill_(fill) {}

    float fillAmount() const { return amount_; }
    void setFillAmount(float amount);
    void setHue(const Hue& hue);

private:
    Ref<Object> fill_;
    float amount_ = 0;
};

/// It starts empty.
Bar& bar(ObjectArg parent, std::string name, const Place& place, const Hue& hue = mint);

} // namespace fb::kit
