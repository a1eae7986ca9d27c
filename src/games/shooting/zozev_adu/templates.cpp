/*
 * Turns the level files and fixed numbers into templates for logs, knives, apples, skin icons and
 * bursts of particles. A template holds a function that fills an empty object, so the work of
 * building happens when an object is made, not when the template is. Numbered logs are registered
 * by name through defineLogs, while the other templates are returned to the caller. Log data
 * refers by name to shared patterns and layouts, which are looked up while the log is being built.
 */
#include "games/shooting/zozev_adu/templates.hpp"

#include "engine/assets/data.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/builders.hpp"
#include "games/shooting/zozev_adu/panels.hpp"
#include "games/shooting/zozev_adu/pieces.hpp"
#include "games/shooting/zozev_adu/state.hpp"
#include "kit/palette.hpp"

namespace fb::zozev_adu {
namespace {

// Knives lie below the log, so that the part stuck in it is covered, while cracks and apples lie
// above it. The gaps leave LogOrder at 3, CrackOrder at 4 and AppleOrder at 5.
enum Order { HaloOrder, KnifeOrder, LogOrder = 3, CrackOrder, AppleOrder, EffectOrder = 8 };

constexpr float logRadius = 1.4f;
constexpr float throwImpulse = 32;
constexpr float knifeWidth = 0.13f;
constexpr int crackCount = 3;
constexpr Vec2 iconScale{0.38f};

struct Fruit {
    const char* picture;
    Color juice;
};

// The order matters: a log's "apple" entry is an index into this list, and appleTemplates keeps
// the same order.
constexpr std::array<Fruit, 3> fruits{
    {{"red_apple", rgb(0xF0476B)}, {"green_apple", rgb(0x86D72F)}, {"peach", rgb(0xFFA62B)}}};

Data loadLevelFile(const std::string& name) {
    return Data::load("zozev_adu/levels/" + name + ".json");
}

// Makes a one-off particle object. The drawing order and the removal at the end are set here and
// override whatever the caller passed. The options are captured by value, so the template does not
// depend on the caller's copy.
Template effect(std::string name, ParticleOptions options) {
    options.order = EffectOrder;
    options.destroyWhenDone = true;
    return {std::move(name), [options](Object& object) { object.add<ParticleSystem>(options); }};
}

std::vector<Sprite> quarters(const Sprite& whole) {
    std::vector<Sprite> parts;
    // Corners are fractions of the picture: {0.5, 0} yields the part from {0.5, 0} to {1, 0.5}.
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{0.5f, 0}, Vec2{0, 0.5f}, Vec2{0.5f, 0.5f}}) {
        parts.push_back(whole.part({corner, corner + 0.5f}));
    }
    return parts;
}

// Throws seven pieces cut from the log's own face. With only four quarters to choose from, some of
// them appear more than once.
Template shatter(const Sprite& face, Color tint) {
    return effect("Splat", {.sprites = quarters(face),
                            .colors = {tint},
                            .burst = 7,
                            .shape = EmitShape::Ring,
                            .radius = 0.7f,
                            .life = 1.3f,
                            .speed = {2.5f, 5},
                            .size = {0.8f, 1.3f},
                            .angle = {0, 360},
                            .spin = {-260, 260},
                            .gravity = 12});
}

