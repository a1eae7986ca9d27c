/*
 * Turns a short look into full particle options and plays them at a point of the screen or from an
 * object. burst() makes a system that removes itself when done; addBurst() leaves one with its
 * owner, to be played on demand. celebrate() sets up confetti at both sides of the screen and lets
 * BehindOpenPanel start it. Sizes and speeds are written in pixels, which PixelSized translates
 * for the object that addBurst() makes.
 */
#include "engine/core/screen.hpp"
#include "engine/particles/particles.hpp"
#include "engine/ui/ui.hpp"
#include "kit/effect_layer.hpp"
#include "kit/effects.hpp"
#include "kit/panel.hpp"

namespace fb::kit {
namespace {

constexpr int aboveTheScene = 60;

std::vector<Color> partyColors() {
    std::vector<Color> all;
    for (const Hue& hue : brightHues) all.insert(all.end(), {hue.light, hue.main});
    return all;
}

/// A burst that reaches 200 pixels.
ParticleOptions standardBurst(Burst kind) {
    const Curve shrink{{0.4f, 1}, {1, 0.2f}};
    switch (kind) {
    case Burst::Drops:
        return {.sprites = {"kit/dot"},
                .colors = partyColors(),
                .radius = 30,
                .life = {0.35f, 0.6f},
                .speed = {400, 1000},
                .size = {14, 34},
                .gravity = 1100,
                .drag = 4.5f,
                .sizeOverLife = shrink};
    case Burst::Sparkles:
        return {.sprites = {"kit/spark"},
                .colors = {amber.light, colors::white},
                .radius = 40,
                .life = {0.4f, 0.8f},
                .speed = {250, 900},
                .size = {26, 62},
                .spin = {-180, 180},
                .drag = 4.5f,
                .sizeOverLife = shrink};
    // No colours are set here: shards take them from the look, as the shavings of the screw toy
    // do.
    case Burst::Shards:
        return {.sprites = {"kit/shard"},
                .radius = 30,
                .life = {0.55f, 0.9f},
                .speed = {300, 750},
                .size = {20, 46},
                .angle = {0, 360},
                .spin = {-540, 540},
                .gravity = 2200,
                .drag = 2};
    // A negative gravity makes the smoke rise.
    case Burst::Smoke:
        return {.sprites = {"kit/puff"},
                .colors = {colors::white.withAlpha(0.8f)},
                .radius = 40,
                .life = {0.45f, 0.85f},
                .speed = {120, 480},
                .size = {70, 130},
                .angle = {0, 360},
                .spin = {-60, 60},
                .gravity = -160,
                .drag = 4,
                .sizeOverLife = {{0, 0.5f}, {1, 1.2f}},
                .alphaOverLife = {{0.2f, 1}, {1, 0}}};
    case Burst::Confetti:
        return {.sprites = {"kit/scrap"},
                .colors = partyColors(),
                .radius = 20,
                .life = {0.8f, 1.3f},
                .speed = {300, 900},
                .size = {22, 36},
                .angle = {0, 360},
                .spin = {-300, 300},
                .tumble = {300, 800},
                .gravity = 700,
                .drag = 3.5f};
    }
    return {};
}

ParticleOptions optionsFor(const BurstLook& look) {
    ParticleOptions options = standardBurst(look.kind);
    // For a look with four times the default radius, the start area and the speeds grow fourfold
    // but the pieces only twofold, so that a wide burst is not made of huge pieces. Life, gravity
    // and drag stay as they are.
    const float reach = look.radius / BurstLook{}.radius;
    const auto scaled = [](Range range, float by) { return Range{range.min * by, range.max * by}; };
    options.radius *= reach;
    options.speed = scaled(options.speed, reach);
    options.size = scaled(options.size, std::sqrt(reach));
    options.burst = look.count;
    options.order = aboveTheScene;
    if (look.picture) options.sprites = {look.picture};
    // A picture drops the standard colours even if the look gives none, so that it is not tinted
    // with them; without a picture, an empty list keeps them.
    if (look.picture || !look.colors.empty()) options.colors = look.colors;
    return options;
}

void playOnScreen(Vec2 point, ParticleOptions options) {
    options.unscaled = true;
    // No caller keeps a hold on the system, so it has to remove itself.
    options.destroyWhenDone = true;
    placeEffect("Burst", point).add<ParticleSystem>(std::move(options));
}

/// Scales its object so that one of its units is one pixel of the screen.
class PixelSized : public Component {
    void awake() override { fit(); }
    // The camera or the canvas may not have been ready at the wake.
    void start() override { fit(); }

