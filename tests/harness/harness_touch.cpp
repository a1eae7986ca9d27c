#include "harness/harness.hpp"

#include "engine/input/feed.hpp"
#include "engine/ui/screen_change.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/space.hpp"

#include <stdexcept>

namespace fb {
namespace {

namespace feed = input::feed;

constexpr int mostSwipes = 40;
constexpr double swipeSeconds = 0.2;
/// A finger that rests this long before it lifts gives a list no fling.
constexpr double restSeconds = 0.3;
constexpr float longestSwipe = 0.4f;
/// The longest that the screen takes to change and settle: the rate-us stars and their panel's close.
constexpr double longestScreenChange = 2;

} // namespace

void Harness::deliverInput() {
    do {
        frames();
    } while (application_ && !application_->inBackground() && !feed::drained());
}

void Harness::down(const Spot& spot, int finger) {
    // A finger that lands while the screen changes, or just after, would press nothing there and the game would not see
    // it, so it waits, as an eye would. A change that never ends lets it land after a while.
    waitUntil([&spot] { return ui::gameTakesTouchAt(spot.point); }, longestScreenChange);
    land(spot, finger);
}

void Harness::land(const Spot& spot, int finger) {
    fingers_[finger] = spot.point;
    feed::fingerDown(finger, spot.point);
    deliverInput();
}

void Harness::move(const Spot& spot, int finger) {
    if (fingers_.contains(finger)) fingers_[finger] = spot.point;
    feed::fingerMove(finger, spot.point);
    deliverInput();
}

void Harness::up(int finger) {
    fingers_.erase(finger);
    feed::fingerUp(finger);
    const int loadsBefore = sceneLoads_;
    deliverInput();
    loadedByLiftAt_ = sceneLoads_ > loadsBefore ? time_ : -1;
}

void Harness::back() {
    feed::backKey();
    deliverInput();
}

void Harness::type(std::string_view text) {
    feed::text(text);
    deliverInput();
}

void Harness::tilt(Vec2 acceleration) {
    feed::tilt(acceleration);
    deliverInput();
}

void Harness::tap(const Spot& spot) {
    down(spot);
    up();
}

void Harness::press(const std::string& name, double limit) {
    if (Object* listed = findShown(name) ? nullptr : findObject(name)) scrollTo(*listed);
    tap(waitFor(name, limit));
}

void Harness::press(ObjectArg object, double limit) {
    const Ref<Object> target = *object;
    // Out of reach only for the moment after a change of the screen is not out of sight: no need to scroll for it.
    const auto settledThere = [&target] {
        const std::optional<Rect> shown = target ? ui::visibleRect(target) : std::nullopt;
        return !shown || ui::takesPressAt(shown->centre());
    };
    waitUntil(settledThere, longestScreenChange);
    scrollTo(*target);
    waitFor(target->path(), [&] { return isReachable(*target); }, limit);
    tap(target);
}

void Harness::scrollTo(Object& object) {
    const Ref<Object> target = object;
    const Ref<ScrollView> list = object.isActive() ? object.getInParents<ScrollView>() : nullptr;
    for (int swipe = 0; list && swipe < mostSwipes; ++swipe) {
        const std::optional<Rect> view = ui::visibleRect(list);
        const Vec2 middle = ui::screenRect(target).centre();
        if (!view || (view->contains(middle) && isReachable(*target))) return;
        const Vec2 reach = view->size() * longestSwipe;
        const Vec2 travel = glm::clamp(view->centre() - middle, -reach, reach);
        if (length(travel) < length(reach) / 4) return;
        down(atScreen(view->centre()));
        slide({atScreen(view->centre() + travel)}, swipeSeconds);
        wait(restSeconds);
        up();
    }
}

void Harness::slide(const std::vector<Spot>& path, double seconds, int finger) {
    const auto held = fingers_.find(finger);
    if (held == fingers_.end()) throw std::logic_error("A finger that is not down cannot slide");
    std::vector<Vec2> points{held->second};
    float total = 0;
    for (const Spot& spot : path) {
        total += distance(points.back(), spot.point);
        points.push_back(spot.point);
    }
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        const double share = total > 0 ? distance(points[leg - 1], points[leg]) / total : 1.0 / path.size();
        const int steps = std::max(1, static_cast<int>(std::lround(share * seconds / frameLength)));
        for (int step = 1; step <= steps; ++step) {
            move(atScreen(glm::mix(points[leg - 1], points[leg], static_cast<float>(step) / steps)), finger);
        }
    }
}

void Harness::drag(const std::vector<Spot>& path, double seconds) {
    down(path.at(0));
    if (fingers_.contains(0)) slide({path.begin() + 1, path.end()}, seconds);
    up();
}

} // namespace fb
