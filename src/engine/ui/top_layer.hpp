#pragma once

#include "engine/core/component.hpp"

namespace fb {

/// Marks an object that is shown above the game's own scene: a shell's panel, a form, a loading cover or an
/// advertisement. It goes on the object that is shown and hidden. A touch whose topmost element at its press lies
/// within a live layer belongs to that layer up to its lift, and the game never sees it. When a layer comes, each of
/// the game's fingers that it covers ends for the game, cancelled, without a click.
class TopLayer : public Component {
public:
    /// Whether the object lies within a live layer.
    static bool covers(const Object* object);

private:
    void onEnable() override;
};

} // namespace fb
