/*
 * Runs one cell of a line-drawing puzzle: it passes touches to the board, shows itself filled or
 * empty, draws the line to the next cell and plays its effects. The touch handlers keep a few
 * flags and leave the decisions to the board. start captures the resting look, which empty later
 * restores. The board and the shared game settings have to exist before a block starts.
 */
#include "games/line_puzzles/dediv_erid/block.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/render.hpp"
#include "games/line_puzzles/dediv_erid/game_define.hpp"
#include "games/line_puzzles/dediv_erid/gameplay_control.hpp"
#include "shell/flow/game_manager.hpp"
#include "tuning/app_constants.hpp"

namespace fb::dediv_erid {
namespace {

VirEvuvGameplayControl& board() {
    return *VirEvuvGameplayControl::instance;
}

/// A cell's many effects sleep until they are wanted.
void play(ParticleSystem& particles) {
    particles.object().setActive(true);
    particles.play();
}

} // namespace

void VirEvuvBlock::start() {
    const GameDefine& define = *GameDefine::instance;
    const bool themed = define.IsCurrentThemeOnTexture;
    colorDarkParts(themed ? define.GetCurrentThemeColor() : board().darkColor());
    StoreColor = themed ? define.GetCurrentThemeColor() : board().lightColor();
    if (themed) ImagesTesting = define.GetCurrentThemeSrite();
    StoreColorOrigonal = restColor;
    // Taken before showFilledFace can replace the sprite, or empty would bring back the filled
    // picture.
    OrigionalSprite = blockDark->sprite;
    // A cell may already be marked as the start, but its colour and picture are known only now.
    if (StartBlock) showFilledFace();
    if (!define.CanTrails) {
        for (const auto& particles : {ParicleGlow, ParicleGlowChild, ParicleGlowChild2}) {
            particles->options.colors = {StoreColor};
        }
    }
    NoText->text = std::to_string(id);
}

void VirEvuvBlock::onTouchDown() {
    // The first press on the start block goes through, because the flag is set afterwards. Further
    // presses and drags onto it are ignored until a release clears the flag.
    if (!(StartBlock && StartBlockClicked)) board().HandlePointerDown(position());
    if (StartBlock) StartBlockClicked = true;
}

void VirEvuvBlock::onTouchEnter() {
    IsMouseEnter = true;
    if (!board().isDraging) return;
    GameDefine::instance->CurrentStartObject = *this;
    if (!(StartBlock && StartBlockClicked)) board().HandleDrag(position());
}

void VirEvuvBlock::onTouchUp() {
    // A panel keeps the release from the press area, but not the press from the collider.
    StartBlockClicked = false;
    if (board().isDraging) board().HandlePointerUp();
}

void VirEvuvBlock::DOWNFirstBlock() {
    GameDefine::instance->CurrentStartObject = *this;
}

void VirEvuvBlock::UPFirstBlock() {
    StartBlockClicked = false;
    const GameDefine& define = *GameDefine::instance;
    // Equal when the finger never left the start block or last came back to it.
    if (define.StartBlcok.get() == define.CurrentStartObject.get()) board().UndoActAsInitialBlock();
}

// Counts steps along rows and columns: (2, 3) and (2, 4) are 1 apart, (2, 3) and (3, 4) are 2
// apart. Diagonal cells and the cell itself are therefore no neighbours.
bool VirEvuvBlock::isNeighbourOf(const VirEvuvBlock& other) const {
    return std::abs(cell.x - other.cell.x) + std::abs(cell.y - other.cell.y) == 1;
}

void VirEvuvBlock::setWall(bool wall) {
    wall_ = wall;
    wallSprite->setActive(wall);
}

// A null next leaves the line without points. Otherwise the line runs from this block's own origin
// to the offset of the next block.
void VirEvuvBlock::lineTo(VirEvuvBlock* next) {
    nextBlock = next;
    whiteLine->points.clear();
    if (next) whiteLine->setEnds({0, 0}, next->position() - position());
}

void VirEvuvBlock::SetAsStartBlock() {
    Anim->play("StartIdle");
    showFilledFace();
    StartBlock = true;
    startBlockDot->setActive(true);
    CanVas->setActive(true);
    GameDefine::instance->StartBlcok = *this;
}

// Filling a filled block again does nothing, as CaNoFF stays true until empty clears it, so sound
// and effects do not repeat. Emptying has no such check.
void VirEvuvBlock::setFiled(bool filled) {
    filled_ = filled;
    if (!filled) {
        empty();
    } else if (!CaNoFF) {
        fill();
    }
}

void VirEvuvBlock::fill() {
    CaNoFF = true;
    showFilledFace();
    whiteLine->object().setActive(true);
    board().PlayAudio(*TileAudio, id);
    // A block that no touch has entered gets its face, line and sound, but no animation or glow.
    if (!IsMouseEnter) return;
    Anim->play("TutorialFillSquareSelection");
    if (!GameDefine::instance->CanTrails) play(glow());
}

void VirEvuvBlock::empty() {
    blockDark->color = StoreColorOrigonal;
    blockDark->sprite = OrigionalSprite;
    CaNoFF = false;
    // With this flag set, the block goes straight to its still pose, without the sound.
    if (GameDefine::instance->CanPlayBackWordTrackingAnim) return Anim->play("Still");
    board().PlayAudioOff(*TileAudio, id);
    Anim->play("BlockUnSelected");
    if (!GameDefine::instance->CanTrails) glow().stop();
}

// Both fill and empty ask here, so the system stopped is the one played, as long as the shared
// choice stays the same.
ParticleSystem& VirEvuvBlock::glow() const {
    const GameManager& shared = *GameManager::Instance;
    return shared.CanThemeParticle ? *InitialParticel.at(shared.PlayingIndux) : *ParicleGlow;
}

void VirEvuvBlock::showFilledFace() const {
    // White leaves the theme picture untinted; a block without one is coloured instead.
    blockDark->color = ImagesTesting ? colors::white : StoreColor;
    if (ImagesTesting) blockDark->sprite = ImagesTesting;
}

void VirEvuvBlock::colorDarkParts(Color color) const {
    for (const Ref<SpriteRenderer>& part : VaryDarkColor) part->color = color;
    whiteLine->color = color;
}

void VirEvuvBlock::EnableEndCircle() const {
    objBlockEnd->setActive(true);
}

void VirEvuvBlock::PlayAniLineEnd() const {
    objLineEnd->setActive(true);
    EnableEndCircle();
}

void VirEvuvBlock::PlayInitialEraseAnim() const {
    Anim->play("InitialBlockUndoAnim");
}

void VirEvuvBlock::complete(const char* animation) {
    const GameManager& shared = *GameManager::Instance;
    if (board().YesBarParticleNextTileImage) {
        colorDarkParts(shared.CurrentColor);
        blockDark->sprite = shared.CurrentSprite;
        blockDark->color = colors::white;
    }
    if (shared.CanThemeParticle) {
        objBlockEndSp->color = StoreColor;
        play(*EndParticle.at(shared.PlayingIndux));
    } else {
        play(AppConstants->HasThemeEndColorFullParticle ? *TileParti4 : *TileParti2);
    }
    objLineEnd->setActive(true);
    Anim->play(animation);
}

Color VirEvuvBlock::GetRandomColor() {
    return {dice().value(), dice().value(), dice().value(), 1};
}

void DragDedivErid::update() {
    constexpr float depth = 10;
    // Must come first, because front() needs at least one touch.
    if (input::touches().empty()) return;
    const input::Touch& touch = input::touches().front();
    object().setPosition(Camera::main().screenToWorldAt(touch.position, depth));
    // The object still moves to the touch's last position on the frame of the lift, and then the
    // tracing objects are hidden.
    if (!touch.lifted()) return;
    board().DotBlockSpRendere->object().setActive(false);
    board().TracingObject->setActive(false);
}

} // namespace fb::dediv_erid
