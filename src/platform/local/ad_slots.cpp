/*
 * Plays out sample advertisements in steps posted to the backstage's courier, with scripted
 * outcomes deciding how they go. playFullScreenAd admits one full-screen advertisement at a time,
 * by a flag on the shared backstage, and a Showing then posts its own reward and close. A ViewSlot
 * loads, draws and refreshes a banner or rectangle. Steps posted by a Showing hold it strongly, so
 * it lives to its close; those of a ViewSlot hold it weakly, so they lapse once its owner lets go.
 */
#include "platform/local/ad_slots.hpp"

#include <array>

namespace fb::platform::local {
namespace {

constexpr float closableAfter = 1;
constexpr float rewardAfter = 3;
constexpr double unattendedShowTime = 1;
constexpr double refreshInterval = 30;

/// A full-screen advertisement on show. It keeps itself alive, through its close button, until it closes.
class Showing : public std::enable_shared_from_this<Showing> {
public:
    Showing(AdSource source, std::string placement, FullScreenEvents events)
        : source(std::move(source)), placement(std::move(placement)), events(std::move(events)) {}

    // The object must already be owned by a shared_ptr, or shared_from_this throws. The screen's
    // callback and the screen member form a cycle, which close() breaks.
    void open() {
        const bool rewards = source.kind == AdKind::Rewarded;
        screen = screens::showFullScreenAd(source.kind, rewards ? 0 : closableAfter, rewards ? rewardAfter : 0,
                                           [self = shared_from_this()] { self->closeAfter(0); });
        source.record("show", placement);
        events.opened();
        events.paid();

        const bool closesEarly = source.scripted("close_early");
        // A test may ask an unattended launch to leave its advertisements to their close buttons from some moment on.
        const bool unattended = source.backstage->options.unattended && !source.scripted("stay_open");
        if (rewards && !closesEarly) {
            source.backstage->courier.post(unattended ? unattendedShowTime : rewardAfter,
                                           [self = shared_from_this()] { self->reward(); });
        }
        // With close_early the close falls due after 0.5 and no reward is posted. An unattended
        // rewarded advertisement has both due after 1, with the reward posted first.
        if (unattended || closesEarly) closeAfter(closesEarly ? unattendedShowTime / 2 : unattendedShowTime);
    }

private:
    void closeAfter(double delay) {
        // Even a delay of 0 goes through the courier, because close() destroys the screen whose
        // button may be making this call.
        source.backstage->courier.post(delay, [self = shared_from_this()] { self->close(); });
    }

    void reward() {
        // An advertisement that closed before its reward fell due gives none.
        if (!screen) return;
        source.record("reward", placement);
        events.rewarded();
    }

    void close() {
        // The button and the timer can both ask for a close; the first clears the screen and the
        // others end here.
        if (!screen) return;
        screen.reset();
        // Cleared before events.closed() runs, so that its handler can play another advertisement
        // at once.
        source.backstage->isFullScreenAdShowing = false;
        source.record("close", placement);
        events.closed();
    }

    AdSource source;
    std::string placement;
    FullScreenEvents events;
    std::unique_ptr<screens::Screen> screen;
};

} // namespace

double revenueOf(AdKind kind) {
    // The positions follow AdKind's values, so the two must change together; at() throws past the
    // fifth.
    constexpr std::array revenues{0.012, 0.025, 0.008, 0.0004, 0.0009};
    return revenues.at(static_cast<std::size_t>(kind));
}

void AdSource::record(std::string_view action, std::string_view placement) const {
    backstage->recordAd(network, kind, action, placement);
}

void AdSource::load(std::function<void(bool filled)> done) const {
    record("load");
    // The source is copied because the answer comes after this call, when the caller's own may be
    // gone.
    backstage->later(nameOf(kind), [source = *this, done = std::move(done)] {
        const Backstage& backstage = *source.backstage;
        const bool filled = !source.scripted("no_fill") && !backstage.scripted(source.network, "no_fill") &&
                            backstage.scripted("internet", "on");
        if (!filled) source.record("fail");
        done(filled);
    });
}

void playFullScreenAd(const AdSource& source, std::string placement, FullScreenEvents events) {
    Backstage& backstage = *source.backstage;
    if (source.scripted("show_fails") || backstage.isFullScreenAdShowing) {
        source.record("fail", placement);
        // The refusal is posted, as the opening is, so the caller's handlers do not run inside its
        // own call.
        backstage.courier.post(0, std::move(events.showFailed));
        return;
    }
    // Set here and not in open(), so a second request is refused even before the first has opened.
    backstage.isFullScreenAdShowing = true;
    backstage.courier.post(
        0, [showing = std::make_shared<Showing>(source, std::move(placement), std::move(events))] { showing->open(); });
}

ViewSlot::ViewSlot(AdSource source, screens::ViewSize size, screens::Pin pin, Events events)
    : source(std::move(source)), size(size), pin(pin), events(std::move(events)) {}

void ViewSlot::load() {
    // A request made during a load is dropped, since the pending answer will serve it too.
    if (std::exchange(isLoading, true)) return;
    source.load([weak = weak_from_this()](bool filled) {
        if (const auto slot = weak.lock()) slot->finishLoad(filled);
    });
}

void ViewSlot::finishLoad(bool filled) {
    isLoading = false;
    isLoaded = filled;
    // Each load counts as a new impression: it pays once, when first on the screen, however often
    // it is then hidden and shown.
    isPaidFor = false;
    updateScreen();
    (filled ? events.loaded : events.loadFailed)();
    // Posted after a failure too, so a refreshing slot tries again. If load 2 finishes before load
    // 1's 30 have passed, load 1's step finds loadCount at 2 and does nothing.
    post(refreshInterval, [thisLoad = ++loadCount](ViewSlot& slot) {
        if (slot.refreshes && slot.loadCount == thisLoad) slot.load();
    });
}

void ViewSlot::setWanted(bool wanted) {
    isWanted = wanted;
    updateScreen();
}

void ViewSlot::setSize(screens::ViewSize newSize) {
    size = newSize;
    if (screen) redraw();
}

void ViewSlot::setPin(screens::Pin newPin) {
    pin = newPin;
    if (screen) redraw();
}

void ViewSlot::updateScreen() {
    if (!isLoaded || !isWanted) {
        if (screen) source.record("hide");
        screen.reset();
        return;
    }
    if (!screen) {
        if (source.scripted("show_fails")) {
            source.record("fail");
            return;
        }
        source.record("show");
        redraw();
    }
    if (!std::exchange(isPaidFor, true)) post(0, [](ViewSlot& slot) { slot.events.paid(); });
}

void ViewSlot::redraw() {
    // The slot owns the screen, so a strong pointer here would be a cycle. The click is posted so
    // that a handler may hide the slot without destroying the screen in mid-callback.
    screen = screens::showView(source.kind, size, pin, [weak = weak_from_this()] {
        if (const auto slot = weak.lock()) slot->post(0, [](ViewSlot& clicked) { clicked.events.clicked(); });
    });
}

void ViewSlot::post(double delay, std::function<void(ViewSlot&)> step) {
    source.backstage->courier.post(delay, [weak = weak_from_this(), step = std::move(step)] {
        if (const auto slot = weak.lock()) step(*slot);
    });
}

} // namespace fb::platform::local
