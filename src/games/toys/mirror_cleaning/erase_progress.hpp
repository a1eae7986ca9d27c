#pragma once

#include "games/toys/mirror_cleaning/scratch_card.hpp"
#include "kit/bars.hpp"

namespace fb::mirror_cleaning {

/// Watches how much of a card is gone, and says once when the job is as good as done.
class EraseProgress : public Component {
public:
    static constexpr float erasedEnough = 0.97f;
    static constexpr float restoredEnough = 0.02f;

    void Init() { scratchMode = Card->Mode(); }
    void ResetProgress() { isCompleted = false; }
    void UpdateProgress();
    float GetProgress() const { return currentProgress; }

    Ref<ScratchCard> Card;
    Event<float> OnProgress;
    Event<float> OnCompleted;

private:
    void lateUpdate() override;

    ScratchCard::ScratchMode scratchMode = ScratchCard::ScratchMode::Erase;
    float currentProgress = 0;
    bool isCompleted = false;
};

/// Shows the progress on a bar.
class ScratchDemoUI : public Component {
public:
    ScratchDemoUI(EraseProgress& progress, kit::Bar& bar) : progress_(progress), bar_(bar) {}

    void Restart();

    /// In whole per cent.
    float progressEditor = 0;

private:
    void start() override;

    Ref<EraseProgress> progress_;
    Ref<kit::Bar> bar_;
};

} // namespace fb::mirror_cleaning
