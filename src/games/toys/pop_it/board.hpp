#pragma once

#include "engine/core/core.hpp"
#include "engine/input/handlers.hpp"

#include <array>
#include <string>
#include <string_view>

namespace fb {
class Animator;
class Data;
class ParticleSystem;
class Text;
} // namespace fb

namespace fb::pop_it {

inline constexpr auto shapeKey = "PopShapeIndux";
inline constexpr auto bubbleTag = "Player";
inline constexpr float scoreScale = 0.25754f;
inline constexpr float hiddenBarX = 1889;

/// The colours that a bubble's pictures are drawn in.
inline constexpr std::array<std::string_view, 7> bubbleColours{"coral", "orange", "yellow", "mint",
                                                               "sky",   "violet", "pink"};

/// A board row's colour, which must be one of `bubbleColours`: a board file with another stops with an error that names
/// the file, rather than a missing picture that names none.
std::string bubbleColour(const Data& field);

struct PopItCountsClass;

/// Adds under `body` the bubbles that a board's layout lists, row by row, to `board`, and gives the object that holds
/// them. A row of an unknown colour stops it with an error that names the layout's file.
Object& addBubbles(Object& body, const Data& layout, PopItCountsClass& board);

/// One bubble. Its second child is the dome, which shrinks away when a finger presses or crosses it.
class RuntimeEventTrigger : public Component, public TouchHandler {
public:
    void raise();

    bool IsDone = false;
    Ref<ParticleSystem> MyParticle;
    /// What squashes as a finger comes onto the bubble, in the shape pop-it.
    Ref<Object> ParentObject;

private:
    void onTouchDown() override;
    void onTouchEnter() override;
    void onTouchDrag() override { tryPop(); }
    void onTouchOver() override { tryPop(); }
    bool tryPop();
};

/// One board.
struct PopItCountsClass {
    std::vector<Ref<RuntimeEventTrigger>> PopitCounsTransform;
    /// The whole board, which is also the card that pulses, flips and slides.
    Ref<Object> PopShame;
    /// It takes its turn when another board has been cleared.
    bool CanFreePlay = true;
};

/// The scene's boards, and the ways in which the current one is made ready again.
class PopPress : public Component {
public:
    PopItCountsClass& current();

    void SetUpPops();
    /// Raises every bubble, asks for an interstitial and arms popping a little later.
    void RestAll();
    /// Flips the board over and arms popping.
    void ResetAllPopIts() { run(restAndScaleDown()); }
    /// Only the second half of the flip.
    void ResetAllPopIts2() { run(restAndScaleDown2()); }
    /// Pops a bubble whose dome is its first child, and switches its collider off.
    void raycastFunc(Object& hit);
    void raycastFunc(const Ray& ray);

    std::vector<PopItCountsClass> PopItCount;
    int TotalPops = 0;
    int Count = 0;

private:
    Routine restAndScaleDown();
    Routine restAndScaleDown2();
    Routine turnFaceUp();
    Routine pulseAndArm();
    void raiseAll();
    void popDirectly(Object& bubble, Vec3 at, float duration);
};

/// Counts the pops and decides what follows a cleared board: a flip in the classic pop-it, the next shape in the other.
class PopItScripts : public Component {
public:
    static inline Ref<PopItScripts> Instance;

    /// Shows the current board.
    void StartToPop();
    /// Counts one pop, and clears the board at its last.
    void CoinsMoveFun(Vec3 position);
    void UpdateCoinsText();
    void CoinsAddedFun(int /*amount*/) { UpdateCoinsText(); }
    void CoinsDetectFun(int /*amount*/) { UpdateCoinsText(); }
    void ResttxtScaleAndAnim();
    void UpdateShapeIndux(int index);
    void ToPopCountActive() { myPrees->RestAll(); }
    Routine ParentScaleAnim(Ref<Object> shape);
    void DoScaleparent(Object& shape) { run(ParentScaleAnim(shape)); }

    /// Toggles the bar of shapes. Opening it with anything but 0 hides the boards.
    void HideRewardBar(int PluzCandyreset);
    void HideRewardBarHide();
    /// The bar's own open and close buttons.
    void HideRewardBarSound();

    void LoadShapeFromResource();
    void ShapeComplatedFun();

    bool IsShapePopIts = false;
    Ref<PopPress> myPrees;
    Ref<Text> ScoreTxt;
    Ref<Animator> Anim;
    Ref<ParticleSystem> WinGameParticle;
    /// The bar of shapes, with the buttons that close and open it.
    Ref<Object> KnifeBarRect;
    Ref<Object> LeftbarBtn;
    Ref<Object> RightBarBtn;
    Ref<Object> Shapes;
    Ref<Object> Parent;
    Ref<Object> EndGameBtn;

    /// Pops in this visit, pops on this board, and the board's bubbles.
    int Count = 0;
    int CountCompare = 0;
    int AllPopItCounts = 0;
    bool CanPopBox = false;
    /// A bubble has been pressed, so that sliding pops too.
    bool CanPopBoxCalledOnceDown = false;

private:
    void awake() override { Instance = this; }
    void start() override;
    void update() override;
    void onDisable() override;
    void restartShape();
    void slideBar(float x, Ref<Object> buttonAtEnd);
    Routine endShape();

    TaskHandle shapeEnd_;
};

} // namespace fb::pop_it
