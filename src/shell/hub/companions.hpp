#pragma once

#include "engine/core/object.hpp"
#include "shell/forward.hpp"

namespace fb {

class GameSelection;

/// Shows and hides the picture of a tile that has an old and a new one.
class IconOnBasedOnAbTest : public Component {
public:
    enum class Family { FruitMerge, DedivErid, NumberMerge };

    IconOnBasedOnAbTest(Ref<GameSelection> hub, Family family) : gameSelection(hub), Value(family) {}

    void IconBasedOnValue() { show(true); }
    void IconBasedOffValue() { show(false); }

private:
    void show(bool shown);

    Ref<GameSelection> gameSelection;
    Family Value;
};

/// Plays a tile's animation, shows its resting look for a while, and starts over.
class PlaySelectionAnim : public Component {
public:
    Ref<Animator> Anim;
    /// The name of the animator's state.
    std::string Clip;
    /// Shown while the animation plays, and in between.
    Ref<Object> OffObject;
    Ref<Object> OnObject;

private:
    void onEnable() override;
    Routine play();
};

/// A list of scenes to open by number, without the loading scene.
class GamesManager : public Component {
public:
    static inline Ref<GamesManager> instance;

    void LoadGameScene(int sceneId);

    std::vector<std::string> games;

private:
    void awake() override;
};

} // namespace fb
