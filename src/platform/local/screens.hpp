#pragma once

#include "platform/ad_kind.hpp"

#include <functional>
#include <memory>
#include <string_view>

// What the stand-ins put on the screen. It all lies above the game's canvases and outlives scenes.
namespace fb::platform::local::screens {

/// Where on the screen a view is pinned: 0 is the left or the bottom, 1 the right or the top.
struct Pin {
    float x;
    float y;
};

/// In advertising units, 360 of which span the screen's shorter side.
struct ViewSize {
    static constexpr float fullWidth = 0;
    float width;
    float height;
};

/// Something on the screen, which goes when this is released.
class Screen {
public:
    virtual ~Screen() = default;
};

std::unique_ptr<Screen> showView(AdKind kind, ViewSize size, Pin pin, std::function<void()> onClick);

/// Suspends the game. The close button appears after `closableAfter` seconds; a countdown runs for `rewardAfter`.
std::unique_ptr<Screen> showFullScreenAd(AdKind kind, float closableAfter, float rewardAfter,
                                         std::function<void()> onClose);

enum class Form { Consent, PrivacyOptions };
std::unique_ptr<Screen> showForm(Form form, std::function<void(bool accepted)> onAnswer);

/// Replaces the toast that is showing.
void showToast(std::string_view text, float seconds);

} // namespace fb::platform::local::screens
