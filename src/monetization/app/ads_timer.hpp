#pragma once

#include "engine/core/component.hpp"
#include "tuning/game_type.hpp"

#include <array>
#include <optional>
#include <vector>

namespace fb {

/// Paces the interstitials of each game, in game time, and knows which game is on screen. A game waits for its
/// first-ad delay until its first interstitial has been shown, and for its regular delay from then on.
class AdsTimerAndCallBack : public Component {
public:
    static inline Ref<AdsTimerAndCallBack> Instance;

    GameType Gametype = GameType::MainSelection;

    /// False until the game's deadlines have been armed.
    bool ReadyForNextInterstitials(GameType game) const;
    bool ShouldShowAd(GameType game) const { return ReadyForNextInterstitials(game); }
    /// Counts for the loading scene too.
    void SetInterstitialFirstAdsWatchedStatus(GameType game);

    /// Arms deadlines afresh, from now.
    void ExtendInterstitialTime(GameType game);
    void ExtendInterstitialTimeForAll(const std::vector<GameType>& excludedGames = {});

    /// These leave the deadlines as they are.
    void SetInterstitialDelay(GameType game, float firstAdDelay, float regularAdDelay, bool HasFirstWatced);
    void SetInterstitialDelayForAllGame();

private:
    struct Times {
        double first;
        double regular;
    };
    struct Pace {
        std::optional<Times> delays;
        std::optional<Times> deadlines;
        bool hasFirstAdBeenShown = false;
    };

    void awake() override;
    void start() override;
    Pace& paceOf(GameType game) { return paces.at(static_cast<std::size_t>(game)); }

    std::array<Pace, static_cast<std::size_t>(GameType::None) + 1> paces;
};

/// The game on screen.
inline GameType currentGameType() {
    return AdsTimerAndCallBack::Instance->Gametype;
}

} // namespace fb
