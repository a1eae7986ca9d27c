/*
 * Turns pointer movement into a path of joined blocks, and takes blocks off it again. The pointer
 * handlers pass positions to processPosition, which either cuts the path back to a block already
 * on it or extends it through connect. Here currentBlock and the end of listCurrentBlocks change
 * together, and connect and RemoveLastBlock keep them the same block. Routines that erase over
 * time raise CanWin or undoing_ while they wait, and lower it when done.
 */
#include "engine/physics2d/queries.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "games/line_puzzles/dediv_erid/game_define.hpp"
#include "games/line_puzzles/dediv_erid/gameplay_control.hpp"
#include "kit/shake_effect.hpp"
#include "monetization/app/adjust_tracking_manager.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/util/feedback.hpp"

namespace fb::dediv_erid {
namespace {

constexpr float longestDragStep = 20;
constexpr int deadEndBuzz = 50;
constexpr float undoStepDelay = 0.055f;

physics2d::Filter tiles() {
    return {.layers = Layer(tileLayer)};
}

VirEvuvBlock* blockAt(Vec2 position) {
    const Collider2D* hit = physics2d::overlapPoint(position, tiles());
    return hit ? hit->object().get<VirEvuvBlock>() : nullptr;
}

} // namespace

// CanWin is raised by the dead-end and start-block erasures as well as by a win, so here it means
// that the board is closed to input.
bool VirEvuvGameplayControl::takesTouches() const {
    return currentBlock && !CanWin && !IsUsinghint && GameManager::Instance->GameStatus == GameState::Play;
}

// Also refuses while an undo is running, so that two erasing routines cannot be started on one
// path by repeated presses.
bool VirEvuvGameplayControl::takesButtons() const {
    return takesTouches() && !undoing_;
}

bool VirEvuvGameplayControl::isOnPath(const VirEvuvBlock& block) const {
    return std::ranges::any_of(listCurrentBlocks, [&](const auto& step) { return step.get() == &block; });
}

bool VirEvuvGameplayControl::canEnter(const VirEvuvBlock& block) const {
    return !block.isFiled() && !block.isWall() && block.isNeighbourOf(*currentBlock) && !isOnPath(block);
}

bool VirEvuvGameplayControl::HasNoFurtherMove() const {
    return std::ranges::none_of(listBlocks, [this](const auto& block) { return canEnter(*block); });
}

void VirEvuvGameplayControl::HandlePointerDown(Vec2 position) {
    if (!takesTouches()) return;
    const VirEvuvBlock* block = blockAt(position);
    const bool isEnd = block == currentBlock.get();
    // A drag begins on the head of the path or on a block with CaNoFF set. The head is already
    // connected, so it just sounds, while another block is handled like a dragged position.
    if (block && (isEnd || block->CaNoFF)) {
        isDraging = true;
        if (GameDefine::instance->CanTrails) TracingObject->setActive(true);
        if (isEnd) {
            PlayAudio(*block->TileAudio, block->id);
            HandIndi->setActive(false);
        } else {
            processPosition(position);
        }
        previousPosition = position;
    }
    GameDefine::instance->PointerDown();
}

void VirEvuvGameplayControl::HandleDrag(Vec2 position) {
    if (!isDraging || !takesTouches()) return;
    // Splits a long move into samples at most 20 apart, so that tiles between two events are
    // noticed. A move of 50 gives 3 samples, at a third, two thirds and the end. The minimum of 1
    // still handles a move of no distance.
    const float steps = std::max(1.f, std::ceil(distance(previousPosition, position) / longestDragStep));
    for (float step = 1; step <= steps; ++step) processPosition(lerp(previousPosition, position, step / steps));
    GameDefine::instance->PointerDrag();
    previousPosition = position;
}

void VirEvuvGameplayControl::HandlePointerUp() {
    if (GameManager::Instance->GameStatus != GameState::Play) return;
    // Cleared before the test below, so lifting the finger while a hint is drawing also ends the
    // drag.
    isDraging = false;
    if (!takesTouches()) return;
    // Comes before the dead-end test, because a full board has no further move either and would be
    // erased as a failure.
    CheckWin();
    if (CanWin) return;
    TestingNo.clear();
    if (HasNoFurtherMove()) {
        // Closes the board during the red flash. RemoveAllBlocksExceptFirstAuto opens it again.
        CanWin = true;
        shake->TriggerShake();
        if (soundIsOn()) SoundManager::Instance->PlayWrongSound();
        if (GameManager::Instance->Vibration == 0) GameUiController::Ins->TapVibrateCustom(deadEndBuzz);
        run(RemoveAllBlocksExceptFirstAuto());
    }
    GameDefine::instance->PointerUp();
}

void VirEvuvGameplayControl::processPosition(Vec2 position) {
    VirEvuvBlock* block = blockAt(position);
    if (!block) return;
    TestingNo.push_back(block->id);
    GameDefine& define = *GameDefine::instance;
    if (!define.IsUndoOption && isOnPath(*block)) {
        // True just for a jump back over more than one block. With a path A, B, C, D, going back
        // to C gives false and to B gives true. It is worked out first because the loop below
        // moves currentBlock.
        define.CanPlayBackWordTrackingAnim =
            block != currentBlock.get() && block->nextBlock.get() != currentBlock.get();
        while (currentBlock.get() != block) RemoveLastBlock();
        return;
    }
    // A quick finger skips cells, so one that lies on the way is taken first.
    std::vector<VirEvuvBlock*> candidates;
    // Keeps blocks on the line that can be entered from the present head. With the finger two
    // cells away in a row, the middle cell is connected first, and the pointed block is then its
    // neighbour. connect tests each candidate again, as the head may have moved.
    for (const Hit2D& hit : physics2d::linecastAll(currentBlock->position(), block->position(), tiles())) {
        auto* passed = hit.object().get<VirEvuvBlock>();
        if (passed && canEnter(*passed)) candidates.push_back(passed);
    }
    candidates.push_back(block);
    for (VirEvuvBlock* candidate : candidates) connect(*candidate);
}

void VirEvuvGameplayControl::connect(VirEvuvBlock& block) {
    if (canEnter(block)) {
        // Matters for the start block, which is not entered through here but must count as filled
        // for a win.
        currentBlock->setFiled(true);
        currentBlock = block;
        block.setFiled(true);
        listCurrentBlocks.emplace_back(block);
    }
    redrawLines();
    CheckWin();
}

// Needs at least two blocks on the path, since the one before becomes the head. Callers check the
// size or stop at a block known to be on the path.
void VirEvuvGameplayControl::RemoveLastBlock() {
    currentBlock->setFiled(false);
    currentBlock->lineTo(nullptr);
    listCurrentBlocks.pop_back();
    currentBlock = listCurrentBlocks.back();
    redrawLines();
}

void VirEvuvGameplayControl::eraseAtOnce() {
    GameDefine::instance->CanPlayBackWordTrackingAnim = true;
    while (listCurrentBlocks.size() > 1) RemoveLastBlock();
}

void VirEvuvGameplayControl::redrawLines() {
    for (std::size_t i = 0; i + 1 < listCurrentBlocks.size(); ++i) {
        listCurrentBlocks[i]->lineTo(listCurrentBlocks[i + 1].get());
    }
    currentBlock->lineTo(nullptr);
    // The dot marks the head, except on the start block or while CanWin is set.
    DotBlockSpRendere->object().setPosition(currentBlock->position()).setActive(!CanWin && !currentBlock->StartBlock);
}

Routine VirEvuvGameplayControl::RemoveAllBlocksExceptFirstAuto() {
    constexpr float bright = 0.7f;
    constexpr float dim = 0.25f;
    constexpr float blinkFade = 0.05f;
    tween::fade(redFactor, bright, blinkFade);
    for (const float alpha : {dim, bright, dim, bright}) {
        co_await seconds(0.1f);
        tween::fade(redFactor, alpha, blinkFade);
    }
    co_await seconds(0.3f);
    // The path vanishes while the red is at its brightest, and the red then fades out.
    eraseAtOnce();
    tween::fade(redFactor, 0, 0.2f);
    co_await seconds(0.2f);
    // Lets HandleDrag go on without a new press once CanWin is lowered on the next line.
    isDraging = true;
    CanWin = false;
}

void VirEvuvGameplayControl::UndoOption() {
    if (takesButtons()) run(eraseStepByStep());
}

void VirEvuvGameplayControl::ReplayFun() {
    shell::click();
    UndoOption();
}

Routine VirEvuvGameplayControl::eraseStepByStep() {
    undoing_ = true;
    isDraging = false;
    co_await seconds(0.1f);
    // Read before the loop empties the path, so an undo with nothing but the start block is not
    // counted.
    const bool hadPath = listCurrentBlocks.size() > 1;
    // Stops as soon as something else raises CanWin, for example eraseFromStartBlock, which takes
    // over the erasing.
    while (listCurrentBlocks.size() > 1 && !CanWin) {
        GameDefine::instance->CanPlayBackWordTrackingAnim = false;
        RemoveLastBlock();
        co_await seconds(undoStepDelay);
    }
    if (hadPath) ++AdjustTrackingManager->Undo_count;
    isDraging = true;
    undoing_ = false;
}

void VirEvuvGameplayControl::UndoActAsInitialBlock() {
    if (takesTouches() && listCurrentBlocks.size() > 1) run(eraseFromStartBlock());
}

Routine VirEvuvGameplayControl::eraseFromStartBlock() {
    isDraging = false;
    // Refuses input until the end, and also makes redrawLines hide the head dot while the path is
    // taken back.
    CanWin = true;
    if (soundIsOn()) SoundManager::Instance->PlayPlayInitialUndoSound();
    listCurrentBlocks.front()->PlayInitialEraseAnim();
    eraseAtOnce();
    co_await seconds(0.01f);
    isDraging = true;
    ++AdjustTrackingManager->Undo_count;
    CanWin = false;
}

} // namespace fb::dediv_erid
