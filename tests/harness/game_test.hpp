#pragma once

#include "harness/player.hpp"

#include <gmock/gmock.h>

namespace fb {

/// The fixture for a test of the whole application. A fault fails the test unless it is taken from `errors`.
class GameTest : public testing::Test, public Harness {
protected:
    ~GameTest() override {
        quit();
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    /// Lets the scene's scripted player win the level or play a round.
    PlayResult play() { return playScene(*this); }
};

} // namespace fb
