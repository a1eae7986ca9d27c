#pragma once

#include "engine/core/object.hpp"

namespace fb::zorb {

/// The order of the levels and the lists that mark some of them. Remote lists replace the scene's when it wakes.
class LevelsSequenceScript : public Component {
public:
    using List = std::vector<std::string>;

    static inline Ref<LevelsSequenceScript> instance;

    /// The level at a position, or a random one of the order if that position holds none.
    int GetLevelAtIndex(int index) const;
    /// Stands in for a level whose pack has not arrived.
    int RandomLevelLoadOnLocak() const;
    bool isBuiltIn(int level) const;
    bool isHard(int level) const;
    bool hidesReplay(int level) const;

    void Get_My_Levels_Sequence();
    void GetLevelReplaySequence();
    void GetHardLevelSequence();

    /// The analytics tag, and then the level numbers.
    List LevelsSequence_string;
    List HardLevelsSequence_string;
    List LevelReplaySequence_string;
    List AutoNextSequence_string;
    std::vector<int> LocalLvl;
    /// Shows the hint button on every level.
    bool Debug_Mode = false;

private:
    void awake() override;
};

} // namespace fb::zorb