// Reads log.isBoss to choose the halo's picture and width, so that field must be set before this
// call.
void addLogEffects(KnifeCircle& log, const Sprite& face) {
    log.hitParticle = effect("Chips", {.sprites = {art("chip")},
                                       .burst = 8,
                                       .shape = EmitShape::Fan,
                                       .heading = -90,
                                       .spread = 75,
                                       .life = 0.6f,
                                       .speed = {2, 5},
                                       .size = {0.08f, 0.18f},
                                       .angle = {0, 360},
                                       .spin = {-500, 500},
                                       .gravity = 14});
    // A single flash as wide as the log, 2.8 units, which grows by 12% while it fades out.
    log.splashParticle = effect("Splash", {.sprites = {art("flash")},
                                           .burst = 1,
                                           .life = 0.16f,
                                           .speed = 0,
                                           .size = 2 * logRadius,
                                           .sizeOverLife = {{0, 1}, {1, 1.12f}},
                                           .alphaOverLife = {{0, 0.45f}, {1, 0}}});
    log.WoodSplatParticle = shatter(face, colors::white);
    log.BlueWoodSplatParticle = shatter(face, rgb(0xB5DFFF));
    log.woodHitSfx = "zozev_adu/wood_hit";
    log.LasthitSfx = "zozev_adu/last_hit";
    // The halo is built along with the log but stays inactive until something switches it on.
    log.Paticle =
        addSprite(log, art(log.isBoss ? "boss_halo" : "halo"), {.width = log.isBoss ? 5.f : 3.5f, .order = HaloOrder})
            .object()
            .setActive(false);
}

// Each leg in the file lists an amount to turn, a time and the name of a curve. The log's pace
// divides the time, and its sign sets the direction: a leg of 180 in 2 seconds at a pace of -2
// becomes -180 in 1 second. The size of the pace does not change the amount turned.
std::vector<RotationVariation> readPattern(const Data& log) {
    const float pace = log.get("pace", 1.f);
    std::vector<RotationVariation> pattern;
    for (const Data& leg : loadLevelFile("patterns")[log["pattern"].text()].items()) {
        const auto curve = leg[2].choice<Curve>({{"steady", Curve::linear()},
                                                 {"smooth", Curve::easeInOut()},
                                                 {"rising", Curve{{0, 0, 0.3f}, {1, 1, 1.6f}}},
                                                 {"fading", Curve{{0, 0, 1.6f}, {1, 1, 0.1f}}},
                                                 {"windup", Curve{{0, 0, 0}, {0.2f, -0.06f, 0}, {1, 1, 0}}}});
        const RotationVariation turn{
            .time = leg[1].number() / std::abs(pace), .z = std::copysign(1.f, pace) * leg[0].number(), .curve = curve};
        // Also catches a pace of 0, for which the division gives infinity or no number at all.
        if (!std::isfinite(turn.time) || turn.time <= 0) leg.fail("must take some time");
        pattern.push_back(turn);
    }
    return pattern;
}

// Resolves the log's layout names against the shared file. A layout may leave out any of its
// values: the chance then becomes 0.5 and the lists of angles stay empty.
std::vector<LevelVariation> readLayouts(const Data& log) {
    const Data known = loadLevelFile("layouts");
    std::vector<LevelVariation> layouts;
    for (const Data& name : log.items("layouts")) {
        const Data layout = known[name.text()];
        layouts.push_back({.applePosibility = layout.get("chance", 0.5f),
                           .AppleAngles = layout.get<std::vector<float>>("apples", {}),
                           .KnifeAngles = layout.get<std::vector<float>>("knives", {})});
    }
    return layouts;
}

// Builds one log from its entry in a level file. The optional entries "theme" and "opens" each set
// a flag along with their value, so that the flag tells whether the value was filled in. The
// effects come last because they depend on isBoss.
void buildLog(Object& object, const Data& data) {
    const Sprite face = art(data["face"].text());
    object.setTag(woodTag).add<SpriteRenderer>(face, LogOrder).size = Vec2{2 * logRadius};
    // Kinematic, so that hits and gravity do not move the log; its motion has to come from code.
    addBody2D(object, {.type = BodyType::Kinematic, .smoothed = false});
    addCircleCollider(object, logRadius);

    auto& log = object.add<KnifeCircle>();
    log.RandomRotation = readPattern(data);
    log.RandomLevels = readLayouts(data);
    log.isBoss = data.get("boss", false);
    // The bounds follow the fruit list, so with three fruits 0 to 2 is accepted.
    if (data.has("apple")) log.AppleIndux = data["apple"].integer(0, fruits.size() - 1);
    log.CanBgApplied = data.has("theme");
    if (log.CanBgApplied) log.BackgroundSp = art(data["theme"].text());
    if (data.has("knife")) log.KnifeOfThisLevel = art(data["knife"].text());
    log.KnifeCrackColor = kit::ink.lip.withAlpha(0.55f);
    log.KnifeScale = iconScale;
    log.IsSetPrefSrt = data.has("opens");
    // The file counts groups from 1 and groupKey from 0: "opens" 7 is passed as 6 and gives
    // "ZozevAduGroup7".
    if (log.IsSetPrefSrt) log.PrefesStr = groupKey(data["opens"].integer(1, logCount) - 1);
    // The knives' cracks are drawn only inside a mask, and this one has the size of the log. Boss
    // logs get no mask of their own.
    if (!log.isBoss)
        log.SpriteMaskObject = object.addChild("Mask").add<SpriteMask>(art("flash"), Vec2{2 * logRadius}).object();
    addLogEffects(log, face);
}

