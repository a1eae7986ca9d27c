#pragma once

#include "games/toys/dalgona/candy.hpp"
#include "games/toys/dalgona/needle.hpp"

namespace fb::dalgona {

inline constexpr const char* chosenKey = "CrackShapeCurrent";

/// Brings the candies in: the next free shape after one that is done, and the same again after one that broke.
class CrackGame : public Component {
public:
    static inline Ref<CrackGame> Instance;

    /// A shape button.
    void GenerateShape(int sahpeIndux);
    void GenerateNewShape() { SetCurrentShapeAndSpwon(); }
    void GenerateNewShapeOnWin();
    /// The needle touched the node of this name.
    void OnTriggerCaller(const std::string& MyTrans);
    /// Counts a brown dot. The tenth since the last node breaks the candy.
    void OnTriggerCallerWrong();
    void ChapeDone();
    void ShowAds();

    /// True between shapes, when the needle's tip stays off.
    bool ShapeDoneBoxOff = true;
    int WrongCount = 0;
    Ref<Object> objCurrentShape;
    Ref<dalgona::CrackMainPice> CrackMainPice;
    std::vector<Ref<Object>> ObjDotedSpown;

    std::vector<Template> shapes;
    std::vector<bool> IsFreeShape;
    Ref<BoxCollider> pinBox;
    Ref<DragCrack> dragCrack;
    Ref<Object> Indicator;
    Ref<Object> RectContent;

private:
    void awake() override { Instance = this; }
    void start() override;
    void onDisable() override;
    void introduce();
    void SetCurrentShapeAndSpwon();
    Routine boxActive(int shape);
    Routine WrongAndDestroyAllPiece();
    void endTracing();

    TaskHandle arrival_;
    /// The needle's part of an arrival, which runs on the needle.
    TaskHandle needleDrop_;
    TaskHandle breaking_;
};

} // namespace fb::dalgona
