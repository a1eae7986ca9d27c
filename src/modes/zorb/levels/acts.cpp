/*
 * Builds the special scenes that single levels need beyond the common win animation. An act is a
 * function that gets a Stage, looks up its things by fixed names, adds scripts, colliders,
 * particles and clips to them, and in many cases queues timed calls on `stage.cues` for the win. A
 * caller gets the act from findAct by its name and runs it on the stage. The names in an act must
 * match those in the level's picture.
 */
#include "modes/zorb/levels/acts.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "kit/effects.hpp"
#include "modes/zorb/decor/sky.hpp"
#include "modes/zorb/levels/level.hpp"
#include "modes/zorb/levels/motions.hpp"
#include "shell/effects/liquid.hpp"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace fb::zorb {
namespace {

using Character = DogAnimationController;

/// Sprites and drops are drawn by themselves, and must come out above the level's canvas.
constexpr int aboveTheCanvas = 2;

/// A motion that the acts name themselves, and that must therefore be there.
Clip builtInMotion(std::string_view name) {
    std::optional<Clip> clip = motion(name);
    // Failing here, while the level is being built, shows a mistyped name at once.
    if (!clip) throw std::logic_error(fmt::format("There is no motion called \"{}\"", name));
    return std::move(*clip);
}

Animator& animatorOf(const Stage& stage, std::string_view name) {
    return stage.thing(name).require<Animator>();
}

// `point` is a place on the stage, whatever the parent. Taking off the parent's own offset keeps
// it there: with the parent at (100, 50), a point that onStage puts at (130, 90) becomes (30, 40)
// inside it. The parent's scale and angle are not taken into account.
Object& addSpot(Object& parent, std::string name, Vec2 point) {
    return addBox(parent, std::move(name), {.at = onStage(point) - Vec2(parent.localPosition())});
}

void introduction(Stage& stage) {
    const std::string arrived = "arrived";
    stage.character.animation_with_event = animatorOf(stage, "Drinker").onValue(arrived, 1, builtInMotion("shiver"));
    // The subject comes in from 900 to the left and rests at 0.9 seconds; the event at 1 second
    // then passes on `arrived`, the same name that the Drinker's shiver is bound to. An earlier
    // event would fire during the slide.
    const Clip slideIn = Clip()
                             .on(stage.subject)
                             .offset({{0, {-900, 0}}, {0.9f, {0, 0}, Ease::OutBack}})
                             .event(1, stage.character, &Character::animation_with_event_fun, arrived);
    const Clip drink = Clip().on(stage.subject).scale({{0, 1}, {0.25f, 0.97f}, {0.5f, 1}}).loop();

    auto& script = stage.root.add<controller_active_script>();
    script.anim_for_event =
        addBox(stage.root, "Introduction", {}).add<Animator>(slideIn).onValue("start_drinking", 1, drink);
    script.particles_to_stop.emplace_back(addParticles(addSpot(stage.picture, "Brow", {90, 4}), "Sweat",
                                                       {.colors = {kit::sky.main},
                                                        .rate = 6,
                                                        .shape = EmitShape::Fan,
                                                        .spread = 60,
                                                        .life = 0.7f,
                                                        .speed = 320,
                                                        .size = 22,
                                                        .gravity = 900}));
}

void bone(Stage& stage) {
    Character& dog = stage.character;
    dog.bone = stage.thing("Bone");
    dog.mouth_bone = addSpot(stage.subject, "Mouth", {8, 43});
    // The jump lasts from 0.1 to 0.6 seconds, so the call at 0.7 finds the bone at rest. Its
    // target is in local coordinates, and a change of parent during the flight would shift it. The
    // target and the Mouth spot use the same point {8, 43} and must be changed together.
    stage.cues
        .event(
            0.1f,
            [bone = dog.bone] { tween::jump(bone, Vec3{onStage({8, 43}), 0}, 0.5f, {.height = 160, .local = true}); })
        .event(0.7f, dog, &Character::changeBoneParent);
}

void rope(Stage& stage) {
    const Clip twang = Clip().angle({{0, 0}, {0.08f, 2}, {0.2f, -1.5f}, {0.32f, 1}, {0.45f, 0}});
    const auto addTwang = [&](const char* name) -> Animator& {
        auto& animator = stage.thing(name).child("Line").add<Animator>(twang);
        // The animators start switched off, so the ropes hang still until the character's
        // enableRopeAnim is cued.
        animator.setEnabled(false);
        return animator;
    };
    stage.character.ropeAnim_1 = addTwang("Rope");
    stage.character.ropeAnim_2 = addTwang("NewRope");
    stage.cues.event(0.05f, stage.character, &Character::enableRopeAnim);
}

void foam(Stage& stage) {
    // setActive gives back the object, so each line both hides its thing and hands it to the
    // character for the cues at 0.5 and 1 second.
    stage.character.enableShavingForm = stage.thing("Foam").setActive(false);
    stage.character.red_spot = stage.thing("Spot").setActive(false);
    addParticles(addSpot(stage.onWin, "Rose", {36, 28}), "Spray",
                 {.colors = {kit::sky.light, kit::sky.main},
                  .rate = 50,
                  .shape = EmitShape::Fan,
                  .heading = -90,
                  .life = 0.5f,
                  .speed = 420,
                  .size = 16,
                  .gravity = 600});
    stage.cues.event(0.5f, stage.character, &Character::enableShavingForm_fun)
        .event(1, stage.character, &Character::enableRed_Spot);
}

void frog(Stage& stage) {
    // The frog gets a Character of its own, apart from `stage.character`, so the cues below act on
    // this one.
    auto& frog = stage.thing("Frog").add<Character>();
    frog.particle_to_hit = kit::addBurst(addSpot(stage.picture, "Catch", {86, 18}), "Hit", {.radius = 140});
    stage.controller.objects_to_be_hide_after_some_time.emplace_back(stage.thing("Fly"));
    stage.cues.event(0.7f, frog, &Character::playHitParticles)
        .event(1, frog, &Character::flipFrogChar)
        .event(1.3f, frog, &Character::flipFrogChar);
}

void hook(Stage& stage) {
    constexpr float haul = 340;
    Object& fish = stage.thing("fish");
    addBoxCollider(fish, {150, 110}, {.trigger = true});
    stage.whenAlive(fish.require<Animator>(), Clip().offset({{0, {0, 0}}, {0.7f, {240, 0}}}));

    Object& hook = stage.thing("Hook");
    addCircleCollider(hook, 30, {.trigger = true});
    auto& script = hook.add<collisionScript>();
    // The fish's place on the hook is given in world units.
    script.to_inside_parent = addBox(hook, "Barb", {.at = {-25, -85}}).setScale(1 / Canvas::worldUnitsPerPixel);
    script.anim_obj_to_be_off = {fish.require<Animator>()};
    // Hook and line move over the same second, from 0.4 to 1.4, so that the line's end stays with
    // the hook. The haul of 340 and the stretch to 0.26 belong together: a line that loses 74
    // percent of its length and gives up 340 is about 460 long. Change one and the other must
    // follow.
    const Clip reelIn = Clip()
                            .offset({{0.4f, {0, 0}}, {1.4f, {0, haul}}})
                            .on(stage.thing("FishingLine"))
                            .stretch({{0.4f, {1, 1}}, {1.4f, {1, 0.26f}}});
    script.anim_obj_to_set_parameters = {
        animatorOf(stage, "Witness").onValue(script.caught, 1, builtInMotion("shiver")),
        animatorOf(stage, "Neighbour").onValue(script.caught, 1, builtInMotion("scuttle")),
        hook.require<Animator>().onValue(script.caught, 1, reelIn)};
}

void scare(Stage& stage) {
    auto& script = stage.onWin.add<level_base_animation_controller>();
    const Clip jolt = Clip().offset({{0, {0, 0}}, {0.08f, {-60, 30}, Ease::OutQuad}, {0.2f, {0, 0}}});
    // The loop takes each direct child with exactly this name, since several things may share it.
    // With no such child the list stays empty and no error is raised.
    for (Object* thing : stage.picture.children()) {
        if (thing->name() == "Scared")
            script.scare_fishes.emplace_back(thing->require<Animator>().onValue(script.scared, 1, jolt));
    }
}

void television(Stage& stage) {
    const Vec2 size{345, 275};
    Object& screen = addBox(stage.picture, "Screen", {.at = onStage({46.3f, 48}), .size = size});
    screen.add<Mask>();
    for (const float y : {-100.f, 0.f, 100.f}) {
        auto& line =
            addPlate(screen, "ScanLine", {.at = {0, y}, .size = {size.x, 16}}, {.color = colors::white.withAlpha(0.3f)})
                .object()
                .add<TV_lines>();
        line.speed = 1.2f;
        line.threshold_value = 150;
        line.reset_value = -150;
    }
    // Checked while building, because the cue below needs a sound to stop.
    if (!stage.controller.levelSound) throw std::out_of_range("needs an \"ambience\" to silence at the win");
    stage.cues.event(0, stage.controller.levelSound, &AudioSource::stop);
}

void water(Stage& stage) {
    addSpot(stage.onWin, "Spout", {62, 45}).add<ParticleGenerator>().SPAWN_INTERVAL = 0.09f;
    Object& bottom = addSpot(stage.picture, "Drain", {62, 72});
    addBoxCollider(bottom, {420, 80}, {.trigger = true});
    bottom.add<waterParticlesDestroyer>();
}

void swapFaces(Stage& stage) {
    const auto asSprite = [&](const char* name) -> SpriteRenderer& {
        // The canvas image is switched off and merely lends its sprite and width to the renderer
        // that takes its place; left on, the picture would be drawn twice.
        auto& image = stage.thing(name).child("Picture").setActive(false).require<Image>();
        return addSprite(stage.thing(name), image.sprite(), {.width = image.rect().size().x, .order = aboveTheCanvas});
    };
    auto& script = stage.root.add<levelAnimationController>();
    script.sprites_to_hide = {asSprite("Before")};
    script.sprites_to_show = {asSprite("After")};
    // The second face has to start hidden, or both would show before the win.
    script.sprites_to_show[0]->setEnabled(false);
    script.eventToTrigger = {"wake"};
    script.animator = {animatorOf(stage, "After").onTrigger("wake", builtInMotion("hop"), Then::Hold)};
    stage.cues.event(0.4f, script, &levelAnimationController::lvlCompleted);
}

void addDriftingClouds(Stage& stage) {
    Object& bank = addBox(stage.picture, "Clouds", {}).setLocalAngle(35);
    bank.setSiblingIndex(0);
    auto& sky = bank.add<AirPlane_Clouds>();
    sky.cloudsParent = bank;
    for (const Vec2& at : {Vec2{-300, 480}, Vec2{420, 200}, Vec2{-520, -160}, Vec2{200, -400}}) {
        Object& cloud = addImage(bank, "Cloud", "zorb/cloud", {.at = at, .size = {280, 280}}).object();
        auto& script = cloud.add<cloudsScript>();
        // Both speeds are negative, to suit a threshold at -1000 and a reset to 1000; `min` is
        // therefore the faster one. To turn the drift round, change the signs of all four values.
        script.min = -0.9f;
        script.max = -0.4f;
        script.threshold_value = -1000;
        script.reset_value = 1000;
        sky.clouds.emplace_back(cloud);
        sky.clouds_script.emplace_back(script);
    }
}

void plane(Stage& stage) {
    addDriftingClouds(stage);
    Object& nose = addSpot(stage.subject, "Propeller", {77, 21}).setActive(false);
    stage.controller.objects_to_be_show.emplace_back(nose);
    auto& slow = addSprite(nose, "zorb/fan_slow", {.width = 260, .order = aboveTheCanvas});
    auto& fan = slow.object().add<fan_script>();
    fan.is_slow_fan = true;
    fan.targetSpeed = 30;
    fan.T = 25;
    fan.slow_fan = slow;
    fan.speedy_fan =
        addSprite(nose, "zorb/fan_fast", {.width = 260, .order = aboveTheCanvas, .color = colors::white.withAlpha(0)});
    fan.speedy_fan->object().add<Animator>(builtInMotion("spin")).setSpeed(12);
    fan.plan_anim = stage.subject.require<Animator>().onValue("lift_up", 1, builtInMotion("float"));
    // The aeroplane waits for its propeller, not for the win.
    std::erase(stage.waker.animations_to_change, fan.plan_anim);
}

void drift(Stage& stage) {
    Object& edge = addBox(stage.picture, "Clouds", {.at = {-760, 60}});
    edge.setSiblingIndex(0);
    auto& script = edge.add<cloudScript>();
    // Life and speed are chosen together so that a puff crosses the picture: the slowest goes 220
    // * 7 = 1540, from -760 to 780. At 0.9 a second about six are alive at a time, and the prewarm
    // has them there from the start.
    script.cloudsParticles = {addParticles(edge, "Puffs",
                                           {.sprites = {"zorb/cloud"},
                                            .rate = 0.9f,
                                            .shape = EmitShape::Fan,
                                            .box = {0, 1100, 0},
                                            .heading = 0,
                                            .spread = 0,
                                            .life = 7,
                                            .speed = {220, 300},
                                            .size = {160, 300},
                                            .prewarm = true})};
    // This animator runs its clip by itself soon after the scene starts, while the speeding up
    // below waits for the cue.
    edge.add<Animator>(Clip().event(0.1f, script, &cloudScript::DecreaseCloudSpeed));
    stage.cues.event(0.2f, script, &cloudScript::IncreaseCloudSpeed);
}

void onward(Stage& stage) {
    constexpr float afterTheTick = 3.5f;
    // Counted from the tick's own delay, so that a level with a later tick also moves on later: a
    // delay of 1 second gives 4.5.
    stage.cues.event(stage.controller.tickDelay + afterTheTick, stage.character, &Character::Auto_Next_Btn_Fun);
}

} // namespace

