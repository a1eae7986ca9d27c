#pragma once

#include "engine/animation/animator.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "games/toys/timing_taps/glider.hpp"
#include "shell/camera/camera_shake.hpp"

namespace fb::timing_taps {

/// Drops a drill on a screw. Three screws and three planks go round as an endless row.
class ScrewTap : public Glider {
public:
    static constexpr float plankPitch = 1074;
    /// The height of a screw's thread before and after it is driven.
    static constexpr float threadUp = 16.9f;
    static constexpr float threadDown = -17.5f;

    void OnClickTapCookieFun() { run(drop()); }

    int KillCounter = 0;
    /// The screws, their threads and the holes that they stand in.
    std::vector<Ref<Object>> Kill, KillChild, KillMask;
    std::vector<Ref<Object>> Table;
    Ref<Object> BottomTable;
    float EndDrillPos = 0;
    float KillEndPos = 0;
    /// The x of the row, and of its last screw and its last plank.
    float BotomTablePos = 0;
    float KillMoveValue = 0;
    float TableMoveValue = 0;
    Ref<Animator> DrillAnim;
    Ref<Text> KillToTableText;
    std::vector<Ref<Canvas>> MyCanVause;
    Ref<CameraShake> Camshake;

private:
    void start() override;
    Routine drop();
    Routine IsCorrectPosToMove();
    Routine NotCorrectPos();
    Routine StartAgain2();
    void CamVibrate() { Camshake->Shake(0.8f, 0.12f, 0.9f); }
    void sendToEndOfRow();

    std::size_t KillDownCounter = 0;
    std::size_t tableCount = 0;
};

} // namespace fb::timing_taps