// Builds a knife at rest, with every skin and effect already attached, so that later changes only
// need to switch children on and off.
void buildKnife(Object& object) {
    auto& knife = object.setTag(knifeTag).add<KnifeKnife>();
    knife.speed = throwImpulse;
    // Continuous collision keeps a fast knife from passing through a collider between two physics
    // steps, and the frozen rotation keeps it straight.
    knife.rb = addBody2D(
        object, {.type = BodyType::Kinematic, .freeze = {.rotation = true}, .continuous = true, .smoothed = false});
    // The two boxes meet without a gap: this one spans -0.35 to 0.17 along the knife, and the next
    // -0.69 to -0.35.
    knife.col1 = addBoxCollider(object, {knifeWidth, 0.52f}, {.offset = {0, -0.09f}});
    knife.col2 = addBoxCollider(object, {knifeWidth, 0.34f}, {.offset = {0, -0.52f}});
    knife.setSolid(false);
    // A skin's number is its place in MySp, so skins must be added in order. The one shown is
    // chosen here, at building time; storeSkin alone does not change a knife that already exists.
    for (int skin = 0; skin < skinCount; ++skin) {
        knife.MySp.emplace_back(addSprite(object, skinPicture(skin), {.order = KnifeOrder}));
        knife.MySp.back()->object().setActive(skin == currentSkin());
    }
    for (int i = 0; i < crackCount; ++i) {
        auto& crack = addSprite(object, art("crack_" + std::to_string(i)), {.order = CrackOrder});
        crack.maskInteraction = MaskInteraction::VisibleInside;
        // CracksSp and Cracks hold the picture and the object of the same crack at the same index.
        knife.CracksSp.emplace_back(crack);
        knife.Cracks.emplace_back(crack.object().setActive(false));
    }
    knife.TrailsRendere = addSprite(object, art("trail"), {.at = {0, -1.1f}}).object().setActive(false);
    knife.Particel = addParticles(object, "Sparkle",
                                  {.sprites = {"kit/spark"},
                                   .rate = 3,
                                   .radius = 0.22f,
                                   .life = 0.7f,
                                   .speed = 0.1f,
                                   .size = {0.12f, 0.22f},
                                   .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                                   .order = EffectOrder})
                         .object();
    // Comes after the trail and the sparkle have been assigned.
    knife.hideEffects();
    knife.ThrowKnifeSfx = "zozev_adu/throw";
    knife.zozevAdusfx = "zozev_adu/clash";
}

