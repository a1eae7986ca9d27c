/*
 * Builds the badge scene and hands its objects to one controller, which does the rest. A drawing
 * that is saved reaches the controller through the pen's signal and moves the timeline on; taps on
 * the tiles and buttons call its methods directly. Much of what looks like plain layout is relied
 * on elsewhere: object names serve as settings keys or tell kinds apart, positions match the
 * scroll offsets, and several lists share one index. The panels must be built before the pen's
 * pictures and the gifts, which are made from their items.
 */
#include "engine/animation/animator.hpp"
#include "kit/kit.hpp"
#include "modes/zorb/gameplay/pencil_rotation.hpp"
#include "modes/zorb/progress/player_and_badges.hpp"
#include "modes/zorb/scenes/scenes.hpp"
#include "modes/zorb/shell/settings_drop_down.hpp"

namespace fb::zorb {
namespace {

using Player = PlayerAndBadgesController;

// The distance between two rewards. The scroll offsets in the timeline's code are worked out from
// this and firstBadgeX, so they change together.
constexpr float segmentPitch = 95;
constexpr float firstBadgeX = 44;
const Vec2 rewardSize{64, 72};

/// The starter, the five gifts and the one that costs an advertisement.
using Kinds = std::array<const char*, 7>;
// The position of a kind is its stored index, and its name is part of the key under which it is
// unlocked. Reordering or renaming kinds therefore changes what players already own.
constexpr Kinds avatarKinds{"fox", "koala", "lion", "hamster", "penguin", "owl", "alien"};
constexpr Kinds pencilKinds{"amber", "coral", "mint", "sky", "violet", "rose", "ink"};
// Two kinds with five gifts each make 10, one for each even segment of the 20.
constexpr int giftsOfEachKind = 5;

Image& addReward(Object& strip, std::string name, const Sprite& picture, float x) {
    return kit::icon(strip, std::move(name), picture, {.at = {x, 0}, .size = rewardSize, .anchor = anchor::left});
}

// Adds the bar that leads to a reward, and the reward in its open and its taken form. Even
// segments end in a gift, odd ones in a badge.
timelineObjs addSegment(Object& strip, int index) {
    const float end = firstBadgeX + segmentPitch * static_cast<float>(index + 1);
    const bool isGift = index % 2 == 0;
    // Badge 1 belongs to the first win, so segment 1 gives badge 2, segment 3 gives badge 3, and
    // segment 19 gives badge 11.
    const int badge = index / 2 + 2;
    timelineObjs segment;
    // For segment 0 the reward is at 139 and the bar runs from 66 to 117, so it reaches 10 units
    // under the reward on either side.
    const Place place{.at = {end - segmentPitch / 2, 0}, .size = {segmentPitch - 44, 26}, .anchor = anchor::left};
    segment.parent_obj = addPlate(strip, "Segment", place, {.color = kit::ink.light, .radius = 8});
    // Sent to the back, so that the bar's ends lie beneath the rewards and not over them.
    segment.parent_obj->object().setSiblingIndex(0);
    // This name is the settings key that marks the segment as complete. Another format would lose
    // the progress already stored.
    segment.green_filler = addPlate(segment.parent_obj, fmt::format("zorb_green_filler_{}", index), fillParent(),
                                    {.color = kit::mint.light, .radius = 8});
    segment.green_filler->setFill(Fill::FromLeft, 0);
    segment.outline_green_filler =
        addPlate(segment.parent_obj, "Outline", fillParent(-2), {.color = kit::cream.main, .radius = 10, .border = 3});
    segment.itemToOpenGreyScale =
        addReward(strip, "Taken", isGift ? "zorb/gift_grey" : fmt::format("zorb/badge_grey_{}", badge), end);
    segment.itemToOpenGreyScale->object().setActive(false);
    // The controller looks for "gift" or "badges" in this name to decide which reward to play.
    segment.itemToOpen = addReward(strip, fmt::format("{}_{}", isGift ? "gift" : "badges", index),
                                   isGift ? "kit/gift" : fmt::format("zorb/badge_{}", badge), end);
    segment.badgesYellowIcon = fmt::format("zorb/badge_yellow_{}", badge);
    return segment;
}

void addTimeline(Canvas& hud, Player& player) {
    const Place place{.at = {0, -288}, .size = {748, 104}, .anchor = anchor::top};
    Image& plate = addPlate(hud, "Timeline", place, {.color = kit::ink.main.withAlpha(0.8f), .radius = 36});
    Object& window = addBox(plate, "Window");
    player.timelineMask = window.add<Mask>();
    // With the pivot at the left edge, the strip's x is how far its start has moved, which is what
    // the scroll offsets expect. The last reward is at 44 + 20 * 95 = 1944, within the width of
    // 2000.
    Object& strip = addBox(window, "Strip", {.size = {2000, 100}, .anchor = anchor::left, .pivot = {0, 0.5f}});
    player.timelineToMove = strip;
    for (int index = 0; index < timelineLevels / levelsPerSegment; ++index)
        player.timelineData.push_back(addSegment(strip, index));
    player.first_badge_greyScale = addReward(strip, "FirstBadgeTaken", "zorb/badge_grey_1", firstBadgeX);
    player.first_badge_greyScale->object().setActive(false);
    player.first_badge = addReward(strip, "FirstBadge", "zorb/badge_1", firstBadgeX);
    player.first_badge_yellow = "zorb/badge_yellow_1";
}

ParticleSystem& addSparkles(ObjectArg parent) {
    return kit::addBurst(parent, "Sparkles", {.kind = kit::Burst::Sparkles});
}

Object& addRedDot(ObjectArg button) {
    return addImage(button, "RedDot", "kit/disc_coral",
                    {.at = {-10, -10}, .size = {46, 46}, .anchor = anchor::topRight})
        .object()
        .setActive(false);
}

void addTopButtons(const Gameplay& game, Player& player) {
    Button& profile = kit::button(game.hud, "Profile", {.at = {-262, -110}, .size = {124, 124}, .anchor = anchor::top},
                                  {.hue = kit::sky, .silent = true});
    profile.onClick(player, &Player::profileBtnFun);
    // Avatars that come out of a gift fly to this button, as pencils do to theirs.
    player.topBagdeIcon = profile.object();
    player.top_profile_pic_img = kit::icon(profile, "Avatar", "zorb/avatar_fox", {.at = {0, 6}, .size = {100, 100}});
    player.profile_red_dot = addRedDot(profile);
    player.profile_particles = addSparkles(profile);

    player.TopBadgeParent = addBox(game.hud, "TopBadge", {.at = {255, -60}, .anchor = anchor::top});
    // raiseBadge ends its jump at this same {0, -50}. Move both together, or the badge will skip
    // as it lands.
    player.top_badge_for_appear = addImage(player.TopBadgeParent, "Badge", "zorb/badge_yellow_1", {.at = {0, -50}});
    player.top_badge_for_appear->object().setActive(false);
    player.topBadgeParticles = addSparkles(player.TopBadgeParent);

    Button& pencils = kit::button(game.settingsColumn, "Pencils",
                                  {.at = {0, settingsBtnScript::pencilsWhenClosed}, .size = {124, 120}},
                                  {.icon = "zorb/Pencils_coral", .hue = kit::cream, .silent = true});
    pencils.onClick(player, &Player::pencilsBtnFun).object().child("Icon").setLocalAngle(-40).setScale(1.5f);
    // Shared with the interface, because the controller reaches this button through it, to show it
    // and as the target of a pencil.
    game.interface.pencils_btn = pencils.object();
    player.pencil_red_dot = addRedDot(pencils);
    player.pencil_particles = addSparkles(pencils);
}

// Builds a tile in its locked state, with the veil and the icon showing and the rings hidden. The
// script then changes it to fit the settings, in which the tile's name is the key.
ProfileAvatarDataScript& addItem(Object& grid, const std::string& name, const Sprite& picture, int index) {
    Object& tile = kit::slab(grid, name, {.size = {165, 165}}, kit::cream);
    auto& item = tile.add<ProfileAvatarDataScript>();
    item.index = index;
    // True for index 6 alone. The starter and the gifts, 0 to 5, are never offered for a video.
    item.unlockOnRewardedVideo = index > giftsOfEachKind;
    item.avatars_img = kit::icon(tile, "Picture", picture, {.at = {0, 6}, .size = {130, 130}});
    item.avatars_blackNWhite =
        addPlate(tile, "Veil", fillParent(), {.color = kit::ink.light.withAlpha(0.55f), .radius = 36}).object();
    const auto addRing = [&tile](const char* ring, const kit::Hue& hue) -> Object& {
        return addImage(tile, ring, "kit/frame", fillParent(-6), {.color = hue.main}).object().setActive(false);
    };
    item.green_img = addRing("Unlocked", kit::mint);
    item.yellows_img = addRing("Marked", kit::amber);
    item.blue_img = addRing("Tapped", kit::sky);
    item.gift_icon = kit::badge(tile, item.unlockOnRewardedVideo ? "kit/video" : "kit/gift");
    return item;
}

Player::Items addItems(kit::Panel& panel, Player& player, const std::string& kind, const std::string& pictures,
                       const Kinds& kinds, void (Player::*show)(int)) {
    // Seven tiles in four columns make two rows: 2 * 165 + 26 = 356.
    Object& grid = panel.row("Items", 356);
    grid.add<GridLayout>(GridOptions{.cell = {165, 165}, .spacing = {20, 26}, .columns = 4});
    Player::Items items;
    for (int index = 0; index < std::ssize(kinds); ++index) {
        items.emplace_back(addItem(grid, kind + kinds[index], pictures + kinds[index], index));
        // Each tile passes its own index to the controller, so the list must keep the order of the
        // kinds.
        kit::pressable(items.back(), true).onClick(player, show, index);
    }
    return items;
}

/// Gives the buttons for an item that is in use, usable and locked.
auto finishPanel(kit::Panel& panel, Player& player, void (Player::*use)(), void (Player::*close)()) {
    kit::button(panel.card(), "Close", {.at = {-30, -20}, .size = {124, 124}, .anchor = anchor::topRight},
                {.icon = "kit/close", .hue = kit::coral, .silent = true})
        .onClick(player, close);
    // The controller plays this state by name when a panel closes, and hides the panel 0.55 s
    // later. A longer fade would be cut short.
    panel.object().add<Animator>().addState(
        Clip(closingPanel).alpha(panel.object().require<CanvasGroup>(), {{0.15f, 1}, {0.5f, 0}}));

    Object& row = panel.row("Buttons", 150);
    // The three buttons share one place, since the controller shows one of them at a time.
    const Place place{.size = {520, 150}};
    // Every locked item that shows this button comes from the timeline's gifts: a tap says so, in a note that lies
    // over the level's caption below the card, clear of the items.
    constexpr const char* trigger = "Show";
    Object& note = kit::notice(panel.card(), "Win levels to open the gifts",
                               {.at = {0, -60}, .size = {880, 100}, .anchor = anchor::bottom}, trigger);
    Button& locked =
        kit::button(row, "Locked", place, {.label = "In a gift", .icon = "kit/gift", .hue = kit::ink, .silent = true});
    locked.onClick(note.require<Animator>(), &Animator::setTrigger, trigger);
    // Three references of one type: the order here must match the std::tie of both callers, as a
    // mix-up would still compile.
    return std::tuple<Ref<Object>, Ref<Object>, Ref<Object>>(
        kit::button(row, "InUse", place, {.label = "In use", .icon = "kit/check", .hue = kit::sky, .silent = true})
            .object(),
        kit::button(row, "Use", place, {.label = "Use", .silent = true}).onClick(player, use).object(),
        locked.object());
}

void addProfilePanel(Canvas& canvas, Player& player) {
    auto panel = kit::panel(canvas, "ProfilePanel", {.title = "Profile", .hue = kit::sky});
    player.profile_panel = panel.object();
    Object& row = panel.row("Player", 170);
    player.panel_profile_pic_img = kit::icon(row, "Avatar", "zorb/avatar_fox", {.at = {-280, 0}, .size = {160, 160}});
    // The picture is only a first one: profileBtnFun replaces it with that of the top badge. Until
    // the first win, the whole badge is hidden.
    player.inside_badge_avatar = addImage(row, "Badge", "zorb/badge_yellow_1", {.at = {300, 0}});
    const Place name{.at = {20, 0}, .size = {410, 120}};
    addPlate(row, "NamePlate", name, {.color = kit::cream.lip.withAlpha(0.5f), .radius = 36});
    TextField& field =
        addTextField(row, "Name", name,
                     {.placeholder = "Your name", .letterLimit = 14, .style = {.size = 56, .color = kit::ink.main}});
    field.finished.subscribe(player, &Player::OnEditEnd);
    // Only the press matters. A release reports false and is ignored.
    field.pressedChanged.subscribe(player, [&player](bool pressed) {
        if (pressed) player.editPlayerNameFun();
    });
    player.player_name_text = field;
    player.avatars = addItems(panel, player, "avatar_", "zorb/avatar_", avatarKinds, &Player::playerPicsFun);
    std::tie(player.in_use_btn, player.use_btn, player.lock_btn) =
        finishPanel(panel, player, &Player::useBtn_avatars, &Player::closeProfilePanelFun);
}

void addPencilPanel(Canvas& canvas, Player& player) {
    auto panel = kit::panel(canvas, "PencilPanel", {.title = "Pencils", .hue = kit::violet});
    player.pencils_panel = panel.object();
    player.pencils = addItems(panel, player, "pencil_", "zorb/Pencils_", pencilKinds, &Player::PencilFun);
    for (const auto& pencil : player.pencils) pencil->avatars_img->object().setLocalAngle(-40).setScale(1.25f);
    std::tie(player.in_use_btn_pencil, player.use_btn_pencil, player.lock_btn_pencil) =
        finishPanel(panel, player, &Player::useBtn_pencils, &Player::closePencilsBtnFun);
}

// Gives the pen one picture for each pencil, in the panel's order, so that a pencil's index also
// finds its picture. It reads the panel's items, so they must exist by now.
void addPenPictures(LineController& pen, Player& player) {
    Object& holder = pen.object().addChild("PencilController").setLocalAngle(PencilRotationController::restAngle);
    Object& pictures = holder.addChild("Pencils").setActive(false);
    holder.add<PencilRotationController>().pencils_obj = pictures;
    player.pencil_conrtoller = holder;
    // Index 0 is the pen's own sprite, which serves as the starter. That is why the loop begins at
    // 1 and the holder has no picture for it.
    player.in_game_pencils = {pen.sprite_dragged_object->object()};
    for (std::size_t index = 1; index < player.pencils.size(); ++index) {
        const Sprite& picture = player.pencils[index]->avatars_img->sprite();
        player.in_game_pencils.emplace_back(
            addSprite(pictures, picture, {.height = pencilHeight, .order = pencilOrder}).object());
    }
}

// Adds one entry to each of three lists, which the controller reads with a single gift index. They
// must grow together.
void addGift(Player& player, ProfileAvatarDataScript& item, const char* title) {
    Object& screen = addBox(player.unlockingScreenObj, "Gift").setActive(false);
    Image& rays = addImage(screen, "Rays", "kit/rays", {.size = {1000, 1000}}, {.color = kit::amber.light});
    rays.object().add<Animator>(Clip().angle({{0, 0}, {12, -360, Ease::Linear}}).loop());
    // flyGift copies this icon, and tells a pencil from an avatar by the name of its sprite.
    player.unlockingItemsToMove.emplace_back(
        kit::icon(screen, "Icon", item.avatars_img->sprite(), {.size = {380, 380}}).object());
    kit::label(screen, "Title", title, {.at = {0, 440}, .size = {900, 150}}, {.size = 110, .color = kit::amber.light});
    auto& animator = screen.add<Animator>(Clip().scale({{0, 0.2f}, {0.45f, 1, Ease::OutBack}}));
    // Lasts 0.4 s, the time that AutoSetActiveFalse leaves between starting this clip and hiding
    // the screen.
    animator.addState(Clip(closingGift).scale({{0, 1}, {0.4f, 0.6f, Ease::InBack}}));
    player.unlockingScreen.emplace_back(screen);
    player.AvatarsAndPencils.emplace_back(item);
}

void addGifts(Canvas& canvas, Player& player) {
    // Hidden before the component below is added, because that one starts its closing timers when
    // it is enabled.
    player.unlockingScreenObj = kit::shield(canvas, "UnlockingScreen").setActive(false);
    player.unlockingScreenObj->add<AutoSetActiveFalse>();
    // Gifts alternate, pencil 1, avatar 1, pencil 2 and so on, and only their count is stored.
    // Another order would make a returning player miss one item and get another twice. Index 0 is
    // the starter and 6 needs a video, so neither is a gift.
    for (int index = 1; index <= giftsOfEachKind; ++index) {
        addGift(player, *player.pencils[index], "New pencil!");
        addGift(player, *player.avatars[index], "New avatar!");
    }
}

void addSounds(Player& player) {
    player.scrolling_sound = addSound(player, {.clip = "zorb/scroll"});
    player.scaling_sound = addSound(player, {.clip = "zorb/grow"});
    player.badge_going_up = addSound(player, {.clip = "zorb/badge_up"});
    player.unlocking_screen_sound = addSound(player, {.clip = "zorb/unlock"});
    player.unlocking_particles_sound = addSound(player, {.clip = "zorb/arrive"});
}

} // namespace

void buildBadgeScene(Object& scene) {
    const Gameplay game = addGameplay(scene);
    auto& player = scene.addChild("PlayerAndBadges").add<Player>();
    // One saved drawing moves the timeline on by one step.
    game.pen.saved.subscribe(player, &Player::updateTheTimelineFillerValue);
    addSounds(player);
    addTimeline(game.hud, player);
    addTopButtons(game, player);
    addProfilePanel(game.panels, player);
    addPencilPanel(game.panels, player);
    // This and the gifts take their pictures from the items that the two panels have just added.
    addPenPictures(game.pen, player);
    addGifts(game.panels, player);
    trackPresses(scene);
}

} // namespace fb::zorb
