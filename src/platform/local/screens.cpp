/*
 * Builds the sample advertisements, the consent forms and the toast, each on a canvas of its own
 * under the persistent root. Except for the toast, a show function returns a ShownObject that owns
 * the layer, so the caller's pointer decides how long it stays. Buttons here only report through
 * the callbacks they were given, and taking the screen down is left to the holder of that pointer.
 * Whatever moves, counts down or appears late is driven by a Stopwatch, which hands the elapsed
 * real time to a function on each host frame.
 */
#include "platform/local/screens.hpp"

#include "engine/core/core.hpp"
#include "engine/ui/builders.hpp"
#include "engine/ui/top_layer.hpp"
#include "kit/panel.hpp"

#include <array>
#include <cmath>

namespace fb::platform::local::screens {
namespace {

// The four orders stack the canvases: a form covers banners, a full-screen advertisement covers a
// form, and a toast covers them all. Keep them in this sequence when changing a value.
constexpr int viewOrder = 2000;
constexpr int formOrder = 2100;
constexpr int fullScreenOrder = 2200;
constexpr int toastOrder = 2300;

// Converts advertising units to canvas pixels. A view 300 units wide takes 300 / 360, or five
// sixths, of the shorter side.
constexpr float pixelsPerAdUnit = screen::shortSide / 360;
constexpr const char* sampleLabel = "Sample advertisement";

/// An invented product for each full-screen format.
struct Poster {
    const char* backdrop;
    const char* picture;
    const char* product;
    const char* slogan;
};

// showFullScreenAd picks an entry by the numeric value of the AdKind, so the order here must
// follow that enumeration. A kind whose value is 3 or more makes at() throw std::out_of_range.
constexpr std::array<Poster, 3> posters{{
    {"monetization/poster_coral", "monetization/drink", "Sunny Squeeze", "Summer in every sip"},
    {"monetization/poster_violet", "monetization/rocket", "Rocket Post", "There before you sent it"},
    {"monetization/poster_sky", "monetization/cake", "Cloud Cakes", "Lighter than air"},
}};

// Ties a layer's life to the returned pointer. The reference is tested first because the layer may
// already be gone when the owner lets go.
class ShownObject : public Screen {
public:
    explicit ShownObject(Object& object) : object(object) {}
    ~ShownObject() override {
        if (object) object->setActive(false).destroy();
    }

private:
    Ref<Object> object;
};

/// Keeps real time for a screen, since nothing steps while the game is suspended.
class Stopwatch : public Component {
public:
    explicit Stopwatch(std::function<void(float elapsed)> show) : show(std::move(show)) {}

private:
    void awake() override {
        // The start time must be set before the first tick, or the elapsed time would be counted
        // from zero on the clock.
        startTime = clock::realNow();
        lifecycle::hostFrame->subscribe(*this, &Stopwatch::tick);
        // Ticking once here applies the state for zero elapsed time without waiting for a host
        // frame, so a countdown has its text from the start.
        tick();
    }
    // The subtraction is done in double and only the small difference is narrowed, so a large
    // clock reading costs no precision.
    void tick() { show(static_cast<float>(clock::realNow() - startTime)); }

