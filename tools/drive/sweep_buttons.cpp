// Taps every button of a scene's screens once, twice at several gaps, and together with each other button of its
// panel, each in a launch of its own, and compares what the game did. The screens: the first, the one that a round
// played by touches leaves, the offers that a few touches bring up mid-round, the rounds that a careless player
// loses, the shell's own panels, the panels that taps open and what is left once the full-screen advertisement that a
// tap asked for has closed.
#include "drive/output.hpp"
#include "drive/session.hpp"
#include "drive/sweep_bursts.hpp"
#include "drive/sweep_screens.hpp"
#include "drive/sweep_shell_panels.hpp"
#include "engine/input/feed.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/screen_change.hpp"
#include "engine/ui/space.hpp"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

namespace fb::drive {
namespace {

namespace feed = input::feed;
using Json = nlohmann::json;

/// How long the game is watched after the taps.
constexpr double watchSeconds = 2.5;
/// After a round, how often the screen is looked at, and how long it may take to come to rest.
constexpr double settleStep = 0.25;
constexpr double longestSettling = 12;
/// Between two taps that are meant as two choices.
constexpr double choiceSeconds = 1;
/// Frames from the first tap's lift to the second's landing; at 0 two fingers land and lift together.
constexpr int gaps[] = {0, 1, 6, 15};
constexpr std::size_t mostPairsAPanel = 6;
/// How many taps deep the sweep goes from a first screen. No scene brings a new screen at the third tap today; the
/// sweep looks there all the same, so that one that comes later is swept.
constexpr int deepestOpening = 3;
/// How long a scene is left alone for its round to end by itself (a timer that runs out), well short of the idle
/// panel's 45 s.
constexpr double untouchedRoundSeconds = 20;
/// How long a careless player's stroke takes.
constexpr double strokeSeconds = 1;
/// The shell's in-game overlay (home, next game), the same in every game.
constexpr char overlayName[] = "/GameUiController/";

/// What the game told the world, and what it stored and showed, after some taps.
struct Outcome {
    std::vector<std::string> said;
    std::vector<std::string> stored;
    std::vector<std::string> buttons;
    /// What held parts of its own before the taps and is gone after them, by path.
    std::vector<std::string> vanished;

