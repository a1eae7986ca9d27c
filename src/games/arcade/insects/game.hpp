#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/object.hpp"
#include "engine/core/template.hpp"
#include "engine/input/handlers.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace fb {
class Animator;
class SpriteRenderer;
class Text;
} // namespace fb

namespace fb::insects {

inline constexpr const char* insectTag = "Insect";
inline constexpr const char* pizzaTag = "Finish";
inline constexpr const char* swatState = "InsectsKiller";

/// Sends the insects in, counts what becomes of them, and ends the level. Pizza and simple levels alternate.
class InsectManager : public Component {
public:
    static inline Ref<InsectManager> Instance;

    void StartGameCaller();
    void AssignPath();
    void UpdateKilledInsectCount();
    /// An insect has left the screen.
    void UpdateKilledInsectCountLvl1(bool tookBite);
    void RedeucedCount();
    void GameOverFunOrWin(bool win);
    void NextBtnFun();
    void RestartFun();
    /// The swatter's animation calls these at its two ends.
    void AfterGettingIntoScreen();
    void DisableSpriteAndResetAnimator();

    bool isPizzaMode() const { return PlayMoveIntdux == 0; }
    int target() const;

    std::vector<Template> simpleInsects;
    Template pizzaInsect;
    float spawnInterval = 1;
    float initialDelay = 0.5f;
    bool stopSpawn = false;
    Ref<Object> insectContent;
    std::vector<Ref<Object>> rightPaths;
    std::vector<Ref<Object>> leftPaths;
    std::vector<Ref<Object>> upPaths;
    std::vector<Ref<Object>> DownPaths;
    Ref<Object> startPath;
    Ref<Object> endPath;

    /// Insects that got through, in simple mode.
    int KilledInsectsCounter = 0;
    int KilledInsectsCount = 0;
    /// Falls with each squashed biter. Once it is below `PizzaOutConter`, a biter that gets away loses the level.
    int PizzaCount = 0;
    int PizzaOutConter = 0;
    int PizzaEat = 0;
    int PlayMoveIntdux = 0;
    std::vector<int> LvlComplextyAntPizza;
    std::vector<int> LvlComplextySimple;

    float defaultShakeDuration = 0.2f;
    float defaultShakeAmount = 0.3f;
    float defaultDecreaseFactor = 0.8f;
    Ref<SpriteRenderer> insectsKiller;
    Ref<Animator> insectKillerAnim;
    Ref<Text> KilledInsectsTxt;
    Ref<Text> ScoreGameOver;
    Ref<Text> WinorLose;
    Ref<Object> bg1;
    Ref<Object> bg2;
    Ref<Object> GameOver;
    Ref<Object> WinEffect;

private:
    void awake() override;
    void start() override { StartGameCaller(); }
    Routine spawn();
    void showCount();
};

/// One insect, which walks its path, bites the pizza if it meets it, and is squashed by a press.
class InsectController : public Component, public TouchHandler, public ContactListener2D {
public:
    void MoveInsect(Object& target, Object& entry);
    void MoveInsectReversPath(Object& target);
    void KillInsect(Vec2 hitPoint);
    void DestroyInsect();
    void RotateTowardsTarget(const Object& target);
    void RotateTowardsTargetMod0(const Object& target) { RotateTowardsTarget(target); }

    Ref<SpriteRenderer> mySpr;
    Ref<SpriteRenderer> BubbleSpr;
    std::vector<Sprite> bubblesSpr;
    Ref<SpriteRenderer> deadInsect;
    Ref<Animator> anim;
    /// Shown while it carries a bite.
    Ref<Object> crumb;
    Ref<Object> myPath;
    Ref<Object> startPath;
    bool killed = false;
    /// It has taken a bite.
    bool canTriggeOnce = false;

private:
    void onTouchDown() override;
    void onCollisionEnter(const Collision2D& collision) override;
    void walkTo(Object& target, float duration, float pace);
    void stopWalking();
    void leave();
    void countSquash();
    void vanish() { object().parent()->destroy(); }
};

/// The object that carries and turns an insect.
class InsectParent : public Component {
public:
    void RotateTowardsTarget(const Object& target) {
        object().setLocalAngle(angleOf(target.localPosition() - object().localPosition()));
    }

    Ref<InsectController> controller;

private:
    void start() override { controller = object().getInChildren<InsectController>(); }
};

/// Gives an animated object a way to the manager.
class AnimationFunctionCalling : public Component {
public:
    Ref<InsectManager> insectManager;
};

} // namespace fb::insects
