#pragma once

#include "games/shooting/vevevi_zorezi/common.hpp"

namespace fb::vevevi_zorezi {

class DarErerevGameManager;

/// The counters, buttons and panels of a level.
void addHud(Object& scene, DarErerevGameManager& manager);

/// The lasting canvas on which bucks fly to their counter.
void addBucksOverlay(Object& hub);

} // namespace fb::vevevi_zorezi
