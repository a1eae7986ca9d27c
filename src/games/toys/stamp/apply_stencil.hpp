#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/handlers.hpp"
#include "engine/ui/image.hpp"

namespace fb::stamp {

class PaperPeelsScripts;

/// A paper. On the stamp's desk it bears the imprint; on a sticker it is the cover that a drag peels off.
class ApplyStencil : public Component, public PressHandler, public DragHandler {
public:
    enum class Peel { Idle = 2, Pressed, Dragging, Peeling, Peeled };

    void StampApplied(int n);
    void RemoveStamp() { StampImage->object().setActive(false); }
    void PaperPealToturial() { run(showToTurial()); }

    Peel Phase = Peel::Idle;

    std::vector<Sprite> StampSp;
    Ref<Image> StampImage;
    /// The second is the corner that lifts.
    std::vector<Ref<Object>> TutorialPositions;
    Ref<Object> HandIndi;
    /// Without one, the shell plays the peel.
    Ref<AudioSource> audioS;

private:
    void onEnable() override;
    void start() override;
    void onPointerDown(const PointerEvent&) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent&) override;
    void onEndDrag(const PointerEvent&) override;

    void playPeelSound();
    void peel();
    void StencilPelledOff();
    Routine WStencilPelledOff();
    Routine showToTurial();

    bool bPeelStencil = false;
    Ref<Animator> animStencilPaper;
    Ref<PaperPeelsScripts> paperPeelsScripts;
};

} // namespace fb::stamp
