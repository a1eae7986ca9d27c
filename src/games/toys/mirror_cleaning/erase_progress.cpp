/*
 * Turns the mean of the card's mask into progress for the bar, and reports completion once until a
 * reset or a change of mode.
 */
#include "games/toys/mirror_cleaning/erase_progress.hpp"

#include "engine/core/scene.hpp"

namespace fb::mirror_cleaning {

void EraseProgress::lateUpdate() {
    if (std::exchange(scratchMode, Card->Mode()) != Card->Mode()) isCompleted = false;
    if (Card->IsScratched()) UpdateProgress();
}

void EraseProgress::UpdateProgress() {
    if (isCompleted) return;
    currentProgress = Card->MaskTexture->mean();
    OnProgress(currentProgress);
    const bool erasing = Card->Mode() == ScratchCard::ScratchMode::Erase;
    // While erasing, a mean of 0.96 stops here and 0.97 completes; while restoring, 0.03 stops and
    // 0.02 completes.
    if (erasing ? currentProgress < erasedEnough : currentProgress > restoredEnough) return;
    OnProgress(erasing ? 1 : 0);
    OnCompleted(currentProgress);
    isCompleted = true;
}

void ScratchDemoUI::start() {
    progress_->OnProgress.subscribe(*this, [this](float share) {
        progressEditor = static_cast<float>(roundToInt(share * 100));
        bar_->setFillAmount(progressEditor / 100);
    });
}

void ScratchDemoUI::Restart() {
    scenes::reload();
}

} // namespace fb::mirror_cleaning
