/*
 * Builds the pieces in which hitting one thing sets off another: ropes with loads, buttons in the
 * side walls, and targets that open hatches or let go of weights. A builder places the objects,
 * adds one of the `Rope_Collision_Detection` components, and hands it its flags and the bodies it
 * works on. What should be seen or heard at the moment of release hangs on that component's
 * `gaveWay`. Helpers such as `addRope`, `addWallButton` and `addTarget` make the part the player
 * hits, and the table at the end ties each builder to its word in the level files.
 */
#include "engine/particles/particles.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/render.hpp"
#include "engine/tween/tween.hpp"
#include "games/shooting/vevevi_zorezi/enemy.hpp"
#include "games/shooting/vevevi_zorezi/figures.hpp"
#include "games/shooting/vevevi_zorezi/pieces.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"
#include "games/shooting/vevevi_zorezi/supports.hpp"
#include "kit/kit.hpp"

namespace fb::vevevi_zorezi {
namespace {

using Plain = Rope_Collision_Detection;
using BlackRock = Rope_Collision_Detection_BlackRock;
using Chemical = Rope_Collision_Detection_Chemical;
using ChemicalBall = Rope_Collision_Detection_ChemicalBall;
using Rock = Rope_Collision_Detection_Rock;

// For loads that must wait in place: gravity does not move a kinematic body.
constexpr BodyOptions2D held{.type = BodyType::Kinematic, .mass = 4};
/// Between a rope's end and its load, so that the two do not count as touching.
constexpr float knot = 0.12f;

enum class Side { Left, Right };

/// Shows which switch works which mechanism.
void addCable(Stage& stage, Support& support, Vec2 from, Vec2 to) {
    // The cable has one corner: it first runs straight up or down to the height of its goal, then
    // across. From (0.25, 4) to (5, 9) it turns at (0.25, 9).
    auto& cable = addLine(stage.arena, {.points = {from, {from.x, to.y}, to},
                                        .width = 0.09f,
                                        .color = kit::coral.main.withAlpha(0.75f),
                                        .order = order::cable,
                                        .style = {.gap = 0.2f},
                                        .worldSpace = false});
    // The colour change tells the player that this switch has been used.
    support.gaveWay.subscribe(cable, [&cable] {
        cable.color = kit::mint.main;
        sounds().PlayMetalplankHitSound();
    });
}

template <class Kind>
Kind& addRope(Stage& stage, const char* picture, Vec2 top, float length) {
    // The rope's own origin is its upper end, and collider and picture hang below it. The collider
    // ends at `length`, while the picture goes on across the knot. With a length of 2 the picture
    // runs from 0.06 above the top to 2.18 below it, and so overlaps a load whose upper edge is at
    // 2.12.
    addSprite(stage.arena, art("bolt"), {.at = top, .order = order::limb});
    Object& rope = stage.arena.addChild("Rope", top);
    auto& strand = addCapsuleCollider(rope, {0.24f, length}, {.offset = {0, -length / 2}});
    addSprite(rope, art(picture),
              {.at = {0, -(length + knot) / 2},
               .width = 0.2f,
               .height = length + 2 * knot,
               .order = order::wall,
               .fit = SpriteFit::Tiled});
    auto& support = rope.add<Kind>();
    support.ropeParts = {rope};
    // The collider goes first, so that the cut rope stops nothing while it shrinks. As the origin
    // is at the top, the strand draws up towards its bolt.
    support.gaveWay.subscribe(strand, [&strand] {
        strand.setEnabled(false);
        tween::scaleY(strand, 0.2f, 0.35f).ease(Ease::OutBack);
        sounds().PlayplankHitSound();
    });
    return support;
}

// Gives the centre of a load whose upper edge lies one knot below the rope's collider. From a top
// at 10, a length of 2 and a half load of 0.6 give 7.28, which puts the load's edge at 7.88 and
// the collider's end at 8.
Vec2 ropeEnd(Vec2 top, float length, float halfLoad) {
    return top - Vec2{0, length + knot + halfLoad};
}

// The anchor is in the load's own space, so `halfLoad` above the centre is the load's upper edge.
// It must be the same half height that was given to `ropeEnd`, or the load would turn about a
// point away from the rope.
void hangByHinge(Support& support, Object& load, float halfLoad) {
    support.ball = addBody2D(load, {.mass = 6, .angularDamping = 2});
    addHinge(load, {.anchor = {0, halfLoad}});
}

void rope(Stage& stage, Vec2 top, float length) {
    auto& support = addRope<Plain>(stage, "rope", top, length);
    support.isRope = true;
    // The boulder's radius appears three times, as the drop below the rope, the size and the
    // hinge's height, and the three have to change together.
    hangByHinge(support, addRound(stage.arena, "boulder", tags::plank, ropeEnd(top, length, 0.6f), 0.6f), 0.6f);
}

void chain(Stage& stage, Vec2 top, float length, float width) {
    auto& support = addRope<Plain>(stage, "chain", top, length);
    support.isChain = true;
    // The girder is 0.5 thick whatever its width, hence the 0.25 for the rope's end and the hinge.
    hangByHinge(support, addBlock(stage.arena, "girder", tags::boxPlank, ropeEnd(top, length, 0.25f), {width, 0.5f}),
                0.25f);
}

void hang(Stage& stage, Vec2 top, float length) {
    auto& support = addRope<Plain>(stage, "rope", top, length);
    support.isRopeHanging = true;
    // A barrel is 1 high, so its half is 0.5. It has no hinge and stays where it is as a `held`
    // body.
    support.ball = addBody2D(addBarrel(stage.arena, ropeEnd(top, length, 0.5f), true), held);
}

void vine(Stage& stage, Vec2 top, float length) {
    auto& support = addRope<BlackRock>(stage, "vine", top, length);
    // As a trigger the vine reports a hit without stopping what hits it, unlike the other ropes.
    // `isTriggerOn` has to agree with this.
    support.object().require<Collider2D>().setTrigger(true);
    support.isRope = true;
    support.isTriggerOn = true;
    support.ball = addBody2D(addRound(stage.arena, "black_rock", tags::plank, ropeEnd(top, length, 0.6f), 0.6f), held);
}

void fuse(Stage& stage, float top) {
    // The barrel's place is fixed by the component, so a level chooses only the height of the
    // rope's top. Taking off `arenaOrigin` brings the place into the arena's units.
    const Vec2 barrel = Rock::barrelRelease - arenaOrigin;
    // This is `ropeEnd` solved for the length. The 0.35 is half of a barrel 1 high at the scale of
    // 0.7 set below. The top has to lie more than 0.47 above the barrel's centre, or no length is
    // left.
    auto& support = addRope<Rock>(stage, "rope", {barrel.x, top}, top - barrel.y - 0.35f - knot);
    support.isRope = true;
    support.TnT_01 = addBody2D(addBarrel(stage.arena, barrel, true).setScale(0.7f), held);
}

void sandbag(Stage& stage, Vec2 top, float length) {
    auto& support = addRope<Plain>(stage, "rope", top, length);
    support.isRopeHanging = true;
    // The bag itself carries the rope's tag, unlike the loads of the other ropes.
    support.ball =
        addBody2D(addBlock(stage.arena, "sandbag", tags::rope, ropeEnd(top, length, 0.45f), {0.8f, 0.9f}), held);
}

void rockCase(Stage& stage, Vec2 centre) {
    Object& box = stage.arena.addChild("RockCase", centre);
    auto& support = box.add<Plain>();
    support.isRockBox = true;
    // The case's own collider is the one listed to be disabled, since it encloses the rocks.
    support.ToDisableColliderArray = {addBoxCollider(box, {2.2f, 1.5f})};
    addSprite(box, art("case_frame"), {.order = order::wall});
    support.RockCase_FrontMirror = addSprite(box, art("case_glass"), {.order = order::limb}).object();
    // Both cracks use one picture, the second turned half round, and both stay hidden until they
    // are switched on.
    for (const float angle : {0.f, 180.f}) {
        support.CracksArray.emplace_back(
            addSprite(box, art("case_crack"), {.order = order::limb, .angle = angle}).object().setActive(false));
    }
    support.mirrorCrash =
        kit::addBurst(box, "Crash", {.kind = kit::Burst::Shards, .colors = {kit::sky.light, colors::white}});
    // Three rocks below and two in the gaps above. With a radius of 0.33 and 0.68 between centres,
    // neighbours in a row are 0.02 apart, and the outermost edge at 1.01 stays within the case's
    // half width of 1.1.
    for (const Vec2& at :
         {Vec2{-0.68f, -0.36f}, Vec2{0, -0.36f}, Vec2{0.68f, -0.36f}, Vec2{-0.34f, 0.24f}, Vec2{0.34f, 0.24f}}) {
        Object& rock = addRound(stage.arena, "boulder", tags::plank, centre + at, 0.33f);
        // Inside the case the rocks neither collide nor fall. They are children of the arena and
        // not of the box, which is why `centre` is added to their places.
        rock.require<CircleCollider>().setEnabled(false);
        support.RocksArrayRB.emplace_back(addBody2D(rock, {.type = BodyType::Kinematic}));
    }
    support.gaveWay.subscribe([] { sounds().PlayGlassHitSound(); });
}

/// A button in one of the side walls, into which it sinks when it is hit.
template <class Kind>
Kind& addWallButton(Stage& stage, Side side, float y, Vec2 works) {
    // Turns offsets towards the middle of the arena: 1 from the left wall, -1 from the right one.
    const float inward = side == Side::Left ? 1 : -1;
    Object& socket = stage.arena.addChild("ButtonSocket", {side == Side::Left ? 0 : arenaSize.x, y});
    addSprite(socket, art("socket"), {.order = order::limb});
    // The cap is 0.6 wide and centred 0.2 inside the wall's face, so 0.5 of it stands out and 0.1
    // is sunk in.
    Object& cap = addBlock(socket, "button", tags::none, {inward * 0.2f, 0}, {0.6f, 1.1f});
    auto& support = cap.add<Kind>();
    support.isPressButton = true;
    support.yellowButton = cap;
    // `works` is only where the cable ends. What the button moves is set by the caller on the
    // returned component.
    addCable(stage, support, Vec2(socket.localPosition()) + Vec2{inward * 0.25f, 0}, works);
    return support;
}

/// A load that a magnet holds up.
Body2D& magnetise(Stage& stage, Object& load, float halfHeight) {
    // The magnet is only a picture; the load stays up because its body is kinematic. The picture
    // belongs to the arena and so stays behind when the load drops.
    addSprite(stage.arena, art("magnet"),
              {.at = Vec2(load.localPosition()) + Vec2{0, halfHeight + 0.3f}, .order = order::wall});
    return addBody2D(load, held);
}

void rods(Stage& stage, float buttonY, Vec2 at) {
    auto& support = addWallButton<Plain>(stage, Side::Left, buttonY, at);
    // The rods travel to 6.5 in their parent's space, which is shrunk to suit.
    constexpr float shrink = 0.27f;
    // Places inside the rack shrink with it, and each rod's own scale of 1 / `shrink` brings it
    // back to full size. The rods' centres at -2 and 2 thus lie 0.54 to either side of `at`,
    // almost meeting in the middle, and their upper faces are level with `at`.
    Object& rack = stage.arena.addChild("Rack", at).setScale(shrink);
    support.upperRod = addBlock(rack, "platform", tags::none, {-2, -0.5f}, {1.05f, 0.27f}).setScale(1 / shrink);
    support.lowerRod = addBlock(rack, "platform", tags::none, {2, -0.5f}, {1.05f, 0.27f}).setScale(1 / shrink);
    // The weight's underside is 0.02 above the rods. Without gravity it floats there until its
    // gravity scale is raised, and the frozen x keeps its fall straight.
    support.fallingBox = addBody2D(addBlock(stage.arena, "weight", tags::boxPlank, at + Vec2{0, 0.62f}, {1.7f, 1.2f}),
                                   {.mass = 30, .gravityScale = 0, .linearDamping = 0.5f, .freeze = {.x = true}});
}

void magnet(Stage& stage, float buttonY, Vec2 at, float width) {
    auto& support = addWallButton<Chemical>(stage, Side::Right, buttonY, at);
    support.isYellowFixedValue = true;
    support.fallingBox = magnetise(stage, addBlock(stage.arena, "girder", tags::boxPlank, at, {width, 0.5f}), 0.25f);
}

void dump(Stage& stage, float buttonY, Vec2 at) {
    auto& support = addWallButton<Chemical>(stage, Side::Left, buttonY, at);
    support.fallingBox = addBody2D(addCrate(stage.arena, tags::none, at), held);
    // Half the crate, half the barrel and a knot make up the distance, so the touchy barrel does
    // not rest on the crate.
    support.explosiveBox = magnetise(stage, addBarrel(stage.arena, at + Vec2{0, 1 + knot}, true), 0.5f);
}

// Both sides share this builder; the table lists the right one as "hoist" and the left one as
// "winch". The crate is 1 high, so a centre 0.5 below `feet` puts its top under the goblin's feet.
template <Side side>
void hoist(Stage& stage, float buttonY, Vec2 feet) {
    auto& support = addWallButton<Rock>(stage, side, buttonY, feet - Vec2{0, 0.5f});
    support.isYellowFixedValue = side == Side::Right;
    support.fallingBox = addBody2D(addCrate(stage.arena, tags::none, feet - Vec2{0, 0.5f}), held);
    support.fallingCharacter = addEnemy(stage.arena, feet).Rb[0];
}

void press(Stage& stage, float buttonY, Vec2 at) {
    auto& support = addWallButton<Chemical>(stage, Side::Right, buttonY, at);
    // `addWallButton` marks an upright press button, so that flag is taken back and the horizontal
    // set is filled in its place, with the same cap as the button.
    support.isPressButton = false;
    support.isPressButton_Horizontal = true;
    support.isYellowFixedValue_Horizontal = true;
    support.horizontalButton = support.yellowButton;
    Object& frame = stage.arena.addChild("Press", at);
    // A rail for the eye, from 0.5 above the press to 4 below its starting place. Rail and block
    // share the frame, so the block starts at the frame's origin.
    addLine(frame, {.points = {{0, 0.5f}, {0, -4}},
                    .width = 0.16f,
                    .color = rgb(0x1E1B4B, 0.35f),
                    .order = order::cable,
                    .worldSpace = false});
    support.horizontalFallingBox = addBody2D(addBlock(frame, "press", tags::obstacle, {0, 0}, {2.4f, 0.9f}), held);
}

void vault(Stage& stage, float buttonY, Vec2 at) {
    auto& support = addWallButton<ChemicalBall>(stage, Side::Left, buttonY, at);
    support.isYellowFixedValue = true;
    // The two halves meet at `at.x`, with their upper faces at `at.y`. The left one carries the
    // ball, whose centre is one radius above it, and the right one carries the goblin.
    support.firstFallingBox = addBlock(stage.arena, "platform", tags::none, at + Vec2{-0.75f, -0.2f}, {1.5f, 0.4f});
    support.secondFallingBox = addBlock(stage.arena, "platform", tags::none, at + Vec2{0.75f, -0.2f}, {1.5f, 0.4f});
    support.FallingBox_01_First_Y_Pos = at.y - 0.35f;
    Object& ball = addRound(stage.arena, "black_rock", tags::plank, at + Vec2{-0.75f, 0.6f}, 0.6f);
    support.ball = addBody2D(ball, held);
    // The hinge sits at the top of the ball, 0.6 above its centre.
    support.anchorJoint = addHinge(ball, {.anchor = {0, 0.6f}});
    support.fallingCharacter = addEnemy(stage.arena, at + Vec2{0.75f, 0}).Rb[0];
    support.isCharacterFall = true;
    support.characters = {support.fallingCharacter};
}

template <class Kind>
Kind& addTarget(Stage& stage, Vec2 at, Vec2 works) {
    Object& target = addRound(stage.arena, "target", tags::none, at, 0.45f);
    auto& support = target.add<Kind>();
    support.isEnemyAnimatorOff = true;
    addCable(stage, support, at, works);
    // A spent target loses its collider at once, so that later shots pass through while it is
    // still shrinking.
    support.gaveWay.subscribe(target, [&target] {
        target.require<Collider2D>().setEnabled(false);
        tween::scale(target, 0.f, 0.25f).ease(Ease::InBack);
        kit::burst(target, {.kind = kit::Burst::Sparkles, .radius = 120});
    });
    return support;
}

/// A hatch that swings open under a row of goblins when the support gives way.
void addHatch(Stage& stage, Support& support, Vec2 at, int goblins) {
    constexpr float spacing = 1.1f;
    // Three goblins need 3 * 1.1 + 0.5 = 3.8, which leaves a margin beyond the outer two.
    const float width = goblins * spacing + 0.5f;
    // The parent stands at the leaf's left end, so that turning the parent swings the leaf about
    // that end. It lies 0.15 lower than `at`, half the leaf's thickness, which puts the upper face
    // under the goblins' feet.
    Object& hinge = stage.arena.addChild("Hatch", at - Vec2{width / 2, 0.15f});
    Object& leaf = addBlock(hinge, "plank", tags::none, {width / 2, 0}, {width, 0.3f});
    addSprite(hinge, art("bolt"), {.order = order::limb});
    support.gaveWay.subscribe(leaf, [&leaf] {
        // Without its collider the leaf lets the goblins fall at once, however far it has turned.
        leaf.require<Collider2D>().setEnabled(false);
        tween::localRotate(leaf.parent(), -88.f, 0.5f).ease(Ease::OutBounce);
    });
    for (int i = 0; i < goblins; ++i) {
        // Centres the row on `at`: three goblins stand at -1.1, 0 and 1.1, two at -0.55 and 0.55.
        // The division has to be in floats, or an even row would be off centre.
        Object& place = stage.arena.addChild("Place", at + Vec2{(i - (goblins - 1) / 2.f) * spacing, 0});
        const Enemy& enemy = addEnemy(place, {0, 0});
        // The first body stands for the goblin as a whole and the rest are its limbs. The lists
        // grow in step with the row, so `characters[0]` is the leftmost goblin.
        support.characters.push_back(enemy.Rb[0]);
        support.parts.insert(support.parts.end(), enemy.Rb.begin() + 1, enemy.Rb.end());
    }
}

// `at` is where the goblins' feet are, and the cable ends 0.15 below it, in the middle of the
// hatch.
template <class Kind>
Kind& addTrap(Stage& stage, Vec2 target, Vec2 at, int goblins = 1) {
    Kind& support = addTarget<Kind>(stage, target, at - Vec2{0, 0.15f});
    addHatch(stage, support, at, goblins);
    return support;
}

template <class Kind>
void slidingTrap(Stage& stage, Vec2 target, Vec2 at) {
    auto& support = addTrap<Kind>(stage, target, at);
    support.isSlidingEnenmy = true;
    support.isOtherParts_Gravity_True = true;
    // The row has just been filled by `addTrap`, so there is a first goblin to take.
    support.slidingEnemy = support.characters[0];
}

void tipper(Stage& stage, Vec2 target, Vec2 at) {
    addTrap<Chemical>(stage, target, at, 2).isTiltPlate3 = true;
}

void pitfall(Stage& stage, Vec2 target, Vec2 at) {
    auto& support = addTrap<BlackRock>(stage, target, at);
    support.isCharacterDynamicTrue = true;
    support.isCharacterFall = true;
    support.isCharPartsEnableDynamic = true;
}

// The flag to raise is a template argument, which lets one builder serve five words of the table.
template <bool Rock::* plate, int goblins>
void plateTrap(Stage& stage, Vec2 target, Vec2 at) {
    auto& support = addTrap<Rock>(stage, target, at, goblins);
    support.*plate = true;
    // The movable plate counts as a tilting one as well, so "ramp" ends with both flags set while
    // "flap" has only its own. This must follow the line that sets the chosen flag.
    support.isTiltPlate = support.isTiltPlate || support.isTiltPlate_CanMove;
    support.plateCharacter = support.characters[0];
}

void pedal(Stage& stage, Vec2 base, Vec2 at) {
    // The pedal is 0.3 high and stands on `base`. It takes the place of a target, so it stays in
    // sight when it has worked, and the hatch is added to it directly.
    auto& support = addBlock(stage.arena, "pedal", tags::none, base + Vec2{0, 0.15f}, {1.3f, 0.3f}).add<ChemicalBall>();
    support.isRope = true;
    support.isCharPartsEnableDynamic = true;
    addCable(stage, support, base, at - Vec2{0, 0.15f});
    addHatch(stage, support, at, 1);
}

void keg(Stage& stage, Vec2 target, Vec2 base) {
    auto& support = addTarget<Rock>(stage, target, base);
    support.isTiltPlate2 = true;
    // The stone's top is 0.05 below `base` and the barrel's underside 0.02 above it, so the two do
    // not touch.
    addStone(stage, base - Vec2{0, 0.25f}, {1.1f, 0.4f});
    support.secondExplosiveBox = addBody2D(addBarrel(stage.arena.addChild("KegStand", base), {0, 0.52f}, true), held);
}

void wrecker(Stage& stage, Vec2 target, Vec2 pivot, Vec2 at) {
    auto& support = addTarget<Chemical>(stage, target, at);
    support.isChain = true;
    addSprite(stage.arena, art("bolt"), {.at = pivot, .order = order::limb});
    Object& ball = addRound(stage.arena, "black_rock", tags::boxPlank, at, 0.65f);
    // From the ball to the pivot. The ball is not turned, so this also serves as a place in its
    // own space, for the chain and for the hinge.
    const Vec2 reach = pivot - at;
    // The chain is centred halfway to the pivot and belongs to the ball, so it swings along. Its
    // picture runs along its height, hence the extra 90 degrees.
    auto& links = addSprite(ball, art("chain"),
                            {.at = reach / 2.f,
                             .width = 0.2f,
                             .height = length(reach),
                             .order = order::wall,
                             .angle = angleOf(reach) + 90,
                             .fit = SpriteFit::Tiled});
    support.ball = addBody2D(ball, held);
    // Anchored at the pivot and not at the ball's edge, so that the ball swings through a wide arc
    // once it is let go.
    support.anchorJoint = addHinge(ball, {.anchor = reach});
    support.gaveWay.subscribe(links, [&links] { tween::fade(links, 0, 0.1f).delay(0.95f); });
}

// The text is the word a level file uses. A name must be unique here and among the plain pieces,
// as the search takes the first match.
constexpr PieceKind kinds[] = {
    pieceKind<rope>("rope"),
    pieceKind<chain>("chain"),
    pieceKind<hang>("hang"),
    pieceKind<vine>("vine"),
    pieceKind<fuse>("fuse"),
    pieceKind<sandbag>("sandbag"),
    pieceKind<rockCase>("case"),
    pieceKind<rods>("rods"),
    pieceKind<magnet>("magnet"),
    pieceKind<dump>("dump"),
    pieceKind<hoist<Side::Right>>("hoist"),
    pieceKind<hoist<Side::Left>>("winch"),
    pieceKind<press>("press"),
    pieceKind<vault>("vault"),
    pieceKind<slidingTrap<Plain>>("trapdoor"),
    pieceKind<slidingTrap<Chemical>>("chute"),
    pieceKind<tipper>("tipper"),
    pieceKind<pitfall>("pitfall"),
    pieceKind<plateTrap<&Rock::isTiltPlate3, 1>>("flap"),
    pieceKind<plateTrap<&Rock::isBoxPlate2, 1>>("stool"),
    pieceKind<plateTrap<&Rock::isBoxPlate1, 3>>("bench"),
    pieceKind<plateTrap<&Rock::isTiltPlate, 3>>("shelf"),
    pieceKind<plateTrap<&Rock::isTiltPlate_CanMove, 3>>("ramp"),
    pieceKind<pedal>("pedal"),
    pieceKind<keg>("keg"),
    pieceKind<wrecker>("wrecker"),
};

} // namespace

// The span views a table that lasts as long as the program, so it may be kept.
std::span<const PieceKind> mechanismKinds() {
    return kinds;
}

} // namespace fb::vevevi_zorezi
