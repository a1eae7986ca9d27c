/*
 * Builds the game's scene in code and registers that recipe under its scene name. buildScene makes
 * the camera, the sounds and the managers first, then hangs the HUD, bubbles, end panels, shop and
 * meter on one canvas. The helpers wire as they build: they store references in the fields of the
 * game, level, shop and meter components, and bind buttons to methods of those components. The
 * shop and the meter later find parts by child number, so the order in which children are added
 * must be kept. Much of what is built starts inactive and waits to be shown.
 */
#include "engine/core/scene.hpp"
#include "engine/ui/builders.hpp"
#include "games/physics_puzzles/vudad_azaror/audio.hpp"
#include "games/physics_puzzles/vudad_azaror/bubbles.hpp"
#include "games/physics_puzzles/vudad_azaror/coins.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "games/physics_puzzles/vudad_azaror/game_manager.hpp"
#include "games/physics_puzzles/vudad_azaror/level_manager.hpp"
#include "games/physics_puzzles/vudad_azaror/level_plan.hpp"
#include "games/physics_puzzles/vudad_azaror/menus.hpp"
#include "games/physics_puzzles/vudad_azaror/motion.hpp"
#include "games/physics_puzzles/vudad_azaror/shop.hpp"
#include "kit/kit.hpp"
#include "kit/showing.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::vudad_azaror {
namespace {

using Game = VudadAzarorGameManager;
using LevelManager = VudadAzarorLevelManager;
using Shop = HandSelctionScript;

constexpr float cameraSize = 6.4f;
constexpr int hudOrder = 50;
// Above the HUD at 50, the fader at 80 and the meter's slots at 1000, or 1500 when lit, so that
// flying coins are drawn over them.
constexpr int coinOrder = 2000;
// Shared by the bar of the HUD and the buttons of the end panels, so a change here moves both.
constexpr float buttonRow = 262;

// x counts from the middle of the bottom edge, so a layout is mirrored by changing its sign.
Place onButtonRow(float x, Vec2 size) {
    return {.at = {x, buttonRow}, .size = size, .anchor = anchor::bottom};
}

// Serves the HUD and both failure layouts, which therefore skip by the same rewarded path. The
// button is returned so that the caller can hide it.
Button& addSkipButton(ObjectArg parent, const Place& place, std::string label, LevelManager& levels) {
    Button& skip = kit::button(parent, "Skip", place, {.label = std::move(label), .icon = "kit/skip", .hue = kit::sky});
    kit::badge(skip, "kit/video");
    return skip.onClick(levels, &LevelManager::LoadNextLevelWithRewardedVideo, std::string());
}

void addBottomButtons(Canvas& canvas, Game& game, LevelManager& levels) {
    Object& bar = addBox(canvas, "BottomButtons").setActive(false);
    auto& exit = bar.add<ExitGameScript>();
    // One press runs both handlers. The second reads handSelectionPanel at the moment of the
    // press, because addShop fills that field after this bar is built. The icon is the picture of
    // skin 1, so the table needs at least two skins.
    kit::button(bar, "Shop", onButtonRow(-430, kit::squareButton), {.icon = skins[1].open(), .hue = kit::violet})
        .onClick(exit, &ExitGameScript::ShopBtnClickedEvent)
        .onClick(levels, [manager = Ref(levels)] { kit::show(manager->handSelectionPanel); });
    Button& hint =
        kit::button(bar, "HintButton", onButtonRow(255, kit::squareButton), {.icon = "kit/bulb", .hue = kit::mint});
    kit::badge(hint, "kit/video");
    // Hint and Skip are switched off on their own, apart from the bar that holds them. Showing the
    // bar alone does not bring them up.
    game.hintUiBtn = hint.onClick(game, &Game::HintButtonClick).object().setActive(false);
    levels.SkipLevelButton =
        addSkipButton(bar, onButtonRow(430, kit::squareButton), "", levels).object().setActive(false);
    game.bottomUiBtns = bar;
}

/// Gives the object of the bubble, whose first child is its content.
Object& addBubble(Canvas& canvas, const std::string& name, const Sprite& content) {
    // Starts at -680, which is 20 units to the left of the left mark at -660, and so outside the
    // stretch between the two marks.
    Object& bubble = addImage(canvas, name, "vudad_azaror/bubble", {.at = {-680, 680}, .size = {170, 170}}).object();
    // Has to be added before the badge and the smoke, since addBubbles takes child 0 for the
    // picture of the hand.
    kit::icon(bubble, "Content", content, {.size = {104, 104}});
    kit::badge(bubble, "kit/video", 64);
    auto& flight = bubble.add<FlyingRewardButton>();
    // The marks are children of the canvas and not of the bubble, so they stay in place while it
    // flies.
    flight.leftEdge = addBox(canvas, "LeftEdge", {.at = {-660, 0}});
    flight.rightEdge = addBox(canvas, "RightEdge", {.at = {660, 0}});
    flight.flightDuration = 16;
    flight.smokeParticles = kit::addBurst(bubble, "Smoke", {.kind = kit::Burst::Smoke, .radius = 120});
    return bubble.setActive(false);
}

void addBubbles(Canvas& canvas, Game& game, const ShopData& catalogue) {
    game.handBubble = addBubble(canvas, "HandBubble", skins[0].open());
    auto& hand = game.handBubble->add<HandUnlockScript>();
    // A copy made while the scene is built. A skin unlocked later in this scene does not change
    // it.
    hand.availableRewardBasedLockedItemsList = catalogue.rewardItems();
    hand.handInBubbleImg = game.handBubble->child(0).require<Image>();
    kit::pressable(game.handBubble).onClick(hand, &HandUnlockScript::UnlockHandWithRewardVideo);

    game.hintBubble = addBubble(canvas, "HintBubble", "kit/bulb");
    auto& hint = game.hintBubble->add<HintUnlockScriptInBubble>();
    kit::pressable(game.hintBubble).onClick(hint, &HintUnlockScriptInBubble::ShowHintWithRewardVideo);
}

// Both badges take the same spot and start hidden, so showing one means keeping the other off. The
// pop is tied to being shown, and the game has only to switch the badge on.
Object& addBadge(Object& parent, const std::string& name, const std::string& title, const kit::Hue& hue) {
    Object& badge = kit::slab(parent, name, {.at = {0, 640}, .size = {760, 170}}, hue);
    kit::label(badge, "Title", title, {.at = {0, 6}, .size = {680, 120}}, {.size = 88});
    kit::popInWhenShown(badge);
    return badge.setActive(false);
}

// Made without words; the game writes them through the reference that addEndPanels stores for each
// panel.
Text& addCheer(Object& panel) {
    return kit::label(panel, "Cheer", "", {.at = {0, -460}, .size = {580, 110}},
                      {.size = 84, .color = kit::amber.light, .outline = kit::ink.main});
}

// Skip mirrors Retry about the middle. With retryX at -230 and a width of 420, Retry spans -440 to
// -20 and Skip 20 to 440, which leaves a gap of 40; with 230 the two change places.
Object& addFailureButtons(Object& panel, const std::string& name, float retryX, LevelManager& levels) {
    const Vec2 size{420, 150};
    Object& layout = addBox(panel, name);
    kit::button(layout, "Retry", onButtonRow(retryX, size), {.label = "Retry", .icon = "kit/replay"})
        .onClick(levels, &LevelManager::ReloadCurrentLevel);
    addSkipButton(layout, onButtonRow(-retryX, size), "Skip", levels);
    return layout;
}

/// The level shrinks to a snapshot in the middle of the screen, and these panels stand round it.
void addEndPanels(Object& scene, Canvas& canvas, Game& game, LevelManager& levels) {
    // Badges and panels are hidden below a hidden root, so a result appears only when both the
    // root and the wanted child are switched on.
    Object& over = addBox(canvas, "GameOver").setActive(false);
    game.GameOverPanel = over;
    game.successBadge = addBadge(over, "SuccessBadge", "Got it!", kit::mint);
    game.failedBadge = addBadge(over, "FailedBadge", "Caught!", kit::coral);

    game.gameWinPanel = addBox(over, "WinPanel").setActive(false);
    game.cheeringTextForLvlWin = addCheer(*game.gameWinPanel);
    game.GetCoinsBtn = kit::button(game.gameWinPanel, "FreeCoins", onButtonRow(0, {480, 150}),
                                   {.label = "+" + std::to_string(freeCoins), .icon = "kit/coin", .hue = kit::sky});
    kit::badge(game.GetCoinsBtn->onClick(game, &Game::GetCoinsOnReward), "kit/video");
    // Hangs from the scene and not from the canvas, so its radius and sizes are in world units,
    // and its order of -1 puts it behind the HUD.
    game.winParticles = addParticles(scene, "WinParticles",
                                     {.sprites = {"vudad_azaror/glint"},
                                      .colors = {kit::amber.light, colors::white},
                                      .burst = 30,
                                      .rate = 24,
                                      .shape = EmitShape::Ring,
                                      .radius = 2.6f,
                                      .speed = {1, 3},
                                      .size = {0.2f, 0.5f},
                                      .order = -1})
                            .object()
                            .setActive(false);

    game.gameFailedPanel = addBox(over, "FailedPanel").setActive(false);
    game.cheeringTextForLvlFailed = addCheer(*game.gameFailedPanel);
    // Both layouts fill the same two spots and neither is hidden here. The choice between them is
    // left to the holder of these two references.
    game.failPanel_DefaultUi = addFailureButtons(*game.gameFailedPanel, "DefaultButtons", -230, levels);
    game.failPanel_NewUi = addFailureButtons(*game.gameFailedPanel, "NewButtons", 230, levels);
}

// The shop finds the marks of an entry by child number, so the owned plate, the lock, the video
// plate and the price tag must keep this order.
void addShopEntry(Shop& shop, const ShopItem& item) {
    const int index = item.ItemIndex;
    const std::string number = std::to_string(index);
    // Both methods take the index alone, so one button can be bound to either. The choice is fixed
    // when the entry is built and follows how the skin is sold, not whether it is unlocked.
    const auto unlock = item.itemStatus == ShopItemStatus::CoinBased ? &Shop::UnlockHandWith_Coins
                                                                     : &Shop::UnlockHandWith_RewardedVideo;
    const Place foot{.at = {0, 60}, .size = {204, 76}, .anchor = anchor::bottom};
    Image& entry = addImage(shop.Hand_Content, "Skin" + number, shop.unSelectedSprite);
    kit::pressable(entry, true).onClick(shop, &Shop::SelectSkin, index);
    Image& owned = addPlate(entry, "Owned", foot, {.color = kit::mint.main, .radius = 38});
    kit::label(owned, "Text", "Owned", {.size = {180, 60}}, {.size = 44});
    // While the skin is locked this covers the whole entry, so that a touch buys and never selects.
    Button& lock = addButton(entry, "Unlock" + number, fillParent()).onClick(shop, unlock, index);
    kit::icon(lock, "Lock", "kit/lock", {.at = {42, -44}, .size = {48, 48}, .anchor = anchor::topLeft});
    Object& video = addPlate(entry, "Video", foot, {.color = kit::sky.main, .radius = 38}).object();
    Object& tag = addPlate(entry, "PriceTag", foot, {.color = kit::ink.light, .radius = 38}).object();
    // Icon first, text second: the shop writes the price into child 1 of the tag, and uses the
    // place of child 0 as one end of the coins' flight.
    const auto fill = [](Object& plate, const Sprite& icon, const char* text) {
        kit::icon(plate, "Icon", icon, {.at = {-60, 0}, .size = {56, 56}});
        kit::label(plate, "Text", text, {.at = {30, 0}, .size = {116, 60}}, {.size = 46});
    };
    fill(video, "kit/video", "Free");
    // The text stays blank until Shop::start writes the price.
    fill(tag, "kit/coin", "");
    // Comes after the marks, so that it does not shift the child numbers by which the shop shows
    // and hides them.
    kit::icon(entry, "Hand", skins[index].open(), {.at = {0, 42}, .size = {156, 160}});
}

Shop& addShop(Canvas& canvas, LevelManager& levels, const ShopData& catalogue) {
    auto panel = kit::panel(canvas, "ShopPanel", {.title = "Hands", .hue = kit::violet, .width = 920, .lift = 10});
    // The panel grows from a smaller size, and must dim the whole screen meanwhile.
    panel.object().rect().setSizeDelta({600, 1000});
    // Sits on the panel itself, so showing and hiding the panel runs the shop's onEnable and
    // onDisable. The panel must not be enabled before the entries below exist, because onEnable
    // frames one of them.
    auto& shop = panel.object().add<Shop>();
    shop.Shop_Data = catalogue;
    shop.selectedSprite = "vudad_azaror/tile_mint";
    shop.unSelectedSprite = "vudad_azaror/tile_plain";
    shop.scrollView = addScrollView(panel.row("List", 880), "Scroll", fillParent());
    shop.scrollView->object().add<ScrollViewSound>();
    shop.Hand_Content = shop.scrollView->content();
    // Three cells of 248 and two gaps of 14 make a row 772 wide, inside the panel's 920.
    shop.Hand_Content->add<GridLayout>(GridOptions{.cell = {248, 284}, .spacing = {14, 12}, .columns = 3});
    shop.Hand_Content->add<SizeFitter>();
    // Entries follow the order of the catalogue, in which ItemIndex equals the position. The shop
    // relies on this when it uses a skin's index as a child number.
    for (const ShopItem& item : catalogue.ShopItemData) addShopEntry(shop, item);
    panel.button("Play", {.label = "Play", .icon = "kit/play"}).onClick(shop, &Shop::ApplyHandSkinIfGameplayScene);
    levels.handSelectionPanel = panel.object();
    return shop;
}

void addNoCoinsPanel(Canvas& canvas, Game& game, Shop& shop) {
    auto panel = kit::panel(canvas, "NoCoinsPanel", {.title = "Need coins?", .icon = "kit/coin", .hue = kit::amber});
    panel.object().add<NoCoinsBanners>();
    panel.caption("Watch a video for " + std::to_string(freeCoins) + " coins");
    shop.GetCoinsBtn =
        panel.button("GetCoins", {.label = "Get coins", .icon = "kit/video"}).onClick(shop, &Shop::Get125CoinsOnReward);
    panel.closeButton().onClick(panel.object(), &Object::setActive, false);
    // The game and the shop share one panel: either can open it, and the shop closes it once the
    // free coins have been given.
    game.noCoinsPanel = shop.noCoinsPanel = panel.object();
}

void addMeterPanels(Canvas& canvas, LevelManager& levels, const ShopData& catalogue) {
    auto panel = kit::panel(canvas, "MeterPanel", {.title = "New hand!", .hue = kit::sky});
    auto& meter = panel.object().add<HandlsMeterScript>();
    meter.availableRewardBasedLockedItemsList = catalogue.rewardItems();
    // Copied here, so addLevelManager must have filled the list already.
    meter.handsSprites = levels.handSkinSprites_Open;
    Object& row = panel.row("Slots", 200);
    meter.horizontalLayoutGroup = row.add<GridLayout>(GridOptions{.cell = {150, 188}, .rows = 1});
    for (const ShopItem& item : meter.availableRewardBasedLockedItemsList) {
        // A canvas for each slot lets the meter raise the lit one above its neighbours by changing
        // its order.
        Canvas& slot = addCanvas(row, "Slot", {.order = 1000});
        // The tile is child 0 with the hand as its own child 0, and the highlight is child 1. The
        // meter reaches them by these numbers.
        kit::icon(addImage(slot, "Tile", "vudad_azaror/tile_plain", fillParent()), "Hand", skins[item.ItemIndex].open(),
                  fillParent(18));
        addImage(slot, "Highlight", "kit/frame", fillParent(), {.color = kit::amber.main}).object().setActive(false);
        // Slots stay hidden until Meter::start gives them a skin.
        slot.object().setActive(false);
    }
    meter.needle = kit::icon(panel.row("Track", 110), "Needle", "vudad_azaror/pointer", {.size = {110, 110}}).object();
    Button& stop =
        panel.button("Stop", {.label = "Get it", .icon = "kit/video"}).onClick(meter, &HandlsMeterScript::StopArrow);
    // Skin 0 is a filler until the needle comes within reach of a slot; the picture on the claim
    // panel is likewise replaced when the reward arrives.
    meter.placeHolderImgInBtn = kit::icon(stop, "Hand", skins[0].open(), {.at = {260, 6}, .size = {100, 100}});
    panel.textButton("NoThanks", "No thanks").onClick(levels, &LevelManager::NoThanksBtn);
    levels.newHandMeterPanel = panel.object();

    auto claim = kit::panel(canvas, "ClaimPanel", {.title = "It's yours!", .hue = kit::mint});
    meter.claimPanelImg = claim.picture(skins[0].open(), 320);
    claim.button("Claim", {.label = "Claim", .silent = true}).onClick(levels, &LevelManager::ClaimButton);
    levels.claimPanel = claim.object();
}

// Passed on as a recipe in coinTemplate. The coin is switched off before its renderer is added, so
// it is not seen before someone activates it.
void buildCoin(Object& coin) {
    coin.setActive(false).add<SpriteRenderer>("kit/coin", coinOrder).size = {0.5f, 0};
}

void addCoinCounter(Canvas& canvas) {
    Text& balance = kit::pill(canvas, "Coins", "0", {.at = {190, -104}, .size = {270, 104}, .anchor = anchor::top},
                              {.icon = "kit/coin"});
    // kit::pill returns the text, while the counter belongs on the plate around it.
    Object& pill = *balance.object().parent();
    auto& counter = pill.add<VudadAzarorCoinsManager>();
    counter.coinText = balance;
    // An empty box that marks where coins leave or land; the shop reads its position when a skin
    // is bought.
    counter.coinImgTr = addBox(pill, "CoinSpot", {.at = {54, 0}, .anchor = anchor::left});
    counter.coinTemplate = {"Coin", buildCoin};
    counter.coinsBarParticles =
        kit::addBurst(counter.coinImgTr, "Sparkles", {.kind = kit::Burst::Sparkles, .radius = 130});
    counter.scoresToAdd = kit::label(pill, "Change", "", {.at = {0, -100}, .size = {300, 90}},
                                     {.size = 76, .color = kit::amber.light, .outline = kit::ink.main});
    kit::show(counter.scoresToAdd, false);
}

/// The plate stays away until its text is typed.
void addLevelTitle(Canvas& canvas, LevelManager& levels) {
    // The title spans -325 to 35 and the coin counter 55 to 325, so together they are centred with
    // a gap of 20. Widening one means moving the other.
    levels.levelNumText = kit::pill(
        canvas, "Level", "", {.at = {-145, -104}, .size = {360, 104}, .anchor = anchor::top}, {.hue = kit::cream});
    kit::popInWhenShown(levels.levelNumText->object().parent()->setActive(false));
}

void addFader(Object& scene) {
    Image& veil =
        addPlate(addCanvas(scene, "Fader", {.order = 80}), "Veil", fillParent(), {.color = kit::ink.main.withAlpha(0)});
    // The default clip opens the scene from full cover to clear in 0.3 seconds, although the veil
    // itself is made transparent.
    auto& animator = veil.object().add<Animator>(Clip().alpha(veil, {{0, 1}, {0.3f, 0}}));
    // Holding the last frame keeps the screen covered after the 0.45 seconds, so the old scene
    // does not show again before the next one replaces it.
    animator.onTrigger("FadeOut", Clip().alpha(veil, {{0, 0}, {0.45f, 1}}), Then::Hold);
    veil.object().add<VudadAzarorFadeSceneLoader>().fadingAnimator = animator;
}

LevelManager& addLevelManager(Object& scene) {
    scene.addChild("Progress").add<PersistableSO>();
    auto& levels = scene.addChild("Levels").add<LevelManager>();
    // Filled in one loop so that the three lists stay parallel: the same index means the same skin
    // in each.
    for (const Skin& skin : skins) {
        levels.handSkinSprites_Open.push_back(skin.open());
        levels.handSkinSprites_Close.push_back(skin.closed());
        levels.handSkinShineParticleColor.push_back(skin.shine);
    }
    // Whole division, so levelCount should be a multiple of the number of hues. With 40 levels and
    // 8 hues a zone has 5 levels: positions 0 to 4 take hue 0, and position 39 takes hue 7. With
    // 41 levels, position 40 would ask for hue 8, past the end.
    constexpr int levelsInAZone = levelCount / kit::brightHues.size();
    for (int position = 0; position < levelCount; ++position) {
        levels.levelsBgColor.push_back(kit::brightHues[position / levelsInAZone].lip);
    }
    return levels;
}

void buildScene(Object& scene) {
    Object& camera = addCamera(scene, {.size = cameraSize, .background = kit::ink.light}).object();
    camera.add<ShakeCamera>();
    addNextGameIcon(scene);
    scene.addChild("Audio").add<VudadAzarorAudioManager>().sounds = soundList();
    scene.addChild("CoinPool").add<PersistantCoinPool>();
    auto& game = scene.addChild("Game").add<Game>();
    game.hintMat = game.object().add<HintMaterial>();
    // Made before the bubbles, so that the level is there when they start.
    LevelManager& levels = addLevelManager(scene);

    Canvas& canvas = addCanvas(scene, "Hud", {.mode = CanvasMode::Camera, .order = hudOrder});
    // Only the HUD is fitted to the screen's shape; the fader has a canvas of its own, which is
    // not in this list.
    camera.add<CameraScript>().canvasScalers = {canvas};
    game.joyStickController = addBox(canvas, "Joystick").add<Joystick>();
    addLevelTitle(canvas, levels);
    // Loaded once, so that shop, bubble and meter start from the same state. Each keeps its own
    // copy, and a later purchase updates the shop's copy and the settings.
    const ShopData catalogue = ShopData::load();
    addBottomButtons(canvas, game, levels);
    addBubbles(canvas, game, catalogue);
    addEndPanels(scene, canvas, game, levels);
    // The shop is built first, as the argument, because the panel's button calls it and its
    // noCoinsPanel field is filled there.
    addNoCoinsPanel(canvas, game, addShop(canvas, levels, catalogue));
    addMeterPanels(canvas, levels, catalogue);
    addCoinCounter(canvas);
    addFader(scene);
}

} // namespace

// Registers the recipe without running it, along with the levels.
void install() {
    scenes::define(sceneName, buildScene);
    defineLevels();
}

} // namespace fb::vudad_azaror
