#pragma once

#include "engine/particles/particle_system.hpp"
#include "games/board/number_swipe/board.hpp"

namespace fb::number_swipe {

struct LvlDifficultyC {
    /// Tiles a side.
    int LvlDiffiCulty;
    /// Even, so that the cells' centres are whole numbers: distances between them are compared exactly.
    int CellSize;
};

/// Sizes the board by the run's difficulty, and shows the result. It must start before the board does.
class UIController : public Component {
public:
    void OnResultPanel() { run(ShowWinScreen()); }
    void ContinuePlay();
    void OnClickRestart();

    Ref<number_swipe::Board> board;
    std::vector<LvlDifficultyC> LvlDifficulty;
    Ref<Object> resultPanel;
    Ref<Text> textPlaytime;
    Ref<Text> textMoveCount;
    Ref<ParticleSystem> MyParticlePlay;
    /// The board's frame, and the pose that it takes to make room for the result.
    Ref<Object> Board;
    Ref<Object> RectPos;
    /// The hint above the board; it goes once the puzzle is solved, as the board moves up over it.
    Ref<Object> prompt;

private:
    void start() override;
    void onDisable() override;
    Routine ShowWinScreen();
};

} // namespace fb::number_swipe