    /// Two outcomes are alike in what the game said, stored and offered; what a tap took away only tells a change.
    bool operator==(const Outcome& other) const {
        return said == other.said && stored == other.stored && buttons == other.buttons;
    }
};

/// Whether the button is topmost at its middle and can be used, whether or not the screen has settled. A button that
/// takes no press (an arrow to the page that is shown) is no part of what the screen offers.
bool isOnTop(Object& button) {
    const Button* control = button.get<Button>();
    if (control && !control->usable()) return false;
    const std::optional<Rect> shown = ui::visibleRect(button);
    const Object* top = shown ? ui::topmostAt(shown->centre()) : nullptr;
    return top && top->isWithin(button);
}

/// The buttons that a finger can reach, by path. The overlay's are left to the scene that sweeps them.
std::vector<Object*> reachableButtons(bool withOverlay, bool settled = true) {
    std::vector<Object*> found;
    for (const Button* button : findComponents<Button>()) {
        Object& object = button->object();
        if (settled ? !isReachable(object) : !isOnTop(object)) continue;
        if (!withOverlay && object.path().find(overlayName) != std::string::npos) continue;
        if (std::ranges::find(found, &object) == found.end()) found.push_back(&object);
    }
    return found;
}

std::vector<std::string> pathsOf(const std::vector<Object*>& objects) {
    std::vector<std::string> paths;
    paths.reserve(objects.size());
    for (const Object* object : objects) paths.push_back(object->path());
    return paths;
}

bool isWatched(const platform::JournalEntry& entry) {
    if (entry.kind == "call") return entry["service"] == "review";
    return entry.kind == "event" || entry.kind == "ad" || entry.kind == "scene" || entry.kind == "toast";
}

std::string withoutTime(const platform::JournalEntry& entry) {
    platform::JournalEntry timeless = entry;
    timeless.time = 0;
    return timeless.toJson();
}

Outcome outcomeOf(Session& game, bool withOverlay) {
    Outcome outcome;
    for (const std::string kind : {"event", "ad", "scene", "toast", "call"}) {
        for (const platform::JournalEntry& entry : game.record.all(kind)) {
            if (isWatched(entry)) outcome.said.push_back(withoutTime(entry));
        }
    }
    for (const auto& [key, value] : game.store.entries()) {
        outcome.stored.push_back(key + "=" +
                                 std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
    }
    outcome.buttons = pathsOf(reachableButtons(withOverlay, false));
    return outcome;
}

/// Whether an entry of an outcome asks for an advertisement that covers the screen. A banner or a medium rectangle
/// loads again by itself as time passes, whether or not anything was tapped.
bool isFullScreenAd(const std::string& said) {
    return said.find("\"kind\":\"ad\"") != std::string::npos &&
           said.find("\"format\":\"banner\"") == std::string::npos &&
           said.find("\"format\":\"mrec\"") == std::string::npos;
}

/// Whether an entry of an outcome is a banner or a medium rectangle loading again, which they do by themselves as
/// time passes, touched or not.
bool isReloadOfView(const std::string& said) {
    return said.find("\"kind\":\"ad\"") != std::string::npos && !isFullScreenAd(said) &&
           said.find("\"action\":\"load\"") != std::string::npos;
}

/// What a launch that nothing touches leaves as it was before, and what it loses by itself as long.
struct Untouched {
    std::vector<std::string> buttons;
    std::vector<std::string> vanished;
};

/// Whether a tap's outcome shows a change of the screen: a scene, an advertisement shown or tapped, a review or other
/// buttons (a panel that brings a banner or a medium rectangle shows in its buttons), or a part of the screen taken
/// away with its parts that stays when nothing is touched (a level or round built anew in place, under the same
/// buttons). A stamp, a pop, a hop or a key takes away nothing that was there.
bool changesScreen(const Outcome& tapped, const Untouched& untouched) {
    const auto isChange = [](const std::string& said) {
        const bool ad = said.find("\"kind\":\"ad\"") != std::string::npos && !isReloadOfView(said);
        return ad || said.find("\"kind\":\"scene\"") != std::string::npos ||
               said.find("\"review\"") != std::string::npos;
    };
    const bool rebuilt = std::ranges::any_of(tapped.vanished, [&untouched](const std::string& path) {
        return std::ranges::find(untouched.vanished, path) == untouched.vanished.end();
    });
    return rebuilt || std::ranges::any_of(tapped.said, isChange) || tapped.buttons != untouched.buttons;
}

/// Whether a tap's outcome keeps to its scene: no scene, review or full-screen advertisement. A panel that shows a
/// banner or a medium rectangle as it opens stays, and the sweep counts those requests in its outcome.
bool staysInScene(const Outcome& tapped) {
    const auto leaves = [](const std::string& said) {
        return isFullScreenAd(said) || said.find("\"kind\":\"scene\"") != std::string::npos ||
               said.find("\"review\"") != std::string::npos;
    };
    return std::ranges::none_of(tapped.said, leaves);
}

/// A panel that some plain taps bring up in the middle of a round: taps on one spot, a few seconds apart, until a
/// button with the given text can be reached.
struct Offer {
    const char* scene;
    int level;
    /// In the pixels of a screenshot, clear of every button.
    Vec2 tapAt;
    const char* shows;
    int mostTaps;
};

const std::vector<Offer>& offers() {
    // Vevevi Zorezi's gun fired straight at the sky misses every enemy; once its bullets are gone it offers more.
    // Perfect Jump shows its Pause only once a tap off its buttons has started the round.
    static const std::vector<Offer> all{
        {"Level1", 2, {540, 300}, "No thanks", 8},
        {"PerfectJump", 0, {540, 1400}, "Pause", 2},
    };
    return all;
}

const Offer* findOffer(const std::string& scene) {
    const auto found = std::ranges::find_if(offers(), [&](const Offer& offer) { return scene == offer.scene; });
    return found == offers().end() ? nullptr : &*found;
}

/// A round lost as a careless player loses it: taps or short strokes on the same spots at a steady rhythm, or no touch
/// at all, until a text or a button of that name shows.
struct Loss {
    const char* scene;
    int level;
    /// Made in turn, one each `every` seconds, and again from the first: a tap where a touch has one point, a straight
    /// stroke where it has two. In the pixels of a screenshot, clear of every button; none for a round left alone.
    std::vector<std::vector<Vec2>> touches;
    double every;
    const char* shows;
    double mostSeconds;
};

const std::vector<Loss>& losses() {
    // Zozev Adu's knives thrown at a steady beat soon strike one that is already in the log. Vuzu va Dodev's line,
    // drawn at the edge of the box, falls beside the monster. Insects left alone eat the food. Catch the Stick's hand,
    // left in a corner, catches too few. Vudad Azaror's hand, dragged straight at its second level's treat, wakes the
    // sleeper in between. The emoji puzzle's second level, each picture joined straight across to the one opposite,
    // pairs some wrongly (its first level, a tutorial, takes only the pair that the hand shows).
    static const std::vector<Loss> all{
        {"ZozevAdu", 0, {{{540, 1500}}}, 0.25, "Try again", 30},
        {"GameplayDraw", 0, {{{880, 420}, {1000, 420}}}, 12, "Try again", 30},
        {"InsectsKiller", 0, {}, 5, "You Lose!", 120},
        {"CatchTheStick", 0, {{{70, 1650}}}, 45, "Too Few", 45},
        {"VozazErediz", 2, {{{475, 1424}, {400, 650}}}, 3, "Caught!", 12},
        {"PuzzleEmoji",
         2,
         {{{240, 620}, {840, 620}}, {{240, 952}, {840, 952}}, {{240, 1284}, {840, 1284}}},
         1,
         "Not quite!",
         20},
    };
    return all;
}

const Loss* findLoss(const std::string& scene) {
    const auto found = std::ranges::find_if(losses(), [&](const Loss& loss) { return scene == loss.scene; });
    return found == losses().end() ? nullptr : &*found;
}

const char* nameOf(Stage stage) {
    switch (stage) {
    case Stage::First: return "first";
    case Stage::Result: return "result";
    case Stage::Offer: return "offer";
    case Stage::Opened: return "opened";
    case Stage::Waited: return "waited";
    case Stage::Lost: return "lost";
    case Stage::Panel: return "panel";
    case Stage::BehindAd: return "behind ad";
    }
    return "";
}

} // namespace

/// Waits until the buttons and the advertisements have stood still for a while.
void waitUntilStill(Session& game) {
    // Some screens move on by themselves (a win panel with an advertisement that leads to the next level).
    std::vector<std::string> shown;
    std::size_t ads = 0;
    double stillSince = game.time();
    for (const double gaveUp = game.time() + longestSettling; game.time() < gaveUp;) {
        game.wait(settleStep);
        std::vector<std::string> now = pathsOf(reachableButtons(false, false));
        const std::size_t adsNow = game.record.all("ad").size();
        if (now != shown || adsNow != ads || ui::screenChanging()) stillSince = game.time();
        shown = std::move(now);
        ads = adsNow;
        if (game.time() - stillSince >= settleSeconds) break;
    }
}

namespace {

/// Touches the scene as its loss says until the lost round's screen shows, and lets it settle. Throws if it never does.
void loseRound(Session& game, const std::string& scene) {
    const Loss* loss = findLoss(scene);
    if (!loss) throw std::runtime_error("no lost round is known in this scene");
    const auto spot = [](Vec2 pixels) { return Spot(Vec2{pixels.x, screen::height() - pixels.y}); };
    std::size_t next = 0;
    for (const double gaveUp = game.time() + loss->mostSeconds; !game.shows(loss->shows) && game.time() < gaveUp;) {
        if (!loss->touches.empty()) {
            const std::vector<Vec2>& touch = loss->touches[next++ % loss->touches.size()];
            if (touch.size() > 1) {
                std::vector<Spot> path;
                path.reserve(touch.size());
                for (const Vec2& point : touch) path.push_back(spot(point));
                game.drag(path, strokeSeconds);
            } else {
                game.land(spot(touch.front()));
                game.frames(2);
                game.up();
            }
        }
        game.waitUntil([&] { return game.shows(loss->shows); }, loss->every);
    }
    if (!game.shows(loss->shows)) throw std::runtime_error(fmt::format("\"{}\" never showed", loss->shows));
    waitUntilStill(game);
}

void reachBehindAd(Session& game, const Sweep& sweep);

/// Brings the launched scene to the screen that the sweep asks for. Throws if it never comes.
void reachStage(Session& game, const Sweep& sweep) {
    if (sweep.stage == Stage::BehindAd) {
        reachBehindAd(game, sweep);
        return;
    }
    if (sweep.stage == Stage::Result) {
        if (game.playOneRound() == PlayResult::Failed) throw std::runtime_error("the round was not played through");
        waitUntilStill(game);
    }
    if (sweep.stage == Stage::Offer || sweep.onOffer) {
        const Offer* offer = findOffer(sweep.scene);
        if (!offer) throw std::runtime_error("no offer is known in this scene");
        const Spot spot(Vec2{offer->tapAt.x, screen::height() - offer->tapAt.y});
        for (int tap = 0; tap < offer->mostTaps && !game.shows(offer->shows); ++tap) {
            game.land(spot);
            game.frames(2);
            game.up();
            game.waitUntil([&] { return game.shows(offer->shows); }, 3);
        }
        if (!game.shows(offer->shows)) throw std::runtime_error(fmt::format("\"{}\" never showed", offer->shows));
        game.wait(settleSeconds);
    }
    if (sweep.stage == Stage::Lost || sweep.onLost) loseRound(game, sweep.scene);
    if (sweep.stage == Stage::Opened) {
        for (const std::string& path : sweep.openers) {
            const std::vector<Object*> buttons = reachableButtons(true);
            const auto opener = std::ranges::find(buttons, path, &Object::path);
            if (opener == buttons.end()) throw std::runtime_error(fmt::format("{} is not on the screen", path));
            feed::fingerDown(0, Spot(**opener).point);
            game.frames();
            feed::fingerUp(0);
            game.frames();
            waitUntilStill(game);
        }
    } else if (sweep.stage == Stage::Waited) {
        game.wait(untouchedRoundSeconds);
        waitUntilStill(game);
    }
}

/// The screen on which the advertisement is asked for, then the tap that asks, and the advertisement ridden out as a
/// player who watches it to its end would.
void reachBehindAd(Session& game, const Sweep& sweep) {
    Sweep tappedOn = sweep;
    tappedOn.stage = sweep.tappedOn;
    tappedOn.openers.pop_back();
    reachStage(game, tappedOn);
    const bool rodeOutAds = std::exchange(game.ridesOutAds, true);
    const std::vector<Object*> buttons = reachableButtons(true);
    const auto asks = std::ranges::find(buttons, sweep.openers.back(), &Object::path);
    if (asks == buttons.end()) throw std::runtime_error(fmt::format("{} is not on the screen", sweep.openers.back()));
    feed::fingerDown(0, Spot(**asks).point);
    game.frames();
    feed::fingerUp(0);
    game.frames();
    waitUntilStill(game);
    game.ridesOutAds = rodeOutAds;
}

/// One launch: the scene opened and settled, some fingers put down and lifted frame by frame, and the game watched.
class Trial {
public:
    explicit Trial(const Sweep& sweep) : sweep_(sweep), game_(sweep.seed) {
        if (sweep.adsDue) {
            for (const char* timer : interstitialTimers) game_.remote(timer, "0");
        }
        if (sweep.panel) {
            bringPanel(game_, *sweep.panel);
            waitUntilStill(game_);
        } else {
            Round{sweep.scene, sweep.level}.launch(game_);
            game_.wait(settleSeconds);
            reachStage(game_, sweep);
        }
        game_.record.clear();
        for (Object* button : reachableButtons(sweep.withOverlay)) buttons_.emplace_back(*button);
        for (Object* object : activeObjects()) {
            if (!object->children().empty()) wholes_.emplace_back(Ref<Object>(*object), object->path());
        }
    }

