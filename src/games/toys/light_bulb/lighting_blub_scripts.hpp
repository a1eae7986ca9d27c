#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

#include <array>

namespace fb::light_bulb {

/// Switches the bulb on and off, and counts the switches.
class LightingBlubScripts : public Component {
public:
    void BulbBtnClickFunction();
    /// The small buttons only click.
    void LightChangeBtnFun(int lightIndux);

    bool isPressed = false;
    int Counter = 0;

    Ref<Text> CounterText;
    Ref<Image> BulbImg;
    /// Lit, and dark.
    std::array<Sprite, 2> BulbOnOf;
    Ref<Object> OnBtn;
    Ref<Object> OffBtn;
    Ref<Object> Dark;
    Ref<Object> Particle;
    Ref<Object> lightObj;
};

} // namespace fb::light_bulb
