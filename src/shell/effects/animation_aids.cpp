/*
 * Small helpers for animated objects: two endless loops that live while their object is enabled,
 * and sounds sent through the shared sound manager or the object's own source.
 */
#include "shell/effects/animation_aids.hpp"

#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"

namespace fb {

void blinkeye::startco() {
    // Without this, a second call would leave two loops switching the eye against each other.
    stopco();
    run(blink());
}

Routine blinkeye::blink() {
    while (true) {
        eye->setActive(true);
        co_await seconds(dice().range(1.f, 2.f));
        eye->setActive(false);
        co_await seconds(dice().range(0.15f, 0.3f));
    }
}

Routine PlayStickerScratchAnim::alternate() {
    while (true) {
        Anim->setTrigger("Def");
        // Waits out the clip, so the next trigger comes as it ends.
        co_await seconds(AnimClip.length());
        Anim->setTrigger("Def1");
        co_await seconds(AnimClip2.length());
    }
}

void PlaySelfSound::start() {
    if (SelfClip) SoundManager::Instance->PlaySoundWithClip2(SelfClip);
    if (SelfClipCoins) SoundManager::Instance->PlaySoundWithClip3(SelfClipCoins);
    if (!CanScaleBySize) return;
    const Camera* camera = Camera::findMain();
    // Without a camera the width is 0, which selects `ScaleBySize4`. A width of 5.4 selects
    // `ScaleBySize5`, and 6 or more changes nothing.
    const float viewWidth = camera ? camera->viewSize().x : 0;
    if (viewWidth < 6) object().setScale(viewWidth < 5 ? ScaleBySize4 : ScaleBySize5);
}

void PlaySelfSound::PlayKeyClickSound() {
    if (GameManager::Instance->StopPlay) return;
    GameUiController::Ins->TapVibrateCustom(30);
    // Zero means that sound is on. The vibration is requested before this test, so it doesn't
    // depend on it.
    if (GameManager::Instance->Sound == 0) audioS->play();
}

} // namespace fb
