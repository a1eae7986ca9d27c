/*
 * Builds the pieces that need no switch, such as stone, crates, barrels, hazards, goblins and
 * moving platforms, and holds the building blocks that the mechanisms share. `findPieceKind` looks
 * a level's word up in this table and then in that of the mechanisms. A builder gets its numbers
 * in the arena's units, turns them into a centre and a size, and leaves the object, collider and
 * picture to `addBlock` or `addRound`. Pieces act on the stage as it is when they are built, so
 * their order in a level can matter, as it does for `pool`.
 */
#include "games/shooting/vevevi_zorezi/pieces.hpp"

#include "engine/animation/animation.hpp"
#include "engine/particles/particles.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/render.hpp"
#include "games/shooting/vevevi_zorezi/enemy.hpp"
#include "games/shooting/vevevi_zorezi/figures.hpp"
#include "games/shooting/vevevi_zorezi/projectiles.hpp"
#include "games/shooting/vevevi_zorezi/props.hpp"

namespace fb::vevevi_zorezi {
namespace {

constexpr float stoneThickness = 0.45f;

// Levels give the point on which a thing stands, while the building blocks want its centre. The
// height passed in is therefore half the thing's own.
Vec2 above(Vec2 point, float height) {
    return point + Vec2{0, height};
}

void hero(Stage& stage, Vec2 feet) {
    // The hero faces the middle: right of x = 5 the spawn point is mirrored, while at 5 or left of
    // it it is not.
    stage.spawnPoint.setLocalPosition(feet).setScale(Vec2{feet.x > arenaSize.x / 2 ? -1 : 1, 1});
}

void foe(Stage& stage, Vec2 feet) {
    addEnemy(stage.arena, feet);
}

void wall(Stage& stage, Vec2 corner, Vec2 size) {
    addStone(stage, corner + size / 2.f, size);
}

void ledge(Stage& stage, float left, float right, float top) {
    // `top` is the surface to stand on and the stone lies below it. A ledge from 2 to 6 at height
    // 5 fills 4.55 to 5.
    wall(stage, {left, top - stoneThickness}, {right - left, stoneThickness});
}

void post(Stage& stage, float x, float bottom, float top) {
    // `x` is the middle of the post, not its left side.
    wall(stage, {x - stoneThickness / 2, bottom}, {stoneThickness, top - bottom});
}

void slope(Stage& stage, Vec2 from, Vec2 to) {
    // The two points are the ends of the stone's middle line. It is built level and then turned
    // about its centre: from (2, 3) to (5, 7) it is 5 long and rises by about 53 degrees.
    addStone(stage, (from + to) / 2.f, {distance(from, to), stoneThickness}).setLocalAngle(angleOf(to - from));
}

void perch(Stage& stage, Vec2 feet) {
    ledge(stage, feet.x - 0.9f, feet.x + 0.9f, feet.y);
    foe(stage, feet);
}

/// Paler than the stone that stops bullets.
void addBackWall(Stage& stage, Vec2 centre, Vec2 size) {
    const Color plaster = lerp(stage.stone, colors::white, 0.62f);
    // Slightly larger than the room, so that its edges lie behind the stone around it and no gap
    // shows. The mortar keeps to the room's exact size.
    const Vec2 tucked = size + stoneThickness / 4;
    addSprite(stage.arena, art("stone"),
              {.at = centre, .width = tucked.x, .height = tucked.y, .order = order::backing, .color = plaster});
    addSprite(stage.arena, art("mortar"),
              {.at = centre,
               .width = size.x,
               .height = size.y,
               .order = order::backing,
               .color = colors::white.withAlpha(0.45f),
               .fit = SpriteFit::Tiled});
}

// `corner` and `size` describe the room inside, and the stone goes around it. A side on the
// arena's edge gets none. A room at (0, 4) of 5 by 3 has no left post, a right post centred at
// 5.225, a floor whose top is at 4 and a ceiling from 7 to 7.45.
void cell(Stage& stage, Vec2 corner, Vec2 size) {
    const Vec2 far = corner + size;
    // Floor and ceiling reach out over the posts to close the corners, but not past the arena's
    // edge.
    const float left = std::max(corner.x - stoneThickness, 0.f);
    const float right = std::min(far.x + stoneThickness, arenaSize.x);
    addBackWall(stage, corner + size / 2.f, size);
    if (corner.x > 0) post(stage, corner.x - stoneThickness / 2, corner.y, far.y);
    if (far.x < arenaSize.x) post(stage, far.x + stoneThickness / 2, corner.y, far.y);
    if (corner.y > 0) ledge(stage, left, right, corner.y);
    if (far.y < arenaSize.y) ledge(stage, left, right, far.y + stoneThickness);
}

void bumper(Stage& stage, Vec2 centre, float radius) {
    addRound(stage.arena, "bumper", tags::ground, centre, radius).setLayer(layers::wall);
}

void crate(Stage& stage, Vec2 base) {
    addBody2D(addCrate(stage.arena, tags::box, above(base, 0.5f)), {.mass = 4});
}

void wood(Stage& stage, Vec2 base) {
    // Differs from `crate` only in its tag, from which `addCrate` also chooses the picture.
    addBody2D(addCrate(stage.arena, tags::boxwood, above(base, 0.5f)), {.mass = 4});
}

void bracket(Stage& stage, Vec2 base) {
    // This crate gets no body, so it stays where it is, even in mid-air. The bolt shows that it is
    // fastened.
    Object& held = addCrate(stage.arena, tags::boxwood, above(base, 0.5f));
    addSprite(held, art("bolt"), {.order = order::limb});
}

void plank(Stage& stage, Vec2 base, Vec2 size) {
    addBody2D(addBlock(stage.arena, "plank", tags::plank, above(base, size.y / 2), size), {.mass = 1.3f});
}

void girder(Stage& stage, Vec2 base, float width) {
    addBody2D(addBlock(stage.arena, "girder", tags::boxPlank, above(base, 0.25f), {width, 0.5f}), {.mass = 5});
}

void boulder(Stage& stage, Vec2 base) {
    addBody2D(addRound(stage.arena, "boulder", tags::plank, above(base, 0.55f), 0.55f), {.mass = 2});
}

void tnt(Stage& stage, Vec2 base) {
    addBody2D(addBarrel(stage.arena, above(base, 0.5f), false), {.mass = 4});
}

void nitro(Stage& stage, Vec2 base) {
    // Has no body either: it is not pushed about or made to fall, unlike `tnt`.
    addBarrel(stage.arena, above(base, 0.5f), true);
}

void saw(Stage& stage, Vec2 centre) {
    // The first child is the picture that `addRound` adds, so only that turns, and the round
    // collider is left alone.
    Object& blade = addRound(stage.arena, "saw", tags::obstacle, centre, 0.6f).child(0);
    // One full turn at an even pace ends as it began, so the loop shows no jump.
    blade.add<Animator>(Clip().angle({{0, 0}, {0.8f, -360, Ease::Linear}}).loop());
}

void spikes(Stage& stage, float left, float right, float bottom) {
    const Vec2 size{right - left, 0.5f};
    Object& strip = addBlock(stage.arena, "spikes", tags::obstacle, Vec2{left, bottom} + size / 2.f, size);
    // Repeats the picture along the strip; stretching would make wide spikes on a long one.
    strip.getInChildren<SpriteRenderer>()->fit = SpriteFit::Tiled;
}

void dissolveInPool(ChemicalParticlesPlay& pool, Enemy& enemy) {
    // Both lists are added to, not replaced, because one pool may melt several goblins.
    pool.EnemySprites_Array.insert(pool.EnemySprites_Array.end(), enemy.FadeSprite.begin(), enemy.FadeSprite.end());
    // The skull and the bone are there from the start but fully transparent, ready to be faded in.
    const SpritePlacement unseen{
        .at = {0, 0.4f}, .width = 0.9f, .order = order::effect, .color = colors::white.withAlpha(0)};
    pool.SkeletonSprites_Array.emplace_back(addSprite(enemy.enemyHeadShoot, art("skull"), unseen));
    pool.SkeletonSprites_Array.emplace_back(addSprite(enemy.ActiveSp, art("bone"), unseen));
}

/// It melts the goblins that already stand above it.
void pool(Stage& stage, float left, float right, float bottom) {
    const float width = right - left;
    // The basin's centre is 0.4 above `bottom`, half the picture's height.
    Object& basin = stage.arena.addChild("Pool", {left + width / 2, bottom + 0.4f});
    addSprite(basin, art("pool"), {.width = width, .height = 0.8f, .order = order::pool});
    // The pool must notice a goblin before the obstacle at its bottom has killed it.
    addBoxCollider(basin, {width, 1.6f}, {.offset = {0, 0.4f}, .trigger = true});
    // The obstacle reaches from 0.15 to 0.65 above `bottom`, while the trigger on the basin
    // reaches up to 1.6. A falling goblin thus meets the trigger first.
    addBoxCollider(basin.addChild("Depths").setTag(tags::obstacle), {width, 0.5f}, {.trigger = true});

    ParticleOptions bubbles{.colors = {rgb(0xD9A6FF), rgb(0xF3DEFF)},
                            .rate = 5,
                            .shape = EmitShape::Fan,
                            .box = {width - 0.3f, 0.4f, 0},
                            .speed = {0.4f, 1},
                            .size = {0.1f, 0.25f},
                            .order = order::effect};
    addParticles(basin, "Simmer", bubbles);
    // The same bubbles serve for the fizz, now in a faster burst that waits to be played.
    bubbles.burst = 30;
    bubbles.speed = {1, 3};
    bubbles.autoPlay = false;
    auto& chemical = basin.add<ChemicalParticlesPlay>();
    chemical.particles = addParticles(basin, "Fizz", bubbles);
    // Only goblins built so far are found, so in a level the pool has to come after those it is to
    // melt.
    for (Enemy* enemy : stage.arena.allInChildren<Enemy>()) {
        // Only the distance sideways counts, whatever the height. Positions in the world are
        // compared because a goblin may belong to a platform or a hatch and not to the arena
        // itself. A pool from 2 to 6 takes those less than 2 from its middle.
        if (std::abs(enemy->object().position().x - basin.position().x) < width / 2) dissolveInPool(chemical, *enemy);
    }
}

void glass(Stage& stage, float left, float right, float top) {
    const Vec2 size{right - left, 0.3f};
    // `left` and `top` name the upper left corner, so the centre is half a width to the right and
    // half a thickness down.
    Object& pane = addBlock(stage.arena, "glass", tags::plank, Vec2{left, top} + size * Vec2{0.5f, -0.5f}, size);
    auto& drop = pane.add<PlatefromDrop>();
    // Kinematic, so the pane holds still until its body is changed.
    drop.rb = addBody2D(pane, {.type = BodyType::Kinematic});
    drop.sb = pane.getInChildren<SpriteRenderer>();
    // A little short of its frame, so that it falls free.
    auto& solid = pane.require<BoxCollider>();
    solid.setSize(size - Vec2{0.16f, 0});
    drop.collider2D = solid;
    drop.halfObject = {addShards(pane)};
    // The two broken halves lie a quarter of the width to either side, tilted opposite ways, and
    // stay hidden behind the whole pane's place in the list of shards.
    for (const float side : {-1.f, 1.f}) {
        auto& half = addSprite(pane, art("glass"),
                               {.at = {side * size.x / 4, 0.35f},
                                .width = size.x * 0.45f,
                                .height = size.y,
                                .order = order::prop,
                                .angle = side * 14});
        drop.halfObject.emplace_back(half.object().setActive(false));
    }
}

template <class Mover>
Object& addPlatform(Stage& stage, Vec2 from, Vec2 to, Vec2 size) {
    addLine(stage.arena, {.points = {from, to},
                          .width = 0.12f,
                          .color = rgb(0x1E1B4B, 0.35f),
                          .order = order::cable,
                          .worldSpace = false});
    Object& platform = addBlock(stage.arena, "platform", tags::ground, from, size).setLayer(layers::wall);
    auto& mover = platform.add<Mover>();
    // The path must run along one axis, as its whole length becomes the range of travel. The start
    // is passed negated, as x for a level path and otherwise as y: from (2, 5) to (6, 5) `Factore`
    // is 4 and `DectFactor` is -2.
    mover.amplitude = 2 / platformPeriod;
    mover.Factore = distance(from, to);
    mover.DectFactor = from.y == to.y ? -from.x : -from.y;
    return platform;
}

void addRider(Object& platform) {
    // The goblin is a child of the platform and moves with it. The 0.2 is half the thickness of
    // the platforms that `ferry` and `lift` build, so a thicker one would need another value here.
    addEnemy(platform, {0, 0.2f}).carrier = platform;
}

void ferry(Stage& stage, float left, float right, float y) {
    addRider(addPlatform<MovePlatefrom>(stage, {left, y}, {right, y}, {1.7f, 0.4f}));
}

void lift(Stage& stage, float x, float low, float high) {
    addRider(addPlatform<MovePlatefromup>(stage, {x, low}, {x, high}, {1.7f, 0.4f}));
}

void shutter(Stage& stage, float left, float right, float y) {
    // Carries no goblin: like `gate`, it is a moving barrier, the one lying flat and the other
    // upright.
    addPlatform<MovePlatefrom>(stage, {left, y}, {right, y}, {2.6f, 0.4f});
}

void gate(Stage& stage, float x, float low, float high) {
    addPlatform<MovePlatefromup>(stage, {x, low}, {x, high}, {0.4f, 2.6f});
}

constexpr PieceKind plainKinds[] = {
    pieceKind<hero>("hero"),     pieceKind<foe>("foe"),       pieceKind<perch>("perch"),
    pieceKind<wall>("wall"),     pieceKind<ledge>("ledge"),   pieceKind<post>("post"),
    pieceKind<slope>("slope"),   pieceKind<cell>("cell"),     pieceKind<bumper>("bumper"),
    pieceKind<crate>("crate"),   pieceKind<wood>("wood"),     pieceKind<bracket>("bracket"),
    pieceKind<plank>("plank"),   pieceKind<girder>("girder"), pieceKind<boulder>("boulder"),
    pieceKind<tnt>("tnt"),       pieceKind<nitro>("nitro"),   pieceKind<saw>("saw"),
    pieceKind<spikes>("spikes"), pieceKind<pool>("pool"),     pieceKind<glass>("glass"),
    pieceKind<ferry>("ferry"),   pieceKind<lift>("lift"),     pieceKind<shutter>("shutter"),
    pieceKind<gate>("gate"),
};

} // namespace

const PieceKind* findPieceKind(std::string_view name) {
    // The plain pieces are searched first and would win if a name stood in both tables. The
    // pointer leads into a table that lasts as long as the program; an unknown name gives null,
    // which `parsePiece` reports.
    for (const std::span<const PieceKind> kinds : {std::span<const PieceKind>(plainKinds), mechanismKinds()}) {
        const auto found = std::ranges::find(kinds, name, &PieceKind::name);
        if (found != kinds.end()) return &*found;
    }
    return nullptr;
}

Object& addBlock(Object& parent, const char* picture, const char* tag, Vec2 centre, Vec2 size) {
    // The picture's name also becomes the object's name. The collider sits on the object itself
    // and the picture on a child, so callers can reach the picture on its own to tint, tile or
    // turn it.
    Object& block = parent.addChild(picture, centre).setTag(tag);
    addBoxCollider(block, size);
    addSprite(block, art(picture), {.width = size.x, .height = size.y, .order = order::prop});
    return block;
}

Object& addRound(Object& parent, const char* picture, const char* tag, Vec2 centre, float radius) {
    Object& round = parent.addChild(picture, centre).setTag(tag);
    addCircleCollider(round, radius);
    addSprite(round, art(picture), {.width = 2 * radius, .order = order::prop});
    return round;
}

Object& addStone(Stage& stage, Vec2 centre, Vec2 size) {
    Object& stone = addBlock(stage.arena, "stone", tags::ground, centre, size).setLayer(layers::wall);
    // Taken before the mortar is added, while the slab is the only picture in the stone. Colour
    // and order are thus sure to go to the slab.
    auto& slab = *stone.getInChildren<SpriteRenderer>();
    slab.color = stage.stone;
    slab.order = order::wall;
    addSprite(stone, art("mortar"),
              {.width = size.x - 0.1f, .height = size.y - 0.1f, .order = order::masonry, .fit = SpriteFit::Tiled});
    return stone;
}

Object& addCrate(Object& parent, const char* tag, Vec2 centre) {
    // Compares the text and not the pointers, since equal tags need not share an address.
    Object& box = addBlock(parent, tag == std::string_view(tags::box) ? "crate" : "crate_light", tag, centre, {1, 1});
    box.add<Tntbox>().explosionEffect = splinters();
    return box;
}

Object& addBarrel(Object& parent, Vec2 centre, bool touchy) {
    // `touchy` chooses both the picture and the flag below, so the player can tell the two barrels
    // apart.
    Object& barrel = addBlock(parent, touchy ? "nitro" : "tnt", tags::tnt, centre, {0.84f, 1});
    auto& charge = barrel.add<Tnt>();
    charge.explosionEffect = explosion();
    charge.radius = 2.4f;
    charge.power = 5;
    charge.CanExplodWithOher = touchy;
    return barrel;
}

void addBounds(Stage& stage, bool closed) {
    constexpr float depth = 4;
    const auto bound = [&stage](const char* tag, Vec2 centre, Vec2 size) {
        addBoxCollider(stage.arena.addChild(tag, centre).setTag(tag).setLayer(layers::wall), size);
    };
    const Vec2 middle = arenaSize / 2.f;
    // The floor is there in any case and six arenas wide, so things that leave an open arena
    // sideways still land on it.
    bound(tags::ground, {middle.x, -depth / 2}, {6 * arenaSize.x, depth});
    if (!closed) return;
    // Each bound lies outside with its inner face on the arena's edge: the ceiling's centre is at
    // 13 + 2 = 15. The ceiling has a tag of its own, while the sides count as ground.
    bound(tags::upWall, {middle.x, arenaSize.y + depth / 2}, {2 * arenaSize.x, depth});
    bound(tags::ground, {-depth / 2, middle.y}, {depth, 2 * arenaSize.y});
    bound(tags::ground, {arenaSize.x + depth / 2, middle.y}, {depth, 2 * arenaSize.y});
}

} // namespace fb::vevevi_zorezi
