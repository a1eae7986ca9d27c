#pragma once

#include "engine/core/color.hpp"
#include "engine/core/object.hpp"

namespace fb {
class Canvas;
class ParticleSystem;
} // namespace fb

namespace fb::grid_clear {

/// Keeps the whole width of the board in view on a very tall screen.
class CanvasScaleSetter : public Component {
public:
    Ref<Canvas> MyCanavsa;

private:
    void start() override;
};

/// Hides its object some time after each showing.
class AutoDisable : public Component {
public:
    float destroyAfterTime = 3;

private:
    void onEnable() override;
};

/// Plays a line's effect in the colour of the shape that cleared it, and hides it again.
class AssingColorAndOffParticle : public Component {
public:
    std::vector<Ref<ParticleSystem>> Startcolorparti;
    std::vector<Ref<ParticleSystem>> GradientColorParticle;
    Color startColor{0, 1, 1, 1};
    Color gradientStart{1, 0, 0, 1};
    Color gradientEnd{0, 0, 1, 1};
    Color ColorHoding{1, 0, 0, 1};

private:
    void onEnable() override;
};

class OptionPanel : public Component {
public:
    void OnMessagesButtonPressed();
    void OnShareButtonPressed();
};

struct GameModeData : Component {
    std::string GameModeName;
};

/// Marks what would have to move clear of a notch.
class iPhoneNotchSupport : public Component {};

} // namespace fb::grid_clear
