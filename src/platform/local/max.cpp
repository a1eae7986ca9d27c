/*
 * Plays two ad services, each with its own listeners and its own stock of full-screen ads. A load
 * passes through an AdSource and fills the stock, and a show empties it again, so every ad has to
 * be loaded before it is shown. Banners and other views in LocalMax bypass the stock and live in a
 * ViewSlot each. Events reach the game through raiser, which builds a task that finds the listener
 * when it runs and calls it by way of raise.
 */
#include "platform/local/ad_slots.hpp"

#include <array>
#include <stdexcept>

namespace fb::platform::local {
namespace {

const std::string noFill = "No advertisement is available";

AdInfo sampleInfo(AdKind kind, std::string_view unit) {
    return {.networkName = "SampleNetwork", .adUnitId = std::string(unit), .revenue = revenueOf(kind)};
}

/// Whether a network holds a full-screen advertisement of one format.
struct Stock {
    bool isLoading = false;
    bool isReady = false;

    // True only for the call that starts a load. From an empty stock the first call returns true
    // and sets isLoading; a second one returns false until finishLoad. With an ad ready the test
    // stops early and isLoading stays false.
    bool beginLoad() { return !isReady && !std::exchange(isLoading, true); }
    // Assigning a whole new Stock also clears isLoading, so a failed load can be tried again.
    void finishLoad(bool filled) { *this = {.isReady = filled}; }
};

class LocalMax : public StandIn<Max> {
public:
    using StandIn::StandIn;

    void setTestDevice(std::string_view) override { backstage->recordCall("max", "set_test_device"); }
    void setVerboseLogging(bool on) override { backstage->recordCall("max", "verbose_logging", {{"on", on}}); }
    void setEventsOnMainThread(bool on) override { backstage->recordCall("max", "main_thread_events", {{"on", on}}); }
    void showMediationDebugger() override { backstage->recordCall("max", "mediation_debugger"); }
    void listen(AdKind kind, Listener listener) override { listeners[kind] = std::move(listener); }

    void start(std::function<void()> onInitialized) override {
        backstage->recordCall("max", "start");
        backstage->later("max", [this, onInitialized] { backstage->raise(onInitialized); });
    }

    void load(AdKind kind, std::string_view unit) override {
        // Once a view exists for a kind, its slot does the loading and the stock is left alone.
        if (views.contains(kind)) {
            views[kind]->load();
        } else if (stock[kind].beginLoad()) {
            // The loaded task is built now because the unit is only a view of the caller's text,
            // which may be gone when the answer comes. The task owns a copy inside its AdInfo.
            sourceOf(kind).load([this, kind, loaded = raiser(kind, unit, &Listener::loaded)](bool filled) {
                // The stock is updated before the listener hears of it, so a handler that asks
                // isReady gets the new state.
                stock[kind].finishLoad(filled);
                filled ? loaded() : raiseLoadFailed(kind);
            });
        }
    }

    bool isReady(AdKind kind, std::string_view) const override {
        // The lookup avoids operator[], which would insert an entry and cannot be used in a const
        // method.
        return stock.contains(kind) && stock.at(kind).isReady;
    }

    void show(AdKind kind, std::string_view unit, std::string_view placement) override {
        // Taking the ad out of the stock first means one load allows one show. With nothing ready
        // the call ends here, without any event.
        if (!std::exchange(stock[kind].isReady, false)) return;
        playFullScreenAd(sourceOf(kind), std::string(placement),
                         {.opened = raiser(kind, unit, &Listener::displayed),
                          .paid = raiser(kind, unit, &Listener::paid),
                          .rewarded = raiser(kind, unit, &Listener::rewarded),
                          .closed = raiser(kind, unit, &Listener::hidden)});
    }

    void createView(AdKind kind, std::string_view unit, Position position) override {
        const auto size = kind == AdKind::MRec ? mediumRectangle : adaptiveBanner;
        // A second view of the same kind replaces the first in the map.
        views[kind] = std::make_shared<ViewSlot>(sourceOf(kind), size, pinOf(position),
                                                 ViewSlot::Events{.loaded = raiser(kind, unit, &Listener::loaded),
                                                                  .loadFailed = [this, kind] { raiseLoadFailed(kind); },
                                                                  .paid = raiser(kind, unit, &Listener::paid),
                                                                  .clicked = raiser(kind, unit, &Listener::clicked)});
        // The first load starts right away, before showView is called.
        views[kind]->load();
    }

    // This and the calls below need createView to have run for the kind; at throws
    // std::out_of_range otherwise.
    void showView(AdKind kind, std::string_view) override { views.at(kind)->setWanted(true); }
    void hideView(AdKind kind, std::string_view) override { views.at(kind)->setWanted(false); }
    void moveView(AdKind kind, std::string_view, Position to) override { views.at(kind)->setPin(pinOf(to)); }
    void setAutoRefresh(AdKind kind, std::string_view, bool on) override { views.at(kind)->setAutoRefresh(on); }