    std::vector<std::string> buttons() const {
        std::vector<std::string> paths;
        paths.reserve(buttons_.size());
        for (const Ref<Object>& button : buttons_) paths.push_back(button->path());
        return paths;
    }

    /// The button listed under this path in every launch, which the same seed makes alike.
    Vec2 spotOf(const std::string& path) const {
        for (const Ref<Object>& button : buttons_) {
            if (button && button->path() == path) return Spot(button).point;
        }
        throw std::runtime_error(fmt::format("{} has no button {} in this launch", sweep_.scene, path));
    }

    /// The taps fall within a fraction of a second, which a full-screen advertisement would outlast.
    void tapTogether(const std::vector<Vec2>& spots) {
        if (!firstTapAt_) firstTapAt_ = game_.time();
        game_.ridesOutAds = false;
        for (std::size_t finger = 0; finger < spots.size(); ++finger) {
            feed::fingerDown(static_cast<int>(finger), spots[finger]);
        }
        game_.frames();
        for (std::size_t finger = 0; finger < spots.size(); ++finger) feed::fingerUp(static_cast<int>(finger));
        game_.frames();
    }

    void idle(int frames) { game_.frames(frames); }
    void idle(double seconds) { game_.wait(seconds); }

    Outcome watch() {
        // Every trial ends at the same time after its first tap, or after the last advertisement that closed, so that
        // a few frames more or less do not show.
        game_.ridesOutAds = !sweep_.panel || sweep_.panel->ridesOutAds;
        double ends = firstTapAt_.value_or(game_.time()) + watchSeconds;
        for (std::size_t closed = closedAds(); game_.time() < ends;) {
            game_.frames();
            if (closedAds() != std::exchange(closed, closedAds())) ends = game_.time() + watchSeconds;
        }
        Outcome outcome = outcomeOf(game_, sweep_.withOverlay);
        for (const auto& [whole, path] : wholes_) {
            if (!whole) outcome.vanished.push_back(path);
        }
        return outcome;
    }

