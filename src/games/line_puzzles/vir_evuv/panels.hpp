#pragma once

#include "games/line_puzzles/vir_evuv/ui_manager.hpp"

// The pieces of the scene that open over the board. Each comes wired, and hidden.
namespace fb::vir_evuv {

class DailyChallengeManager;
class LevelSelectionManager;

void addTutorial(Canvas& canvas, UiManager& ui);
void addDailyPanel(Canvas& canvas, UiManager& ui, DailyChallengeManager& daily);
void addMapPanel(Canvas& canvas, UiManager& ui, LevelSelectionManager& map);
/// The rating prompt, the hint offer, the can't-draw notice and the offer of lives.
void addPopups(Canvas& canvas);

/// The template of one level's button on the map.
void buildMapButton(Object& button);

} // namespace fb::vir_evuv
