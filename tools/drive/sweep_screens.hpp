#pragma once

// The screens of the scenes that the button and advertisement sweeps tap: which they are, how a launch reaches one,
// and the listings of their buttons that the sweeps share.
#include "drive/commands.hpp"
#include "drive/jobs.hpp"
#include "drive/session.hpp"
#include "drive/sweep_shell_panels.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fb::drive {

/// How long a scene runs before its buttons are listed and tapped.
inline constexpr double settleSeconds = 1.5;

/// The remote values that set how long the interstitials of a game wait: the first one and those after it. They are
/// the interstitial timers of src/monetization/app/remote_keys.cpp, in its order; a timer added there belongs here too.
inline constexpr const char* interstitialTimers[] = {"InterTimerVirevuvFirst",
                                                     "InterTimerVirevuv",
                                                     "InterTimeBulletFirst",
                                                     "InterTimeBullet",
                                                     "InterTimeVuzuVaDodevFirst",
                                                     "InterTimeVuzuVaDodev",
                                                     "InterTimeVozazEredizFirstAds",
                                                     "InterTimeVozazErediz",
                                                     "InterFirstAdFruitMerge",
                                                     "InterFruitMerge",
                                                     "InterTimeFigetPopitFirstAd",
                                                     "InterTimeFigetPopit",
                                                     "InterTimeDalGonaCandyFirstAd",
                                                     "InterTimeDalGonaCandy",
                                                     "DedivEridPuzlleFirstAd",
                                                     "DedivEridPuzlle",
                                                     "InterTimeNumberMergFirst",
                                                     "InterTimeNumberMerg",
                                                     "LoadingAdsTimeIfResetAllAdsTrueFirstAds",
                                                     "LoadingAdsTimeIfResetAllAdsTrue",
                                                     "InterTimeZorbFirstAd",
                                                     "InterTimeZorb",
                                                     "InterTimeEmojiPuzzleFirstAd",
                                                     "InterTimeEmojiPuzzle",
                                                     "InterTimerGridClearFirstAd",
                                                     "InterTimerGridClear",
                                                     "InterTimeSelection",
                                                     "ZozevAdu",
                                                     "TictacToe",
                                                     "CatchTheStick",
                                                     "BombDiffused",
                                                     "CutinHalf",
                                                     "BasketBall",
                                                     "Snooker",
                                                     "FindEmoji",
                                                     "PingBall",
                                                     "FlipCard",
                                                     "FindNumber",
                                                     "NumberSwipe",
                                                     "Chopit",
                                                     "teethGame",
                                                     "keyboard",
                                                     "GlassCrack",
                                                     "BlackBoard",
                                                     "LightingBlub",
                                                     "ReziZaredo",
                                                     "Screwtap",
                                                     "PianoGame",
                                                     "Speaker",
                                                     "CookieTap",
                                                     "HammerTap",
                                                     "InsectsKiller",
                                                     "NewTons_Pendolum",
                                                     "Stamp",
                                                     "MirrorCleaning",
                                                     "BubbleUp",
                                                     "Gyroball",
                                                     "LeafRotate",
                                                     "PopitGame",
                                                     "NailTap",
                                                     "FigetSpinner",
                                                     "SteakerPeels",
                                                     "InterTimeHammer3d",
                                                     "InterTimerVizozEro",
                                                     "InterTimerPopit3d",
                                                     "InterTimeMiniGame",
                                                     "InterTimeToyGame",
                                                     "InterTimeBubbleShooter",
                                                     "InterTimeBubbleShooterFirstAds"};

/// Which screen of a scene is swept.
enum class Stage {
    /// As the scene opens.
    First,
    /// Where one round played by the scene's player leaves it: a win, lose or result panel.
    Result,
    /// A panel that comes mid-round after a few touches of the sweep's own.
    Offer,
    /// What one tap on a button of the first screen opens without leaving the scene: a pause, settings or list panel;
    /// and what a tap on a button of that panel opens in turn.
    Opened,
    /// Where a scene stands after it has been left untouched for a while, if its buttons changed: a round lost on time.
    Waited,
    /// Where a round lost by a careless player's touches leaves the scene: a game-over or fail panel.
    Lost,
    /// A panel of the shell or of the consent forms, brought as a player meets it.
    Panel,
    /// What is left once the full-screen advertisement that a tap on a swept screen asks for has closed, where the
    /// scene stays and other buttons show: a rewarded unlock, a revive, a reward claimed.
    BehindAd,
};

