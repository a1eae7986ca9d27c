#pragma once

#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"
#include "shell/forward.hpp"

namespace fb {
class ScrollView;
}

namespace fb::vir_evuv {

/// A map of all levels, from which finished ones can be played again.
/// Does nothing unless `AppConstants->ShowLevelMap` is on.
class LevelSelectionManager : public Component {
public:
    static inline Ref<LevelSelectionManager> instance;
    static constexpr int totalLevels = 100;
    static constexpr char buttonTemplate[] = "LevelPrefab";
    /// A button's children, of which one shows. Each has a text named `numberName`.
    static constexpr const char* stateNames[] = {"Completed", "Current", "Locked"};
    static constexpr char numberName[] = "Level Num";

    void Init();
    void UpdateScrollerPosition();
    void UnlockNextLevel();
    void selectLevel(int index);

    std::vector<Ref<Object>> paths;
    Ref<ScrollView> scroller;
    Ref<Object> mapButton;

private:
    enum State { Completed, Current, Locked };
    static inline PerRun<bool> isShownBtn{false};

    void awake() override { instance = this; }
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void buildButtons();
    void addLevelButton(Object& path, int index, float across);
    void showStates(State ofCurrentLevel);
    void followGame();

    std::vector<Ref<Object>> buttons_ = std::vector<Ref<Object>>(totalLevels);
    int unlocked_ = 1;
    bool isBuilt_ = false;
};

} // namespace fb::vir_evuv