void buildApple(Object& object, const Fruit& fruit) {
    auto& apple = object.setTag(appleTag).add<Apple>();
    const Sprite picture = art(fruit.picture);
    apple.Sprite = addSprite(object, picture, {.height = 0.58f, .order = AppleOrder});
    apple.rb = addBody2D(object, {.type = BodyType::Kinematic, .smoothed = false});
    // A trigger reports the touch without pushing back, so an apple does not deflect a knife. Its
    // radius of 0.24 is a little less than half the picture's height of 0.58.
    apple.collider2Ds = addCircleCollider(object, 0.24f, {.trigger = true});
    // Neither the juice nor the slices play by themselves; they wait for the apple to be hit. The
    // slices are a child of the juice and are cut from the same picture as the apple.
    apple.splatApple = addParticles(object, "Juice",
                                    {.colors = {fruit.juice, kit::cream.main},
                                     .burst = 18,
                                     .life = 0.8f,
                                     .speed = {1, 4},
                                     .size = {0.06f, 0.18f},
                                     .gravity = 9,
                                     .order = EffectOrder,
                                     .autoPlay = false});
    addParticles(apple.splatApple, "Slices",
                 {.sprites = quarters(picture),
                  .burst = 4,
                  .speed = {1.5f, 3},
                  .size = 0.3f,
                  .spin = {-400, 400},
                  .gravity = 12,
                  .order = EffectOrder,
                  .autoPlay = false});
    apple.appleHitSfx = "zozev_adu/apple";
}

// Fills four lists in step, so that one skin number finds its silhouette and its picture in all of
// them. The picture is a child of the silhouette and takes over its scale and tilt.
void buildKnifeIcon(Object& object) {
    auto& icon = object.add<KnifeIconchildWithNifeIndux>();
    for (int skin = 0; skin < skinCount; ++skin) {
        Image& silhouette = addImage(object, "Silhouette", skinPicture(skin));
        Image& picture = addImage(silhouette, "Picture", skinPicture(skin));
        icon.ChildActive.emplace_back(silhouette.object().setScale(iconScale).setLocalAngle(55));
        icon.ChildActiveImage.emplace_back(silhouette);
        icon.ChildCount.emplace_back(picture.object());
        icon.ChildCountImage.emplace_back(picture);
    }
}

} // namespace

Sprite art(const std::string& name) {
    return "zozev_adu/" + name;
}

// Skin 2 gives "zozev_adu/knife_2". Each number below skinCount needs such a picture.
Sprite skinPicture(int skin) {
    return art("knife_" + std::to_string(skin));
}

std::string groupKey(int group) {
    return "ZozevAduGroup" + std::to_string(group + 1);
}

// Registers Circle1 to Circle100. Numbers up to 40 read "logs", and from 41 on they read
// "far_logs" and name the pack.
void defineLogs() {
    for (int number = 1; number <= logCount; ++number) {
        const std::string name = "Circle" + std::to_string(number);
        const bool isLocal = number <= localLogCount;
        // Captures copies, because the function runs long after the loop's variables are gone. The
        // level file is opened only when a log is built, so defining a log does not touch the
        // pack's files.
        const auto build = [name, isLocal](Object& object) {
            buildLog(object, loadLevelFile(isLocal ? "logs" : "far_logs")[name]);
        };
        templates::define(name, build, isLocal ? "" : packName);
    }
}

// Unlike the numbered logs, these read their file right away and are not registered by name. Each
// template keeps its own entry, though all are called "Circle".
std::vector<Template> lastResortLogs() {
    std::vector<Template> logs;
    for (const Data& data : loadLevelFile("last_resort").items()) {
        logs.push_back({"Circle", [data](Object& object) { buildLog(object, data); }});
    }
    return logs;
}

std::vector<Template> appleTemplates() {
    std::vector<Template> apples;
    apples.reserve(fruits.size());
    for (const Fruit& fruit : fruits)
        apples.push_back({"Apple", [fruit](Object& object) { buildApple(object, fruit); }});
    return apples;
}

Template knifeTemplate() {
    return {"Knife", buildKnife};
}

Template knifeIconTemplate() {
    return {"KnifeIcon", buildKnifeIcon};
}

// The strong drag brings the sparks almost to a stop within their 0.4 seconds.
Template clashTemplate() {
    return effect("Sparks", {.sprites = {"kit/spark"},
                             .colors = {kit::amber.light, colors::white},
                             .burst = 16,
                             .life = 0.4f,
                             .speed = {2, 6},
                             .size = {0.15f, 0.4f},
                             .drag = 4});
}

} // namespace fb::zozev_adu
