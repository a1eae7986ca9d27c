#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/math.hpp"

#include <vector>

namespace fb::vudad_azaror {

inline constexpr int levelCount = 55;

/// Something that the arm must not touch.
struct HazardPlan {
    enum class Motion {
        Idle,
        Sleep,
        Spin,
        /// Rests, goes to `to` and comes back.
        Patrol,
        /// Waits, crosses to `to` and starts over.
        Cross,
        /// Circles about `to`.
        Orbit,
    };

    Sprite picture;
    Vec2 at{0};
    float radius = 0;
    Motion motion = Motion::Idle;
    Vec2 to{0};
    /// Seconds on the move, and at rest.
    float time = 0;
    float rest = 0;
};

/// A straight hazard: a row of a picture or, without one, a beam.
struct FencePlan {
    Vec2 from{0};
    Vec2 to{0};
    Sprite picture;
    /// Above 0 it is a gate, which is harmless for this long at a time.
    float rest = 0;
};

/// A level as its file describes it, in world units.
struct LevelPlan {
    /// Throws an error that names the file and the field.
    static LevelPlan load(int number);

    Sprite setting;
    /// A few words of teaching.
    std::string caption;
    Vec2 shoulder{0};
    /// The middle of the hero's thought bubble.
    Vec2 thought{0};
    Sprite prize;
    Vec2 target{0};
    /// Who stands beside the hero in the closing picture.
    Sprite rival;
    /// The prize is a switch that puts the fences out.
    bool isSwitch = false;
    std::vector<Vec2> pegs;
    std::vector<HazardPlan> hazards;
    std::vector<FencePlan> fences;
    /// The hand's way from where it starts to the target.
    std::vector<Vec2> hint;
};

/// Defines the templates "LevelsVudad/Lv1" and so on.
void defineLevels();

} // namespace fb::vudad_azaror
