#pragma once

#include "engine/core/per_run.hpp"
#include "engine/tween/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"

#include <array>

namespace fb::vudad_azaror {

enum class ShopItemStatus { CoinBased, RewardBased, Unavailable };

struct ShopItem {
    int ItemIndex = 0;
    bool UnlockStatus = false;
    int coinPrice = 0;
    ShopItemStatus itemStatus = ShopItemStatus::CoinBased;
};

struct ShopData {
    /// The catalogue, with the stored unlocks.
    static ShopData load();
    void unlock(int index);
    std::vector<ShopItem> rewardItems() const;

    std::vector<ShopItem> ShopItemData;
};

struct Skin {
    const char* name;
    Color shine;
    /// Without a price it costs an advertisement.
    int price = 0;

    Sprite open() const { return std::string("vudad_azaror/open_") + name; }
    Sprite closed() const { return std::string("vudad_azaror/closed_") + name; }
};

/// The first is owned from the start.
inline constexpr std::array<Skin, 9> skins{{
    {"star", rgb(0xFFF3B0)},
    {"strawberry", rgb(0xFFB3C7), 125},
    {"snowflake", rgb(0xD2F4FF)},
    {"herb", rgb(0xB6F5A0), 250},
    {"fire", rgb(0xFFB25C)},
    {"gear", rgb(0xFFFFFF), 375},
    {"alien", rgb(0xDCC6FF)},
    {"crown", rgb(0xFFD966), 500},
    {"rainbow", rgb(0x9FFFEA)},
}};

/// The skin in use; the first, if the stored one does not exist.
int storedSkin();
/// Pauses what the menu or the level was playing, and starts the shop's tune.
void switchToShopMusic(bool isMainMenu);

/// The shop of hand skins. The game is paused while it is shown.
class HandSelctionScript : public Component {
public:
    /// The first children of an entry of the list.
    enum Mark { Owned, Lock, Video, PriceTag, MarkCount };

    static inline Ref<HandSelctionScript> Instance;
    static inline PerRun<bool> isCoinsAnimRunning;

    void SelectSkin(int currentIndex);
    void UnlockHandWith_Coins(int index);
    void UnlockHandWith_RewardedVideo(int index);
    void Get125CoinsOnReward();
    void ApplyHandSkinIfGameplayScene();
    void BackHandSelection();
    void LoadGamePlay();

    ShopData Shop_Data;
    Ref<Object> Hand_Content;
    Sprite selectedSprite;
    Sprite unSelectedSprite;
    Ref<ScrollView> scrollView;
    bool isMainMenu = false;
    Ref<Button> GetCoinsBtn;
    Ref<Object> noCoinsPanel;

private:
    void awake() override { Instance = *this; }
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void frame(int index);
    void grant(int index);
    void giveFreeCoins();
    void finishFreeCoins();

    Ref<Image> previousImgSelected;
};

/// A needle that sweeps over a row of hands. The player stops it, and gets that hand for an advertisement.
class HandlsMeterScript : public Component {
public:
    void StopArrow();

    Ref<Object> needle;
    Ref<GridLayout> horizontalLayoutGroup;
    std::vector<ShopItem> availableRewardBasedLockedItemsList;
    std::vector<Sprite> handsSprites;
    Ref<Image> placeHolderImgInBtn;
    Ref<Image> claimPanelImg;
    /// Seconds for one pass.
    float xSpeed = 0.9f;
    int currentHandIdToUnlock = -1;
    int currentBubbleHandIndexToUnlock = -1;

private:
    void start() override;
    void startNeedle();
    void highlightSlots();
    void claim();

    std::vector<Ref<Object>> handsAvailableList;
    Tween sequence;
};

} // namespace fb::vudad_azaror
