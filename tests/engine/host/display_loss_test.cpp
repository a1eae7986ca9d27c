#include "engine/host/detail/display_loss.hpp"

#include <gtest/gtest.h>
// After the test library: Xlib's macros would break it.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fb::desktop {
namespace {

using namespace std::chrono_literals;

/// What the ending did, and on which thread.
struct Seen {
    std::mutex mutex;
    std::vector<std::thread::id> endedTheGame;
    std::vector<std::thread::id> exited;

    void add(std::vector<std::thread::id>& list) {
        const std::scoped_lock lock(mutex);
        list.push_back(std::this_thread::get_id());
    }
    bool hasExited() {
        const std::scoped_lock lock(mutex);
        return !exited.empty();
    }
};

struct Loss : testing::Test {
    Seen seen;
    LossEnding ending{[this] { seen.add(seen.endedTheGame); }, [this] { seen.add(seen.exited); }, 2000ms};
    const std::thread::id game = std::this_thread::get_id();
};

TEST_F(Loss, OnTheGamesOwnThreadItEndsTheGameThenExits) {
    ending.lost();
    EXPECT_EQ(seen.endedTheGame, std::vector{game});
    EXPECT_EQ(seen.exited, std::vector{game});
}

TEST_F(Loss, AnotherThreadHandsTheEndingToTheGamesThreadAndTouchesNothingOfIt) {
    std::thread other([this] { ending.lost(); });
    // The game's thread, between two frames, until the other has found the display gone.
    const auto start = std::chrono::steady_clock::now();
    while (!seen.hasExited() && std::chrono::steady_clock::now() - start < 1s) {
        ending.takeOver();
        std::this_thread::sleep_for(1ms);
    }
    other.join();
    EXPECT_EQ(seen.endedTheGame, std::vector{game});
    EXPECT_EQ(seen.exited, std::vector{game});
}

TEST_F(Loss, AStuckGameThreadIsWaitedForOnlySoLongAndItsStoreIsLeftAlone) {
    LossEnding quick{[this] { seen.add(seen.endedTheGame); }, [this] { seen.add(seen.exited); }, 50ms};
    std::thread::id otherId;
    const auto start = std::chrono::steady_clock::now();
    std::thread other([&] {
        otherId = std::this_thread::get_id();
        quick.lost();
    });
    other.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_TRUE(seen.endedTheGame.empty());
    EXPECT_EQ(seen.exited, std::vector{otherId});
    // The game's thread, should it come round after all, ends nothing twice.
    quick.takeOver();
    EXPECT_EQ(seen.endedTheGame, std::vector{game});
    EXPECT_EQ(seen.exited, std::vector{otherId});
}

TEST(LossWatch, ALossThatAnotherThreadFindsAsTheGameEndsIsStillEndedByTheGamesThread) {
    EXPECT_EXIT(
        {
            std::thread other;
            {
                DisplayLossWatch watch([] { std::fputs("the game ended\n", stderr); });
                watch.arm();
                const XIOErrorHandler handler = XSetIOErrorHandler(nullptr);
                XSetIOErrorHandler(handler);
                other = std::thread([handler] { handler(nullptr); });
                std::this_thread::sleep_for(200ms);
                // The game's loop has ended: no frame takes the ending over, only the end of the watch.
            }
            other.detach();
            std::_Exit(0);
        },
        testing::ExitedWithCode(1), "the game ended");
}

TEST_F(Loss, NothingIsTakenOverWhileTheDisplayIsThere) {
    ending.takeOver();
    EXPECT_TRUE(seen.endedTheGame.empty());
    EXPECT_TRUE(seen.exited.empty());
}

} // namespace
} // namespace fb::desktop
