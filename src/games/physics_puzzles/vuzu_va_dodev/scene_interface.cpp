/*
 * Builds the whole interface in code: the row of HUD buttons, the shop, the coin counter, the
 * panels and the fade. Each helper creates its widgets on one canvas, adds the component that
 * drives them and fills that component's references, or stores the new objects in the game, level
 * and UI managers. Taps then travel through onClick to methods of those components and managers.
 * The helpers depend on the order in which addInterface calls them, because later widgets show
 * above earlier ones and some helpers use objects that earlier ones have stored.
 */
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/coins.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/hud.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/level_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/scene.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/shop.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/skin_progress.hpp"
#include "kit/kit.hpp"

namespace fb::vuzu_va_dodev {

namespace {

// Slots are 204 apart, so this width leaves a gap of 40 between neighbouring buttons.
const Vec2 hudButtonSize{164, 160};
const Vec2 tileSize{250, 270};

// Slot 0 is in the middle and negative slots go left. The five buttons use slots -2 to 2, so their
// centres run from x = -408 to x = 408.
Place hudSlot(int slot) {
    return {.at = {static_cast<float>(slot) * 204, 276}, .size = hudButtonSize, .anchor = anchor::bottom};
}

// Fills three columns from the left and then goes down a row. Index 4 gives cell (0, -1) and so
// the centre (0, -288 - 135) = (0, -423). The half tile is taken off because the place is measured
// from the top edge to the tile's centre.
Place gridSlot(int index) {
    const Vec2 cell(index % 3 - 1, -(index / 3));
    return {.at = cell * (tileSize + 18.f) - Vec2{0, tileSize.y / 2}, .size = tileSize, .anchor = anchor::top};
}

// Used as the builder of the coin template in addCoinCounter. The size is in world units, unlike
// the interface sizes, and the trail starts switched off.
void buildCoin(Object& coin) {
    coin.add<SpriteRenderer>(Sprite("kit/coin"), depth::coins).size = Vec2{0.6f};
    auto& trail = kit::addBurst(coin, "Trail", {.kind = kit::Burst::Sparkles, .radius = 70, .count = 5});
    trail.order = depth::coins;
    trail.object().setActive(false);
}

/// Made after the shop, so that the balance shows above it.
Button& addCoinCounter(Canvas& canvas) {
    const Place place{.at = {172, -108}, .size = {320, 120}, .anchor = anchor::top};
    Button& button = kit::button(canvas, "FreeCoins", place, {.hue = kit::ink});
    // The component sits on the button itself, and the lines below fill the references it works
    // with. The icon, the balance and the change label are all children of this button, so they
    // move and hide with it.
    auto& coins = button.object().add<CoinsManager>();
    coins.coinImgTr = kit::icon(button, "Coin", "kit/coin", {.at = {-106, 6}, .size = {80, 80}}).object();
    coins.coinText = kit::label(button, "Balance", "0", {.at = {8, 6}, .size = {140, 80}}, {.size = 52});
    Image& plus = addPlate(button, "Plus", {.at = {114, 6}, .size = {58, 58}}, {.color = kit::mint.main, .radius = 29});
    kit::icon(plus, "Icon", "kit/plus", fillParent(11));
    coins.scoresToAdd = kit::label(button, "Change", "", {.at = {0, -110}, .size = {300, 90}},
                                   {.size = 72, .color = kit::amber.light, .outline = kit::ink.main});
    // Hidden from the start, as there is no change of balance to show yet.
    coins.scoresToAdd->object().setActive(false);
    coins.coinTemplate = {"Coin", buildCoin};
    coins.coinsBarParticles = kit::addBurst(coins.coinImgTr, "Sparkles", {.kind = kit::Burst::Sparkles, .radius = 120});
    return button;
}

// Both texts of the tag start empty, and the manager gets the references to fill them in. The size
// is divided by levelTagScale, so the tag measures 320 by 120 when it is shown at that scale.
void addLevelTag(Canvas& canvas, DrawUiManager& ui) {
    const Place place{.at = {-164, -108}, .size = Vec2{320, 120} / DrawUiManager::levelTagScale, .anchor = anchor::top};
    ui.levelNumTag = addPlate(canvas, "LevelTag", place, {.color = kit::cream.main, .radius = 90}).object();
    ui.levelNumTextGameplay =
        kit::label(ui.levelNumTag, "Level", "", fillParent(32), {.size = 80, .color = kit::ink.main});
}

/// Tells the player what the progress button waits for, when a tap on it has nothing to unlock yet.
class SkinProgressNote : public Component {
public:
    // The same name goes to kit::notice in addSkinButton, which ties it to the notice's animation.
    // Both sides use this constant so that they can't drift apart.
    static constexpr const char* trigger = "Show";

