#pragma once

#include "engine/core/template.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/tween/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "games/physics_puzzles/vudad_azaror/events.hpp"

#include <deque>

namespace fb::vudad_azaror {

inline constexpr int freeCoins = 125;

/// The stored balance, which Vuzu va Dodev shares.
int coinBalance();
/// Flies the reward of an advertisement from its button, which is switched off, to the counter.
void awardFreeCoins(Button& button, Action onComplete);

/// Keeps the flying coins for the whole run.
class PersistantCoinPool : public Component {
public:
    static inline Ref<PersistantCoinPool> instance;

    Object& take(const Template& recipe);
    void giveBack(Object& coin);

    std::deque<Ref<Object>> coinPool;

private:
    void awake() override;
};

/// The coin counter. It stores each change of the balance as its coins arrive, or when it goes away before that.
class VudadAzarorCoinsManager : public Component {
public:
    static inline Ref<VudadAzarorCoinsManager> instance;
    /// While set, nothing leaves the screen by itself.
    static inline PerRun<bool> isCoinAnimationON;

    /// Each limit holds the least and the most scatter: the first in x, the second in y.
    void CoinTextUpdates(int coins, Vec3 startPos, Vec3 endPos, Vec3 minRandLimit, Vec3 maxRandLimit,
                         Action onComplete);
    void GiveCoins();
    void HideScoreAddingText();
    void PlayCoinCounterSound();

    Ref<Object> coinImgTr;
    Template coinTemplate;
    Ref<Text> coinText;
    Ref<Text> scoresToAdd;
    Ref<ParticleSystem> coinsBarParticles;

private:
    void awake() override { instance = *this; }
    void onEnable() override;
    void start() override { showBalance(); }
    void onDisable() override;
    Tween flyCoin(Vec3 scatterPoint, Vec3 end, float delay);
    void finishAward(const Action& onComplete);
    void finishSpend(int coins, const Action& onComplete);
    void showChange(int amount, int iterator, const Action& onComplete);
    void showBalance();

    std::vector<Ref<Object>> flying;
    int coinsToAdd = 0;
    int unstoredAward = 0;
    int unstoredSpend = 0;
    bool isCoinSoundPlayed = false;
};

} // namespace fb::vudad_azaror