struct Sweep {
    std::string scene;
    bool withOverlay = false;
    std::uint64_t seed = 1;
    /// Counts from 1; at 0 the scene opens as it comes.
    int level = 0;
    Stage stage = Stage::First;
    /// For `Opened`, the buttons that open the screen, tapped in turn.
    std::vector<std::string> openers;
    /// For `Opened`, whether the openers are tapped on the scene's offer, once the taps have brought it.
    bool onOffer = false;
    /// For `Opened`, whether the openers are tapped on the screen of a lost round, once the touches have brought it.
    bool onLost = false;
    /// For `Panel`, how the panel comes.
    const ShellPanel* panel = nullptr;
    /// For `Opened`, the buttons of the screens that the openers were tapped on, the first of them included.
    std::vector<std::string> behind;
    /// For `BehindAd`, the screen on which the last opener, the one that asks for the advertisement, is tapped.
    Stage tappedOn = Stage::First;
    /// Every interstitial's timer starts at 0, so that each tap that may bring one does.
    bool adsDue = false;
};

/// What a scene's first screen holds, as one listing job leaves it for the sweep.
struct Listing {
    std::vector<std::string> buttons;
    std::vector<std::pair<std::string, std::string>> pairs;
    /// The buttons on top when a trial's watch ends, in a launch that was not touched: what a tap that changes
    /// nothing leaves, also where a button comes in by itself meanwhile (the overlay's next game).
    std::vector<std::string> untouched;
    /// What such a launch loses by itself meanwhile: parts that come and go (a bug, a bubble).
    std::vector<std::string> vanishedUntouched;
};

Listing readListing(const std::filesystem::path& file);

/// The screens to sweep: each scene's first, a second level's, a round's result and the known offers.
std::vector<Sweep> chosenSweeps(const Options& options);
/// Lists the buttons of each screen, a job each, into the folder. Tells how many listings failed.
int listScreens(const std::vector<Sweep>& sweeps, const std::filesystem::path& folder, int parallel);
/// The buttons of each scene's first screen, from the listings in the folder.
std::map<std::string, std::vector<std::string>> firstScreensOf(const std::vector<Sweep>& sweeps,
                                                               const std::filesystem::path& folder);
/// The screens that some taps deep open, and the folder of their listings.
using Opened = std::pair<std::vector<Sweep>, std::filesystem::path>;

/// Finds and lists the screens one tap deep and more, each depth from the one before.
std::vector<Opened> deeperScreens(const std::vector<Sweep>& sweeps, const std::filesystem::path& folder, int parallel,
                                  const std::map<std::string, std::vector<std::string>>& firstScreens, Tally& tally);

/// Visits each button of each listed screen with the screen's listing, but a button of a scene's first screen there
/// only (a shell panel's buttons are all its own), and a screen left alone only where its buttons changed.
template <class Visit>
void forEachListedButton(const std::vector<Opened>& screens,
                         const std::map<std::string, std::vector<std::string>>& firstScreens, Visit visit) {
    for (const auto& [swept, from] : screens) {
        for (std::size_t index = 0; index < swept.size(); ++index) {
            const Sweep& sweep = swept[index];
            const std::filesystem::path file = from / fmt::format("{}.json", index);
            if (!std::filesystem::exists(file)) continue;
            const Listing listing = readListing(file);
            const auto found = firstScreens.find(sweep.scene);
            const std::vector<std::string> first =
                found == firstScreens.end() ? std::vector<std::string>{} : found->second;
            const bool isFirst = sweep.stage == Stage::First && sweep.level == 0;
            if (sweep.stage == Stage::Waited && first == listing.buttons) continue;
            for (const std::string& button : listing.buttons) {
                if (!isFirst && !sweep.panel && std::ranges::find(first, button) != first.end()) continue;
                visit(sweep, listing, button);
            }
        }
    }
}

/// Waits until the buttons and the advertisements have stood still for a while.
void waitUntilStill(Session& game);

void printVerdict(const Sweep& sweep, const std::string& what, const std::string& button, bool passed,
                  const std::string& why = {});

/// Puts a finger on the button listed under this path, and lifts it in the next frame.
using TapButton = std::function<void(const std::string& button)>;
/// Runs `work` in a launch of its own that stands at the swept screen, as each of the button sweep's trials does.
/// Tells whether it ran without a fault; throws if the screen cannot be reached.
bool inTrial(const Sweep& sweep, const std::function<void(Session& game, const TapButton& tap)>& work);

} // namespace fb::drive
