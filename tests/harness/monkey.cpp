/*
 * Plays a scene with weighted random input, and fills the store with values that a game would not
 * expect. A run launches the scene and draws one act after another until the time is up or a fault
 * is recorded; if there was no fault, it then taps its way to the hub. Time passes inside the
 * acts, so their length is read off the harness's clock. One seeded random source feeds all the
 * choices, so an added or reordered draw changes everything that a seed does after it.
 */
#include "harness/monkey.hpp"

#include "engine/ui/button.hpp"
#include "shell/flow/scene_names.hpp"

#include <limits>
#include <stdexcept>

namespace fb {
namespace {

using platform::local::Scenario;

constexpr double longestStray = 3;
// Each attempt that misses the hub waits 1.5 seconds, so giving up takes at least 120 simulated
// seconds.
constexpr int attemptsToGoHome = 80;
constexpr float homeCorner = 200;

class Monkey {
public:
    Monkey(Harness& game, std::string scene, std::uint64_t seed)
        : game_(game), scene_(std::move(scene)), random_(seed) {}

    // The time is checked between acts, so the last one may run past the limit. The launches are
    // not counted, as `before` is read after them.
    void play(double seconds) {
        enterScene();
        double played = 0;
        double strayed = 0;
        while (played < seconds && game_.errors.empty()) {
            const double before = game_.time();
            act();
            const double taken = game_.time() - before;
            played += taken;
            // Acts that end outside the scene add up, and one that ends inside clears the sum.
            // Strays of 1.2, 1.2 and 0.9 seconds make 3.3, which is over the limit of 3 and brings
            // a new launch.
            strayed = isInScene() ? 0 : strayed + taken;
            if (!game_.running() || strayed > longestStray) {
                enterScene();
                strayed = 0;
            }
        }
    }

    // Undoes what `play` left behind before looking for a way out: services go back to their
    // defaults and advertisements are ridden out again. Even attempts tap a button in the home
    // corner if one is reachable. Odd ones tap a random button, which can get past a panel where
    // the corner alone leads nowhere.
    void goHome() {
        game_.scenario = {};
        game_.ridesOutAds = true;
        for (int attempt = 0; attempt < attemptsToGoHome; ++attempt) {
            if (!game_.running()) game_.launch(scene_);
            if (scenes::activeName() == shell::hubScene) return;
            const std::vector<Object*> buttons = reachableButtons();
            const auto home = std::ranges::find_if(buttons, isInHomeCorner);
            if (home != buttons.end() && attempt % 2 == 0) {
                game_.tap(*home);
            } else {
                tapButton();
            }
            // Gives a change of scene time to finish before the next attempt reads the active
            // name.
            game_.wait(1.5);
        }
        throw std::runtime_error("The hub cannot be reached from " + scenes::activeName());
    }

private:
    // The weights add up to 100, so each is the percentage of acts that go to its habit. A new
    // habit shifts the share of all the others.
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };

    void act() {
        static constexpr Habit habits[] = {
            {26, &Monkey::tapAnywhere},  {10, &Monkey::tapButton},    {8, &Monkey::tapObject},
            {14, &Monkey::dragAnywhere}, {12, &Monkey::dragObject},   {4, &Monkey::hold},
            {4, &Monkey::useTwoFingers}, {4, &Monkey::hammer},        {10, &Monkey::rest},
            {2, &Monkey::tilt},          {1, &Monkey::pressBack},     {1, &Monkey::type},
            {2, &Monkey::leaveTheApp},   {2, &Monkey::upsetAService},
        };
        int total = 0;
        for (const Habit& habit : habits) total += habit.weight;
        // Each weight is taken off the lot until it falls below zero. A lot of 30 becomes 4 after
        // `tapAnywhere` and -6 after `tapButton`, so a button is tapped.
        int lot = random_.range(0, total);
        for (const Habit& habit : habits) {
            lot -= habit.weight;
            if (lot < 0) return (this->*habit.act)();
        }
    }

    // Advertisements are ridden out during the launch, which has to reach the scene, and then left
    // for the random touches to deal with.
    void enterScene() {
        game_.ridesOutAds = true;
        game_.launch(scene_);
        game_.ridesOutAds = false;
        gameType_ = shell::gameTypeOf(scene_);
    }

    // Another scene of the same game type still counts as being there. Without a game type only
    // the exact name does: two empty optionals compare equal, so the first check keeps unrelated
    // scenes apart.
    bool isInScene() const {
        const std::string& active = scenes::activeName();
        return active == scene_ || (gameType_ && shell::gameTypeOf(active) == gameType_);
    }

    // The corner is at the top left, since y grows upwards. Making a `Spot` throws for a button
    // that is not on the screen, so pass only ones that were found reachable.
    static bool isInHomeCorner(Object* button) {
        const Vec2 middle = Spot(button).point;
        return middle.x < homeCorner && middle.y > screen::height() - homeCorner;
    }

    static std::vector<Object*> reachableButtons() {
        std::vector<Object*> objects;
        for (const Button* button : findComponents<Button>()) {
            if (isReachable(button->object())) objects.push_back(&button->object());
        }
        return objects;
    }

    Spot anywhere() { return atScreen(Vec2{random_.value(), random_.value()} * screen::size()); }

    // Ten draws may all hit objects that are covered or off the screen; then any point will do.
    // The check also keeps the conversion to a `Spot` from throwing.
    Spot onSomething() {
        std::vector<Object*> objects = activeObjects();
        for (int attempt = 0; attempt < 10 && !objects.empty(); ++attempt) {
            Object* object = random_.pick(objects);
            if (isReachable(*object)) return object;
        }
        return anywhere();
    }