    void fit() {
        const Object& parent = *object().parent();
        const float above = std::abs(parent.worldScale().y);
        if (const auto* canvas = parent.getInParents<Canvas>()) {
            // A factor of 2 pixels to a unit calls for a scale of 0.5.
            object().setScale(canvas->mode() == CanvasMode::World ? 1 : 1 / canvas->scaleFactor());
        } else if (const Camera* camera = Camera::findMain()) {
            // A view 10 units high on a screen of 2000 pixels has 0.005 units to a pixel. The
            // parent's scale multiplies the object's own and is divided out, so under a parent
            // scaled by 2 the object gets 0.0025. Without a main camera the scale stays as it was.
            const float unitsPerPixel = camera->viewSize(camera->distanceTo(object().position())).y / screen::height();
            object().setScale(above > 0 ? unitsPerPixel / above : unitsPerPixel);
        }
    }
};

/// Holds a burst back until the frame after it was asked for, when a panel that opens with it is showing, and then
/// moves it behind that panel's card, so that it falls over the dimmed screen and leaves the card's words readable.
class BehindOpenPanel : public Component {
    void start() override {
        if (Object* panel = openPanel()) moveBehind(*panel);
        object().require<ParticleSystem>().play();
    }

    /// Keeps the point on the screen and the size in pixels, whatever kind of canvas the panel is on.
    void moveBehind(Object& panel) {
        const auto pixelsPerUnit = [](Object& space) {
            return glm::length(ui::localToScreen(space, {1, 0}) - ui::localToScreen(space, {0, 0}));
        };
        // Both are measured first, because the new parent changes them.
        const Vec2 at = ui::screenPosition(object());
        const float size = pixelsPerUnit(object());
        object().setParent(panel, Keep::LocalPose);
        object().setSiblingIndex(0);
        object().setLocalPosition(ui::screenToLocal(panel, at)).setLocalAngle(0).setScale(1);
        const float unit = pixelsPerUnit(panel);
        // If the burst had 1 pixel to a unit and the panel has 0.5, the scale becomes 2. A panel
        // scaled to nothing leaves it at 1.
        if (unit > 0) object().setScale(size / unit);
    }
};

} // namespace

ParticleSystem& addBurst(ObjectArg parent, std::string name, const BurstLook& look) {
    ParticleOptions options = optionsFor(look);
    // The toys call play() for each hit, so the system must not start when the scene is built.
    options.autoPlay = false;
    ParticleSystem& particles = addParticles(parent, std::move(name), std::move(options));
    particles.object().add<PixelSized>();
    return particles;
}

void burst(Vec3 worldPoint, const BurstLook& look) {
    playOnScreen(screenPointOf(worldPoint), optionsFor(look));
}
void burst(ObjectArg at, const BurstLook& look) {
    playOnScreen(ui::screenPosition(at), optionsFor(look));
}

void celebrate() {
    ParticleOptions cannon = standardBurst(Burst::Confetti);
    cannon.burst = 60;
    cannon.shape = EmitShape::Fan;
    cannon.spread = 22;
    cannon.life = {1.6f, 2.4f};
    cannon.speed = {1200, 4000};
    cannon.size = {30, 48};
    cannon.gravity = 1300;
    cannon.drag = 2.8f;
    cannon.unscaled = true;
    cannon.destroyWhenDone = true;
    // BehindOpenPanel calls play() once it has settled the parent, so that the pieces start from
    // the right place.
    cannon.autoPlay = false;
    for (const bool left : {true, false}) {
        // Each side leans 24 degrees from straight up, which is 90, towards the middle of the
        // screen.
        cannon.heading = left ? 66 : 114;
        Object& side = placeEffect("Confetti", {left ? 0 : screen::width(), screen::height() * 0.35f});
        side.add<ParticleSystem>(cannon);
        side.add<BehindOpenPanel>();
    }
}

} // namespace fb::kit