    bool attempt(const Action& work) { return game_.attempt(work); }
    Session& session() { return game_; }

    /// The pairs of buttons that share a panel, the nearest group above them, a few a panel. A shell's panel, swept
    /// once, has all its pairs taken, and every button within reach over it counts as its own: the advertisements that
    /// it shows lie in groups of their own (the idle panel's rectangle), and a finger may brush them with its buttons.
    std::vector<std::pair<std::string, std::string>> pairs() const {
        std::map<const Object*, std::vector<std::string>> panels;
        for (const Ref<Object>& button : buttons_) {
            if (!button) continue;
            const CanvasGroup* group = button->parent() ? button->parent()->getInParents<CanvasGroup>() : nullptr;
            if (sweep_.panel) {
                panels[nullptr].push_back(button->path());
            } else if (group) {
                panels[&group->object()].push_back(button->path());
            }
        }
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& [panel, members] : panels) {
            std::size_t taken = 0;
            const std::size_t most = sweep_.panel ? std::numeric_limits<std::size_t>::max() : mostPairsAPanel;
            for (std::size_t first = 0; first < members.size(); ++first) {
                for (std::size_t second = first + 1; second < members.size() && taken < most; ++second) {
                    found.emplace_back(members[first], members[second]);
                    ++taken;
                }
            }
        }
        return found;
    }

private:
    Sweep sweep_;
    Session game_;
    std::size_t closedAds() const {
        return std::ranges::count(game_.record.all("ad"), "close", [](const auto& entry) { return entry["action"]; });
    }

