#pragma once

#include "games/board/fruit_merge/fruit.hpp"

namespace fb::fruit_merge {

/// Holds the next fruit above the container, carries it with the finger and lets it go when the finger lifts.
class FruitMergDropper : public Component {
public:
    static constexpr float height = 3.42f;
    static constexpr float leftmost = -3.31f;
    static constexpr float rightmost = 3.23f;
    /// Fruits let go at one spot would otherwise balance in a tower that never rolls off; a sway far below a pixel
    /// breaks the tie.
    static constexpr float sway = 0.005f;

    void SpawnNewFruit();

    Ref<FruitMergGameManager> game;
    Ref<FruitMergFruit> fruitMergFruit;
    Ref<Object> yellowLine;
    Ref<Object> HandIndiCator;

private:
    void start() override;
    void update() override;
    void pickUp();
    void followPointer();
    bool moveToPointer();
    Routine DelayedDrop();
    Routine DropSpownAgain();

    bool IsMouseDown = false;
    float previouseGratyScale = 0;
};

} // namespace fb::fruit_merge
