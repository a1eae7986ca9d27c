#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/input/handlers.hpp"
#include "engine/ui/image.hpp"

namespace fb::piano {

/// Reports the visit.
class PianoGameScripts : public Component {
public:
    std::string GameName;

private:
    void start() override;
};

/// One key and its note. A note that still sounds is not struck again.
class PianoKey : public Component, public PressHandler {
public:
    void PlaySound();
    void UpPianoKey() { ChangeButtonState(false); }
    void ChangeButtonState(bool pressed) { buttonImage->setSprite(pressed ? pressedSprite : unpressedSprite); }

    Ref<AudioSource> audioSource;
    Ref<Image> buttonImage;
    Sprite unpressedSprite;
    Sprite pressedSprite;
    Event<> struck;

private:
    void onPointerDown(const PointerEvent&) override { PlaySound(); }
    void onPointerUp(const PointerEvent&) override { UpPianoKey(); }
};

} // namespace fb::piano
