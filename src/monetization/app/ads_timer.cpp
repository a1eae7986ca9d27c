/*
 * Decides when each game may show its next interstitial. Delays are lengths in seconds and
 * deadlines are moments on the clock: SetInterstitialDelayForAllGame fills the delays from
 * AppConstants through two tables, and ExtendInterstitialTime turns them into deadlines counted
 * from now. ReadyForNextInterstitials compares the clock with one of a game's two deadlines,
 * chosen by whether its first ad has been shown. start sets only the delays, so no game is ready
 * until one of the Extend calls follows.
 */
#include "monetization/app/ads_timer.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/persistent.hpp"
#include "platform/game_analytics.hpp"
#include "tuning/app_constants.hpp"

#include <algorithm>

namespace fb {
namespace {

using Values = AppConstantValues;

// Holds member pointers instead of numbers, so the table can be constant while the values are read
// from AppConstants each time the delays are set. A later call thus picks up constants that have
// changed since.
struct TwoDelays {
    GameType game;
    int Values::* first;
    int Values::* regular;
};

// For games that wait equally long before the first interstitial and the later ones.
struct OneDelay {
    GameType game;
    int Values::* delay;
};

constexpr TwoDelays gamesWithAFirstDelay[]{
    {GameType::VirEvuv, &Values::InitialInterTimerStrVirevuvFirstAdLunch, &Values::InitialInterTimerStrVirevuv},
    {GameType::VeveviZorezi, &Values::InitialInterTimerStrBulletFirstAdLunch, &Values::InitialInterTimerStrBullet},
    {GameType::VuzuVaDodev, &Values::InitialInterTimerStrVuzuVaDodevFirstAdLunch,
     &Values::InitialInterTimerStrVuzuVaDodev},
    {GameType::vozazErediz, &Values::InitialInterTimerVozazEredizFirstAds, &Values::InitialInterTimerVozazErediz},
    {GameType::FruitMerg, &Values::NextInterstitialDelayFirstAdFruitMerge, &Values::InterFruitMerge},
    {GameType::FigetPopit, &Values::NextInterstitialDelayFirstAdFigetPopit, &Values::NextInterstitialDelayFigetPopit},
    {GameType::DalgonaCandy, &Values::NextInterstitialDelayDalGonaCandyFirstAd,
     &Values::NextInterstitialDelayDalGonaCandy},
    {GameType::DedivEridPuzlle, &Values::NextInterstitialDelayFirstAdDedivEridPuzlle,
     &Values::NextInterstitialDelayDedivEridPuzlle},
    {GameType::NumberMerg, &Values::NextInterstitialDelayNumberMergFirstTime, &Values::NextInterstitialDelayNumberMerg},
    {GameType::loadingAd, &Values::NextInterstitialOnLoadingIfTimersResetAllGameTrueFirstTime,
     &Values::NextInterstitialOnLoadingIfTimersResetAllGameTrue},
    {GameType::ZORB, &Values::NextInterstitialDelayZorbFirstAd, &Values::NextInterstitialDelayZorb},
    {GameType::EmojiPuzzle, &Values::NextInterstitialDelayEmojiPuzzleFirstAd,
     &Values::NextInterstitialDelayEmojiPuzzle},
    {GameType::GridClear, &Values::NextInterstitialGridClearFirstAd, &Values::NextInterstitialGridClearRegular},
};

// A game listed in neither table gets no delays from SetInterstitialDelayForAllGame. Unless
// SetInterstitialDelay is called for it separately, ExtendInterstitialTime skips it and it does
// not become ready.
constexpr OneDelay gamesWithOneDelay[]{
    {GameType::MainSelection, &Values::NextInterstitialDelaySelection},
    {GameType::FindColor, &Values::NextInterstitialDelayFindNumber},
    {GameType::ZozevAdu, &Values::NextInterstitialDelayZozevAdu},
    {GameType::TictacToe, &Values::NextInterstitialDelayTictacToe},
    {GameType::CatchTheStick, &Values::NextInterstitialDelayCatchTheStick},
    {GameType::BombDiffused, &Values::NextInterstitialDelayBombDiffused},
    {GameType::CutinHalf, &Values::NextInterstitialDelayCutinHalf},
    {GameType::BasketBall, &Values::NextInterstitialDelayBasketBall},
    {GameType::Snooker, &Values::NextInterstitialDelaySnooker},
    {GameType::FindEmoji, &Values::NextInterstitialDelayFindEmoji},
    {GameType::PingBall, &Values::NextInterstitialDelayPingBall},
    {GameType::FlipCard, &Values::NextInterstitialDelayFlipCard},
    {GameType::NumberSwipe, &Values::NextInterstitialDelayNumberSwipe},
    {GameType::Chopit, &Values::NextInterstitialDelayChopit},
    {GameType::teethGame, &Values::NextInterstitialDelayteethGame},
    {GameType::keyboard, &Values::NextInterstitialDelaykeyboard},
    {GameType::GlassCrack, &Values::NextInterstitialDelayGlassCrack},
    {GameType::BlackBoard, &Values::NextInterstitialDelayBlackBoard},
    {GameType::LightingBlub, &Values::NextInterstitialDelayLightingBlub},
    {GameType::ReziZaredo, &Values::NextInterstitialDelayReziZaredo},
    {GameType::Screwtap, &Values::NextInterstitialDelayScrewtap},
    {GameType::PianoGame, &Values::NextInterstitialDelayPianoGame},
    {GameType::Speaker, &Values::NextInterstitialDelaySpeaker},
    {GameType::CookieTap, &Values::NextInterstitialDelayCookieTap},
    {GameType::HammerTap, &Values::NextInterstitialDelayHammerTap},
    {GameType::InsectsKiller, &Values::NextInterstitialDelayInsectsKiller},
    {GameType::NewTons_Pendolum, &Values::NextInterstitialDelayNewTons_Pendolum},
    {GameType::Stamp, &Values::NextInterstitialDelayStamp},
    {GameType::MirrorCleaning, &Values::NextInterstitialDelayMirrorCleaning},
    {GameType::BubbleUp, &Values::NextInterstitialDelayBubbleUp},
    {GameType::Gyroball, &Values::NextInterstitialDelayGyroball},
    {GameType::LeafRotate, &Values::NextInterstitialDelayLeafRotate},
    {GameType::PopitGame, &Values::NextInterstitialDelayPopitGame},
    {GameType::NailTap, &Values::NextInterstitialDelayNailTap},
    {GameType::FigetSpinner, &Values::NextInterstitialDelayFigetSpinner},
    {GameType::SteakerPeels, &Values::NextInterstitialDelaySteakerPeels},
    {GameType::Hammer3d, &Values::NextInterstitialDelayHammer3d},
    {GameType::VizozEro, &Values::NextInterstitialDelayVizozEro},
    {GameType::PopIt3d, &Values::NextInterstitialDelayPopit3d},
};

} // namespace

void AdsTimerAndCallBack::awake() {
    keepFirst(Instance, *this);
    log::setEnabled(false);
}

void AdsTimerAndCallBack::start() {
    // A doomed duplicate would otherwise initialise the analytics and subscribe to the impressions
    // a second time.
    if (isDoomed()) return;
    platform::gameAnalytics().initialize();
    platform::gameAnalytics().subscribeToMaxImpressions();
    Gametype = GameType::MainSelection;
    SetInterstitialDelayForAllGame();
}

bool AdsTimerAndCallBack::ReadyForNextInterstitials(GameType game) const {
    // The at call throws std::out_of_range for an index past the array, where a plain subscript
    // would read beyond it.
    const Pace& pace = paces.at(static_cast<std::size_t>(game));
    if (!pace.deadlines) return false;
    // With delays of 60 and 30 armed at 100, the deadlines are 160 and 130. Before the first ad
    // the 160 counts, afterwards the 130. The comparison is strict, so at exactly 160 a game still
    // waiting for its first ad is not ready.
    return clock::now() > (pace.hasFirstAdBeenShown ? pace.deadlines->regular : pace.deadlines->first);
}

void AdsTimerAndCallBack::SetInterstitialFirstAdsWatchedStatus(GameType game) {
    // Only flags change here. If the regular deadline has already passed, the game stays ready
    // until ExtendInterstitialTime arms it again.
    paceOf(game).hasFirstAdBeenShown = true;
    paceOf(GameType::loadingAd).hasFirstAdBeenShown = true;
}

void AdsTimerAndCallBack::ExtendInterstitialTime(GameType game) {
    Pace& pace = paceOf(game);
    // Both deadlines are armed together, whichever is in use, so the switch from first to regular
    // finds a value in place. A game without delays is left unarmed.
    if (pace.delays) pace.deadlines = Times{clock::now() + pace.delays->first, clock::now() + pace.delays->regular};
}

void AdsTimerAndCallBack::ExtendInterstitialTimeForAll(const std::vector<GameType>& excludedGames) {
    for (std::size_t index = 0; index < paces.size(); ++index) {
        const auto game = static_cast<GameType>(index);
        // An empty list excludes nothing, so each game that has delays is armed.
        if (std::ranges::count(excludedGames, game) == 0) ExtendInterstitialTime(game);
    }
}

void AdsTimerAndCallBack::SetInterstitialDelay(GameType game, float firstAdDelay, float regularAdDelay,
                                               bool HasFirstWatced) {
    paceOf(game).delays = Times{firstAdDelay, regularAdDelay};
    // Setting delays also overwrites the flag, so passing false sends a game back to its first-ad
    // wait even if it has shown one.
    paceOf(game).hasFirstAdBeenShown = HasFirstWatced;
}

void AdsTimerAndCallBack::SetInterstitialDelayForAllGame() {
    const auto secondsIn = [](int Values::* field) { return static_cast<float>((*AppConstants).*field); };
    for (const auto& [game, first, regular] : gamesWithAFirstDelay) {
        SetInterstitialDelay(game, secondsIn(first), secondsIn(regular), false);
    }
    for (const auto& [game, delay] : gamesWithOneDelay) {
        // Passing true selects the regular deadline from the outset. As both delays are equal
        // here, the flag does not alter the wait.
        SetInterstitialDelay(game, secondsIn(delay), secondsIn(delay), true);
    }
}

} // namespace fb