    // Stays silent while the video badge is showing, since the tap then has something to unlock.
    // Otherwise it sets the text first and then starts the notice.
    void explain() {
        if (adIcon->activeSelf()) return;
        // With maxNum at 5 and minNum at 3, two are left and the note reads "2 more wins for a new
        // monster". One left takes the singular, and zero or less gives the text about the shop.
        const int left = ProgressionSkinBtnNew::maxNum - *ProgressionSkinBtnNew::minNum;
        const std::string wins = left == 1 ? " more win" : " more wins";
        label->setText(left > 0 ? std::to_string(left) + wins + " for a new monster"
                                : "A new monster waits in the shop");
        object().require<Animator>().setTrigger(trigger);
    }

    // Both references must be set before the first tap, because explain uses them without a check.
    // addSkinButton does so before it subscribes explain.
    Ref<Object> adIcon;
    Ref<Text> label;
};

// Returns the component and not the button, because addSkinTutorial connects its own panel to it.
ProgressionSkinBtnNew& addSkinButton(Canvas& canvas, DrawGameManager& game) {
    Button& button = kit::button(canvas, "NextSkin", hudSlot(-1), {.hue = kit::cream});
    auto& progress = button.object().add<ProgressionSkinBtnNew>();
    // The position in the list is the skin's number, so the skins must be added in order and
    // without gaps.
    for (int skin = 0; skin < skinCount; ++skin) {
        progress.charactersList.push_back({skinPicture(skin), skinSilhouette(skin)});
    }
    const Place place{.at = {0, 8}, .size = {128, 128}};
    progress.silhouteImg = addImage(button, "Silhouette", skinSilhouette(1), place);
    // Lies exactly over the silhouette and fills from the bottom, so the coloured picture rises
    // through the dark shape as progress grows. Both images must keep the same place and show the
    // same skin.
    progress.imageProgress = addImage(button, "Progress", skinPicture(1), place, {.fill = Fill::FromBottom});
    // A win takes the button out of use just as it grows to show the progress, which must not be dimmed.
    button.interactableChanged.subscribe(
        progress, [face = Ref(button.object())](bool) { face->require<CanvasGroup>().setAlpha(1); });
    progress.adIcon = kit::badge(button, "kit/video");
    progress.progressBarParticles = kit::addBurst(button, "Sparkles", {.kind = kit::Burst::Sparkles});
    // One tap reaches two handlers: this one, and the note's explain further down.
    game.skinBtn = button.onClick(progress, &ProgressionSkinBtnNew::UnlockCharacterWithReward);

    const Place notePlace{.at = {0, -60}, .size = {860, 130}};
    Object& notice = kit::notice(canvas, "", notePlace, SkinProgressNote::trigger);
    auto& note = notice.add<SkinProgressNote>();
    // Shares the button's own badge, so the note and the button agree on whether a video is on
    // offer.
    note.adIcon = progress.adIcon;
    note.label = notice.child("Label").require<Text>();
    button.onClick(note, &SkinProgressNote::explain);
    return progress;
}

// Restart, Skip and the hint take the middle slot and the two to its right. Only Skip and the hint
// get the video badge and join gameplayUiBtns. Restart stays out of that list and is hidden by the
// completion event instead.
void addLevelButtons(Canvas& canvas, DrawGameManager& game, LevelManager& levels) {
    Button& restart =
        kit::button(canvas, "Restart", hudSlot(0), {.icon = "kit/replay", .hue = kit::coral, .silent = true});
    restart.onClick(levels, &LevelManager::ReloadLevelGameplay);
    // A win is stored only when its celebration ends, so a restart during it would throw the win away.
    DrawGameManager::OnLevelComplete->subscribe(restart.object(), &Object::setActive, false);
    Button& skip = kit::button(canvas, "Skip", hudSlot(1), {.icon = "kit/skip", .hue = kit::sky});
    Button& hint = kit::button(canvas, "HintButton", hudSlot(2), {.icon = "kit/bulb", .hue = kit::violet});
    skip.onClick(levels, &LevelManager::SkipLevelGameplay);
    hint.onClick(game, &DrawGameManager::ShowHint);
    game.hintBtn = hint.object();
    for (Button* button : {&skip, &hint}) {
        kit::badge(button, "kit/video");
        game.gameplayUiBtns.emplace_back(button->object());
    }
}

Object& addTile(Object& page, std::string name, int index) {
    return addPlate(page, std::move(name), gridSlot(index), {.color = kit::cream.lip.withAlpha(0.5f), .radius = 36})
        .object();
}

// Each tile carries its own ShopItemBtn, which holds the ball's picture. The Buy and Use buttons
// share the place at the foot of the tile, and the tick for the ball in use covers the face of
// Use.
void addBallItem(Object& page, int ball) {
    const std::string number = std::to_string(ball);
    Object& tile = addTile(page, "Ball" + number, ball);
    auto& item = tile.add<ShopItemBtn>();
    item.mySprite = ballPicture(ball);
    kit::icon(tile, "Picture", item.mySprite, {.at = {0, 62}, .size = {120, 120}});
    const Place foot{.at = {0, 66}, .size = {234, 120}, .anchor = anchor::bottom};
    kit::button(tile, "Buy" + number, foot,
                {.label = std::to_string(ShopItemBtn::price), .icon = "kit/coin", .hue = kit::violet})
        .onClick(item, &ShopItemBtn::AttemptUnlock);
    Button& use = kit::button(tile, "Use" + number, foot, {.label = "Use", .hue = kit::sky});
    use.onClick(item, &ShopItemBtn::SelectItem);
    // The slab fills the Use button and is its child, so it can only be seen while Use is active.
    kit::icon(kit::slab(use, "InUse", fillParent(), kit::mint), "Tick", "kit/check", {.at = {0, 6}, .size = {68, 68}});
}

// The whole tile is the button here, unlike a ball's tile with its two buttons. The locked look,
// the picture and the mark are separate objects, so that each can be switched on its own.
void addSkinItem(Object& page, ShopPanel& shop, int skin) {
    Object& tile = addTile(page, "Monster" + std::to_string(skin), skin);
    auto& item = tile.add<CharacterBtnScript>();
    item.characterID = skin;
    item.shopPanelScript = shop;
    item.lockedLook = kit::icon(tile, "Silhouette", skinSilhouette(skin), fillParent(24)).object();
    kit::icon(item.lockedLook, "Lock", "kit/lock", {.at = {72, -84}, .size = {76, 76}});
    item.characterImg = kit::icon(tile, "Picture", skinPicture(skin), fillParent(22)).object();
    // Only a border drawn round the tile, and hidden until a skin is selected.
    item.selectedImg = addPlate(tile, "Mark", fillParent(), {.color = kit::mint.main, .radius = 36, .border = 12})
                           .object()
                           .setActive(false);
    kit::pressable(tile, true).onClick(item, &CharacterBtnScript::Select);
    // Skins are added in rising order, so an item's position in this list equals its characterID.
    shop.characterScript.emplace_back(item);
}

/// Gives the tab's highlight.
Object& addTab(Object& row, ShopPanel& shop, const char* title, float x, void (ShopPanel::*open)()) {
    // The highlight is made before the title, so the title stays readable on top of it.
    Button& tab = kit::button(row, title, {.at = {x, 0}, .size = {384, 124}}, {.hue = kit::ink, .silent = true});
    Object& highlight = kit::slab(tab, "Highlight", fillParent(), kit::amber);
    kit::label(tab, "Title", title, {.at = {0, 6}, .size = {340, 90}});
    tab.onClick(shop, open);
    return highlight;
}

// Makes the button that opens the shop, then the panel with its two tabs and two pages. In
// ShopPanel the members named after skins hold the balls, and those named after characters hold
// the monsters.
void addShop(Canvas& canvas, DrawGameManager& game, DrawUiManager& ui) {
    Button& open = kit::button(canvas, "OpenShop", hudSlot(-2), {.hue = kit::mint});
    ui.currentBallImg = kit::icon(open, "Ball", ballPicture(0), {.at = {0, 8}, .size = {92, 92}});
    kit::badge(open, "kit/cart");
    game.gameplayUiBtns.emplace_back(open.object());

    auto panel = kit::panel(canvas, "Shop", {.title = "Shop", .hue = kit::mint, .width = 920});
    auto& shop = panel.object().add<ShopPanel>();
    Object& tabs = panel.row("Tabs", 130);
    // These two members hold the highlights of the tabs, not the buttons. The balls' highlight
    // starts on and the monsters' starts off, which must match the page that is active below.
    shop.skinTabBtn = addTab(tabs, shop, "Balls", -201, &ShopPanel::OpenBallsTab);
    shop.characterTabBtn = addTab(tabs, shop, "Monsters", 201, &ShopPanel::OpenCharactersTab).setActive(false);
    // Just high enough for three rows of tiles and the two gaps of 18 between them: 3 * 270 + 36 =
    // 846. A fourth row would run out of the page.
    Object& pages = panel.row("Pages", 3 * tileSize.y + 36);
    shop.skinsPanel = addBox(pages, "BallPage");
    shop.charactersPanel = addBox(pages, "MonsterPage").setActive(false);
    // The pages are filled even while hidden, so opening a tab only has to switch objects on and
    // off.
    for (int ball = 0; ball < ballCount; ++ball) addBallItem(*shop.skinsPanel, ball);
    for (int skin = 0; skin < skinCount; ++skin) addSkinItem(*shop.charactersPanel, shop, skin);
    kit::label(shop.charactersPanel, "Note", "Win five levels to meet\na new monster",
               {.at = {0, 130}, .size = {760, 150}, .anchor = anchor::bottom},
               {.size = 52, .color = kit::mutedOnLight});
    panel.closeButton().onClick(shop, &ShopPanel::close).object().setName("CloseShop");

    // Must be stored before addFreeCoins runs, since addInterface passes this member on to it.
    game.storePanelObj = panel.object();
    // The first handler shows the panel and the second tells the UI manager about it.
    open.onClick(panel.object(), &Object::setActive, true).onClick(ui, &DrawUiManager::OpenShopPanel);
}

// The offer can be opened from the coin counter, and the UI manager gets the same panel as its
// notEnoughCoinsPanel. The shop is passed in so that the offer knows which panel lies beneath it.
void addFreeCoins(Canvas& canvas, Ref<Object> shop, DrawUiManager& ui) {
    auto panel = kit::panel(canvas, "FreeCoinsPanel", {.title = "Free Coins", .hue = kit::amber});
    auto& offer = panel.object().add<FreeCoinsRewardPanel>();
    offer.panelUI = addBox(panel.object(), "Body");
    // The card moves into the Body box, so switching panelUI off hides the whole card while the
    // component on the panel's root stays active. Keeping the local pose leaves the card where it
    // was within its parent.
    panel.card().setParent(*offer.panelUI, Keep::LocalPose);
    offer.coinImgTr = panel.picture(art("treasure")).object();
    panel.bigNumber("+" + std::to_string(FreeCoinsRewardPanel::reward));
    panel.button("WatchForCoins", {.label = "Get coins", .icon = "kit/video"})
        .onClick(offer, &FreeCoinsRewardPanel::GetFreeCoinsOnRewardVideo);
    panel.closeButton().onClick(offer, &FreeCoinsRewardPanel::close).object().setName("CloseFreeCoins");

    offer.beneath = shop;
    ui.notEnoughCoinsPanel = panel.object();
    // Made last here, so the counter shows above this panel as well as above the shop.
    addCoinCounter(canvas).onClick(panel.object(), &Object::setActive, true);
}

// Shows skin 1, the same one that the progress button starts with, and the confirm button goes to
// that button's component.
void addSkinTutorial(Canvas& canvas, ProgressionSkinBtnNew& progress) {
    auto panel = kit::panel(canvas, "SkinTutorial", {.title = "New Monster!", .hue = kit::violet});
    kit::breathe(panel.picture(skinPicture(1), 300));
    panel.caption("Five wins have woken it up");
    Button& confirm = panel.button("WearSkin", {.label = "Bring it on", .silent = true});
    confirm.onClick(progress, &ProgressionSkinBtnNew::SelectCharacterBtn);
    kit::hand(confirm, {.path = {{230, -20}}});
    // Holds the whole panel, not just the pointing hand, so switching it shows or hides the entire
    // tutorial.
    progress.handIndicator = panel.object();
    // Fades the panel's group to nothing in 0.6 seconds. Holding the last frame keeps it invisible
    // until something switches it off.
    const Clip fadeOut = Clip().alpha(panel.object().require<CanvasGroup>(), {{0, 1}, {0.6f, 0}});
    progress.tutorialAnimator = panel.object().add<Animator>().onTrigger("CloseAnim", fadeOut, Then::Hold);
}

// Reads the stored choice each time the picture is enabled, so a skin changed in the shop shows up
// the next time the panel opens.
class WornSkinPicture : public Component {
    void onEnable() override { object().require<Image>().setSprite(skinPicture(storedSkin(keys::selectedSkin))); }
};

void addFailurePanel(Canvas& canvas, LevelManager& levels, DrawUiManager& ui) {
    // Lifted clear of the medium rectangle.
    auto panel = kit::panel(canvas, "LevelFailed", {.title = "They got away!", .lift = 250});
    // Skin 0 is only the picture to build with, as the component replaces it on enabling.
    panel.picture(skinPicture(0)).object().add<WornSkinPicture>();
    ui.levelNumTextGameover = panel.caption("");
    panel.button("Retry", {.label = "Try again", .icon = "kit/replay", .silent = true})
        .onClick(levels, &LevelManager::RetryLevelFailScreen);
    panel.button("SkipFailed", {.label = "Skip level", .icon = "kit/video", .hue = kit::sky})
        .onClick(levels, &LevelManager::SkipLevelLvlFailed);
    ui.LevelFailedPanel = panel.object();
}

// Builds a row of zones from x2 to x5 and an arrow that sweeps over them. Each zone carries its
// factor as its tag, so a script that meets the zone's trigger can read the multiplier from there.
// Returns the arrow's animator, which the level manager keeps.
Animator& addMeter(Object& row) {
    constexpr float zoneWidth = 170;
    for (int factor = 2; factor <= 5; ++factor) {
        // Subtracting 3.5 centres the four zones: factor 2 lies at -255 and factor 5 at 255.
        const Place place{.at = {(static_cast<float>(factor) - 3.5f) * zoneWidth, 30}, .size = {84, 56}};
        Object& zone = addPlate(row, "Zone", place, {.color = kit::brightHues[factor - 1].main, .radius = 16}).object();
        kit::label(zone, "Factor", "x" + std::to_string(factor), fillParent(), {.size = 36});
        // The scale makes a zone about 134 wide. Zones are 170 apart, so they don't overlap and
        // the arrow can't be well inside two at once.
        addRectCollider(zone.setTag(std::to_string(factor)).setScale(1.6f), {.trigger = true});
    }
    Object& arrow = addPlate(row, "Arrow", {.size = {14, 110}}, {.color = kit::ink.main, .radius = 7}).object();
    addRectCollider(arrow, {.trigger = true});
    arrow.add<MultiplierArrowScript>();
    // The arrow turns at 289 on either side. The outer zones reach to about 322, so it is still
    // over x2 or x5 when it turns. A full sweep there and back takes two seconds.
    const Vec2 reach{1.7f * zoneWidth, 0};
    return arrow.add<Animator>(Clip().offset({{0, -reach}, {1, reach}, {2, -reach}}).loop());
}

void addCompletePanel(Canvas& canvas, LevelManager& levels, DrawUiManager& ui) {
    auto panel = kit::panel(canvas, "LevelComplete", {.title = "Level Complete", .hue = kit::mint});
    auto& script = panel.object().add<LevelCompleteScript>();
    // The list must not be empty, since its first face becomes the panel's picture.
    script.pageTitleSprites = happyFaces();
    script.titleImgObj = panel.picture(script.pageTitleSprites.front());
    script.earnedCoinsText = panel.bigNumber();
    levels.meterArrowAnimator = addMeter(panel.row("Meter", 170));
    levels.rewardMultiplierText = panel.caption("20");
    levels.GetDoubleRewardCoinTr = panel.button("DoubleCoins", {.label = "Claim", .icon = "kit/video"})
                                       .onClick(levels, &LevelManager::GetDoubleCoins)
                                       .object();
    // Silent, since its handler plays the game's own click.
    Button& noThanks = panel.textButton("NoThanks", "No thanks");
    // Removes every handler the kit has put on the button, so it has to come before the game's own
    // is added.
    noThanks.clicked.clear();
    noThanks.onClick(levels, &LevelManager::NoThanksGetDefaultCoins);
    ui.LevelCompletePanel = panel.object();
}

// The veil reaches 60 beyond each edge, so no border of the scene shows. Its animator starts by
// clearing the screen, and "FadeOut" covers it again and holds. Both take fadeSeconds, the
// constant of the loader that uses them.
void addFade(Canvas& canvas) {
    constexpr float duration = FadeSceneLoader::fadeSeconds;
    Image& veil = addPlate(canvas, "Fade", fillParent(-60), {.color = kit::cream.main.withAlpha(0)});
    auto& loader = veil.object().add<FadeSceneLoader>();
    loader.fadingAnimator = veil.object()
                                .add<Animator>(Clip().alpha(veil, {{0, 1}, {duration, 0}}))
                                .onTrigger("FadeOut", Clip().alpha(veil, {{0, 0}, {duration, 1}}), Then::Hold);
}

} // namespace

void addInterface(Object& scene, DrawGameManager& game, LevelManager& levels, DrawUiManager& ui) {
    // In the camera's space, so that coins fly between its parts in world units.
    Canvas& canvas = addCanvas(scene, "Hud", {.mode = CanvasMode::Camera, .order = depth::hud});
    // Made first, so the flash lies beneath all the other parts of the interface.
    game.flashScreenPanel = addPlate(canvas, "Flash", fillParent(-60), {});
    game.flashScreenPanel->object().setActive(false);
    addLevelTag(canvas, ui);
    addLevelButtons(canvas, game, levels);
    // The tutorial needs this component, so the button must be made before addSkinTutorial is
    // called.
    ProgressionSkinBtnNew& progress = addSkinButton(canvas, game);
    addShop(canvas, game, ui);
    addFreeCoins(canvas, game.storePanelObj, ui);
    addSkinTutorial(canvas, progress);
    addFailurePanel(canvas, levels, ui);
    addCompletePanel(canvas, levels, ui);
    // Must stay last, so that the veil covers every button and panel.
    addFade(canvas);
}

} // namespace fb::vuzu_va_dodev
