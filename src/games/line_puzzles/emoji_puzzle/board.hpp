#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/template.hpp"
#include "engine/input/handlers.hpp"
#include "engine/physics2d/collider.hpp"

namespace fb {
class AudioSource;
class Image;
class LineRenderer;
} // namespace fb

namespace fb::emoji_puzzle {

class Board;

inline constexpr const char* markerName = "dragObject_trigger";
inline constexpr float markerRadius = 6;
inline constexpr int tutorialPairs = 3;
inline constexpr float matchingCellScale = 0.55f;
inline constexpr float twoPictureCellScale = 0.7f;

/// The levels of boards.json, in order of play.
std::vector<Template> loadLevels();

/// A picture card. It tells its board when the drag marker enters it.
class puzzleCellScript : public Component, public ContactListener2D {
public:
    /// Where the lines that end here end.
    Vec2 anchor() const { return object().child(1).position(); }
    void setTriggerOn(bool on) const;
    void highlight(bool on) const;
    void pulse(float rest, float peak) const;
    void show(const Sprite& state) const;
    void showHint() const;
    void showWrong() const;
    void beginLine() const;
    void endLineAt(Vec2 point) const;
    void hideLine() const;

    /// Two cells match when theirs are equal.
    int serialNumber = 0;
    bool left = false;
    bool right = false;
    Ref<puzzleCellScript> toObject;
    Ref<LineRenderer> lineOBJ;
    Ref<Image> cellImage;
    Sprite defaultOption;
    Sprite correctOption;
    Sprite wrongOption;
    Sprite hintOption;

private:
    void awake() override;
    void onTriggerEnter(Collider2D& other) override;
};
using Cell = puzzleCellScript;

/// A card of a two-picture board, where a press is what puts it forward to be judged.
class puzzleCellTwoPicMatch : public puzzleCellScript, public TouchHandler {
public:
    /// Set by the verdict, after which a press no longer counts.
    bool CanDragAble = false;

private:
    void onTouchDown() override;
};

/// What both kinds of board share: the marker that follows the finger, the hand tutorial and the verdict.
class Board : public Component {
public:
    virtual void markerEntered(Cell& cell) = 0;

    /// Judges the board, if it is complete.
    void showTheResults();
    virtual bool isGameCompleted() const = 0;
    virtual bool isLevelPassOrFaield() const = 0;
    virtual void showFailedCombinations() = 0;
    /// Takes away a cell's link, whichever of the two drew it.
    void disableAllLines(Cell& cell);

    void killHandTuto() { tutoHand->setActive(false); }
    void showHandTutoAgain() { tutoHand->setActive(true); }
    void showTutorial_1() { showTutorial(0); }
    void showTutorial_2() { showTutorial(1); }
    void showTutorial_3() { showTutorial(2); }

    Routine showTheCells();
    void randomizeThePositions();
    void dissableAllLeftCells() { setTriggers(false, true); }
    void dissableAllRightCells() { setTriggers(true, false); }
    void enableAllCells() { setTriggers(true, true); }
    Routine restartTheLevelAgain();
    void switchTheLevel();

    Ref<Object> leftGridsParent;
    Ref<Object> rightGridsParent;
    std::vector<Ref<Cell>> leftGridItems;
    std::vector<Ref<Cell>> rightGridItems;
    /// The drag marker, and the same for as long as it follows the finger.
    Ref<Object> tempObject;
    Ref<Object> dragObject;
    /// The left or the right cell on which this drag began.
    Ref<Cell> object_1;
    Ref<Cell> object_2;
    /// A link was made during this press.
    bool isCollided = false;
    bool IsWinOrLoseDone = false;

    bool isHandTuto = false;
    int handTutoIndex = 0;
    Ref<Object> tutoHand;
    Ref<LineRenderer> tutoHand_line;
    std::vector<Ref<Object>> leftHandPositions;
    std::vector<Ref<Object>> rightHandPositions;
    Ref<Object> levelCompleteParticles;

protected:
    virtual void pressBegan() {}
    virtual void releasedWithoutLink() = 0;
    virtual void pass();
    virtual bool lineFollowsFinger(const Cell&) const { return true; }

    Ref<Cell> selected() const { return object_1 ? object_1 : object_2; }
    /// Ends the drag with a line from one cell to the other.
    void link(Cell& from, Cell& to);
    void cheer() const;
    void reportVerdict(bool passed) const;
    static constexpr float pauseBeforeShrinking = 1.25f;
    Routine shrinkTheCells();
    static void playIfSoundIsOn(AudioSource& source);

private:
    void update() override;
    void showTutorial(int pair);
    void setTriggers(bool left, bool right) const;
};

/// Two columns, to be linked in pairs.
class PuzzleEmojiLevel : public Board {
public:
    static inline Ref<PuzzleEmojiLevel> instance;

    void markerEntered(Cell& cell) override;
    bool isGameCompleted() const override;
    bool isLevelPassOrFaield() const override;
    void showFailedCombinations() override;

private:
    void awake() override { instance = *this; }
    void start() override;
    void pressBegan() override;
    void releasedWithoutLink() override;
};

/// Several pictures, of which the right two must be dragged onto the result cell.
class PuzzleEmojiLevelTwoPicMatch : public Board {
public:
    static constexpr int rightSerialNumber = 1;

    void cellPressed(puzzleCellTwoPicMatch& cell);
    void markerEntered(Cell& cell) override;
    bool isGameCompleted() const override { return TriggermatchObject.size() >= 2; }
    bool isLevelPassOrFaield() const override;
    void showFailedCombinations() override;

    void ShowHint() { showHandTutoAgain(); }
    void EqualMarkActive(int index) const;
    Routine HideTheCells();
    void RemoveAllImageWillNotConnected();

    /// The pictures put forward, at most two.
    std::vector<Ref<Cell>> TriggermatchObject;
    std::vector<Ref<puzzleCellTwoPicMatch>> twoPicMatches;
    /// Shown while playing, on a pass and on a failure.
    std::vector<Ref<Object>> EqualMark;
    Ref<Cell> NotDragAbleObject;
    Sprite DefaultSprite;
    Vec2 DragAbleInitialPosition{0};
    Ref<Image> ResultImage;
    Sprite MergImageSp;
    Ref<Image> DullImage;
    Ref<Object> ChildDullObject;

private:
    void start() override;
    void releasedWithoutLink() override;
    void pass() override;
    bool lineFollowsFinger(const Cell& cell) const override;
    bool isPutForward(const Cell& cell) const;
    void select(Cell& picture);
    void dropOn(Cell& result);
};

} // namespace fb::emoji_puzzle
