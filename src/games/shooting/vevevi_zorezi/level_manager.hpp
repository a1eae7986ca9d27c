#pragma once

#include "games/shooting/vevevi_zorezi/common.hpp"

namespace fb::vevevi_zorezi {

class Enemy;

/// Keeps a level's ammunition, judges it won or lost, and leads out of it.
class DarErerevGameManager : public Component {
public:
    void NextLevel();
    void Restart();
    /// The game-over panel's retry, which also brings the overlay back.
    void RestartFixedAds();
    void Exit();
    void HideBigBanner();

    void SpownBullets();
    /// Marks the bullet that was just fired as spent.
    void CheckBullets();
    void CheckEnemyCount();

    void HandleAfterAdCompletion();
    void NextCallingAfterAds();
    void Restart_Fun();
    void Exit_Fun();

    Routine SceneTobeLoad(std::string scene);
    Routine SceneTobeLoad(int buildIndex);
    Routine FadeIn(int buildIndex);
    /// Loads the level at the controller's position, or restarts the order if that lies past its end.
    void loadFromOrder(bool restart);

    int enemyCount = 1;
    bool gameOver = false;
    /// By level number.
    std::vector<int> blackBullets;
    std::vector<int> goldenBullets;
    int InitialBlackBullets = 0;
    int InitialgoldenBullets = 0;
    /// Those still alive, and those not yet hit.
    Refs<Enemy> EnemyAll;
    Refs<Enemy> EnemyAllEnmy;

    /// Icons whose second child shows while the bullet is unspent.
    Template blackBullet;
    Template goldenBullet;
    Refs<Object> Bullet;
    Ref<Object> bulletHold;
    Ref<Animator> fadeAnim;

private:
    void awake() override;
    void start() override;
    void update() override;
    void setUpLevel();
    void addIcons();

    int levelNumber = 1;
    std::string SceneName;
    bool calledRetryOnlyOnce = false;
};

} // namespace fb::vevevi_zorezi
