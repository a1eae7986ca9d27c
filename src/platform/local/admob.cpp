/*
 * Stands in for AdMob by translating its interface into the shared playFullScreenAd and ViewSlot.
 * LocalAdmob creates the full-screen advertisements and views, which keep the caller's listener
 * and pass events to it through Backstage::raise. The two read that listener at different times: a
 * full-screen advertisement copies the handlers in show(), so listen() must come first, while a
 * view looks them up as each event happens.
 */
#include "platform/local/ad_slots.hpp"

#include <array>
#include <cmath>

namespace fb::platform::local {
namespace {

Admob::PaidValue paidValueOf(const AdSource& source) {
    if (source.backstage->scripted("admob", "no_paid_value")) return std::nullopt;
    // The value is in millionths of a dollar, so 0.012 becomes 12000. It is rounded because the
    // floating-point product may fall just short of a whole number, which a plain cast would cut
    // down by one.
    return std::llround(revenueOf(source.kind) * 1e6);
}

void recordRequest(Backstage& backstage, const Admob::Request& request) {
    backstage.recordCall("admob", "request", request.extras);
}

class LocalFullScreenAd : public Admob::FullScreenAd {
public:
    explicit LocalFullScreenAd(AdSource source) : source(std::move(source)) {}

    void listen(Listener newListener) override { listener = std::move(newListener); }
    bool canShow() const override { return !wasShown; }

    void show(std::string_view placement, std::function<void()> onEarnedReward) override {
        // An advertisement is good for one attempt. The flag is set even if playFullScreenAd then
        // refuses, so after showFailed the caller has to load a new one.
        if (std::exchange(wasShown, true)) return;
        playFullScreenAd(source, std::string(placement),
                         {.opened = raiser(listener.opened),
                          .paid = raiser(listener.paid, paidValueOf(source)),
                          .rewarded = raiser(onEarnedReward),
                          .closed = raiser(listener.closed),
                          .showFailed = raiser(listener.showFailed)});
    }

private:
    template <class Handler, class... Arguments>
    Task raiser(const Handler& handler, const Arguments&... arguments) const {
        // Handler, arguments and backstage are captured by value, and this is not, so the task
        // stays valid if the caller releases the advertisement while it is on show.
        return [=, backstage = source.backstage] { backstage->raise(handler, arguments...); };
    }

    AdSource source;
    Listener listener;
    bool wasShown = false;
};

class LocalView : public Admob::View {
public:
    // The slot's events capture this, so the view must stay at one address, which the unique_ptr
    // from createView ensures. The view is the slot's lasting owner, so steps still waiting when
    // it is destroyed find the slot gone.
    LocalView(const AdSource& from, screens::ViewSize size, Admob::Position position)
        : source(from),
          slot(std::make_shared<ViewSlot>(
              from, size, pinOf(position),
              ViewSlot::Events{.loaded = [this] { source.backstage->raise(listener.loaded); },
                               .loadFailed = [this] { source.backstage->raise(listener.loadFailed); },
                               .paid = [this] { source.backstage->raise(listener.paid, paidValueOf(source)); },
                               .clicked = [this] { source.backstage->raise(listener.clicked); }})) {}

    // Takes a visible banner off the screen and records its hide, which merely dropping the slot
    // would not record.
    ~LocalView() override { slot->setWanted(false); }

    void listen(Listener newListener) override { listener = std::move(newListener); }
    void show() override { slot->setWanted(true); }
    void hide() override { slot->setWanted(false); }
    void move(Admob::Position position) override { slot->setPin(pinOf(position)); }

    void load(const Admob::Request& request) override {
        recordRequest(*source.backstage, request);
        // Nothing here turns on the slot's automatic refresh, so a view loads only when asked.
        slot->load();
    }

private:
    static screens::Pin pinOf(Admob::Position position) {
        // There is one pin for each Position, in the order of that enum's values; reordering
        // either alone would put views in the wrong place.
        constexpr std::array<screens::Pin, 7> pins{
            {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}}};
        return pins.at(static_cast<std::size_t>(position));
    }

    AdSource source;
    Listener listener;
    std::shared_ptr<ViewSlot> slot;
};

class LocalAdmob : public StandIn<Admob> {
public:
    using StandIn::StandIn;

    void configure(const Settings& settings) override {
        backstage->recordCall("admob", "configure",
                              {{"child_directed", settings.childDirected}, {"under_age", settings.underAgeOfConsent}});
    }

    void start(std::function<void()> onStarted) override {
        backstage->recordCall("admob", "start");
        backstage->later("admob", [this, onStarted] { backstage->raise(onStarted); });
    }

    void setAppStateHandler(std::function<void(AppState)> handler) override {
        backstage->appStateHandler = std::move(handler);
    }

    void load(AdKind kind, std::string_view, const Request& request, std::function<void(LoadResult)> done) override {
        recordRequest(*backstage, request);
        const AdSource source{backstage, "admob", kind};
        source.load([this, source, done](bool filled) {
            // There are three outcomes: no fill gives an error, a fill gives an advertisement, and
            // a fill under the script no_ad gives neither. Callers must therefore check ad itself
            // and not take a missing error for success.
            LoadResult result;
            if (!filled) {
                result.error = "No advertisement is available";
            } else if (!backstage->scripted("admob", "no_ad")) {
                result.ad = std::make_shared<LocalFullScreenAd>(source);
            }
            backstage->raise(done, result);
        });
    }

    std::unique_ptr<View> createView(std::string_view, Size size, Position position) override {
        constexpr std::array sizes{fixedBanner, adaptiveBanner, mediumRectangle};
        // A medium rectangle is a kind of its own, with its own revenue; the other two sizes both
        // count as banners. The table above follows the order of Size.
        const AdSource source{backstage, "admob", size == Size::MediumRectangle ? AdKind::MRec : AdKind::Banner};
        return std::make_unique<LocalView>(source, sizes.at(static_cast<std::size_t>(size)), position);
    }
};

} // namespace

void addAdmob(Services& services, const std::shared_ptr<Backstage>& backstage) {
    services.admob = std::make_unique<LocalAdmob>(backstage);
}

} // namespace fb::platform::local
