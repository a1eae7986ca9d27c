/*
 * Builds the hub's scrolling list, with one object for each entry of tiles(), in the same order.
 * Each tile gets its slab, pictures, title and button, and the button is wired to a launch, a
 * random game or the "coming soon" notice. Along the way the builders hand the GameSelection
 * references to what they make, and it works on those afterwards. Two trigger zones beyond the
 * view's edges meet the colliders of the tiles that have something to switch.
 */
#include "engine/animation/animation.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui.hpp"
#include "kit/kit.hpp"
#include "monetization/monetization.hpp"
#include "shell/effects/animation_aids.hpp"
#include "shell/effects/movers.hpp"
#include "shell/hub/companions.hpp"
#include "shell/hub/game_selection.hpp"
#include "shell/hub/selection_trigger.hpp"
#include "shell/hub/tiles.hpp"
#include "shell/scenes/scenes.hpp"
#include "shell/ui/reward_lock.hpp"

namespace fb::shell {
namespace {

const Vec2 cell{492, 304};
constexpr float gap = 20;
// Two columns of 27 rows hold the 54 tiles that aren't spare. The content's first height follows
// from it: 20 + 27 * (304 + 20) = 8768, the same as the grid gives with its gaps and padding.
constexpr int shownRows = 27;
constexpr float headerHeight = 360;
constexpr float footerHeight = 150;
const Place picturePlace{.at = {0, 30}, .size = {400, 210}};

Object& addPicture(Object& parent, std::string name, const Sprite& picture) {
    return kit::icon(parent, std::move(name), picture, picturePlace).object();
}

// The tag tells a SelectionTrigger what sort of tile it has met, and the collider keeps to the
// tile's rectangle.
void letZonesSee(Object& face, const char* tag) {
    addBoxCollider3D(face.setTag(tag), Vec3{1}).followRect();
}

/// It begins far enough from the view that even a flung tile has left it before it comes into sight.
void addZone(Object& view, std::string name, const Anchor& edge, float outwards) {
    constexpr float clearance = 700;
    constexpr float depth = 12000;
    // The centre lies 700 + 12000 / 2 = 6700 outside the edge, so the zone reaches from 700 to
    // 12700 away. That is deeper than the whole list, so a tile can't scroll out past its far
    // side.
    const Place beyond{.at = {0, outwards * (clearance + depth / 2)}, .size = {0, depth}, .anchor = edge};
    Object& zone = addBox(view, std::move(name), beyond);
    addBoxCollider3D(zone, Vec3{1}, {.trigger = true}).followRect();
    zone.add<SelectionTrigger>();
}

// Makes two copies of the picture, of which the wiggling one is shown first. The sparkles hang
// under the resting copy and so appear only with it.
void addWigglingGift(Object& face, const Tile& tile) {
    auto& show = face.add<PlaySelectionAnim>();
    show.OffObject = addPicture(face, "Wiggling", tile.picture);
    show.OnObject = addPicture(face, "Resting", tile.picture).setActive(false);
    kit::breathe(kit::icon(show.OnObject, "Sparkles", "kit/sparkles", {.at = {118, 44}, .size = {84, 84}}), 0.15f);
    show.Clip = "Wiggle";
    show.Anim =
        face.add<Animator>().addState(Clip(show.Clip)
                                          .on(show.OffObject)
                                          .angle({{0, 0}, {0.12f, 9}, {0.28f, -9}, {0.44f, 7}, {0.6f, -5}, {0.8f, 0}})
                                          .scale({{0, 1}, {0.3f, 1.1f}, {0.8f, 1}}));
}

// Makes both pictures of an icon test, such as "hub/fruit_merge" and "hub/fruit_merge_new", with
// the new one hidden. The variants parameter refers to a field of the hub, which is how the hub
// gets hold of the pair.
void addIconVariants(Object& face, const Tile& tile, GameSelection& hub, IconOnBasedOnAbTest::Family family,
                     GameSelection::IconVariants& variants) {
    variants = {addPicture(face, "Picture", tile.picture),
                addPicture(face, "NewPicture", fmt::format("{}_new", tile.picture)).setActive(false)};
    face.add<IconOnBasedOnAbTest>(hub, family);
    letZonesSee(face, SelectionTrigger::variantsTag);
}

void addPictures(Object& face, const Tile& tile, GameSelection& hub) {
    using enum IconOnBasedOnAbTest::Family;
    if (tile.kind == Tile::Kind::MysteryBox) {
        addWigglingGift(face, tile);
    } else if (tile.type == GameType::FruitMerg) {
        addIconVariants(face, tile, hub, FruitMerge, hub.FruitMergIcon);
    } else if (tile.type == GameType::DedivEridPuzlle) {
        addIconVariants(face, tile, hub, DedivErid, hub.DedivEridIcon);
    } else if (tile.type == GameType::NumberMerg) {
        addIconVariants(face, tile, hub, NumberMerge, hub.NumberMergIcon);
    } else if (tile.type == GameType::FigetSpinner) {
        auto& spin = addPicture(face, "Picture", tile.picture).add<RotateFidget>();
        spin.initialSpeed = 600;
        spin.repeat = true;
        letZonesSee(face, SelectionTrigger::decoratedTag);
    } else if (tile.type == GameType::teethGame) {
        addPicture(face, "Picture", tile.picture);
        // The eyes are a picture of their own in the same place as the teeth, so they can change
        // without the rest.
        face.add<blinkeye>().eye = addPicture(face, "Eyes", "hub/teeth_eyes");
    } else {
        addPicture(face, "Picture", tile.picture);
    }
}

// Puts the reward lock on a tile's button, and files it with the toys' or the games' locks in the
// hub.
void addLock(Button& button, const Tile& tile, bool isToy, GameSelection& hub) {
    auto& lock = addRewardLock(button, {.placement = nameOf(tile.type), .raw = "Selection", .badgeSize = 0});
    lock.CanBtnOff = true;
    addImage(lock.btn_obj, "Padlock", "shell/padlock", {.at = {-56, -56}, .anchor = anchor::topRight});
    Object& video = kit::badge(lock.btn_obj, "kit/video", 60);
    video.rect().setAnchoredPosition({-34, -102});
    video.add<RewardedSwitching>().Obj = {button.object()};
    lock.off2 = video;
    (isToy ? hub.ToyRewardedCaller : hub.MiniRewardedCaller).emplace_back(lock);
}

void wireLaunch(Button& button, const Tile& tile, int index, GameSelection& hub) {
    // Index 27 still counts as a game and 28 as a toy; this picks both the event to report and the
    // list for the lock.
    const bool isToy = index >= firstToyTile;
    if (tile.type == GameType::FruitMerg) {
        // Fruit Merge has a handler of its own in place of LoadGames and the event call, but
        // shares the index, button and lock steps below.
        button.onClick(hub, &GameSelection::FruitMergCallerWithAbTesting);
    } else {
        button.onClick(hub, &GameSelection::LoadGames, std::string(tile.scene));
        button.onClick(hub, isToy ? &GameSelection::ToyeGameEvents : &GameSelection::MiniGameEventsClicked,
                       nameOf(tile.type));
    }
    button.onClick(hub, &GameSelection::Game_id, index);
    // Holds launching tiles only, so a position in this list is not a tile index.
    hub.SelectionBtn.emplace_back(button);
    if (tile.kind == Tile::Kind::Locked) addLock(button, tile, isToy, hub);
}

// A game whose scene isn't in this build keeps its tile but shows the notice instead, and gets no
// lock even if its kind is Locked.
Object& addTile(Object& content, const Tile& tile, int index, GameSelection& hub) {
    Object& face = addImage(content, tile.objectName(), tile.slab(), {.size = cell}).object();
    addPictures(face, tile, hub);
    kit::label(face, "Title", tile.title, {.at = {0, -98}, .size = {440, 64}}, {.size = 46});

    Button& button = kit::pressable(face, true);
    if (tile.kind == Tile::Kind::MysteryBox) {
        button.onClick(hub, &GameSelection::LoadRandomGame);
    } else if (tile.launches() && scenes::exists(tile.scene)) {
        wireLaunch(button, tile, index, hub);
    } else {
        button.onClick(hub, &GameSelection::ShowTostMsg);
    }
    // Spares are built like the rest and only switched off, so they can be shown later without
    // building anything.
    return face.setActive(tile.kind != Tile::Kind::Spare);
}

} // namespace

ScrollView& addTileList(Object& screen, GameSelection& hub) {
    // Leaves room for the header and footer: the view is 510 shorter than the screen and its
    // centre moves by (150 - 360) / 2 = -105. Its top edge then lies 360 below the screen's top,
    // and its bottom edge 150 above the screen's bottom.
    const Place between{.at = {0, (footerHeight - headerHeight) / 2},
                        .size = {0, -headerHeight - footerHeight},
                        .anchor = anchor::fill};
    ScrollView& view = addScrollView(screen, "ScrollView", between, {.wheelStep = cell.y + gap});
    Object& content = view.content();
    // The full height is needed before the first layout, since the last scroll position is restored earlier.
    content.rect().setSizeDelta({0, gap + shownRows * (cell.y + gap)});
    // The tile must be taken by reference, because objectName() works out its number from the
    // tile's address in the table.
    for (int index = 0; const Tile& tile : tiles()) {
        // Hidden spares go in too, so positions here equal the table's indexes.
        hub.SelectionSiblingIndux.emplace_back(addTile(content, tile, index++, hub));
    }

    // The zones belong to the view, not its content, so they stay put while the tiles scroll past.
    addZone(view.object(), "ZoneAbove", anchor::acrossTop, 1);
    addZone(view.object(), "ZoneBelow", anchor::acrossBottom, -1);

    hub.GridLayoutgroup = content.add<GridLayout>(
        GridOptions{.cell = cell, .spacing = Vec2{gap}, .columns = 2, .padding = {.top = gap, .bottom = gap}});
    hub.ContentSizefitter = content.add<SizeFitter>();
    hub.ScrollView = view.object();
    hub.ScrollRects = view;
    hub.ContentRect = content;
    hub.ToyPos = {0, AppConstants->ScrollYValue};
    return view;
}

} // namespace fb::shell
