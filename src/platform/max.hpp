#pragma once

#include "platform/ad_kind.hpp"

#include <functional>
#include <string_view>

namespace fb::platform {

/// AppLovin MAX. Call it on the main thread; its events come on a thread of its own.
class Max {
public:
    enum class Position {
        TopLeft,
        TopCenter,
        TopRight,
        Centered,
        CenterLeft,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    /// Any of these may be left empty. A failure to show raises nothing.
    struct Listener {
        using Handler = std::function<void(const AdInfo&)>;
        Handler loaded;
        std::function<void(const std::string& message)> loadFailed;
        Handler displayed;
        Handler hidden;
        Handler rewarded;
        Handler paid;
        Handler clicked;
    };

    virtual ~Max() = default;

    virtual void setTestDevice(std::string_view advertisingId) = 0;
    virtual void setVerboseLogging(bool on) = 0;
    virtual void setEventsOnMainThread(bool on) = 0;
    virtual void start(std::function<void()> onInitialized) = 0;
    virtual void showMediationDebugger() = 0;

    virtual void listen(AdKind kind, Listener listener) = 0;
    virtual void load(AdKind kind, std::string_view unit) = 0;

    // Full-screen formats.
    virtual bool isReady(AdKind kind, std::string_view unit) const = 0;
    virtual void show(AdKind kind, std::string_view unit, std::string_view placement) = 0;

    // Banners and medium rectangles. Creating a view starts its first load, and each refresh raises `loaded` again.
    virtual void createView(AdKind kind, std::string_view unit, Position position) = 0;
    virtual void showView(AdKind kind, std::string_view unit) = 0;
    virtual void hideView(AdKind kind, std::string_view unit) = 0;
    virtual void moveView(AdKind kind, std::string_view unit, Position position) = 0;
    virtual void setAutoRefresh(AdKind kind, std::string_view unit, bool on) = 0;
    virtual void setBannerWidth(std::string_view unit, int width) = 0;
    virtual void setBannerExtraParameter(std::string_view unit, std::string_view key, std::string_view value) = 0;
};

Max& max();

} // namespace fb::platform
