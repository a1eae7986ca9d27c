#pragma once

#include <functional>
#include <utility>

#include "engine/core/core.hpp"

namespace fb {

/// A level game's stored progress: its place in the level order, and the level number that the player sees, which
/// only ever grows. A place past the end of the order is replaced by a random one from a replay range, and stored, so
/// that a retry plays the same level. Each scene reads it afresh.
class LevelProgress : public Component {
public:
    struct Rules {
        /// Where the place in the order is stored.
        const char* positionKey = "";
        /// Where the shown level number is stored.
        const char* shownKey = "";
        /// The length of the level order as it stands now.
        std::function<int()> orderLength;
        /// The places, both included, from which play goes on once the order has run out.
        int firstReplay = 0;
        int lastReplay = 0;
        /// A negative place is replaced by a replay too, rather than by the first place.
        bool replayBelowStart = false;
    };

    /// Counts one more level, and stores the place to play next.
    void IncreaseLevelNumber(int currentLevelNum);
    void WriteData(int currentLvl);
    void ClearDataSet();
    /// The place itself when it lies in the order, or else one drawn as the rules say.
    int playablePosition(int position) const;

    /// The place in the level order, from 0.
    int currentLevelNumReal = 0;
    /// The number that the player sees.
    int currentLevelNumProgressive = 1;

protected:
    explicit LevelProgress(Rules rules) : rules_(std::move(rules)) {}
    /// Reads the stored numbers, and stores the place again if it had to be replaced.
    void load();

private:
    Rules rules_;
};

/// A game's own progress component: the first in a scene is the instance, and any other removes itself.
template <class Self>
class SingleLevelProgress : public LevelProgress {
public:
    static inline Ref<Self> Instance;

private:
    friend Self;
    explicit SingleLevelProgress(Rules rules) : LevelProgress(std::move(rules)) {}

    void awake() override {
        if (Instance) return object().destroy();
        Instance = static_cast<Self&>(*this);
        load();
    }
};

} // namespace fb
