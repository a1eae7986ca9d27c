/*
 * Drives the hub from the moment it appears until a game is launched. On start it restores the
 * scroll position and runs a routine that applies the remote order, visibility and pictures to the
 * tiles, step by step with short waits. A tile's press goes through choose(), which records the
 * game in the game manager, and after a short delay loadToScene() hands that record to the
 * advertisement flow. The mystery box presses a tile itself, and its flag changes how the
 * following events are reported. Scrolling and tab presses share the list's position, from which
 * the tab colours follow.
 */
#include "shell/hub/game_selection.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/core.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/screen_change.hpp"
#include "engine/ui/ui.hpp"
#include "monetization/monetization.hpp"
#include "platform/max.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/packs/level_order.hpp"
#include "shell/util/feedback.hpp"

namespace fb {
namespace {

constexpr float launchDelay = 0.15f;
constexpr float tabMoveSeconds = 0.5f;

// Entry 0 is the old picture and entry 1 the new one, so both must exist, or at() throws. When
// shown is false both go dark, whichever is chosen.
void showVariant(const GameSelection::IconVariants& variants, bool shown, bool useNew) {
    variants.at(0)->setActive(shown && !useNew);
    variants.at(1)->setActive(shown && useNew);
}

void openLocks(const std::vector<Ref<RewardedVideoAdCaller>>& locks) {
    for (const Ref<RewardedVideoAdCaller>& lock : locks) lock->VideoWatchesStartCallerFromSelection();
}

/// Hands each tile its entry of a remote list, and tells whether the list had one for every tile.
template <class List, class Apply>
bool applyToTiles(const std::vector<Ref<Object>>& tiles, const List& entries, Apply apply) {
    // The shorter of the two sets the count. With five tiles and three entries, the first three
    // are applied and the result is false; with seven entries, the last two are ignored and the
    // result is true.
    for (std::size_t i = 0; i < std::min(tiles.size(), entries.size()); ++i) std::invoke(apply, *tiles[i], entries[i]);
    return entries.size() >= tiles.size();
}

} // namespace

GameSelection* GameSelection::find() {
    const Object* camera = findTagged("MainCamera");
    return camera ? camera->get<GameSelection>() : nullptr;
}

void GameSelection::start() {
    // Brings the list back to where choose() saved it when the player last left for a game.
    ContentRect->rect().setAnchoredPosition(GameUiController::Ins->RectPosCotent);
    if (AppConstants->BgMusicOnMainSelection) SoundManager::Instance->PlayMainSelectionBgSound();
    UpdateSiblingIndux();
}

void GameSelection::update() {
    // While a tab press carries the list across, the pressed tab keeps the colour it took at once; the list's
    // position only passes the toys' line at the very end of the move.
    if (!ScrollRects->enabled()) return;
    // Reaching the toys' line already counts as being there: with ToyPos.y at 900, a position of
    // 899 colours the games' tab and 900 the toys'.
    colourTabs(ContentRect->rect().anchoredPosition().y >= ToyPos.y);
}

void GameSelection::UpdateSiblingIndux() {
    run(UpdateSiblingAndPerFormes());
}

Routine GameSelection::UpdateSiblingAndPerFormes() {
    co_await until([view = ScrollView] { return view->activeSelf(); });
    // An earlier run may have frozen the layout, and a new order moves the tiles on screen only
    // while the grid is working.
    setLayoutEnabled(true);
    co_await seconds(0.02f);
    ToyPos = {0, AppConstants->ScrollYValue};

    const Ref<GameManager> manager = GameManager::Instance;
    if (!manager->HirarchyIndux.empty() && AppConstants->CanSelectionIcanHirarchyChange) {
        co_await seconds(0.1f);
        // A list shorter than the tiles ends the routine here, after its entries were applied. The
        // visibility, the pictures and the freeze below are then skipped.
        if (!applyToTiles(SelectionSiblingIndux, manager->HirarchyIndux, &Object::setSiblingIndex)) co_return;
    }
    if (!manager->HirarchyInduxOn.empty() && AppConstants->CanSelectionObejctOn) {
        // Visibility uses the same tile order as the list above, not the order on screen, since
        // SelectionSiblingIndux itself is not rearranged.
        if (!applyToTiles(SelectionSiblingIndux, manager->HirarchyInduxOn, &Object::setActive)) co_return;
    }

    co_await seconds(0.1f);
    IcanonFruitMerg(true);
    IcononNumberMerg(true);
    IconOnDedivErid(true);

    co_await seconds(1);
    if (!AppConstants->CanSelectionOfForPerfromResionNotChangeHirarchy) co_return;
    // The grid and the size fitter go off before the boxes come on, so that switching these or
    // other children no longer makes them lay the tiles out again.
    setLayoutEnabled(false);
    for (const Ref<Object>& box : BoxToHide) box->setActive(true);
}

void GameSelection::setLayoutEnabled(bool enabled) {
    ContentSizefitter->setEnabled(enabled);
    GridLayoutgroup->setEnabled(enabled);
}

void GameSelection::IcanonFruitMerg(bool On) {
    showVariant(FruitMergIcon, On, AppConstants->IconFruitMergOldOrNewOnSelection);
}

void GameSelection::IcononNumberMerg(bool On) {
    showVariant(NumberMergIcon, On, AppConstants->IconNumberMergOldOrNewOnSelection);
}

void GameSelection::IconOnDedivErid(bool On) {
    showVariant(DedivEridIcon, On, AppConstants->IconDedivEridOldOrNewOnSelection);
}

void GameSelection::LoadGames(const std::string& Gamename) {
    const bool isVeveviZorezi = Gamename == "Level1";
    if (isVeveviZorezi) LoadFromSarver = SceneSource::VeveviZoreziLevel;
    choose(isVeveviZorezi ? shell::currentLevelScene() : Gamename);
    // One tile a launch: the loading screen that follows covers the hub.
    ui::changeScreenFor(launchDelay);
    // The same delay as the screen change above. What to load is already stored by then, in
    // CurrentgameName and LoadFromSarver.
    after(launchDelay, &GameSelection::loadToScene);
}

void GameSelection::FruitMergCallerWithAbTesting() {
    // The source has to be set before LoadGames(), which keeps it for this scene and passes it on
    // after the delay. A theme index of 0 takes the pack, any other the built-in scene.
    LoadFromSarver = AppConstants->FruitMergGameLoadThemeIndux ? SceneSource::BuiltIn : SceneSource::FruitMergePack;
    LoadGames(shell::fruitMergeScene());
    MiniGameEventsClicked("FruitMerg");
}

void GameSelection::LoadGamesAcene(const std::string& Gamename) {
    choose(Gamename);
    // Set directly here, because loadToScene(), which otherwise copies the name across, is not run
    // on this path.
    GameManager::Instance->LoadSceneName = Gamename;
}

void GameSelection::choose(const std::string& scene) {
    shell::clickAndBuzz();
    // Kept outside this object, as the next visit has a new hub whose start() reads it back.
    GameUiController::Ins->RectPosCotent = ContentRect->rect().anchoredPosition();
    GameManager::Instance->CurrentgameName = scene;
    AppConstants->IsClickedOnHomeBtnOrClickedOnGameFromSelection = true;
    if (AppConstants->BgMusicOnMainSelection) SoundManager::Instance->StopMainSelectionBgSound();
}

void GameSelection::loadToScene() {
    GameManager& manager = *GameManager::Instance;
    manager.LoadSceneName = manager.CurrentgameName;
    manager.ShowInterStatialAds({.mode = AdBreak::LoadingScene,
                                 .then = AfterAd::LoadScene,
                                 .raw = "Ingame",
                                 .placement = manager.CurrentgameName,
                                 .source = LoadFromSarver});
}

void GameSelection::LoadRandomGame() {
    // The exchange raises the flag and returns its former value, so a second press stops here. It
    // is raised before a tile is clicked and stays up, so that the event methods report a mystery
    // pick instead of the tile's name.
    if (std::exchange(CanRandomGameClicked, true)) return;
    shell::click();
    std::vector<Ref<Button>> candidates = SelectionBtn;
    // Tiles that are hidden or not interactable leave the draw. If none remain nothing is pressed,
    // though the visit's one try is spent.
    std::erase_if(candidates, [](const auto& tile) { return !tile->object().isActive() || !tile->interactable(); });
    if (!candidates.empty()) dice().pick(candidates)->click();
}

void GameSelection::ShowTostMsg() {
    TostMsg->setTrigger("tost");
    shell::click();
}

void GameSelection::GameOrToy(int indux) {
    shell::clickAndBuzz();
    const Vec2 target = indux == 0 ? GamePos : ToyPos;
    // Without a distance to cover there is no move, so scrolling and the buttons are left as they
    // are.
    if (ContentRect->rect().anchoredPosition().y == target.y) return;
    // Switching scrolling off also stops update() from recolouring the tabs, so the colour set
    // next holds until the move completes and switches everything on again.
    setScrollingEnabled(false);
    colourTabs(indux != 0);
    tween::anchoredMove(ContentRect, target, tabMoveSeconds)
        .ease(Ease::Linear)
        .onComplete(*this, &GameSelection::setScrollingEnabled, true);
}

void GameSelection::setScrollingEnabled(bool enabled) {
    ScrollRects->setEnabled(enabled);
    // The tab buttons go off together with scrolling, so that a second press cannot start another
    // move over the one under way.
    gameBtn->setEnabled(enabled);
    ToyBtn->setEnabled(enabled);
}

void GameSelection::colourTabs(bool onToys) {
    gameimage->setColor(onToys ? btncolorDis : btncolorAc);
    toyimage->setColor(onToys ? btncolorAc : btncolorDis);
}

void GameSelection::MiniGameEventsClicked(const std::string& Gamename) {
    // This event and the toys' one both depend on the flag from LoadRandomGame(): a tile pressed
    // by the box counts as "MysteryBox", one pressed by the player under its own name.
    if (CanRandomGameClicked) {
        reportMysteryPick();
    } else {
        sendGameEvent("Main_selection", "Games", Gamename, "_Clicked");
    }
    AdjustTrackingManager->game_type = "Games";
}

void GameSelection::ToyeGameEvents(const std::string& Gamename) {
    if (CanRandomGameClicked) {
        reportMysteryPick();
    } else {
        sendGameEvent("Main_selection", "Toye", Gamename, "_Clicked");
    }
    FirebaseInitialize::LogEventGame(Gamename + "_Start");
}

void GameSelection::reportMysteryPick() {
    sendGameEvent("MysteryBox", "Clicked");
    FirebaseInitialize::LogEventGame("misteryBoxClicked");
}

void GameSelection::Game_id(int Id) {
    AdjustTrackingManager->Game_id = Id;
}

void GameSelection::DebulgerMethod() {
    platform::max().showMediationDebugger();
}

void GameSelection::MiniGameRewardCallingAb() {
    openLocks(MiniRewardedCaller);
}

void GameSelection::ToyRewardedCallingAb() {
    openLocks(ToyRewardedCaller);
}

void GameSelection::ShowAppOpenStandBy() {
    AppOpenTandyby->setActive(true);
}

} // namespace fb
