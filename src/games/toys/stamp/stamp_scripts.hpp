#pragma once

#include "engine/ui/text.hpp"
#include "games/toys/stamp/apply_stencil.hpp"

#include <array>

namespace fb::stamp {

/// Stamps the top paper of a stack, flips it away and brings on the next, without end.
class StampScripts : public Component {
public:
    /// Where the paper that is next to be stamped lies.
    static inline const Vec2 paperPlace{127, -224};

    /// Stamps whether or not the last stamp is done.
    void appliedStemp(Vec3 position = {});

    /// Choose a stamp: any, the red one, the green one.
    void SetBallOnReward(int n);
    void SetBallOnRewardRecd(int n);
    void SetBallOnRewardgreen(int n);
    /// Rings the chosen stamp's tile.
    void RewardActive();

    bool CanDrag = false;
    int StampCount = 0;
    int paperNo = 0;

    // One entry for each paper, from the bottom of the stack up.
    std::vector<Ref<Object>> PaperRect;
    std::vector<Ref<Animator>> stempObject;
    std::vector<Ref<ApplyStencil>> ApplyTensile;

    Ref<Object> Stemp;
    Ref<Animator> StempAnim;
    Ref<Object> DesiredStempPos;
    Ref<Object> StempInitialPos;
    Ref<Text> StempCountText;
    Ref<Image> ApproveInk;
    std::vector<Sprite> InkSp;
    /// The marks of the stamps, the green and the red button, and one more locked button.
    std::vector<Ref<Object>> FigetReward;
    std::array<Ref<Object>, 2> SwipeReward;
    Ref<Object> RewardedBtn;

private:
    void start() override;
    Routine StartGoPaparIn();
    Routine StempGoDesiredPos();
    void resetAllAndPlay();

    void choose(int n);
    void ApprovalofStamp();
    void ActiveReardGreen() { SwipeReward[0]->setActive(true); }
    void ActiveReardRed() { SwipeReward[1]->setActive(true); }

    std::vector<Vec3> Rotation;
};

/// The button that brings the stamp down.
class StampDragHendler : public Component {
public:
    explicit StampDragHendler(StampScripts& toy) : stmp(toy) {}

    void BtnClickFun();

private:
    Ref<StampScripts> stmp;
};

} // namespace fb::stamp
