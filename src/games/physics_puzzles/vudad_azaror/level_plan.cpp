/*
 * Reads a level's JSON file into a LevelPlan and checks it on the way, so that a mistake in the
 * data stops the load with the field named instead of showing up in play. The helpers each read
 * one picture, hazard or fence, and load puts their results together.
 */
#include "games/physics_puzzles/vudad_azaror/level_plan.hpp"

#include "engine/assets/data.hpp"

namespace fb::vudad_azaror {
namespace {

Sprite pictureOf(const Data& field) {
    const std::string name = "vudad_azaror/" + field.text();
    if (!Sprite::exists(name)) field.fail("names no picture");
    return name;
}

HazardPlan readHazard(const Data& data) {
    using enum HazardPlan::Motion;
    HazardPlan hazard{
        .picture = pictureOf(data["picture"]), .at = data["at"].vec2(), .radius = data.get("radius", 0.42f)};
    if (!data.has("motion")) return hazard;
    hazard.motion = data["motion"].choice<HazardPlan::Motion>(
        {{"sleep", Sleep}, {"spin", Spin}, {"patrol", Patrol}, {"cross", Cross}, {"orbit", Orbit}});
    // These two stay in place, so their entries need neither "to" nor "time".
    if (hazard.motion == Sleep || hazard.motion == Spin) return hazard;
    hazard.to = data["to"].vec2();
    hazard.time = data["time"].number();
    hazard.rest = data.get("rest", 0.f);
    // A move has to take some time, so 0 is refused as well as negative values.
    if (hazard.time <= 0) data["time"].fail("must be above 0");
    return hazard;
}

FencePlan readFence(const Data& data) {
    const FencePlan fence{.from = data["from"].vec2(),
                          .to = data["to"].vec2(),
                          .picture = data.has("picture") ? pictureOf(data["picture"]) : Sprite(),
                          .rest = data.get("rest", 0.f)};
    if (fence.from == fence.to) data.fail("has no length");
    return fence;
}

} // namespace

LevelPlan LevelPlan::load(int number) {
    const Data data = Data::load("vudad_azaror/levels/" + std::to_string(number) + ".json");
    LevelPlan plan{.setting = pictureOf(data["setting"]),
                   .caption = data.get("caption", ""),
                   .shoulder = data["shoulder"].vec2(),
                   .thought = data["thought"].vec2(),
                   .prize = pictureOf(data["prize"]),
                   .target = data["target"].vec2(),
                   .rival = pictureOf(data["rival"]),
                   .isSwitch = data.get("switch", false),
                   .pegs = data["pegs"].as<std::vector<Vec2>>(),
                   .hint = data["hint"].as<std::vector<Vec2>>()};
    for (const Data& hazard : data.items("hazards")) plan.hazards.push_back(readHazard(hazard));
    for (const Data& fence : data.items("fences")) plan.fences.push_back(readFence(fence));
    // The last point is compared exactly, so the file must repeat the target's numbers. For a
    // target of (3, 4), a hint of (0, 0), (3, 4) passes, while one ending at (3, 4.01) or holding
    // a single point fails.
    if (plan.hint.size() < 2 || plan.hint.back() != plan.target) data["hint"].fail("must lead to the target");
    return plan;
}

} // namespace fb::vudad_azaror
