#pragma once

#include "engine/render/line_renderer.hpp"

namespace fb {

/// A jagged bolt between two objects, drawn anew by its object's line twenty times a second.
class Electric : public Component {
public:
    static Vec3 GetCenter(Vec3 a, Vec3 b) { return (a + b) / half; }

    Ref<Object> transformPointA;
    Ref<Object> transformPointB;
    float size = 3;
    /// How far a point strays. After the first bolt it follows the bolt's length.
    float randomness = 0;
    float timerTimeOut = 0.05f;

private:
    static constexpr int pointsCount = 5;
    static constexpr float half = 2;

    void start() override;
    void update() override;
    void strike();

    Ref<LineRenderer> lRend;
    float timer = 0;
};

} // namespace fb
