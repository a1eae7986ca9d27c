#pragma once

#include "engine/core/object.hpp"

namespace fb::number_merge {

/// The tutorial's button, and the sounds of its animation.
class ToturialCloseAndGameStartCaller : public Component {
public:
    void GameStartCaller();
    void PlayNumberMergSound();
    void PlayNumberDropSound();
};

/// Shows a 2 being carried over another, dropped and merged.
void buildTutorial(Object& tutorial);

} // namespace fb::number_merge
