#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/object.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "kit/bars.hpp"

#include <array>

namespace fb {
class Animator;
class Image;
class ParticleSystem;
class SpriteRenderer;
class Text;
class TextRenderer;
} // namespace fb

namespace fb::basketball {

inline constexpr const char* skinKey = "CurrentBall";
inline constexpr const char* bestScoreKey = "TapTapBallBestScore";
inline constexpr const char* rimTag = "GameController";
inline constexpr const char* netTag = "Player";
inline constexpr const char* groundTag = "Ground";

class TapTapShortScripts;

/// The ball, which hops towards the hoop at each tap and wraps round the sides of the screen.
class TaptapBallControl : public Component, public ContactListener2D {
public:
    void ChangeDirection();
    bool IsMovingDownward() const { return rb->velocity().y < 0; }

    float jumpForce = 10;
    float moveSpeed = 2;
    float airJumpForceMultiplier = 0.5f;
    Ref<Body2D> rb;
    bool isMovingRight = true;
    /// How far from the middle the ball wraps: `Offset` beyond the edge.
    float screenWidthInWorldUnits = 0;
    float Offset = 0;
    Ref<TapTapShortScripts> tapTapShortScripts;
    bool isGrounded = true;
    /// No rim has been touched during this visit.
    bool FullGoal = false;
    bool CanTapNDPlay = false;
    std::vector<Ref<ParticleSystem>> ballTrilsParticle;
    Ref<Object> Toturials;

private:
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision2D& collision) override;
    void onCollisionExit(const Collision2D& collision) override;
    void onTriggerEnter(Collider2D& other) override;
    void hop();
    void wrap();
    Object& currentTrail() const;
    void hideTrails();
};

/// Keeps the score, swaps the hoops, and runs the time bar down to the game's end.
class TapTapShortScripts : public Component {
public:
    void GoleDone(bool clean);
    void PlayScoreUpAnim();
    void StartHealthBar();
    void SlowEffectsStop() { slowMotion_.stop(); }
    bool CanMoveToGole() const { return fillbar->fillAmount() == 0; }
    void ContinuseonRewarded();
    void PauseFun();
    void TimeScaleset();

    void SetBallOnReward(int skin);
    void RewardActive();
    void BuyBallEvents();

    /// 0 while `HoopRight` is shown, and otherwise 1: the index into each pair of effects.
    int side() const { return HoopRight->activeSelf() ? 0 : 1; }

    /// `HoopRight` faces right, and so hangs on the left of the screen. Their local positions are pixels.
    Ref<Object> HoopRight;
    Ref<Object> HoopLeft;
    float HoopRightValue = 0;
    float HoopLeftValue = 0;
    float MinY = 0;
    float MaxY = 0;
    Ref<Animator> HoopRightAnim;
    Ref<Animator> HoopLeftAnim;
    std::array<Ref<fb::ParticleSystem>, 2> ParticleSystem;
    std::array<Ref<Animator>, 2> ParticleSystemRingAnim;
    std::array<Ref<TextRenderer>, 2> TextMoveUp;
    Ref<Animator> HoopRightTextMoveUpAnim;
    Ref<Animator> HoopLeftTextMoveUpAnim;
    Ref<TaptapBallControl> taptapBall;

    Ref<kit::Bar> fillbar;
    Ref<Animator> FillBarAnim;
    float duration = 60;
    int ScoreCount = 0;
    /// What the next clean basket is worth.
    int PreviosueScore = 2;
    int CurrentParticleNO = 0;
    Ref<Text> score;
    Ref<Text> Scoregameover;
    Ref<Text> BestScoretext;
    Ref<Object> BastTag;
    Ref<Object> ParitcleEffectg;
    Ref<Object> GameOverScreen;

    std::vector<Ref<Object>> FigetReward;
    Ref<SpriteRenderer> MyBallSp;
    std::vector<Sprite> BallSp;
    Ref<Image> PauseImage;
    Sprite pausesp;
    Sprite resumeSp;
    /// The pause overlay.
    Ref<Object> Objects;

private:
    void start() override;
    Routine changeHoops();
    void startCountdown();
    Routine countDown();
    Routine fallSlowly();
    void endGame();

    TaskHandle countdown_;
    TaskHandle slowMotion_;
};

/// Keeps the ball's shadow below it.
class shadowMove : public Component {
public:
    Ref<Object> Ball;

private:
    void update() override { object().setPosition(Vec3{Ball->position().x, object().position().y, 0}); }
};

} // namespace fb::basketball
