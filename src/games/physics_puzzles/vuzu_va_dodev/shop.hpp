#pragma once

#include <vector>

#include "engine/ui/image.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/coins.hpp"

namespace fb::vuzu_va_dodev {

class CharacterBtnScript;

/// A ball for sale. Its children are its picture, its price tag and its unlocked sign.
class ShopItemBtn : public Component {
public:
    static constexpr int price = 500;
    /// A purchase is running, and others are refused.
    static inline PerRun<bool> isAnimating;

    static bool isOwned(int id);
    /// The ball in use: the stored one, if it is owned.
    static int selectedBall();

    void AttemptUnlock();
    void SelectItem();
    void UnlockItem(bool isUnlocked);

    Sprite mySprite;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void AnimateUnlock();
    void finishPurchase();
    void applyBall();
    void markIfChosen(int chosenId);

    int myId = 0;
    Ref<Image> myItemImg;
    Ref<Object> priceTag;
    Ref<Object> unlockedSign;
};

/// The shop, with a page of balls and one of enemy skins.
class ShopPanel : public DialogueBaseClass {
public:
    using DialogueBaseClass::ClosePanel;
    void ClosePanel() override;
    void OpenBallsTab() { openTab(true); }
    void OpenCharactersTab() { openTab(false); }
    void UnSelect();

    Ref<Object> skinsPanel;
    Ref<Object> charactersPanel;
    Ref<Object> skinTabBtn;
    Ref<Object> characterTabBtn;
    std::vector<Ref<CharacterBtnScript>> characterScript;

private:
    void openTab(bool balls);
};

/// An enemy skin in the shop. The enemies put it on when the shop closes.
class CharacterBtnScript : public Component {
public:
    void Select();
    void UnSelect() { selectedImg->setActive(false); }

    int characterID = 0;
    Ref<Object> characterImg;
    Ref<Object> lockedLook;
    Ref<Object> selectedImg;
    Ref<ShopPanel> shopPanelScript;

private:
    void onEnable() override;
    bool isUnlocked() const;
    void choose();
};

/// Offers a ball for an advertisement.
class NewSkinPanel : public GrowingPanel {
public:
    using DialogueBaseClass::ClosePanel;
    void OpenPanel() override;
    void ClosePanel() override;
    void ClaimNewSkin();

    Ref<Image> getRandomUnlockedItem;

private:
    void start() override { object().setActive(false); }
    void grantSkin();

    bool rewardedVideoClicked = false;
};

/// Puts the stored ball on the line and the HUD when a level starts. It must start after those two.
class StoredBall : public Component {
public:
    std::vector<Sprite> balls;

private:
    void start() override;
};

/// A shop item's record.
struct ItemDataSO {
    int currentLevelNumProgressive = 1;
    int currentLevelNumReal = 1;
    int currentShopItemId = 0;
    bool isUnlockedStatus = false;
};

} // namespace fb::vuzu_va_dodev