    std::vector<Ref<Object>> buttons_;
    /// What held parts of its own before the taps.
    std::vector<std::pair<Ref<Object>, std::string>> wholes_;
    std::optional<double> firstTapAt_;
};

} // namespace

bool inTrial(const Sweep& sweep, const std::function<void(Session& game, const TapButton& tap)>& work) {
    Trial trial(sweep);
    Session& game = trial.session();
    return trial.attempt(
        [&] { work(game, [&trial](const std::string& button) { trial.tapTogether({trial.spotOf(button)}); }); });
}

namespace {

template <class Taps>
std::optional<Outcome> tryTrial(const Sweep& sweep, Taps taps) {
    try {
        std::optional<Outcome> outcome;
        Trial trial(sweep);
        const bool ran = trial.attempt([&] {
            taps(trial);
            outcome = trial.watch();
        });
        return ran ? outcome : std::nullopt;
    } catch (const std::exception& error) {
        printError(fmt::format("{}: {}", sweep.scene, error.what()));
        return std::nullopt;
    }
}

/// The buttons that open a screen, in the order in which they are tapped, or the shell's panel.
std::string openersOf(const Sweep& sweep) {
    if (sweep.panel) return sweep.panel->name;
    std::string text;
    for (const std::string& opener : sweep.openers) text += (text.empty() ? "" : " > ") + opener;
    return text;
}

} // namespace

void printVerdict(const Sweep& sweep, const std::string& what, const std::string& button, bool passed,
                  const std::string& why) {
    std::vector<Field> fields{{"scene", sweep.scene},
                              number("level", std::max(sweep.level, 1)),
                              {"screen", nameOf(sweep.stage)},
                              {"after", openersOf(sweep)},
                              {"button", button},
                              {"taps", what},
                              {"result", passed ? "passed" : "failed"}};
    if (!why.empty()) fields.push_back({"why", why});
    printResult("sweep", fields);
}

namespace {

std::string firstDifference(const Outcome& expected, const Outcome& got) {
    const auto differ = [](const std::vector<std::string>& a, const std::vector<std::string>& b, const char* what) {
        for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            const std::string left = i < a.size() ? a[i] : "nothing";
            const std::string right = i < b.size() ? b[i] : "nothing";
            if (left != right) return fmt::format("{} {}: expected {}, got {}", what, i, left, right);
        }
        return std::string{};
    };
    std::string found = differ(expected.said, got.said, "said");
    if (found.empty()) found = differ(expected.stored, got.stored, "stored");
    if (found.empty()) found = differ(expected.buttons, got.buttons, "buttons");
    return found;
}

/// Whether two outcomes hold the same, whatever the order of what was said: two choices a second apart may fall on
/// either side of what time brings (a banner that loads again), where a quick double tap falls before it.
bool sameInAnyOrder(Outcome a, Outcome b) {
    std::ranges::sort(a.said);
    std::ranges::sort(b.said);
    return a == b;
}

/// A button tapped once, as two choices, and twice at each gap. Tells whether every double tap did what it should.
bool sweepButton(const Sweep& sweep, const std::string& button, const Untouched& before) {
    const auto once = tryTrial(sweep, [&](Trial& trial) { trial.tapTogether({trial.spotOf(button)}); });
    if (!once) {
        printVerdict(sweep, "once", button, false, "the single tap failed");
        return false;
    }
    // A tap that changes the screen must act once. One that changes neither the scene nor the buttons may also take
    // the second tap, as two choices made apart would.
    std::optional<Outcome> apart;
    if (!changesScreen(*once, before)) {
        apart = tryTrial(sweep, [&](Trial& trial) {
            trial.tapTogether({trial.spotOf(button)});
            trial.idle(choiceSeconds);
            trial.tapTogether({trial.spotOf(button)});
        });
    }
    bool passed = true;
    for (const int gap : gaps) {
        const auto twice = tryTrial(sweep, [&](Trial& trial) {
            const Vec2 spot = trial.spotOf(button);
            if (gap == 0) {
                trial.tapTogether({spot, spot});
                return;
            }
            trial.tapTogether({spot});
            trial.idle(gap - 1);
            trial.tapTogether({spot});
        });
        const std::string taps = fmt::format("twice, {} frames apart", gap);
        const bool asOne = twice && *twice == *once;
        const bool asTwo = twice && apart && sameInAnyOrder(*twice, *apart);
        const std::string why = !twice ? "the game failed" : asOne || asTwo ? "" : firstDifference(*once, *twice);
        printVerdict(sweep, taps, button, twice && why.empty(), why);
        passed = passed && twice && why.empty();
    }
    return passed;
}

bool sweepPair(const Sweep& sweep, const std::pair<std::string, std::string>& pair, const Untouched& before) {
    const auto [first, second] = pair;
    const auto alone = [&](const std::string& button) {
        return tryTrial(sweep, [&](Trial& trial) { trial.tapTogether({trial.spotOf(button)}); });
    };
    const auto firstAlone = alone(first);
    const auto secondAlone = alone(second);
    const auto both =
        tryTrial(sweep, [&](Trial& trial) { trial.tapTogether({trial.spotOf(first), trial.spotOf(second)}); });
    const std::string name = first + " + " + second;
    if (!firstAlone || !secondAlone || !both) {
        printVerdict(sweep, "together", name, false, "the game failed");
        return false;
    }
    // Two buttons that change nothing may both act; otherwise the pair must do what one of them does alone.
    const bool changes = changesScreen(*firstAlone, before) || changesScreen(*secondAlone, before);
    const bool passed = !changes || *both == *firstAlone || *both == *secondAlone;
    printVerdict(sweep, "together", name, passed, passed ? "" : firstDifference(*firstAlone, *both));
    return passed;
}

} // namespace

