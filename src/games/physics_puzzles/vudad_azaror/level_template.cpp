/*
 * Builds a level's whole object tree from a LevelPlan and registers one such builder for each
 * level number. The order in buildLevel matters: the target exists before the arm, because the
 * hand's grabber refers to it, and the arm before the pegs, because a peg adds its wrap points to
 * the arm's list. What belongs to play hangs under the Player object, while the setting and both
 * endings are its siblings. On the way the level script is handed the objects it stages, several
 * of which are built inactive.
 */
#include "engine/core/template.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/physics_puzzles/vudad_azaror/arm.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "games/physics_puzzles/vudad_azaror/hand.hpp"
#include "games/physics_puzzles/vudad_azaror/level_plan.hpp"
#include "games/physics_puzzles/vudad_azaror/level_script.hpp"
#include "games/physics_puzzles/vudad_azaror/motion.hpp"
#include "kit/effects.hpp"
#include "kit/labels.hpp"

namespace fb::vudad_azaror {
namespace {

using Script = VudadAzarorLevelScript;

namespace order {
// Layers from the back to the front. The values count up from 0 as written, so a layer is moved by
// moving its name.
enum {
    Rays,
    Frame,
    Setting,
    Shadow,
    Glow,
    Thought,
    Wish,
    Hazard,
    Peg,
    Hero,
    ArmOutline,
    ArmSkin,
    Prize,
    Hand,
    Hint,
    Pointer
};
}

constexpr Vec2 settingSize{7.5f, 13.2f};
// A hero whose shoulder is higher than this stands on a ledge.
constexpr float floorHeight = -3;
constexpr float heroHeight = 2.5f;
constexpr float prizeSize = 1.35f;
constexpr float handSize = 0.98f;
constexpr float pegRadius = 0.26f;
// This leaves 0.07 between the peg's collider and the wrap points, more than the 0.04 that the
// arm's own collider is given, so an arm bent at these points does not rub on the peg.
constexpr float wrapRadius = 0.33f;
constexpr int wrapPointsOfAPeg = 8;
constexpr float handRadius = 0.2f;
constexpr float fenceRadius = 0.13f;

Sprite art(const std::string& name) {
    return "vudad_azaror/" + name;
}

/// 1 if the hero looks to the right, -1 if to the left.
float facing(const LevelPlan& plan) {
    // A shoulder at exactly 0 counts as the left half, so such a hero looks to the right.
    return plan.shoulder.x <= 0 ? 1.f : -1.f;
}

void addShadow(Object& parent, Vec2 at, float width) {
    addSprite(parent, art("shadow"), {.at = at, .width = width, .order = order::Shadow});
}

// The Animator has to be added first: the delay script requires it on waking, switches it off and
// lets it play only after the intro.
void animate(ObjectArg figure, Clip clip) {
    figure->add<Animator>(clip.loop());
    figure->add<DelayScriptForZoomEffect>();
}

// Motion_Animations takes an absolute local goal, so the height is added to where the thing stands
// now. Place the thing before calling this.
void bob(ObjectArg thing, float height) {
    auto& motion = thing->add<Motion_Animations>();
    motion.isMove_Enable_Y = true;
    motion.Ending_Move_Position.y = thing->localPosition().y + height;
    motion.Animation_Time_Move_Y = 0.9f;
    motion.EaseType_Move_Y = Ease::InOutSine;
}

// Restarting is seamless only for whole turns: after 360 or -360 degrees the thing is back at the
// angle from which the next round begins.
void revolve(ObjectArg thing, float angle, float time) {
    auto& motion = thing->add<Motion_Animations>();
    motion.isRotate_Enable_Z = true;
    motion.Ending_Animation_Rotate.z = angle;
    motion.Animation_Time_Rotate_Z = time;
    motion.LoopType_Rotate_Z = Loop::Restart;
}

// Makes a peg with a ring of points round which the arm can bend. The points join the arm's list
// and their inactive markers the hook's, so the arm must exist by now.
void addPeg(Object& parent, Vec2 at, ArmController& arm) {
    Object& peg = parent.addChild(pegName, at);
    addCircleCollider(peg, pegRadius, {.material = {.friction = 0}});
    auto& hook = peg.add<Hook>();
    addShadow(peg, {0.04f, -0.24f}, 0.85f);
    hook.outlineScript = addSprite(peg, art("peg"), {.width = 2.45f * pegRadius, .order = order::Peg});
    for (int i = 0; i < wrapPointsOfAPeg; ++i) {
        // The half step puts the eight points at 22.5, 67.5 and so on up to 337.5 degrees, so none
        // lies straight above, below or beside the peg.
        const Vec2 onRing = direction((static_cast<float>(i) + 0.5f) * 360 / wrapPointsOfAPeg) * wrapRadius;
        Object& point = peg.addChild("WrapDot", onRing).setTag(tags::wrapPoint);
        hook.allPoints.emplace_back(point.addChild("Marker").setTag(tags::marker).setActive(false));
        arm.wrapPoints.emplace_back(point.add<WrapDot>());
    }
}

// An axis whose two ends are equal is left out of the motion. Both axes share one time and one
// easing, which keeps a slanting way straight as long as their delays are equal too.
void setWay(AxisMover& mover, Vec2 from, Vec2 to, float time, Ease ease) {
    mover.isMove_Enable_X = from.x != to.x;
    mover.isMove_Enable_Y = from.y != to.y;
    mover.Starting_Move_Position = from;
    mover.Ending_Move_Position = to;
    mover.Animation_Time_Move_X = mover.Animation_Time_Move_Y = time;
    mover.EaseType_Move_X = mover.EaseType_Move_Y = ease;
}

// The object's present place becomes its home, so it must be positioned already. Each rest is
// given to both axes alike, and the mover is returned for further settings.
Motion_Mover_02& addRoundTrip(Object& object, Vec2 to, float time, float restAtHome, float restAway) {
    auto& mover = object.add<Motion_Mover_02>();
    setWay(mover, object.localPosition(), to, time, Ease::InOutSine);
    mover.DelayTime_X_Starting = mover.DelayTime_Y_Starting = restAtHome;
    mover.DelayTime_X_Returning = mover.DelayTime_Y_Returning = restAway;
    return mover;
}

constexpr Color trackColor = kit::coral.main.withAlpha(0.8f);

/// Shows where a moving hazard will go.
void addTrack(Object& parent, const HazardPlan& plan) {
    // The track belongs to the parent and not to the hazard, or it would travel along with it.
    addLine(parent, {.points = {plan.at, plan.to},
                     .width = 0.08f,
                     .color = trackColor,
                     .order = order::Shadow,
                     .style = {.gap = 0.22f},
                     .name = "Track"});
}

// Here plan.to is the centre of the orbit, plan.at a point on it and plan.time the length of one
// round. With at (2, 0) and to (0, 0) the hazard circles the origin at a distance of 2.
void putInOrbit(Object& hazard, const HazardPlan& plan) {
    Object& hub = hazard.parent()->addChild("Orbit", plan.to);
    addCircle(hub, distance(plan.at, plan.to), {.color = trackColor, .order = order::Shadow, .border = 0.04f});
    hazard.setParent(hub);
    revolve(hub, 360, plan.time);
    // The hazard turns back as fast as the hub turns forward, so its picture stays upright all the
    // way round.
    revolve(hazard, -360, plan.time);
}

// The tagged hazard object carries the collider and the travel, while its figure, a child, carries
// the idle animation. Rocking or breathing therefore never disturbs the collider or the path.
void addHazard(Object& parent, const HazardPlan& plan) {
    using enum HazardPlan::Motion;
    Object& hazard = parent.addChild("Hazard", plan.at).setTag(tags::character);
    addCircleCollider(hazard, plan.radius);
    // With a radius of 0.4 the size is 1: the figure is 0.9 wide, the glow 1.12 and the collider
    // 0.8 across, so the picture reaches slightly beyond what can be touched.
    const float size = plan.radius * 2.5f;
    addSprite(hazard, art("danger"), {.width = size * 1.12f, .order = order::Glow});
    auto& figure = addSprite(hazard, plan.picture, {.width = size * 0.9f, .order = order::Hazard});
    // The flip is settled once from the direction of the way out, and a patrol keeps it on the way
    // back.
    figure.flipX = plan.to.x > plan.at.x && (plan.motion == Cross || plan.motion == Patrol);
    // The place decides the pace, so neighbours do not rock in step and yet a level looks the same
    // each time. At (1, 2) the sum is 0.83, which wraps to 0.03 and gives a beat of 0.93 seconds.
    // The result stays between 0.9 and 1.3.
    const float beat = 0.9f + repeat(plan.at.x * 0.37f + plan.at.y * 0.23f, 0.4f);
    if (plan.motion == Spin) {
        figure.object().add<VudadAzarorRotateFidget>().repeat = true;
    } else if (plan.motion == Sleep) {
        animate(figure, Clip().stretch({{0, {1, 1}}, {1.5f, {1.03f, 1.07f}}, {3, {1, 1}}}));
        bob(addSprite(hazard, art("zzz"), {.at = Vec2{size * 0.42f}, .width = 0.6f, .order = order::Hazard}), 0.15f);
    } else {
        animate(figure, Clip().angle({{0, -4}, {beat, 4}, {2 * beat, -4}}));
    }

    if (plan.motion == Orbit) putInOrbit(hazard, plan);
    if (plan.motion == Patrol || plan.motion == Cross) addTrack(parent, plan);
    // The planned rest is spent at home; at the far end the hazard waits only 0.2 seconds.
    if (plan.motion == Patrol) addRoundTrip(hazard, plan.to, plan.time, plan.rest, 0.2f);
    // A crossing goes one way: the mover puts the hazard back at its start before each round, and
    // the rest is spent there.
    if (plan.motion == Cross) {
        auto& mover = hazard.add<Motion_Mover>();
        setWay(mover, plan.at, plan.to, plan.time, Ease::Linear);
        mover.DelayTime_X = mover.DelayTime_Y = plan.rest;
    }
}

// Makes one of three barriers: a row of pictures, a steady beam, or a beam that goes on and off
// when plan.rest is above 0. The collider's points are relative to the fence object, which stands
// at plan.from.
void addFence(Object& parent, const FencePlan& plan) {
    const Vec2 span = plan.to - plan.from;
    Object& fence = parent.addChild("Fence", plan.from).setTag(tags::character);
    auto& collider = addPolylineCollider(fence, {{0, 0}, span}, fenceRadius);
    if (plan.picture) {
        // Rounding up keeps neighbours at most 0.42 apart, so pictures 0.54 wide overlap. A fence
        // 2 long gets 5 gaps, hence 6 pictures standing 0.4 apart.
        const float gaps = std::ceil(length(span) / 0.42f);
        for (float i = 0; i <= gaps; ++i) {
            addSprite(fence, plan.picture, {.at = span * (i / gaps), .width = 0.54f, .order = order::Hazard});
        }
        // A row of pictures is harmful all the time, as plan.rest plays no part in it.
        return;
    }
    const Sprite beam = art(plan.rest > 0 ? "beam_violet" : "beam_coral");
    addSprite(
        fence, beam,
        {.at = span / 2.f, .width = length(span), .height = 0.5f, .order = order::Hazard, .angle = angleOf(span)});
    // The emitters are children of the parent, so they neither twitch nor dim with the beam.
    for (const Vec2& end : {plan.from, plan.to})
        addSprite(parent, art("emitter"), {.at = end, .width = 0.42f, .order = order::Peg});
    if (plan.rest <= 0) return;
    // The gate only twitches: it is the mover's switching of the collider that counts.
    addRoundTrip(fence, plan.from + Vec2{0.01f, 0}, 0.1f, plan.rest, 1.3f).isColliderOnOff = true;
    // The mover switches the collider on only at the end of its first way out, so the gate must
    // begin harmless. With a rest of 2 it is then off for 2.1 seconds and on for 1.4, the 0.1 of
    // each way included.
    collider.setEnabled(false);
    fence.add<DimWhileHarmless>().rest = plan.rest;
}

Object& addTarget(Object& parent, const LevelPlan& plan) {
    Object& target = parent.addChild("Target", plan.target).setTag(tags::target);
    // A trigger reports the touch without pushing the hand away.
    addCircleCollider(target, 0.42f, {.trigger = true});
    revolve(addSprite(target, art("halo"), {.width = 1.7f * prizeSize, .order = order::Glow}), 360, 12);
    addSprite(target, plan.prize, {.width = prizeSize, .order = order::Prize});
    // The wobble scales the whole target, halo and prize together.
    target.add<WobbleEffect>();
    return target;
}

/// It grows out of the hero's head.
Object& addThought(Object& parent, Vec2 head, const LevelPlan& plan) {
    Object& thought = parent.addChild("BubbleCloud", head).setScale(0);
    // Positions inside the cloud are relative to the head, which is the point that stays put while
    // the scale grows from 0.
    const Vec2 middle = plan.thought - head;
    const auto puff = [&](float share, float width) {
        addSprite(thought, art("thought"), {.at = middle * share, .width = width, .order = order::Thought});
    };
    puff(0.52f, 0.22f);
    puff(1, 1.05f);
    addSprite(thought, plan.prize, {.at = middle, .width = 0.6f, .order = order::Wish});
    return thought;
}

void addHero(Object& parent, const LevelPlan& plan, Script& script) {
    const float side = facing(plan);
    // The feet are worked back from the shoulder, mirrored with the side. A shoulder at (-2, -1)
    // gives side 1 and feet at (-2.38, -1.84).
    const Vec2 feet = plan.shoulder - Vec2{0.38f * side, 0.84f};
    Object& hero = parent.addChild("Hero", feet);
    if (plan.shoulder.y > floorHeight) {
        addSprite(hero, art("ledge"), {.at = {0, -0.08f}, .width = 1.9f, .order = order::Shadow});
    }
    addShadow(hero, {0, 0.06f}, 1.5f);
    // Raised by half its height, the picture has its lower edge at the hero's origin, the feet.
    auto& figure =
        addSprite(hero, art("hero_idle"), {.at = {0, heroHeight / 2}, .height = heroHeight, .order = order::Hero});
    figure.flipX = side < 0;
    animate(figure, Clip().stretch({{0, {1, 1}}, {0.8f, {1.02f, 0.98f}}, {1.6f, {1, 1}}}));
    script.BubbleCloud = addThought(parent, feet + Vec2{0, heroHeight * 0.66f}, plan);
}

// Builds the hand at the first hint point, so the plan needs at least one. It fills in the arm's
// handPoint and returns the collider, which the arm must ignore.
Collider2D& addHand(Object& shoulder, const LevelPlan& plan, ArmController& arm, Object& target) {
    const Vec2 start = plan.hint.front() - plan.shoulder;
    // The palm's picture points up at angle 0, hence the 90 degrees taken off: a hand straight to
    // the right of the shoulder gets -90.
    const float angle = angleOf(start) - 90;
    Object& hand = shoulder.addChild("Hand", start);
    // Without gravity and with strong damping the hand stays where it is left. The body's rotation
    // is frozen because turning is left to the palm alone.
    addBody2D(hand, {.gravityScale = 0, .linearDamping = 20, .freeze = {.rotation = true}});
    arm.handPoint = hand.addChild("Wrist");
    Object& palm = hand.addChild("Palm").setLocalAngle(angle);
    palm.add<SpriteRenderer>(Sprite(), order::Hand).size = {handSize, 0};
    palm.add<HandRotation>().initialRotationOffset = -90;
    Object& fingers = palm.addChild("Fingers", {0, 0.2f});
    addParticles(palm, "Shine",
                 {.sprites = {art("glint")},
                  .rate = 5,
                  .radius = 0.4f,
                  .life = 0.7f,
                  .speed = 0.2f,
                  .size = {0.14f, 0.26f},
                  .order = order::Hint})
        .object()
        .setLocalPosition(fingers.localPosition())
        .setActive(false);
    hand.add<HandMovement>();
    auto& grabber = hand.add<HandTargetGrabber>();
    grabber.myRotatingHandTr = palm;
    // This node hangs on the shoulder and not on the hand, so it keeps the starting place and
    // angle while the hand moves.
    grabber.startingNode = shoulder.addChild("StartingNode", start).setLocalAngle(angle);
    grabber.targetObj = target;
    return addCircleCollider(hand, handRadius, {.material = {.friction = 0}});
}

// Returns an arm that still lacks its wrap points; each peg adds its own afterwards.
ArmController& addArm(Object& player, const LevelPlan& plan, Object& target) {
    auto& outline =
        addLine(player, {.width = 0.23f, .color = colors::black, .order = order::ArmOutline, .name = "Arm"});
    Object& line = outline.object().setTag(tags::arm);
    // A kinematic body is moved by code and not by forces, so nothing that hits the arm can push
    // it.
    addBody2D(line, {.type = BodyType::Kinematic});
    auto& arm = line.add<ArmController>();
    arm.lineRenderer = outline;
    // Drawn over the black line, the narrower skin leaves an outline of 0.035 on either side.
    arm.skin = addLine(line, {.width = 0.16f, .color = rgb(0xFFC83D), .order = order::ArmSkin, .name = "Skin"});
    arm.edgeCollider = addPolylineCollider(line, {plan.shoulder, plan.hint.front()}, 0.04f);
    arm.shoulderPoint = player.addChild("Shoulder", plan.shoulder);
    // The arm ends inside the hand's collider, and without this exception the two would push each
    // other apart. The shoulder must be set before this line, which builds the hand on it.
    arm.edgeCollider->ignore(addHand(*arm.shoulderPoint, plan, arm, target));
    return arm;
}

// The hint controller draws its line through the children except the last, so the pointer has to
// be added after all the waypoints.
Object& addHint(Object& parent, const LevelPlan& plan) {
    Object& hint = addLine(parent, {.width = 0.11f,
                                    .color = kit::mint.main,
                                    .order = order::Hint,
                                    .style = {.dash = 0.14f, .gap = 0.22f},
                                    .name = "Hint"})
                       .object();
    for (const Vec2& waypoint : plan.hint) hint.addChild("Waypoint", waypoint);
    Object& pointer = hint.addChild("Pointer");
    addSprite(pointer, art("pointer"), {.at = {0.1f, -0.42f}, .width = 0.95f, .order = order::Pointer});
    hint.add<VudadAzarorHintController>().handPointer = pointer;
    return hint.setActive(false);
}

/// The picture that the level shrinks to: the hero, and whoever has the prize in the end.
Object& addEnding(Object& level, const LevelPlan& plan, bool won) {
    // Both endings are built with the level and stay inactive until one of them is needed.
    Object& ending = level.addChild(won ? "Won" : "Lost");
    const Color glow = (won ? kit::sky : kit::coral).main.withAlpha(0.7f);
    revolve(addSprite(ending, "kit/rays", {.width = 30, .order = order::Rays, .color = glow}), -360, 40);
    // Half a unit more than the setting leaves a rim of 0.25 on each side of the shrunken level.
    addRectangle(ending, settingSize + 0.5f, {.color = kit::cream.main, .order = order::Frame, .cornerRadius = 0.3f});
    const Vec2 heroAt{-1.5f, -2.3f};
    const Vec2 rivalAt{1.9f, -3.2f};
    addShadow(ending, heroAt - Vec2{0, 2.45f}, 3.4f);
    addShadow(ending, rivalAt - Vec2{0, 1.45f}, 3);
    auto& hero =
        addSprite(ending, art(won ? "hero_won" : "hero_lost"), {.at = heroAt, .height = 5.4f, .order = order::Hero});
    // This animator has no delay script, since an ending does not wait for the intro.
    hero.object().add<Animator>(Clip().angle({{0, -3}, {0.3f, 3}, {0.6f, -3}}).loop());
    addSprite(ending, plan.rival, {.at = rivalAt, .width = 3, .order = order::Hazard});
    const Vec2 above{0, 2.7f};
    if (won) addSprite(ending, art("halo"), {.at = above, .width = 6.4f, .order = order::Glow});
    bob(addSprite(ending, won ? plan.prize : art("ouch"), {.at = above, .width = 3.2f, .order = order::Prize}), 0.3f);
    return ending.setActive(false);
}

// Sets up the exchange made when the target is picked: the first lamp and the fences are there
// from the start, the second lamp and the notes begin hidden.
void addSwitch(Object& player, Object& target, Object& fences, Script& script) {
    script.isButtonSwitchLevel = true;
    const Vec2 at = target.position();
    const auto addLamp = [&](const char* picture) -> Object& {
        return addSprite(player, art(picture), {.at = at + Vec2{0.95f, 0.3f}, .width = 0.5f, .order = order::Peg})
            .object();
    };
    script.changeSwitchFirst = addLamp("lamp_coral");
    script.changeSwitchSecond = addLamp("lamp_mint").setActive(false);
    // The fences share one parent, so hiding that object removes them all together.
    script.itemToHideWithDelay = {fences};
    Object& notes = addSprite(player, art("notes"), {.at = at, .width = 1.4f, .order = order::Peg}).object();
    script.itemsToShowWithDelay = {notes.setActive(false)};
}

// Play objects go under Player and the rest directly under the level, so that the script can treat
// the two apart.
void buildLevel(Object& level, const LevelPlan& plan) {
    auto& script = level.add<Script>();
    addSprite(level, plan.setting, {.width = settingSize.x, .height = settingSize.y, .order = order::Setting});
    Object& player = level.addChild("Player");
    script.Player = player;
    addHero(player, plan, script);
    Object& target = addTarget(player, plan);
    ArmController& arm = addArm(player, plan, target);
    for (const Vec2& peg : plan.pegs) addPeg(player, peg, arm);
    for (const HazardPlan& hazard : plan.hazards) addHazard(player, hazard);
    Object& fences = player.addChild("Fences");
    for (const FencePlan& fence : plan.fences) addFence(fences, fence);
    if (plan.isSwitch) addSwitch(player, target, fences, script);
    // A level without a caption gets no canvas at all.
    if (!plan.caption.empty()) {
        Canvas& canvas = addCanvas(player, "Teaching", {.mode = CanvasMode::Camera, .order = order::Pointer});
        kit::pill(canvas, "Caption", plan.caption, {.at = {0, -385}, .size = {900, 96}, .anchor = anchor::top});
    }
    script.HintRevealObject = addHint(player, plan);
    script.winStateCharacters = addEnding(level, plan, true);
    script.looseStateCharacters = addEnding(level, plan, false);
    script.looseParticles = addParticles(level, "Hit",
                                         {.sprites = {art("glint")},
                                          .colors = {kit::amber.light, kit::coral.light, colors::white},
                                          .burst = 22,
                                          .life = {0.3f, 0.55f},
                                          .speed = {2, 5},
                                          .size = {0.25f, 0.55f},
                                          .drag = 4,
                                          .order = order::Pointer})
                                .object()
                                .setActive(false);
    script.bubbleFlyingTr = level.addChild("BubbleHeight", {0, 4.55f});
}

} // namespace

void defineLevels() {
    for (int number = 1; number <= levelCount; ++number) {
        // Only the number is captured, by value, because the loop variable is gone when the
        // builder runs. The plan is loaded at that time and not here. The name ends in the form
        // "Lv12", from which ExtractLevelNumber can read the number.
        templates::define("LevelsVudad/Lv" + std::to_string(number),
                          [number](Object& level) { buildLevel(level, LevelPlan::load(number)); });
    }
}

} // namespace fb::vudad_azaror
