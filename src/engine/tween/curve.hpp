#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace fb {

/// An authored function of time that runs smoothly through its keys: `Curve{{0, 0}, {0.7f, 1.1f}, {1, 1}}`.
/// It never swings beyond a key unless that key is given a slope, and it holds its value outside the keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slope;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector(keys)) {}
    explicit Curve(std::vector<Key> keys);

    static Curve linear() { return {{0, 0}, {1, 1}}; }
    static Curve easeInOut() { return {{0, 0, 0}, {1, 1, 0}}; }

    /// A curve without keys is 0 everywhere.
    float evaluate(float time) const;
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
};

} // namespace fb
