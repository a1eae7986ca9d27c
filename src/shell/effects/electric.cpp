/*
 * Redraws a five-point line between two objects whenever the timer runs out, with the inner points
 * displaced at random.
 */
#include "shell/effects/electric.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"

namespace fb {

void Electric::start() {
    lRend = object().require<LineRenderer>();
    lRend->width = size;
}

void Electric::update() {
    timer += clock::delta();
    if (timer <= timerTimeOut) return;
    timer = 0;
    strike();
}

void Electric::strike() {
    const Vec3 from = transformPointA->position();
    const Vec3 to = transformPointB->position();
    const Vec3 middle = GetCenter(from, to);
    const auto stray = [this] { return dice().range(-randomness, randomness); };

    const float spacing = distance(from, to) / pointsCount;
    lRend->style.textureScale = spacing;
    lRend->style.textureOffset = stray();
    // Set after the texture offset has used the old value and before the points use the new one. A
    // bolt 10 units long has a spacing of 2 and strays by up to 0.2.
    randomness = spacing / (pointsCount * half);

    lRend->points = {from, GetCenter(from, middle), middle, GetCenter(middle, to), to};
    // Skips the first and last points, so the bolt stays attached to both objects.
    for (int i = 1; i < pointsCount - 1; ++i) lRend->points[i] += Vec3{stray(), stray(), stray()};
}

} // namespace fb
