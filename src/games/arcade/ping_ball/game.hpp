#pragma once

#include "engine/core/template.hpp"
#include "games/arcade/ping_ball/ball.hpp"

#include <array>

namespace fb {
class ColumnLayout;
class ParticleSystem;
class Text;
} // namespace fb

namespace fb::ping_ball {

inline constexpr const char* skinKey = "PingBall";
inline constexpr const char* firstOfferKey = "Ball (1)";
inline constexpr const char* secondOfferKey = "Ball (2)";
inline constexpr const char* glassMouthName = "GlassColider";

/// Places the balls, shows the glasses in turn, counts the landings and keeps the skins.
class BallSpawnManager : public Component {
public:
    static inline Ref<BallSpawnManager> Instance;

    /// Leaves any earlier ball in play.
    void SpawnNewBall();
    void SpawnBall();
    void ShowGlassObject();
    void SetCounterText();

    void RewardActive();
    void SpawnBallOnReward(int skin);
    void SpawnNewBallevents();
    void ShowBallSelectionScreen(bool show);
    void ShowBalls();
    void OnClickBallButtonFromSelectionBall(int skin);

    /// One for each skin.
    std::vector<Template> ballTemplates;
    Ref<Object> spawnPoint;
    Ref<Object> ballsParent;
    int counterNum = 0;
    Ref<Text> counterText;
    std::vector<Ref<Object>> GlassObjects;
    /// The glass to show next.
    int currentGlass = 0;
    int currentBall = 0;
    Ref<Object> currentBallObj;
    Vec3 newPosition{0};
    Ref<Object> ballSelectionWindow;
    std::vector<Ref<Object>> ballsButtonInSelection;
    Ref<ColumnLayout> vlg;
    std::array<Ref<Object>, 2> FigetReward;

private:
    void awake() override { Instance = this; }
    void start() override;
    void onDisable() override;
    void placeBall(Vec3 position);
};

/// The mouth of a glass, which scores the ball that drops in and then gives way to the next glass.
class GlassController : public Component, public ContactListener2D {
public:
    Ref<BallSpawnManager> ballSpawnManager;
    Ref<Object> objToDestroy;
    bool once = false;
    Ref<ParticleSystem> Particle;

private:
    void onTriggerEnter(Collider2D& other) override;
    void finishLanding();
};

/// The offer of a skin for an advertisement, which swings into view every few seconds until it is claimed.
class PingBallRewarded : public Component {
public:
    void UnloackBallAfterReward();
    void OnClickRewardBallButton() {}

    /// The skin on offer is `index` + 1.
    int index = 0;
    /// The offer stands while 1 is stored under `objName`, whose default is `def`, and not under `rewardUnlock`.
    int def = 0;
    std::string objName;
    std::string rewardUnlock;
    Ref<Object> parent;
    bool isShow = false;

    static constexpr float hiddenAngle = -90;

private:
    void start() override;
    void swingIn();
    void stayInView();
    void swingOut();
    void rest() { isShow = false; }

    TaskHandle showings_;
};

} // namespace fb::ping_ball