    void tapAnywhere() { game_.tap(anywhere()); }
    void tapObject() { game_.tap(onSomething()); }

    void tapButton() {
        std::vector<Object*> buttons = reachableButtons();
        // The buttons in the top corners lead out of the game, and would cut most visits short.
        if (random_.chance(0.9f)) {
            // This drops the whole strip along the top, not just its corners. One time in ten it
            // is skipped, so those buttons are still tried now and then.
            std::erase_if(buttons, [](Object* button) { return Spot(button).point.y > screen::height() - homeCorner; });
        }
        game_.tap(buttons.empty() ? anywhere() : Spot(random_.pick(buttons)));
    }

    // All spots are fixed before the finger lands, so the path does not follow objects that move.
    // Every leg takes at least one frame: four legs in 0.05 seconds, which is 3 frames, still take
    // 4.
    void dragFrom(const Spot& start) {
        std::vector<Spot> path{start};
        for (int corners = random_.range(1, 5); corners > 0; --corners) {
            path.push_back(random_.chance(0.5f) ? anywhere() : onSomething());
        }
        game_.drag(path, random_.range(0.05f, 1.f));
    }
    void dragAnywhere() { dragFrom(anywhere()); }
    void dragObject() { dragFrom(onSomething()); }

    void hold() {
        game_.down(onSomething());
        game_.wait(random_.range(0.2f, 2.f));
        game_.up();
    }

    void useTwoFingers() {
        game_.down(onSomething(), 0);
        game_.down(onSomething(), 1);
        for (int moves = random_.range(0, 6); moves > 0; --moves) {
            const int finger = random_.range(0, 2);
            game_.move(anywhere(), finger);
        }
        // Either finger may lift first: a draw of 1 lifts finger 1 and then finger 0.
        const int first = random_.range(0, 2);
        game_.up(first);
        game_.up(1 - first);
    }

    void hammer() {
        // The point is taken once, so later taps land there even if the object has gone.
        const Spot spot = onSomething();
        for (int taps = random_.range(2, 8); taps > 0; --taps) game_.tap(spot);
    }

    void rest() { game_.wait(random_.range(0.1f, 1.5f)); }
    void tilt() { game_.tilt(random_.insideCircle()); }
    void pressBack() { game_.back(); }
    // Either markup with a letter outside ASCII, or two backspaces and a line break.
    void type() { game_.type(random_.chance(0.5f) ? "<b>Zoë" : "\b\b\n"); }

    void leaveTheApp() {
        if (random_.chance(0.5f)) game_.down(onSomething());
        // The press itself may have ended the application. Otherwise the finger lifts only after
        // the return, so a touch can span the whole pause.
        if (!game_.running()) return;
        game_.background();
        game_.wait(random_.range(0.1f, 2.f));
        game_.foreground();
        game_.up();
    }

    // Apart from the connection, an outcome stays in force, across relaunches too, until it is
    // drawn anew or `goHome` resets the scenario.
    void upsetAService() {
        const Scenario::Switch& upset = random_.pick(Scenario::switches());
        const std::string_view outcome = random_.pick(upset.outcomes);
        // A form that nobody answers, like a lasting loss of the connection, rightly keeps the player out.
        if (outcome == "stay_open") return;
        game_.service(upset.service, outcome);
        if (upset.service != "internet") return;
        game_.wait(random_.range(1.f, 4.f));
        game_.service("internet", "on");
    }

    Harness& game_;
    std::string scene_;
    std::optional<GameType> gameType_;
    Random random_;
};

// `Mixed` is settled first by casting a number to one of the kinds before it, so the order of the
// enumerators matters. Nine nines still fit an int, while 5000 do not, and 3e38 is just below the
// largest float. For the wrong type, a number always gets text with a byte that is invalid in
// UTF-8; a text gets either that or the integer 7.
settings::Value hostileValue(const settings::Value& expected, Hostility hostility, Random& random) {
    using Ints = std::numeric_limits<int>;
    const bool extreme = random.chance(0.5f);
    const bool isText = std::holds_alternative<std::string>(expected);
    const bool isFloat = std::holds_alternative<float>(expected);
    if (hostility == Hostility::Mixed) hostility = static_cast<Hostility>(random.range(0, 3));
    switch (hostility) {
    case Hostility::Negative:
        if (isText) return extreme ? "-1,-2147483648,," : "-1";
        return isFloat ? settings::Value(extreme ? -3e38f : -1.f) : settings::Value(extreme ? Ints::min() : -1);
    case Hostility::Huge:
        if (isText) return std::string(extreme ? 5000 : 9, '9');
        return isFloat ? settings::Value(extreme ? 3e38f : 1e6f) : settings::Value(extreme ? Ints::max() : 100'000);
    default: return isText && extreme ? settings::Value(7) : settings::Value("<{[\"\xff not a number");
    }
}

} // namespace

void runMonkey(Harness& game, const std::string& scene, double seconds, std::uint64_t seed) {
    Monkey monkey(game, scene, seed);
    monkey.play(seconds);
    if (game.errors.empty()) monkey.goHome();
}

// One random source serves all the keys in turn, so adding an entry changes the values of those
// after it.
void storeHostileValues(Harness& game, const settings::Entries& keys, Hostility hostility, std::uint64_t seed) {
    Random random(seed);
    for (const auto& [key, expected] : keys) game.set(key, hostileValue(expected, hostility, random));
}

} // namespace fb
