#pragma once

#include "drive/commands.hpp"
#include "harness/player.hpp"

namespace fb::drive {

/// The harness as the driver uses it: it prints the game's faults, and gives up on a frame or a player that never ends.
class Session : public Harness {
public:
    explicit Session(std::uint64_t seed, const std::string& dataDirectory = {});
    ~Session() override;

    /// Runs some work, taking an exception from it as a fault. Tells whether the session is still free of faults.
    bool attempt(const Action& work);

    /// Runs the active scene's player.
    PlayResult playOneRound();

    /// While set, a full-screen advertisement is closed by a touch on its close button as soon as that button would
    /// take it, as by a player who does not sit through it; `adsClosedByButton` counts those touches.
    bool closesAdsByButton = false;
    int adsClosedByButton = 0;

protected:
    void runFrame(Application& application, double seconds) override;
    /// The frame itself, for a subclass to time or to photograph.
    virtual void advance(Application& application, double seconds) { application.frame(seconds); }

private:
    void closeAdByButton();

    std::optional<double> playerDeadline_;
    bool pressingClose_ = false;
    double nextWatchdogReset_ = 0;
};

/// One level of a game, or the one round of a scene that has no levels.
struct Round {
    std::string scene;
    /// Counts from 1. At 0 the scene is opened as it comes.
    int level = 0;

    void launch(Harness& game) const;
};

/// The scenes of this build, in build order.
std::vector<std::string> allScenes();

/// The scene that the options name or, for "all", those that can be opened. `oneForEachGame` leaves out the scenes
/// that are later levels of another. Throws for an unknown scene.
std::vector<std::string> chosenScenes(const Options& options, bool oneForEachGame);

/// The rounds that the options ask for in a scene.
std::vector<Round> roundsOf(const std::string& scene, const Options& options);

const char* nameOf(PlayResult result);

} // namespace fb::drive
