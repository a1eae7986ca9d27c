#pragma once

#include "engine/engine_test.hpp"
#include "engine/input/feed.hpp"
#include "engine/input/input.hpp"

namespace fb {

/// An application with one finger to work it, each of whose moves takes a frame.
class FingerTest : public EngineTest {
protected:
    // The story must outlive the components that write to it.
    ~FingerTest() override { app.reset(); }

    void down(Vec2 point) {
        input::feed::fingerDown(0, point);
        frames();
    }
    void move(Vec2 point) {
        input::feed::fingerMove(0, point);
        frames();
    }
    void up() {
        input::feed::fingerUp(0);
        frames();
    }
    void tap(Vec2 point) {
        down(point);
        up();
    }
    void slide(Vec2 to, int steps) {
        const Vec2 from = input::position();
        for (int i = 1; i <= steps; ++i) move(lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }

    Action note(std::string what) {
        return [this, what = std::move(what)] { story.push_back(what); };
    }
    std::vector<std::string> told() { return std::exchange(story, {}); }

    const Vec2 middle{540, 960};
    std::vector<std::string> story;
};

MATCHER_P(IsNear, point, "") {
    return distance(Vec2(arg), Vec2(point)) < 0.05f;
}

} // namespace fb