    void setBannerWidth(std::string_view, int width) override {
        // Only the width changes: 320 gives a size of 320 by the adaptive banner's own height.
        views.at(AdKind::Banner)->setSize({static_cast<float>(width), adaptiveBanner.height});
    }

    void setBannerExtraParameter(std::string_view, std::string_view key, std::string_view value) override {
        // The parameter's key becomes the key in the recorded arguments, so "a" with "b" is
        // journalled as an object that maps a to b.
        backstage->recordCall("max", "banner_parameter", {{key, value}});
    }

private:
    static screens::Pin pinOf(Position position) {
        // The pins follow the order of Position, whose value is the index: 0 gives {0, 1} and 3
        // gives {0.5, 0.5}. Reordering either side would move the views.
        constexpr std::array<screens::Pin, 9> pins{
            {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};
        return pins.at(static_cast<std::size_t>(position));
    }

    AdSource sourceOf(AdKind kind) const { return {backstage, "max", kind}; }
    // A kind without a listener gets an empty one here, and raise skips empty handlers.
    void raiseLoadFailed(AdKind kind) { backstage->raise(listeners[kind].loadFailed, noFill); }

    Task raiser(AdKind kind, std::string_view unit, Listener::Handler Listener::* event) {
        // The listener is looked up when the task runs, not when it is built, so one registered
        // after the load began still gets the event.
        return [this, kind, event, info = sampleInfo(kind, unit)] { backstage->raise(listeners[kind].*event, info); };
    }

    std::map<AdKind, Listener> listeners;
    std::map<AdKind, Stock> stock;
    std::map<AdKind, std::shared_ptr<ViewSlot>> views;
};

class LocalMeticaAds : public StandIn<MeticaAds> {
public:
    using StandIn::StandIn;

    void setUserId(std::string_view) override { backstage->recordCall("metica", "set_user_id"); }
    void listen(AdKind kind, Listener listener) override { listeners[kind] = std::move(listener); }
    bool isReady(AdKind kind) const override { return stock.contains(kind) && stock.at(kind).isReady; }

    void start(std::function<void(Status)> done) override {
        backstage->recordCall("metica", "start");
        // The exception leaves the call itself, after it was recorded, and the handler is not
        // called.
        if (backstage->scripted("metica", "throws")) throw std::runtime_error("Metica could not start");
        // Holdout is the answer unless the scenario names another one.
        Status status = Status::Holdout;
        if (backstage->scripted("metica", "normal")) status = Status::Normal;
        if (backstage->scripted("metica", "error")) status = Status::HoldoutDueToError;
        backstage->later("metica", [this, done, status] { backstage->raise(done, status); });
    }

    void load(AdKind kind) override {
        // A repeated request is ignored while a load is under way or an ad is waiting.
        if (!stock[kind].beginLoad()) return;
        sourceOf(kind).load([this, kind](bool filled) {
            // The runtime reloads the moment it hears of a failure, and leaves the pacing to the service.
            backstage->courier.post(filled ? 0 : failurePause, [this, kind, filled] {
                stock[kind].finishLoad(filled);
                filled ? raiser(kind, &Listener::loaded)() : backstage->raise(listeners[kind].loadFailed, noFill);
            });
        });
    }

    void show(AdKind kind) override {
        if (!std::exchange(stock[kind].isReady, false)) return;
        FullScreenEvents events{.rewarded = raiser(kind, &Listener::rewarded),
                                .closed = raiser(kind, &Listener::hidden)};
        // Payment is reported for interstitials alone; for other kinds the event stays empty.
        if (kind == AdKind::Interstitial) events.paid = raiser(kind, &Listener::paid);
        playFullScreenAd(sourceOf(kind), "", std::move(events));
    }

    void notifyLoadAttempt(std::string_view unit) override { recordNotice("load_attempt", unit); }
    void notifyLoadFailed(std::string_view unit, std::string_view) override { recordNotice("load_failed", unit); }
    void notifyLoadSuccess(const AdInfo& ad) override { recordNotice("load_success", ad.adUnitId); }
    void notifyShowSuccess(const AdInfo& ad) override { recordNotice("show_success", ad.adUnitId); }

private:
    static constexpr double failurePause = 2;

    AdSource sourceOf(AdKind kind) const { return {backstage, "metica", kind}; }

    void recordNotice(std::string_view name, std::string_view unit) {
        backstage->recordCall("metica", name, {{"unit", unit}});
    }

    Task raiser(AdKind kind, Listener::Handler Listener::* event) {
        // The unit is a fixed text here, so the AdInfo can be made when the event is raised.
        return [this, kind, event] { backstage->raise(listeners[kind].*event, sampleInfo(kind, "metica-sample")); };
    }

    std::map<AdKind, Listener> listeners;
    std::map<AdKind, Stock> stock;
};

} // namespace

void addMaxAndMetica(Services& services, const std::shared_ptr<Backstage>& backstage) {
    services.max = std::make_unique<LocalMax>(backstage);
    services.meticaAds = std::make_unique<LocalMeticaAds>(backstage);
}

} // namespace fb::platform::local
