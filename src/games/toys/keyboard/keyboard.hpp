#pragma once

#include "engine/tween/ease.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace fb::keyboard {

/// The texts of the two keys that do not type themselves.
inline constexpr const char* deleteText = "-1";
inline constexpr const char* enterText = "ENTER";

/// Types on the monitor. A pressed key's cap fades away, which shows the lit key under it.
class keyboardGameScript : public Component {
public:
    void onPointerDownFun(Image& image);
    void onPointerDownFun(const std::string& text);
    void onPointerUpFun(Image& image);
    void ToggleCapsLock();
    void StartDeleting();
    Routine DeleteText();

    Ref<Text> monitorText;
    Ref<Object> TrailsParticle;
    Ref<Object> capsLamp;
    Ease easeType = Ease::OutQuad;
    bool isCapsLockOn = false;
    bool isDeleting = false;

private:
    void start() override { TrailsParticle->setActive(false); }
    void update() override;
    void fadeKey(Image& image, float alpha);

    TaskHandle deleting_;
};

/// Keeps the end of its object's text in view, and shows a prompt while there is none.
class Monitor : public Component {
public:
    Ref<Object> prompt;

private:
    void lateUpdate() override;
};

} // namespace fb::keyboard
