#pragma once

#include "engine/particles/particle_system.hpp"
#include "games/physics_puzzles/vudad_azaror/shop.hpp"

namespace fb::vudad_azaror {

/// A bubble that flies to and fro over the level with a reward in it.
class FlyingRewardButton : public Component {
public:
    /// The bubble that was enabled last.
    static inline Ref<FlyingRewardButton> Instance;

    void StartFlying();
    void StopFlying();

    Ref<Object> leftEdge;
    Ref<Object> rightEdge;
    float flightDuration = 5;
    Ref<ParticleSystem> smokeParticles;
    bool isFlying = true;

private:
    void onEnable() override { Instance = *this; }
    void flyPass();
    Vec3 oppositeOf(Vec3 point) const;

    Ref<Object> startingPoint;
};

/// Does nothing in a scene without a bubble.
void stopFlyingBubble();

/// Dresses the hand in a skin for an advertisement, without unlocking it.
class HandUnlockScript : public Component {
public:
    void UnlockHandWithRewardVideo();
    void DisableFlyingHandRewardBubble() { stopFlyingBubble(); }

    std::vector<ShopItem> availableRewardBasedLockedItemsList;
    Ref<Image> handInBubbleImg;
    int currentBubbleHandIndexToUnlock = -1;

private:
    void start() override;
    void offer();
    void dressHand();
};

class HintUnlockScriptInBubble : public Component {
public:
    void ShowHintWithRewardVideo();
    void DisableFlyingHintRewardBubble() { stopFlyingBubble(); }

private:
    void start() override { FlyingRewardButton::Instance->StartFlying(); }
    void revealHint();
};

/// Keeps the banner up while the no-coins panel comes and goes.
class NoCoinsBanners : public Component {
    void onEnable() override;
    void onDisable() override;
};

/// Swaps the banner for a medium rectangle while its panel is shown.
class BigBannerScript : public Component {
    void onEnable() override;
    void onDisable() override;
};

/// Shows the banner with its panel.
class HideTopBanner : public Component {
    void onEnable() override;
};

} // namespace fb::vudad_azaror
