#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/object.hpp"

namespace fb {

/// Tells the overlay which game follows this scene's.
class NextgameIcon : public Component {
public:
    static inline Ref<NextgameIcon> Instance;

    /// Unlocks the next game for good, if it was locked.
    void PresSet();

    Sprite NextGameIcon;
    std::string NameGamename;
    /// The next game is locked until 1 is stored under `PrefesSet`.
    bool CanReward = false;
    std::string PrefesSet;
    /// An older game takes the next one's place unless the remote settings switch new games on.
    bool CanNextgameIsNewOneOrBackToTop = false;
    Sprite OldSp;
    std::string NameGamenameOld;

private:
    void awake() override;
};

/// Gives the scene being built its next game: that of the following tile in the hub. Every game's scene calls it.
NextgameIcon& addNextGameIcon(Object& scene);

} // namespace fb
