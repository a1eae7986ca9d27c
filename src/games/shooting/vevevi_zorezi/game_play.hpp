#pragma once

#include "games/shooting/vevevi_zorezi/common.hpp"

namespace fb::vevevi_zorezi {

class PlayerController;

/// The root of a level's scene: it knows the level's number, brings in the avatar and starts the music.
class GamePlay : public Component {
public:
    static inline Ref<GamePlay> Instance;

    void LowBgVolume();
    void HighBgVolume();

    /// A negative x scale makes the avatar face left.
    Ref<Object> PlayerPos;
    Ref<PlayerController> player;
    int buildIndex = 0;
    /// 0 in a scene without a number.
    int LvlName = 0;

private:
    void awake() override;
    void start() override;
};

inline PlayerController& shooter() {
    return *GamePlay::Instance->player;
}

/// Makes its scene the special level, and sends targets across it.
class DarErerevSpawnManager : public Component {
public:
    void SpawnObject();
    Object& GetObjectFromPool();
    void PrepopulatePool();

    std::vector<Template> targets;
    /// The time between two targets.
    float destroyTime = 3;
    Ref<Object> objectPool;

private:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    void startPlay() { CanStartPoolObject = true; }
    void OffPlay();
    void startToPlay();

    float nextSpawnTime = 0;
    bool CanStartPoolObject = false;
    TaskHandle holdingOff_;
};

/// A target that leaps once from its side of the screen to the other.
class FlyingObject : public Component {
public:
    void MoveObjectInArc();
    void CheckCompletion() { object().destroy(); }

    float maxDistance = 7;

private:
    void start() override;

    float startingX = 0;
    float duration = 0;
};

} // namespace fb::vevevi_zorezi
