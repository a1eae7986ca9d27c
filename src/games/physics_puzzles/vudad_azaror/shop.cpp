/*
 * Runs the shop for hand skins and the meter that offers one for a rewarded video. The settings
 * hold the chosen skin and a flag for each unlocked one; ShopData reads the flags into memory and
 * writes new ones back. A purchase with coins and one by video both end in grant, which unlocks
 * the skin and selects it. The meter sweeps a needle over its slots, remembers the last one
 * reached, and after the video passes control to the level manager's claim panel.
 */
#include "games/physics_puzzles/vudad_azaror/shop.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "games/physics_puzzles/vudad_azaror/audio.hpp"
#include "games/physics_puzzles/vudad_azaror/coins.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "games/physics_puzzles/vudad_azaror/game_manager.hpp"
#include "games/physics_puzzles/vudad_azaror/level_manager.hpp"
#include "games/physics_puzzles/vudad_azaror/menus.hpp"
#include "kit/showing.hpp"
#include "monetization/app/services.hpp"
#include "platform/game_analytics.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/util/feedback.hpp"

namespace fb::vudad_azaror {
namespace {

using Shop = HandSelctionScript;
using Meter = HandlsMeterScript;
using LevelManager = VudadAzarorLevelManager;

// The index is part of the saved key, so reordering the skin table would hand a player's unlocks
// to other skins.
std::string unlockKey(int index) {
    return keys::skinUnlocked + std::to_string(index);
}

// The amount is positive both ways; the flow tells whether coins came or went.
void reportCoins(platform::ResourceFlow flow, int amount, const char* itemType, int itemId) {
    platform::gameAnalytics().resourceEvent(
        {flow, "coins", static_cast<float>(amount), itemType, std::to_string(itemId)});
}

} // namespace

ShopData ShopData::load() {
    ShopData data;
    for (int index = 0; index < std::ssize(skins); ++index) {
        const int price = skins[index].price;
        // A price of 0 marks a skin as earned by video, except for skin 0, which counts as coin
        // based and is unlocked from the start. So skin 4 at price 0 is RewardBased, and at price
        // 300 CoinBased.
        const bool rewarded = index > 0 && price == 0;
        data.ShopItemData.push_back({.ItemIndex = index,
                                     .UnlockStatus = index == 0 || settings::getInt(unlockKey(index)) == 1,
                                     .coinPrice = price,
                                     .itemStatus = rewarded ? ShopItemStatus::RewardBased : ShopItemStatus::CoinBased});
    }
    return data;
}

void ShopData::unlock(int index) {
    // at() throws on a bad index before anything is written to the settings.
    ShopItemData.at(index).UnlockStatus = true;
    settings::setInt(unlockKey(index), 1);
}

// Filters a copy by how a skin is got, so skins that are already unlocked stay in the result.
std::vector<ShopItem> ShopData::rewardItems() const {
    std::vector<ShopItem> items = ShopItemData;
    std::erase_if(items, [](const ShopItem& item) { return item.itemStatus != ShopItemStatus::RewardBased; });
    return items;
}

// Falls back to skin 0 when the stored number does not fit the table, as callers use the result as
// an index unchecked.
int storedSkin() {
    const int index = settings::getInt(keys::skin);
    return index >= 0 && index < std::ssize(skins) ? index : 0;
}

void switchToShopMusic(bool isMainMenu) {
    // Comes before the music switch is tested, so the level's ambience pauses even when music is
    // off.
    if (!isMainMenu) std::ranges::for_each(ambienceOf(loadedLevelNumber()), pause);
    if (isSwitchedOn(keys::musicOff)) return;
    if (isMainMenu) {
        pause("MainBgSound");
    } else if (VudadAzarorGameManager::instance) {
        pause(VudadAzarorGameManager::instance->music());
    }
    play("ShopBgSound");
}

void Shop::onEnable() {
    events->OnGamePaused(true);
    showBannerIfAllowed();
    switchToShopMusic(isMainMenu);
    *LevelManager::currentSkinIndex = storedSkin();
    frame(storedSkin());
    showBannerIfAllowed();
}

// An unlocked entry shows the owned plate alone; a locked one shows the lock with either the video
// plate or the price tag.
void Shop::start() {
    for (int index = 0; index < std::ssize(Shop_Data.ShopItemData); ++index) {
        const ShopItem& item = Shop_Data.ShopItemData[index];
        const Object& entry = Hand_Content->child(index);
        const bool locked = !item.UnlockStatus;
        kit::show(entry.child(Owned), !locked);
        kit::show(entry.child(Lock), locked);
        kit::show(entry.child(Video), locked && item.itemStatus == ShopItemStatus::RewardBased);
        kit::show(entry.child(PriceTag), locked && item.itemStatus == ShopItemStatus::CoinBased);
        entry.child(PriceTag).child(1).require<Text>().setNumber(item.coinPrice);
    }
    scrollView->setNormalizedPosition({0, 1});
    // After a short wait the list runs to its other end in 1.5 seconds and returns in 0.5, ending
    // where it began.
    tween::sequence(*this)
        .interval(0.1f)
        .append(scrollList(scrollView, 1, 0, 1.5f))
        .append(scrollList(scrollView, 0, 1, 0.5f));
}

void Shop::onDisable() {
    events->OnGamePaused(false);
    showBannerIfAllowed();
}

void Shop::frame(int index) {
    // Clearing comes first, so framing the same entry twice leaves it framed. Nothing is framed
    // yet on the first call.
    if (previousImgSelected) previousImgSelected->setSprite(unSelectedSprite);
    previousImgSelected = Hand_Content->child(index).require<Image>().setSprite(selectedSprite);
}

void Shop::SelectSkin(int currentIndex) {
    play("ButtonTap");
    *LevelManager::currentSkinIndex = currentIndex;
    frame(currentIndex);
    settings::setInt(keys::skin, currentIndex);
}

void Shop::grant(int index) {
    // The lock has to go, because it covers the entry and would turn the next touch into another
    // purchase.
    for (int mark = 0; mark < MarkCount; ++mark) kit::show(Hand_Content->child(index).child(mark), false);
    Shop_Data.unlock(index);
    SelectSkin(index);
}

void Shop::UnlockHandWith_Coins(int index) {
    const int price = Shop_Data.ShopItemData.at(index).coinPrice;
    if (coinBalance() < price) {
        play("Wrong");
        shell::vibrateIfAllowed(50);
        events->OnCoinsNotAvailable();
        return;
    }
    // Takes the flag and tests it in one step, so further purchases are ignored while coins fly.
    // It comes after the balance check, so a refused purchase does not leave the flag set.
    if (std::exchange(*isCoinsAnimRunning, true)) return;
    const Vec3 counter = VudadAzarorCoinsManager::instance->coinImgTr->position();
    const Vec3 tag = Hand_Content->child(index).child(PriceTag).child(0).position();
    // The callback captures nothing and so does not depend on the shop still being there. The skin
    // is granted below without waiting for it.
    events->OnCoinUpdate(-price, counter, tag, {-0.6f, 0.6f, 0}, {-0.2f, 0.2f, 0}, [] { *isCoinsAnimRunning = false; });
    platform::gameAnalytics().designEvent("hand_unlock_with_coins_" + std::to_string(index));
    report("rewarded", "GetFreeCoins_Shop", "GetFreeCoins_Shop");
    grant(index);
    reportCoins(platform::ResourceFlow::Sink, price, "purchaseHand", index);
}

void Shop::UnlockHandWith_RewardedVideo(int index) {
    MonetizationServices::Ads::ShowRewarded(callback(*this, &Shop::grant, index), "hand_unlock_with_rewardedvideo_");
}

void Shop::Get125CoinsOnReward() {
    MonetizationServices::Ads::ShowRewarded(callback(*this, &Shop::giveFreeCoins), "GetFreeCoins_NoCoinsPanel");
}

void Shop::giveFreeCoins() {
    awardFreeCoins(*GetCoinsBtn, callback(*this, &Shop::finishFreeCoins));
}

void Shop::finishFreeCoins() {
    GetCoinsBtn->setInteractable(true);
    kit::show(noCoinsPanel, false);
    *VudadAzarorCoinsManager::isCoinAnimationON = false;
    reportCoins(platform::ResourceFlow::Source, freeCoins, "getcoins_rewardbtn_noCoinsPanel",
                *LevelManager::currentLevel);
}

void Shop::ApplyHandSkinIfGameplayScene() {
    LevelManager::instance->SetCurrentHandGot(*LevelManager::currentSkinIndex);
    // Runs onDisable, which tells the game that the pause is over.
    object().setActive(false);
}

void Shop::BackHandSelection() {
    if (*VudadAzarorCoinsManager::isCoinAnimationON) return;
    GameManager::Instance->ShowInterStatialAds({.raw = "Ingame", .placement = analyticsName});
    fadeTo(isMainMenu ? mainMenuScene : gameplayScene);
}

void Shop::LoadGamePlay() {
    fadeTo(gameplayScene);
}

void Meter::start() {
    // The needle needs two slots to travel between.
    if (availableRewardBasedLockedItemsList.size() < 2) return kit::show(object(), false);
    const Object& row = horizontalLayoutGroup->object();
    for (const ShopItem& item : availableRewardBasedLockedItemsList) {
        if (std::ssize(handsAvailableList) == row.childCount()) break;
        Object& slot = row.child(static_cast<int>(handsAvailableList.size()));
        // The name carries the skin's index, which highlightSlots parses back: skin 7 gives "7".
        handsAvailableList.emplace_back(slot.setActive(true).setName(std::to_string(item.ItemIndex)));
        slot.child(0).child(0).require<Image>().setSprite(handsSprites.at(item.ItemIndex));
        currentBubbleHandIndexToUnlock = item.ItemIndex;
    }
    after(0.3f, &Meter::startNeedle);
}

void Meter::startNeedle() {
    // Stops the layout from placing the slots again, since the ends of the needle's path are read
    // once, just below.
    horizontalLayoutGroup->setEnabled(false);
    const Vec3 leftEdgePos{handsAvailableList.at(0)->position().x, needle->position().y, 0};
    const Vec3 rightEdgePos{handsAvailableList.back()->position().x, leftEdgePos.y, 0};
    // The first run brings the needle to the left end; the endless sweep then takes over the same
    // handle, so StopArrow can kill whichever is running. Slots are tested during the sweep only.
    sequence = tween::move(needle, leftEdgePos, xSpeed).owner(*this).onComplete([this, rightEdgePos] {
        sequence = tween::move(needle, rightEdgePos, xSpeed).ease(Ease::Linear).loops(tween::forever, Loop::Yoyo);
        sequence.onUpdate(callback(*this, &Meter::highlightSlots));
    });
}

void Meter::highlightSlots() {
    constexpr float reach = 0.5f;
    for (const Ref<Object>& slot : handsAvailableList) {
        Canvas* canvas = slot ? slot->get<Canvas>() : nullptr;
        if (!canvas) return;
        const float gap = std::abs(needle->position().x - slot->position().x);
        // Between slots the last pick stays. With slots at 1.0 and 2.2, a needle at 1.3 picks the
        // first, as the gaps are 0.3 and 0.9.
        if (gap <= reach) {
            currentHandIdToUnlock = std::stoi(slot->name());
            placeHolderImgInBtn->setSprite(handsSprites.at(currentHandIdToUnlock));
        }
        const bool lit = gap < reach;
        canvas->order = lit ? 1500 : 1000;
        kit::show(slot->child(1), lit);
        tween::scale(slot, lit ? Vec3{1.2f, 1.2f, 0} : Vec3{1, 1, 0}, 0.3f);
    }
}

void Meter::StopArrow() {
    // A negative number means that no slot has been reached yet.
    if (currentHandIdToUnlock < 0) return;
    // The pick changes only while the sweep updates, so killing it fixes the skin that claim will
    // use after the video.
    sequence.kill();
    MonetizationServices::Ads::ShowRewarded(callback(*this, &Meter::claim), "NewPanelVideo");
}

void Meter::claim() {
    claimPanelImg->setSprite(handsSprites.at(currentHandIdToUnlock));
    settings::setInt(keys::skin, currentHandIdToUnlock);
    LevelManager::instance->ShowClaimPanel();
}

} // namespace fb::vudad_azaror