Listing readListing(const std::filesystem::path& file) {
    std::ifstream in(file);
    const Json json = Json::parse(in);
    return {json.at("buttons").get<std::vector<std::string>>(),
            json.at("pairs").get<std::vector<std::pair<std::string, std::string>>>(),
            json.at("untouched").get<std::vector<std::string>>(),
            json.at("vanishedUntouched").get<std::vector<std::string>>()};
}

/// The screens to sweep: each scene's first, a second level's, a round's result and the known offers.
std::vector<Sweep> chosenSweeps(const Options& options) {
    const std::vector<std::string> scenes = chosenScenes(options, true);
    std::vector<Sweep> sweeps;
    for (const std::string& scene : scenes) {
        // The overlay's buttons are the same in every game, and are swept in the first game after the hub.
        const bool withOverlay = options.scene != "all" || scene == scenes.front() || scene == scenes.at(1);
        sweeps.push_back({scene, withOverlay, options.seed});
        // A first level often teaches with fewer buttons (no skip, no hint); the second has them all.
        const Player* player = findPlayer(scene);
        if (player && player->reach && player->levels > 1) sweeps.push_back({scene, false, options.seed, 2});
        // What a round played by touches leaves, and what comes mid-round.
        if (player) sweeps.push_back({scene, false, options.seed, 0, Stage::Result});
        // A round lost on a timer, or a player who does nothing: reached by leaving the scene alone.
        sweeps.push_back({scene, false, options.seed, 0, Stage::Waited});
        if (const Offer* offer = findOffer(scene)) {
            sweeps.push_back({scene, false, options.seed, offer->level, Stage::Offer});
        }
        if (const Loss* loss = findLoss(scene))
            sweeps.push_back({scene, false, options.seed, loss->level, Stage::Lost});
    }
    for (const ShellPanel* panel : shellPanels(scenes)) {
        // The rate-us and exit panels belong to the overlay.
        sweeps.push_back({panel->scene, true, options.seed, 0, Stage::Panel, {}, false, false, panel});
    }
    return sweeps;
}

/// Lists the buttons of each screen, a job each, into the folder. Tells how many listings failed.
int listScreens(const std::vector<Sweep>& sweeps, const std::filesystem::path& folder, int parallel) {
    std::vector<Job> listings;
    for (std::size_t index = 0; index < sweeps.size(); ++index) {
        const Sweep& sweep = sweeps[index];
        const std::filesystem::path file = folder / fmt::format("{}.json", index);
        listings.push_back({[sweep, file] {
                                Trial trial(sweep);
                                Json listing{{"buttons", trial.buttons()}, {"pairs", trial.pairs()}};
                                const Outcome untouched = trial.watch();
                                listing["untouched"] = untouched.buttons;
                                listing["vanishedUntouched"] = untouched.vanished;
                                std::ofstream(file) << listing;
                                return true;
                            },
                            [sweep](const std::string& cause) { printVerdict(sweep, "listing", "", false, cause); }});
    }
    return runJobs(listings, parallel).failed;
}

