#pragma once

#include "engine/core/core.hpp"
#include "engine/host/application.hpp"
#include "engine/host/headless_host.hpp"
#include "engine/settings/settings.hpp"
#include "engine/settings/store.hpp"
#include "harness/record.hpp"
#include "harness/spot.hpp"
#include "platform/local/scenario.hpp"

namespace fb {

/// The whole application with no display, on a simulated clock of 60 frames a second. Every call blocks until it has
/// been played out, and throws if it cannot be:
///
///     set("Level", 3);
///     launch("Gameplay");
///     drag({atWorld(-2, 0), atWorld(2, 0)}, 0.5f);
///     press("Next");
class Harness {
public:
    using Condition = std::function<bool()>;

    static constexpr double frameLength = 1.0 / 60;

    /// With no directory the store is a fresh one in memory.
    explicit Harness(std::uint64_t seed = 1, const std::string& dataDirectory = {});
    virtual ~Harness();

    /// Starts the application, ending the one that is running.
    void launch();
    /// Also accepts the policy, lets the start-up run to the hub's reveal and opens the scene.
    void launch(const std::string& scene);
    /// Opens a scene as a tile would, and returns once it has started.
    void open(const std::string& scene);
    /// The store, the services' behaviour, the date and the record carry over to the next launch.
    void quit();
    bool running() const { return application_.has_value(); }

    void frames(int count = 1);
    void wait(double seconds);
    /// Tells whether the condition came true within the limit.
    bool waitUntil(const Condition& condition, double limit = 10);
    /// These throw when the limit passes. The first waits until a finger can reach what has that name or text.
    Object& waitFor(const std::string& name, double limit = 10);
    void waitFor(const std::string& what, const Condition& condition, double limit = 10);
    /// Waits for the next load of any scene but the loading scene, such as the reload that brings the next level.
    void waitForLoad(double limit = 15);
    /// Simulated seconds since the harness was made.
    double time() const { return time_; }

    /// Each of these takes one frame, but that `down` first waits, for a moment after a change of the screen, until
    /// what lies under the finger would take the press. `land` puts the finger down at once.
    void down(const Spot& spot, int finger = 0);
    void land(const Spot& spot, int finger = 0);
    void move(const Spot& spot, int finger = 0);
    void up(int finger = 0);
    void back();
    void type(std::string_view text);
    void tilt(Vec2 acceleration);

    void tap(const Spot& spot);
    /// Waits for a button to come within reach, scrolling to it if it is in a list, and taps it.
    void press(const std::string& name, double limit = 10);
    void press(ObjectArg object, double limit = 10);
    /// Moves a finger that is down along a path, at an even speed. One frame ends on every corner.
    void slide(const std::vector<Spot>& path, double seconds, int finger = 0);
    /// Lands on the path's first spot, slides along the rest and lifts.
    void drag(const std::vector<Spot>& path, double seconds = 0.3);
    void background();
    void foreground();

    /// The first such component on an active object. Throws if there is none.
    template <class T>
    T& find() const {
        T* found = findComponent<T>();
        if (!found) throwMissing(typeid(T));
        return *found;
    }
    bool shows(std::string_view name) const { return findShown(name) != nullptr; }

    /// Stored values are read back with `settings::getInt` and its kin, also between runs.
    void set(std::string_view key, settings::Value value) { store.set(key, std::move(value)); }
    /// The value is JSON: `remote("Theme", "1")`.
    void remote(std::string_view key, std::string_view json) { scenario.setRemote(key, json); }
    void service(std::string_view name, std::string_view outcome) { scenario.set(name, outcome); }
    /// Moves the date, as for a launch on another day.
    void skipDays(int days);

    /// Saves the screen as a PNG of its design size.
    void shot(const std::string& file);
    render::Screenshot picture(float scale = 1);
    /// A scripted player calls this at its best moment, for the gallery's picture of mid-play.
    virtual void markMidPlay() {}

    /// While set, the time under a full-screen advertisement passes within one frame of the caller's, and the idle
    /// panel is tapped away as soon as it shows.
    bool ridesOutAds = true;
    /// While set, a full-screen advertisement closes by itself, as for a player who watches it to its end; otherwise
    /// only its close button ends it. It is read at each launch.
    bool unattended = true;
    /// Runs at each launch before the first scene, for a test that brings scenes of its own.
    Action onLaunch;

    settings::Store store;
    platform::local::Scenario scenario;
    platform::Journal journal{[this] { return time_; }};
    Record record;
    /// Every fault of the game: the exceptions that its callbacks threw. One is enough to fail a run.
    std::vector<std::string> errors;

protected:
    virtual void runFrame(Application& application, double seconds) { application.frame(seconds); }
    int sceneLoads() const { return sceneLoads_; }

    HeadlessHost host;

private:
    /// Throws while the game is not running.
    Application& application();
    void step(double seconds);
    void rideOutCover();
    void closeIdlePanel();
    void runToHub();
    void watchTheRun();
    void deliverInput();
    void scrollTo(Object& object);
    [[noreturn]] static void throwMissing(const std::type_info& type);

    std::uint64_t seed_;
    double time_ = 0;
    double unixTimeAtStart_ = LaunchOptions().unixTime;
    int sceneLoads_ = 0;
    double loadedByLiftAt_ = -1;
    std::map<int, Vec2> fingers_;
    std::optional<Application> application_;
};

} // namespace fb