Object& Stage::thing(std::string_view name) const {
    Object* found = picture.find(name);
    // `find` can come back null; `child` then settles the matter, and since it returns a
    // reference, callers have no null to test.
    return found ? *found : picture.child(name);
}

void Stage::whenAlive(Animator& animator, Clip clip) const {
    // Binding the clip to `alive` and listing the animator happen in one step, so that neither is
    // forgotten.
    waker.animations_to_change.emplace_back(animator.onValue(alive, 1, std::move(clip)));
}

// An unknown name gives an empty Act, which the caller must test before the call. A new act has to
// be entered here under the name that levels use, which may differ from the function's, as with
// "swap" and swapFaces.
Act findAct(std::string_view name) {
    static const std::map<std::string_view, Act> acts{{"introduction", introduction},
                                                      {"bone", bone},
                                                      {"rope", rope},
                                                      {"foam", foam},
                                                      {"frog", frog},
                                                      {"hook", hook},
                                                      {"scare", scare},
                                                      {"television", television},
                                                      {"water", water},
                                                      {"swap", swapFaces},
                                                      {"plane", plane},
                                                      {"drift", drift},
                                                      {"onward", onward}};
    const auto found = acts.find(name);
    return found == acts.end() ? nullptr : found->second;
}

} // namespace fb::zorb
