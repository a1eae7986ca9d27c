/*
 * Lets fingers rub a picture away by drawing on a mask, in which 0 is untouched and 1 is gone.
 * Picking a mirror makes the manager set surface and brush, after which the card measures the
 * surface, makes a new mask and binds it. Each update draws lines for the fingers on the card and
 * stamps the frame; EraseProgress sees the stamp in its lateUpdate, measures the mask, and at the
 * end calls back into CompleteProgress, which fills the mask and tells the toy.
 */
#include "games/toys/mirror_cleaning/scratch_card.hpp"

#include "engine/core/clock.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/toys/mirror_cleaning/erase_progress.hpp"
#include "games/toys/mirror_cleaning/mirror.hpp"
#include "kit/showing.hpp"

#include <optional>
#include <stdexcept>

namespace fb::mirror_cleaning {

void ScratchCard::awake() {
    progress->OnCompleted.subscribe(*this, &ScratchCard::CompleteProgress);
}

void ScratchCard::ChangeTroughBtn() {
    MultiTexWorkingCaller(toy->CurrentGunIndux);
}

void ScratchCard::MultiTexWorkingCaller(int index) {
    const MultipleTexuterWorking& mirror = multipleTexuterWorkings.at(index);
    manager->ImageCard = mirror.SourceCard;
    manager->ScratchSurfaceSprite = mirror.SourceCard->require<Image>().sprite();
    manager->EraseTextureScale = Vec2{mirror.brushScale};
    // The manager goes first, since it sets the Surface that the card's Init measures. setMode
    // comes after both, because the manager's Init applies its own Mode.
    manager->Init();
    progress->Init();
    Init();
    setMode(mirror.isEraseMode ? ScratchMode::Erase : ScratchMode::Restore);
    isGameStart = true;
}

void ScratchCard::Init() {
    GetScratchBounds();
    fingers_.clear();
    ResetMaskTexture();
    after("fill", 0.1f, &ScratchCard::fill);
    progress->ResetProgress();
}

void ScratchCard::GetScratchBounds() {
    const auto* renderer = Surface->get<Renderer>();
    if (!renderer) {
        area_ = Surface->rect().local();
        imageSize = area_.size();
        return;
    }
    const std::optional<Rect> bounds = renderer->localBounds();
    if (!bounds) throw std::logic_error("The scratch surface's renderer draws nothing to scratch");
    area_ = *bounds;
    imageSize = manager->ScratchSurfaceSprite.pixelSize();
}

void ScratchCard::ResetMaskTexture() {
    // At Medium, a 900 by 1020 picture gets a 450 by 510 mask.
    const Int2 size = Int2{imageSize} / static_cast<int>(MaskQuality);
    MaskTexture = std::make_shared<RenderTarget>(size.x, size.y);
    manager->bindMask();
    Clear();
}

void ScratchCard::SetScratchTexture(const Texture& texture) {
    Init();
    // The copy takes the place of the blank start that has just been arranged.
    cancelCalls("fill");
    isFirstFrame = false;
    MaskTexture->copyFrom(texture);
    scratchedInFrame_ = clock::frame();
}

void ScratchCard::fill() {
    fillMask(_mode == ScratchMode::Restore ? 1 : 0);
    if (_mode == ScratchMode::Erase) progress->ResetProgress();
    progress->UpdateProgress();
    if (manager->ImageCard) manager->ImageCard->require<Image>().setColor(colors::white);
}

void ScratchCard::setMode(ScratchMode mode) {
    _mode = mode;
    Eraser.mode = mode == ScratchMode::Erase ? BrushMode::Add : BrushMode::Subtract;
}

void ScratchCard::update() {
    if (!isGameStart) return;
    // Runs once after each Clear and leaves the frame unstamped, so this alone does not set off a
    // measurement.
    if (std::exchange(isFirstFrame, false)) MaskTexture->fill(0);
    followFingers();
}

void ScratchCard::followFingers() {
    const std::map<int, Vec2> before = std::exchange(fingers_, {});
    // A brush whose centre is just outside the picture still wipes its edge.
    const Rect withinReach = Rect{{0, 0}, imageSize}.grown(Eraser.radius.x * BrushScale.x);
    scratching_ = false;
    for (const input::Touch& touch : input::touches()) {
        if (!InputEnabled || touch.lifted() || (!isOnTouch && &touch != input::pointer())) continue;
        // Stored before the reach test, so a finger that slides in from outside draws its line
        // from where it was.
        const Vec2 position = fingers_[touch.finger] = GetScratchPosition(touch.position);
        const auto last = before.find(touch.finger);
        const Vec2 from = last == before.end() ? position : last->second;
        if (!withinReach.contains(position) && !withinReach.contains(from)) continue;
        scratching_ = true;
        ScratchLine(from, position);
    }
}

Vec2 ScratchCard::GetScratchPosition(Vec2 screenPoint) const {
    // With an area from (-450, -510) to (450, 510) and an imageSize of (900, 1020), the local
    // point (0, 0) becomes (450, 510).
    return (ui::screenToLocal(Surface, screenPoint) - area_.min) / area_.size() * imageSize;
}

void ScratchCard::ScratchLine(Vec2 from, Vec2 to) {
    const float toMask = 1.f / static_cast<float>(MaskQuality);
    Brush brush = Eraser;
    // Works on a copy, so the Eraser keeps its radius. With a BrushScale of 2.3 at Medium, the
    // radius is multiplied by 1.15.
    brush.radius *= BrushScale * toMask;
    MaskTexture->line(from * toMask, to * toMask, brush);
    scratchedInFrame_ = clock::frame();
}

void ScratchCard::fillMask(float value) {
    MaskTexture->fill(value);
    scratchedInFrame_ = clock::frame();
}

bool ScratchCard::IsScratched() const {
    return scratchedInFrame_ == clock::frame();
}

void ScratchCard::CompleteProgress() {
    // Finishes what the player left: erasing completes from a mean of 0.97, and the rest goes at
    // once.
    fillMask(_mode == ScratchMode::Erase ? 1 : 0);
    toy->CompalteMirrorCleanining();
}

void ScratchCardManager::Init() {
    if (!Card) return;
    SetEraseTexture(EraseTexture);
    Card->BrushScale = EraseTextureScale;
    Card->setMode(Mode);
    // In the order of ScratchCardRenderType, whose value is the index.
    const Ref<Object> surfaces[] = {MeshCard, SpriteCard, ImageCard};
    Card->Surface = surfaces[static_cast<int>(RenderType)];
    for (const Ref<Object>& surface : surfaces) {
        kit::show(surface, surface == Card->Surface);
    }
    if (auto* image = Card->Surface->get<Image>()) image->setSprite(ScratchSurfaceSprite);
    if (auto* sprite = Card->Surface->get<SpriteRenderer>()) sprite->sprite = ScratchSurfaceSprite;
    if (auto* mesh = Card->Surface->get<FlatMeshRenderer>()) mesh->sprite = ScratchSurfaceSprite;
}

void ScratchCardManager::bindMask() const {
    const std::shared_ptr<RenderTarget>& mask = Card->MaskTexture;
    // Otherwise the transparent corners around a round mirror would count as dirt still to be
    // wiped.
    if (ScratchSurfaceSpriteHasAlpha) mask->countOnlyWhere(ScratchSurfaceSprite, MaskProgressCutOffValue);
    if (auto* image = Card->Surface->get<Image>()) image->setEraser(mask);
    if (auto* sprite = Card->Surface->get<SpriteRenderer>()) sprite->eraser = mask;
    if (auto* mesh = Card->Surface->get<FlatMeshRenderer>()) mesh->eraser = mask;
}

} // namespace fb::mirror_cleaning
