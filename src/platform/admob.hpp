#pragma once

#include "platform/ad_kind.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace fb::platform {

/// Google AdMob. Call it on the main thread; its events come on threads of its own.
class Admob {
public:
    enum class Position { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
    enum class Size { Banner320x50, AdaptiveFullWidth, MediumRectangle };
    enum class AppState { Foreground, Background };

    struct Settings {
        bool childDirected;
        bool underAgeOfConsent;
        bool pauseInBackground;
        bool eventsOnMainThread;
    };
    struct Request {
        std::map<std::string, std::string> extras;
    };
    /// Millionths of a US dollar, where the service knows the amount.
    using PaidValue = std::optional<std::int64_t>;

    /// One loaded advertisement, good for one showing. Releasing it destroys it.
    class FullScreenAd {
    public:
        struct Listener {
            std::function<void()> opened;
            std::function<void()> closed;
            std::function<void()> showFailed;
            std::function<void(PaidValue)> paid;
        };
        virtual ~FullScreenAd() = default;

        virtual void listen(Listener listener) = 0;
        virtual bool canShow() const = 0;
        /// The placement is only a label for the record, which a service is free to ignore.
        virtual void show(std::string_view placement, std::function<void()> onEarnedReward = {}) = 0;
    };
    struct LoadResult {
        std::shared_ptr<FullScreenAd> ad;
        std::optional<std::string> error;
    };

    /// A banner or a medium rectangle. Releasing it destroys it.
    class View {
    public:
        struct Listener {
            std::function<void()> loaded;
            std::function<void()> loadFailed;
            std::function<void()> clicked;
            std::function<void(PaidValue)> paid;
        };
        virtual ~View() = default;

        virtual void listen(Listener listener) = 0;
        virtual void load(const Request& request) = 0;
        virtual void show() = 0;
        virtual void hide() = 0;
        virtual void move(Position position) = 0;
    };

    virtual ~Admob() = default;

    virtual void configure(const Settings& settings) = 0;
    virtual void start(std::function<void()> onStarted) = 0;
    /// An empty handler ends the subscription.
    virtual void setAppStateHandler(std::function<void(AppState)> handler) = 0;

    virtual void load(AdKind kind, std::string_view unit, const Request& request,
                      std::function<void(LoadResult)> done) = 0;
    virtual std::unique_ptr<View> createView(std::string_view unit, Size size, Position position) = 0;
};

Admob& admob();

} // namespace fb::platform