    std::function<void(float)> show;
    double startTime = 0;
};

Object& addLayer(std::string name, int order) {
    Object& layer = addCanvas(scenes::persistentRoot(), std::move(name), {.order = order}).object();
    layer.add<TopLayer>();
    return layer;
}

// The negative sizes are taken off the banner's own size, so the text area widens with a
// full-width banner while the picture keeps its 112 by 112.
void dressBanner(Object& view) {
    addPlate(view, "Edge", fillParent(), {.color = kit::ink.lip});
    kit::slab(view, "Face", fillParent(10), kit::coral);
    kit::icon(view, "Picture", "monetization/drink", {.at = {90, 0}, .size = {112, 112}, .anchor = anchor::left});
    kit::label(view, "Product", "Sunny Squeeze", {.at = {70, 20}, .size = {-220, -84}, .anchor = anchor::fill},
               {.size = 60});
    kit::label(view, "Label", sampleLabel, {.at = {70, -36}, .size = {-220, -108}, .anchor = anchor::fill},
               {.size = 34, .color = kit::cream.main});
}

void dressRectangle(Object& view) {
    kit::slab(view, "Face", fillParent(), kit::violet);
    addImage(view, "Rays", "kit/rays", {.at = {0, 60}, .size = {600, 600}}, {.color = colors::white.withAlpha(0.4f)});
    kit::icon(view, "Picture", "monetization/doughnut", {.at = {0, 70}, .size = {380, 380}});
    kit::label(view, "Product", "Dizzy Doughnuts", {.at = {0, -190}, .size = {780, 110}}, {.size = 88});
    kit::label(view, "Label", sampleLabel, {.at = {0, -285}, .size = {780, 60}}, {.size = 42});
}

void addPoster(Object& layer, const Poster& poster, float rewardAfter) {
    // The backdrop fills the layer and takes touches, which keeps them from what lies beneath.
    addImage(layer, "Backdrop", poster.backdrop, fillParent()).setTakesTouches(true);
    // On a screen wider than it is high the tall composition is shrunk to 0.7. The sample label
    // and the countdown hang on the layer instead, so they keep their size and their place at the
    // edges.
    Object& content = addBox(layer, "Poster", {}).setScale(screen::aspect() > 1 ? 0.7f : 1.f);
    Object& rays = addImage(content, "Rays", "kit/rays", {.at = {0, 180}, .size = {1300, 1300}},
                            {.color = colors::white.withAlpha(0.45f)})
                       .object();
    Object& picture = kit::icon(content, "Picture", poster.picture, {.at = {0, 180}, .size = {620, 620}}).object();
    kit::label(content, "Product", poster.product, {.at = {0, -300}, .size = {960, 170}}, {.size = 136});
    kit::label(content, "Slogan", poster.slogan, {.at = {0, -430}, .size = {960, 90}}, {.size = 62});
    kit::pill(layer, "Label", sampleLabel, {.at = {0, 110}, .size = {680, 92}, .anchor = anchor::bottom});
    // Both angles are computed from the total elapsed time rather than added up per tick, so the
    // frame rate does not change the speed. The picture swings between -4 and 4, once every pi
    // seconds or so.
    content.add<Stopwatch>([rays = Ref(rays), picture = Ref(picture)](float elapsed) {
        rays->setLocalAngle(-10 * elapsed);
        picture->setLocalAngle(4 * std::sin(2 * elapsed));
    });
    // Zero or less means that the format has no reward, and the poster is complete without a
    // countdown.
    if (rewardAfter <= 0) return;

    Text& countdown = kit::pill(layer, "Countdown", "", {.at = {0, -110}, .size = {640, 110}, .anchor = anchor::top},
                                {.icon = "kit/gift", .hue = kit::cream});
    countdown.object().add<Stopwatch>([countdown = Ref(countdown), rewardAfter](float elapsed) {
        // Rounding up keeps the last second visible: with rewardAfter at 5, an elapsed 0.2 shows
        // 5, 4.5 shows 1, and 5 gives 0 and so the closing text. Only the text changes here; no
        // callback reports the reward.
        const float left = std::ceil(rewardAfter - elapsed);
        countdown->setText(left > 0 ? fmt::format("Reward in {}", left) : "Reward earned!");
    });
}

} // namespace

std::unique_ptr<Screen> showView(AdKind kind, ViewSize size, Pin pin, std::function<void()> onClick) {
    const Wiring wiring;
    const bool isBanner = kind == AdKind::Banner;
    Object& layer = addLayer(isBanner ? "SampleBanner" : "SampleRectangle", viewOrder);
    const Vec2 corner{pin.x, pin.y};
    // Using one point as both anchor and pivot keeps the view inside the screen at any pin. For
    // {0.5, 0} the middle of its lower edge meets the middle of the screen's lower edge; for {1,
    // 1} the upper right corners meet.
    Place place{.size = Vec2{size.width, size.height} * pixelsPerAdUnit, .anchor = {corner, corner}, .pivot = corner};
    // fullWidth is 0, so the size computed above has no width of its own. Stretching the anchors
    // from 0 to 1 supplies the whole width, and pin.y alone still places the view.
    if (size.width == ViewSize::fullWidth) place.anchor = {{0, pin.y}, {1, pin.y}};
    Object& view = addButton(layer, "Advertisement", place).onClick(std::move(onClick)).object();
    (isBanner ? dressBanner : dressRectangle)(view);
    return std::make_unique<ShownObject>(layer);
}

std::unique_ptr<Screen> showFullScreenAd(AdKind kind, float closableAfter, float rewardAfter,
                                         std::function<void()> onClose) {
    const Wiring wiring;
    Object& layer = addLayer("SampleAdvertisement", fullScreenOrder);
    addPoster(layer, posters.at(static_cast<std::size_t>(kind)), rewardAfter);
    const Place corner{.at = {-110, -110}, .size = kit::squareButton, .anchor = anchor::topRight};
    Button& close =
        kit::button(layer, "CloseAdvertisement", corner, {.icon = "kit/close", .hue = kit::ink, .silent = true});
    close.onClick(std::move(onClose));
    // The stopwatch sits on the layer because the button itself is inactive until its time comes.
    // With closableAfter at 0 or less the button is active from the first tick.
    layer.add<Stopwatch>(
        [close = Ref(close.object()), closableAfter](float elapsed) { close->setActive(elapsed >= closableAfter); });
    lifecycle::suspendUnder(layer);
    return std::make_unique<ShownObject>(layer);
}

std::unique_ptr<Screen> showForm(Form form, std::function<void(bool accepted)> onAnswer) {
    const Wiring wiring;
    const bool isFirst = form == Form::Consent;
    Object& layer = addLayer(isFirst ? "SampleConsentForm" : "SamplePrivacyOptions", formOrder);
    auto panel = kit::panel(layer, "Panel",
                            {.title = isFirst ? "Your choice" : "Privacy options",
                             .icon = "monetization/cookie",
                             .hue = kit::violet,
                             .startsShown = true});
    panel.paragraph("May our partners use your data to show you advertisements that suit you?", 3);
    panel.caption("Sample consent form");
    // This handler copies onAnswer and the next one moves it. Swapping the two would leave this
    // one with a moved-from function.
    panel.button("Consent", {.label = "Consent"}).onClick([onAnswer] { onAnswer(true); });
    panel.button("DoNotConsent", {.label = "Do not consent", .hue = kit::sky})
        .onClick([onAnswer = std::move(onAnswer)] { onAnswer(false); });
    return std::make_unique<ShownObject>(layer);
}

void showToast(std::string_view text, float seconds) {
    constexpr float fadeTime = 0.2f;
    // Remembers the toast across calls so that a new one can replace it. The test below also
    // covers a toast that has already run out and destroyed itself.
    static Ref<Object> showing;
    if (showing) showing->setActive(false).destroy();

    const Wiring wiring;
    // A message only: it takes no touches, and is no layer of its own.
    showing = addCanvas(scenes::persistentRoot(), "Toast", {.order = toastOrder}).object();
    Object& plate = addPlate(showing, "Plate", {.at = {0, 330}, .size = {936, 156}, .anchor = anchor::bottom},
                             {.color = kit::ink.main, .radius = 78})
                        .object();
    // The dark rim keeps the toast apart from a cream panel beneath it.
    addPlate(plate, "Face", fillParent(8), {.color = kit::cream.main, .radius = 70});
    kit::label(plate, "Message", std::string(text), {.size = {-90, -24}, .anchor = anchor::fill},
               {.size = 48, .color = kit::ink.main});
    // The function captures its own toast by value instead of reading the static reference, which
    // may point to a newer toast by then.
    showing->add<Stopwatch>([layer = showing, group = Ref(plate.add<CanvasGroup>()), seconds](float elapsed) {
        // Opacity follows the nearer end of the toast's life. With seconds at 2, both 0.1 and 1.9
        // elapsed give 0.1 / 0.2 = 0.5.
        group->setAlpha(std::min(elapsed, seconds - elapsed) / fadeTime);
        if (elapsed >= seconds) layer->destroy();
    });
}

} // namespace fb::platform::local::screens
