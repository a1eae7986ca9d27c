#pragma once

#include "engine/core/core.hpp"

namespace fb {
class AudioSource;
class Text;
} // namespace fb

namespace fb::fidget_spinner {

/// The three upgrade levels, and what follows from them.
struct Upgrades {
    void derive();

    int greaseLevel = 0;
    int greaseMultiplier = 0;
    int nextGreaseMultiplier = 0;
    int greaseUpgradePrice = 0;
    int speedLevel = 0;
    int speedMultiplier = 0;
    int nextSpeedMultiplier = 0;
    int speedUpgradePrice = 0;
    int restlessLevel = 0;
    int restlessMultiplier = 0;
    int nextRestlessMultiplier = 0;
    int restlessUpgradePrice = 0;
};

/// Works out the upgrades for a visit, and looks after their panel. Nothing sells an upgrade.
class FigetUpgradeManager : public Component {
public:
    static inline PerRun<Upgrades> upgrades;

    Routine AnimateSpeedArrow() { return blinkArrow(SpeedShopButton); }
    Routine AnimateGreaseArrow() { return blinkArrow(GreaseShopButton); }
    Routine AnimateRestlessArrow() { return blinkArrow(RestlessShopButton); }

    Ref<Object> SpeedShopButton;
    Ref<Object> GreaseShopButton;
    Ref<Object> RestlessShopButton;
    Ref<Object> PurchaseSpeedButton;
    Ref<Object> PurchaseGreaseButton;
    Ref<Object> PurchaseRestlessButton;
    Ref<Object> banner;

private:
    void start() override;
    Routine blinkArrow(Ref<Object> shopButton);
};

/// Writes the spinner's shared values into the texts.
class TextManager : public Component {
public:
    void UpdateGameTexts();
    void ShowUpgradeFillAmountText();
    void HideUpgradeFillAmountText();

    Ref<Text> SpeedometerText;
    Ref<Text> SpinsText;
    Ref<Text> SwipesLeftText;
    Ref<Text> UpgradeFillAmountText;

private:
    void start() override;
    void update() override;
};

/// Keeps the whirr in tune with the speed, and has the shop's sounds.
class FigetSoundController : public Component {
public:
    void PlayCollectCoinsSound();
    void PlayOpenShopPanelSound();
    void PlaySwitchTabSound();
    void PlayPurchaseUpgradeSound();

    Ref<AudioSource> FidgetSound;
    Ref<AudioSource> collectCoins;
    Ref<AudioSource> openShopPanel;
    Ref<AudioSource> switchTab;
    Ref<AudioSource> purchaseUpgrade;

private:
    void start() override;
    void update() override;
};

} // namespace fb::fidget_spinner