/// The screens that one tap on a listed button of a screen opens without leaving the scene, asking for a review or
/// a full-screen advertisement: the new buttons of a panel that it brought. From a first screen every button is tried;
/// from a screen that a tap opened, only the buttons that it brought, and what they bring must be new to every screen
/// on the way.
std::vector<Sweep> openedScreens(const std::vector<Sweep>& sweeps, const std::filesystem::path& folder, int parallel,
                                 const std::map<std::string, std::vector<std::string>>& firstScreens) {
    std::vector<Job> jobs;
    std::vector<Sweep> candidates;
    for (std::size_t index = 0; index < sweeps.size(); ++index) {
        const Sweep& from = sweeps[index];
        const std::filesystem::path file = folder / fmt::format("{}.json", index);
        const bool deepens = from.stage == Stage::Opened && std::ssize(from.openers) < deepestOpening;
        const bool opens =
            from.stage == Stage::First || from.stage == Stage::Offer || from.stage == Stage::Lost || deepens;
        if (!opens || !std::filesystem::exists(file)) continue;
        const Listing listing = readListing(file);
        const auto first = firstScreens.find(from.scene);
        for (const std::string& button : listing.buttons) {
            const bool wasFirst =
                first != firstScreens.end() && std::ranges::find(first->second, button) != first->second.end();
            if (deepens && (wasFirst || std::ranges::find(from.openers, button) != from.openers.end())) continue;
            // A button of a screen on the way was tapped there already.
            if (std::ranges::find(from.behind, button) != from.behind.end()) continue;
            Sweep opened = from;
            opened.onOffer = from.onOffer || from.stage == Stage::Offer;
            opened.onLost = from.onLost || from.stage == Stage::Lost;
            opened.stage = Stage::Opened;
            opened.openers.push_back(button);
            opened.behind.insert(opened.behind.end(), listing.buttons.begin(), listing.buttons.end());
            const std::filesystem::path found = folder / fmt::format("opens-{}.json", candidates.size());
            candidates.push_back(opened);
            // Two taps deep and more, a tap that only goes back (a close, a tab back to the first, to any screen on the
            // way) brings nothing new; nor does a button that an untouched launch shows by then.
            std::vector<std::string> known = listing.buttons;
            known.insert(known.end(), listing.untouched.begin(), listing.untouched.end());
            known.insert(known.end(), from.behind.begin(), from.behind.end());
            if (deepens && first != firstScreens.end())
                known.insert(known.end(), first->second.begin(), first->second.end());
            jobs.push_back({[from, button, before = listing.untouched, known, found] {
                                const auto once =
                                    tryTrial(from, [&](Trial& trial) { trial.tapTogether({trial.spotOf(button)}); });
                                if (!once) return true;
                                const bool stays = staysInScene(*once);
                                const bool brought = std::ranges::any_of(once->buttons, [&](const std::string& path) {
                                    return std::ranges::find(known, path) == known.end();
                                });
                                if (stays && brought) std::ofstream(found) << "{}";
                                return true;
                            },
                            [](const std::string&) {}});
        }
    }
    runJobs(jobs, parallel);
    std::vector<Sweep> opened;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        if (std::filesystem::exists(folder / fmt::format("opens-{}.json", index))) opened.push_back(candidates[index]);
    }
    return opened;
}

/// The buttons of each scene's first screen: a screen opened from it is swept for what it brought, and a scene left
/// alone is swept only where its round ended and other buttons came.
std::map<std::string, std::vector<std::string>> firstScreensOf(const std::vector<Sweep>& sweeps,
                                                               const std::filesystem::path& folder) {
    std::map<std::string, std::vector<std::string>> firstScreens;
    for (std::size_t index = 0; index < sweeps.size(); ++index) {
        const std::filesystem::path file = folder / fmt::format("{}.json", index);
        if (sweeps[index].stage == Stage::First && sweeps[index].level == 0 && std::filesystem::exists(file)) {
            firstScreens[sweeps[index].scene] = readListing(file).buttons;
        }
    }
    return firstScreens;
}

/// Finds and lists the screens one tap deep and more, each depth from the one before.
std::vector<Opened> deeperScreens(const std::vector<Sweep>& sweeps, const std::filesystem::path& folder, int parallel,
                                  const std::map<std::string, std::vector<std::string>>& firstScreens, Tally& tally) {
    std::vector<Opened> deeper;
    deeper.reserve(deepestOpening);
    const std::vector<Sweep>* from = &sweeps;
    std::filesystem::path fromFolder = folder;
    for (int depth = 1; depth <= deepestOpening; ++depth) {
        const std::filesystem::path into = folder / fmt::format("opened-{}", depth);
        std::filesystem::create_directory(into);
        std::vector<Sweep> opened = openedScreens(*from, fromFolder, parallel, firstScreens);
        tally.failed += listScreens(opened, into, parallel);
        deeper.emplace_back(std::move(opened), into);
        from = &deeper.back().first;
        fromFolder = into;
    }
    return deeper;
}

/// Whether a tap asked for a full-screen advertisement and kept to its scene all the same: no scene, no review.
bool asksForAdInScene(const Outcome& tapped) {
    const bool leaves = std::ranges::any_of(tapped.said, [](const std::string& said) {
        return said.find("\"kind\":\"scene\"") != std::string::npos || said.find("\"review\"") != std::string::npos;
    });
    return !leaves && !staysInScene(tapped);
}

/// Of the taps that asked for an advertisement and changed the buttons, those whose screens are swept. Taps that
/// leave the same buttons in a scene lead to one screen: a locked tile and its lock, the continue offer of a game-over
/// panel that any wrong tile brings, the same unlock in the first and the second level.
std::vector<Sweep> chooseBehindAds(const std::vector<Sweep>& candidates, const std::filesystem::path& into) {
    std::vector<Sweep> behind;
    std::set<std::pair<std::string, std::vector<std::string>>> reached;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const std::filesystem::path marks = into / fmt::format("asks-{}.json", index);
        if (!std::filesystem::exists(marks)) continue;
        std::ifstream in(marks);
        const Sweep& candidate = candidates[index];
        if (reached.emplace(candidate.scene, Json::parse(in).get<std::vector<std::string>>()).second) {
            behind.push_back(candidate);
        }
    }
    return behind;
}

