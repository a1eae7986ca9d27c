#pragma once

#include "modes/zorb/gameplay/levels_sequence.hpp"
#include "modes/zorb/gameplay/mode_state.hpp"

namespace fb::zorb {

/// The flags that a scene's components share. Each scene has its own, which starts before the rest; only the statics
/// outlive it.
class ZorbPersistentState : public Component {
public:
    static inline Ref<ZorbPersistentState> instance;
    /// This load is a replay.
    static inline PerRun<bool> isLevelRestarted;
    /// A level's animation has already asked for a reload.
    static inline PerRun<bool> inter_bool;
    static inline PerRun<bool> extend_ads_time_on_going_user_playing;

    void homeBtnFun();
    void settingsBtnFun();
    /// Makes the level order read its lists, and starts the music the first time.
    void enableLevelsSequenceOBJ();

    Ref<LevelsSequenceScript> levelsSequenceScript_OBJ;
    /// What is drawn from once all levels have been played.
    std::vector<std::string> Random_Levels_String;
    bool isAnyButtonDown = false;

private:
    void awake() override;
    void start() override;
};

/// The choice between this mode and Vudad Azaror. The game that was not played last comes first.
class ZORB_SelectionScene : public Component {
public:
    void PlayZORBGame();
    void playVudadAzarorGame();

    void disbaleTissue();
    void disableTissue2() { animation_tissue_2->setActive(false); }
    void enableTissue3() { animation_tissue_1->setActive(true); }

    Ref<Object> zorb_game;
    Ref<Object> stickman_game;
    Ref<Object> animation_tissue_1;
    Ref<Object> animation_tissue_2;

private:
    void start() override;
};

/// Two marks for scene content, without behaviour.
class ZORB_Splash : public Component {};
class ABTestDataScript : public Component {
public:
    bool convertToNewUI = false;
};

} // namespace fb::zorb
