/*
 * Sells the balls, lets the player choose an enemy skin, and offers a ball for an advertisement;
 * lasting choices are kept in the settings. A purchase runs from AttemptUnlock through the coin
 * grant to finishPurchase, and like a plain selection it ends in applyBall. That stores the id,
 * changes the beads and the HUD icon, and raises OnShopItemSelection, by which the enabled items
 * move their mark. A skin is stored as soon as it is tapped, but announced only when the panel
 * closes.
 */
#include "games/physics_puzzles/vuzu_va_dodev/shop.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/bead_drawer.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/hud.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/sound_manager.hpp"
#include "monetization/monetization.hpp"

namespace fb::vuzu_va_dodev {

namespace {

const Vec3 itemPunch{-0.1f, -0.1f, 0};
constexpr const char* pulseCall = "Pulse";

std::string ownedKey(int id) {
    return keys::ballOwned + std::to_string(id);
}

} // namespace

// Ball 0 needs no record, so there is a ball to fall back on even with empty settings.
bool ShopItemBtn::isOwned(int id) {
    return id == 0 || settings::getInt(ownedKey(id)) == 1;
}

// The range is tested before ownership, so no key is built for an impossible id. A stored 3
// without its record gives 0.
int ShopItemBtn::selectedBall() {
    const int id = settings::getInt(keys::selectedBall);
    return id >= 0 && id < ballCount && isOwned(id) ? id : 0;
}

void ShopItemBtn::awake() {
    // The id is the item's place among its siblings, so reordering the items changes which ball a
    // stored purchase stands for.
    myId = object().siblingIndex();
    myItemImg = object().child(0).getInChildren<Image>();
    priceTag = object().child(1);
    unlockedSign = object().child(2);
}

void ShopItemBtn::onEnable() {
    // Both looks are rebuilt from the settings, because a disabled item is unsubscribed and misses
    // selections.
    UnlockItem(isOwned(myId));
    markIfChosen(selectedBall());
    DrawGameManager::OnShopItemSelection->subscribe(*this, &ShopItemBtn::markIfChosen);
}

void ShopItemBtn::onDisable() {
    DrawGameManager::OnShopItemSelection->unsubscribe(*this);
}

void ShopItemBtn::markIfChosen(int chosenId) {
    unlockedSign->child("InUse").setActive(chosenId == myId);
}

void ShopItemBtn::UnlockItem(bool isUnlocked) {
    priceTag->setActive(!isUnlocked);
    unlockedSign->setActive(isUnlocked);
}

void ShopItemBtn::AttemptUnlock() {
    if (*isAnimating) return;
    // Having exactly the price is enough: 500 coins pass and 499 open the panel. Nothing is
    // deducted here.
    if (settings::getInt(keys::coins) < price) {
        playSound(&Sfx::errorSound);
        DrawUiManager::Instance().OpenNotEnoughCoinsPanel();
        return;
    }
    *isAnimating = true;
    AnimateUnlock();
}

// The subscription to the payment comes before the grant, so that a payment made during that call
// is still heard.
void ShopItemBtn::AnimateUnlock() {
    after(pulseCall, 0.7f, [this] { tween::punchScale(*this, itemPunch, 0.1f).loops(tween::forever, Loop::Yoyo); });
    // Stored together with the payment, since the scene may be left before the coins have landed.
    CoinsManager::instance->paid.subscribe(*this, [this] { settings::setInt(ownedKey(myId), 1); });
    (*DrawGameManager::OnCoinGrant)(-price, object().position(), callback(*this, &ShopItemBtn::finishPurchase));
}

void ShopItemBtn::finishPurchase() {
    *isAnimating = false;
    playSound(&Sfx::RewardUnlocked);
    // Stops a pulse that has not begun yet. One that is already looping is ended by applyBall.
    cancelCalls(pulseCall);
    CoinsManager::instance->paid.unsubscribe(*this);
    UnlockItem(true);
    applyBall();
}

void ShopItemBtn::SelectItem() {
    applyBall();
    // Must follow applyBall, which kills the tweens on this object and would end the punch at
    // once.
    tween::punchScale(*this, itemPunch, sounds().selectSound.length(), {.vibrato = 1});
}

void ShopItemBtn::applyBall() {
    tween::killOnly(object());
    // A punch that is killed midway would leave the item off its normal size.
    object().setScale(1);
    settings::setInt(keys::selectedBall, myId);
    BeadDrawer::instance->UpdatePooledBeadSprite(mySprite);
    DrawUiManager::Instance().UpdateBallImgIcon(mySprite);
    (*DrawGameManager::OnShopItemSelection)(myId);
}

// The balls are on skinsPanel and the enemy skins on charactersPanel; one flag drives both pairs,
// so the pages are not shown together.
void ShopPanel::openTab(bool balls) {
    playSound(&Sfx::buttonClickSfx);
    skinsPanel->setActive(balls);
    skinTabBtn->setActive(balls);
    charactersPanel->setActive(!balls);
    characterTabBtn->setActive(!balls);
}

void ShopPanel::ClosePanel() {
    DialogueBaseClass::ClosePanel();
    (*DrawGameManager::OnStoreClosed)();
    report("ShopClose");
    // The exchange clears the flag, so tapping skin 1 and then skin 2 gives a single event, for
    // skin 2.
    if (std::exchange(AppConstants->isCharacterChanged, false)) {
        (*DrawGameManager::OnNewEnemyUnlocked)(AppConstants->selectedId);
    }
}

void ShopPanel::UnSelect() {
    for (const Ref<CharacterBtnScript>& button : characterScript) button->UnSelect();
}

bool CharacterBtnScript::isUnlocked() const {
    // Skins open in order, so one number is enough: a stored 2 opens 0, 1 and 2.
    return characterID <= storedSkin(keys::unlockedSkin);
}

void CharacterBtnScript::onEnable() {
    AppConstants->selectedId = AppConstants->currentCharacterIndex;
    characterImg->setActive(isUnlocked());
    lockedLook->setActive(!isUnlocked());
    // By the store alone: the last unlock leaves the run's own index on a skin that is not being worn.
    if (isUnlocked() && characterID == storedSkin(keys::selectedSkin)) choose();
}

void CharacterBtnScript::Select() {
    playSound(&Sfx::selectSound);
    if (!isUnlocked()) {
        playSound(&Sfx::errorSound);
        return;
    }
    // Set here and not in choose, which onEnable also calls: merely showing the page must not
    // announce a skin on closing.
    AppConstants->isCharacterChanged = true;
    choose();
}

void CharacterBtnScript::choose() {
    // All marks are cleared first; the other way round, this button's new mark would be cleared
    // too.
    shopPanelScript->UnSelect();
    selectedImg->setActive(true);
    AppConstants->selectedId = characterID;
    AppConstants->currentCharacterIndex = characterID;
    settings::setInt(keys::selectedSkin, characterID);
}

void NewSkinPanel::OpenPanel() {
    GrowingPanel::OpenPanel();
    MonetizationServices::Ads::ShowMrec(BannerPosition::Bottom);
    after(0.2f, [] {
        MonetizationServices::Ads::HideMrec();
        MonetizationServices::Ads::HideBanner();
    });
}

void NewSkinPanel::ClosePanel() {
    DialogueBaseClass::ClosePanel();
    report("NoThanks_SkinPanel");
}

void NewSkinPanel::ClaimNewSkin() {
    if (!passTapGuard(*this, rewardedVideoClicked)) return;
    requestReward("Shop", "NewSkinClaim_Rewarded", callback(*this, &NewSkinPanel::grantSkin));
}

void NewSkinPanel::grantSkin() {
    playSound(&Sfx::RewardUnlocked);
    DrawUiManager::Instance().UpdateBallImgIcon(getRandomUnlockedItem->sprite());
    ClosePanel();
    rewardedVideoClicked = false;
    report("ClaimSkinGranted");
}

// The purchase flag is cleared because a scene left in mid-purchase may never reach
// finishPurchase, and the flag would then refuse further purchases.
void StoredBall::start() {
    *ShopItemBtn::isAnimating = false;
    // The list needs a sprite for each id below ballCount, since at() throws when the index is
    // past the end.
    const Sprite& ball = balls.at(ShopItemBtn::selectedBall());
    BeadDrawer::instance->UpdatePooledBeadSprite(ball);
    DrawUiManager::Instance().currentBallImg->setSprite(ball);
}

} // namespace fb::vuzu_va_dodev
