/*
 * Turns a level's file into a `Level`, and refuses bad values here rather than while the level is
 * being built. Small readers each check one kind of field: assets, paths, colours and motions.
 * `readThing` combines them for one thing of the scene, and `Level::read` for the whole file.
 * Positions pass through `onStage` exactly once, so all that leaves here is in pixels.
 */
#include "modes/zorb/levels/level.hpp"

#include "engine/assets/assets.hpp"
#include "modes/zorb/levels/acts.hpp"
#include "modes/zorb/levels/motions.hpp"

#include <charconv>

namespace fb::zorb {
namespace {

const Vec2 middle{50, 50};
constexpr float stageLift = 60;
constexpr int mostDots = 12;
/// No point of a path lies further from the middle than this, in steps.
constexpr float stageReach = 200;

std::string assetOf(const Data& field) {
    const std::string name = "zorb/" + field.text();
    if (!assets::exists(name)) field.fail("names no picture or sound");
    return name;
}

// The reach is checked in the file's steps, before `onStage` changes the point to pixels. The code
// after `fail`, here and in the other readers, relies on it not to return.
Path pathOf(const Data& field) {
    std::optional<Path> path = parsePath(field.text());
    if (!path) field.fail("is not a path");
    for (Vec2& point : *path) {
        if (distance(point, middle) > stageReach) field.fail("runs far off the screen");
        point = onStage(point);
    }
    return *path;
}

Color colorOf(const Data& field) {
    const std::string text = field.text();
    const char* end = text.data() + text.size();
    std::uint32_t hex = 0;
    // The length is tested first, so that skipping one character stays within the text. Comparing
    // the end pointer refuses text such as "#12345G", where parsing stops early.
    if (text.size() != 7 || std::from_chars(text.data() + 1, end, hex, 16).ptr != end) field.fail("must be #RRGGBB");
    return rgb(hex);
}

Clip motionOf(const Data& owner, std::string_view key) {
    // No motion is fine and gives an empty clip; only a name that is not known fails.
    if (!owner.has(key)) return {};
    const std::optional<Clip> clip = motion(owner[key].text());
    if (!clip) owner[key].fail("names no motion");
    return *clip;
}

Thing readThing(const Data& data) {
    using enum Showing;
    Thing thing{.name = data.get("name", "Thing"),
                .held = data.get("held", false),
                .idle = motionOf(data, "idle"),
                .joy = motionOf(data, "joy")};
    if (data.has("when")) {
        thing.showing = data["when"].choice<Showing>(
            {{"before", Before}, {"after", After}, {"briefly", Briefly}, {"later", Later}, {"faded", Faded}});
    }
    if (data.has("line")) {
        thing.line = pathOf(data["line"]);
        // A line is placed by its first point, which is already in pixels. `addThing` makes the
        // other points relative to it, so the line's motions are centred there.
        thing.at = thing.line.front();
        thing.width = data["width"].number() * pixelsPerStep;
        thing.color = colorOf(data["colour"]);
        thing.filled = data.get("filled", false);
    } else {
        thing.picture = assetOf(data["picture"]);
        thing.at = onStage(data.get("at", middle));
        thing.width = data.get("size", 100.f) * pixelsPerStep;
        thing.flipped = data.get("flip", false);
        // The gap is given in the coordinates of the whole stage, not of the picture.
        if (data.has("gap")) thing.gap = pathOf(data["gap"]);
    }
    return thing;
}

} // namespace

Vec2 onStage(Vec2 point) {
    // The middle (50, 50) lands on (0, 60), and the top left corner (0, 0) on (-380, 440). The
    // negative factor turns y upwards.
    return (point - middle) * Vec2{pixelsPerStep, -pixelsPerStep} + Vec2{0, stageLift};
}

Level Level::read(const Data& file) {
    Level level{.name = file["name"].text(),
                .caption = file["caption"].text(),
                .setting = assetOf(file["setting"]),
                .stroke = pathOf(file["stroke"]),
                .isStrict = file.get("strict", false),
                .hasTutorial = file.get("tutorial", false),
                .joy = motionOf(file, "joy"),
                .pivot = onStage(file.get("pivot", middle)),
                .sound = assetOf(file["sound"]),
                .act = file.get("act", ""),
                .tickDelay = file.get("tickDelay", 1.f),
                .replacesMusic = file.get("replacesMusic", false),
                .raisesPitch = file.get("raisesPitch", false),
                .endsInSilence = file.get("endsInSilence", false)};
    for (const Data& thing : file["things"].items()) level.things.push_back(readThing(thing));
    if (file.has("fit")) level.fit = file["fit"].choice<Fit>({{"height", Fit::Height}, {"width", Fit::Width}});
    // `spread` divides by the count less one, so a single dot must not get through.
    if (file.has("dots")) level.dots = file["dots"].integer(2, mostDots);
    if (file.has("secondWave")) level.secondWave = file["secondWave"].number();
    if (file.has("fade")) level.fade = file["fade"].number();
    if (file.has("ambience")) level.ambience = assetOf(file["ambience"]);
    // `buildLevel` skips an act that it can't find, so a misspelt name has to be caught here.
    if (file.has("act") && !findAct(level.act)) file["act"].fail("names no act");
    if (level.tickDelay < 1) file["tickDelay"].fail("must leave the timeline a second to store its gift");
    return level;
}

} // namespace fb::zorb
