#pragma once

#include "engine/core/core.hpp"
#include "engine/particles/particles.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/ui/text.hpp"
#include "shell/ui/dialogue_base_class.hpp"

namespace fb::vuzu_va_dodev {

/// The coin counter. It alone changes the stored balance, behind a flight of five coins.
class CoinsManager : public Component {
public:
    static inline Ref<CoinsManager> instance;

    /// A gain flies from the position to the counter, and a payment (a negative count) the other way.
    void ShowcaseCoins(int showcaseCoinsCount, Vec3 coinStartingPos, Action onComplte);
    void UpdateCoinsText();

    /// A payment has just left the stored balance, some time before its animation ends.
    Event<> paid;

    Ref<Object> coinImgTr;
    Ref<Text> coinText;
    Ref<Text> scoresToAdd;
    /// Its first child holds the particles that it leaves.
    Template coinTemplate;
    Ref<ParticleSystem> coinsBarParticles;

private:
    void onEnable() override;
    void onDisable() override;
    void start() override { UpdateCoinsText(); }

    Routine burst(int count, Vec3 centre, Action onComplete);
    Routine flyCoin(Vec2 from);
    Routine countUp(int count);

    static constexpr float spawnWait = 0.05f;
    static constexpr float coinLerpDur = 0.5f;
    float radius = 0.5f;
    float duration = 1;
    bool IsCoinSinking = false;
    Vec3 coinTargetPos{0};
};

/// The arrow of the reward meter, whose zones are tagged with their multipliers.
class MultiplierArrowScript : public Component, public ContactListener2D {
    void onTriggerEnter(Collider2D& zone) override;
    void onTriggerExit(Collider2D& zone) override;
};

/// A popup whose body grows as it fades in, with haptics whatever the player's setting.
class GrowingPanel : public DialogueBaseClass {
public:
    void OpenPanel() override;
};

/// Offers coins for an advertisement.
class FreeCoinsRewardPanel : public GrowingPanel {
public:
    static constexpr int reward = 500;

    using DialogueBaseClass::ClosePanel;
    void ClosePanel() override;
    void GetFreeCoinsOnRewardVideo();

    Ref<Object> coinImgTr;
    /// The popup over which this one may open. While it is up, drawing stays blocked.
    Ref<Object> beneath;

private:
    void grantCoins();

    bool rewardedVideoClicked = false;
};

} // namespace fb::vuzu_va_dodev