/// The screens that a tap on a button of a swept screen leaves once the full-screen advertisement that it asked for
/// has closed, where the scene stays and the buttons differ from those of a launch left untouched as long; and the
/// folder of their listings. A button of the scene's first screen is tried there only.
Opened behindAdScreens(const std::vector<Opened>& swept, const std::filesystem::path& folder, int parallel,
                       const std::map<std::string, std::vector<std::string>>& firstScreens, Tally& tally) {
    std::vector<Job> jobs;
    std::vector<Sweep> candidates;
    const std::filesystem::path into = folder / "behind-ad";
    std::filesystem::create_directory(into);
    forEachListedButton(
        swept, firstScreens, [&](const Sweep& sweep, const Listing& listing, const std::string& button) {
            // A shell panel's launch brings the panel itself, not a screen behind an advertisement.
            if (sweep.panel) return;
            Sweep behind = sweep;
            behind.stage = Stage::BehindAd;
            behind.tappedOn = sweep.stage;
            behind.openers.push_back(button);
            const std::filesystem::path marks = into / fmt::format("asks-{}.json", candidates.size());
            candidates.push_back(behind);
            jobs.push_back({[sweep, button, untouched = listing.untouched, marks] {
                                const auto once =
                                    tryTrial(sweep, [&](Trial& trial) { trial.tapTogether({trial.spotOf(button)}); });
                                if (once && asksForAdInScene(*once) && once->buttons != untouched) {
                                    std::ofstream(marks) << Json(once->buttons);
                                }
                                return true;
                            },
                            [](const std::string&) {}});
        });
    runJobs(jobs, parallel);
    std::vector<Sweep> behind = chooseBehindAds(candidates, into);
    tally.failed += listScreens(behind, into, parallel);
    return {std::move(behind), into};
}

/// With the screens that taps open, the screens behind the advertisements that a tap on any of them asks for.
std::vector<Opened> sweptAndBehindAds(const std::vector<Sweep>& sweeps, const std::filesystem::path& folder,
                                      const std::vector<Opened>& deeper, int parallel,
                                      const std::map<std::string, std::vector<std::string>>& firstScreens,
                                      Tally& tally) {
    std::vector<Opened> swept{{sweeps, folder}};
    swept.insert(swept.end(), deeper.begin(), deeper.end());
    std::vector<Opened> all = deeper;
    all.push_back(behindAdScreens(swept, folder, parallel, firstScreens, tally));
    return all;
}

bool sweepButtons(const Options& options) {
    const std::vector<Sweep> sweeps = chosenSweeps(options);
    std::string made = (std::filesystem::temp_directory_path() / "fiddlebox-sweep-XXXXXX").string();
    if (!mkdtemp(made.data())) throw std::runtime_error("cannot make a folder for the sweep");
    const std::filesystem::path folder = made;

    Tally tally;
    tally.failed = listScreens(sweeps, folder, options.jobs);
    const std::map<std::string, std::vector<std::string>> firstScreens = firstScreensOf(sweeps, folder);
    // A panel that a button of the first screen opens is swept too, and what a button of that panel opens.
    std::vector<Opened> deeper =
        options.opened ? deeperScreens(sweeps, folder, options.jobs, firstScreens, tally) : std::vector<Opened>{};
    // And what is left once the advertisement that a tap on one of those screens asks for has closed.
    if (options.opened) deeper = sweptAndBehindAds(sweeps, folder, deeper, options.jobs, firstScreens, tally);

    std::vector<Job> jobs;
    const auto addJobs = [&jobs, &firstScreens](const std::vector<Sweep>& screens, const std::filesystem::path& from) {
        for (std::size_t index = 0; index < screens.size(); ++index) {
            const Sweep& sweep = screens[index];
            const std::filesystem::path file = from / fmt::format("{}.json", index);
            if (!std::filesystem::exists(file)) continue;
            const Listing listing = readListing(file);
            const auto first = firstScreens.find(sweep.scene);
            if (sweep.stage == Stage::Waited && first != firstScreens.end() && first->second == listing.buttons) {
                continue;
            }
            for (const std::string& button : listing.buttons) {
                jobs.push_back(
                    {[=] { return sweepButton(sweep, button, {listing.untouched, listing.vanishedUntouched}); },
                     [=](const std::string& cause) { printVerdict(sweep, "twice", button, false, cause); }});
            }
            for (const auto& pair : listing.pairs) {
                jobs.push_back(
                    {[=] { return sweepPair(sweep, pair, {listing.untouched, listing.vanishedUntouched}); },
                     [=](const std::string& cause) { printVerdict(sweep, "together", pair.first, false, cause); }});
            }
        }
    };
    addJobs(sweeps, folder);
    for (const auto& [screens, from] : deeper) addJobs(screens, from);
    for (Job& burst : burstJobs(options)) jobs.push_back(std::move(burst));
    const Tally swept = runJobs(jobs, options.jobs);
    std::filesystem::remove_all(folder);
    tally.passed += swept.passed;
    tally.failed += swept.failed;
    return printTally(tally);
}

} // namespace fb::drive
