/*
 * Runs an application with the monetization runtime on local services, advances it in frames of 20
 * milliseconds and turns its journal into lines of text to compare. A test launches first;
 * waiting, tapping and leaving then step the application, which throws if none is running.
 * Settings and scenario survive a launch, so one test can play several sessions, and reinstall()
 * clears both.
 */
#include "monetization/monetization_test.hpp"

#include "engine/input/feed.hpp"
#include "engine/ui/screen_change.hpp"
#include "engine/ui/space.hpp"
#include "monetization/install.hpp"

#include <stdexcept>
#include <thread>

namespace fb {
namespace {

constexpr double frameLength = 0.02;

} // namespace

MonetizationTest::MonetizationTest() {
    // Set before any launch, so that faults during start-up are caught too.
    log::setFaultHandler([this](const std::string& text) { faults.push_back(text); });
    journal.listen([this](const platform::JournalEntry& entry) { entries.push_back(entry); });
}

MonetizationTest::~MonetizationTest() {
    // The order matters: faults raised while quitting are still collected, then the handler that
    // points at this object is removed, and only then is the list judged. A logged fault thus
    // fails a test that never looks for one.
    app.reset();
    log::setFaultHandler({});
    EXPECT_THAT(faults, IsEmpty());
}

void MonetizationTest::launch() {
    // The old run has to end before the lists are emptied, or its closing entries would count for
    // the new one.
    app.reset();
    entries.clear();
    deviceLog.clear();
    const auto install = [this] {
        scenes::setBuildOrder({"GameSelection", "Game"});
        scenes::define("GameSelection", monetization::addHubObjects);
        scenes::define("Game", [](Object&) {});
        platform::local::install({.journal = journal,
                                  .scenario = scenario,
                                  .unattended = unattended,
                                  .threads = threads,
                                  .openAddress = [this](const std::string& address) { opened.push_back(address); },
                                  .log =
                                      [this](std::string_view line) {
                                          // With threads on, lines may come from another thread;
                                          // logLines() copies the list under the same lock.
                                          const std::scoped_lock lock(logMutex);
                                          deviceLog.emplace_back(line);
                                      }});
        beforeInstall();
        monetization::install();
    };
    // Scenes and services must exist before the first scene loads, while the runtime starts only
    // once that scene is there.
    app.emplace(LaunchOptions{.beforeFirstScene = install, .afterFirstScene = monetization::start});
}

void MonetizationTest::launchWithAds() {
    settings::setInt("BXPrefs_PrivacyPolicy", 1);
    launch();
    wait(4);
}

void MonetizationTest::reinstall() {
    app.reset();
    settings::removeAll();
    // Answers chosen earlier are lost here, so tests set them afterwards. The flags unattended and
    // threads and the beforeInstall action stay.
    scenario = {};
}

Application& MonetizationTest::application() {
    if (!app) throw std::logic_error("The application is not running");
    return *app;
}

void MonetizationTest::wait(double seconds) {
    // Partial frames round up: 0.03 seconds runs two. The small margin stops rounding errors in
    // the sum from adding a frame to a whole number of them.
    for (double passed = 0; passed < seconds - 1e-6; passed += frameLength) {
        application().frame(frameLength);
        if (threads) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void MonetizationTest::tap(Vec2 point) {
    // A form that has only just come takes no press yet, as the interface keeps a fumbled tap from acting.
    constexpr int mostFrames = 120;
    // Gives up after 120 frames, or 2.4 seconds, and taps anyway, so a blocked press shows up in
    // the test's own checks.
    for (int frame = 0; frame < mostFrames && !ui::takesPressAt(point); ++frame) wait(frameLength);
    input::feed::fingerDown(0, point);
    input::feed::fingerUp(0);
    // Four frames let the interface act on the press before the test looks at the result.
    wait(4 * frameLength);
}

void MonetizationTest::tap(std::string_view objectName) {
    const Rect rect = ui::screenRect(deref(findObject(objectName)));
    // The centre is worked out once, before any waiting, so an object that is still moving may be
    // missed.
    tap((rect.min + rect.max) / 2.f);
}

void MonetizationTest::leaveAndReturn() {
    application().setBackground(true);
    application().setBackground(false);
    wait(0.1);
}

// Keeps the journal's order, which tests comparing whole lists rely on.
MonetizationTest::Lines MonetizationTest::describe(std::string_view kind, std::string_view service) const {
    const std::string_view details = kind == "call" ? "args" : "params";
    Lines lines;
    for (const auto& entry : entries) {
        if (entry.kind == kind && entry["service"] == service) lines.push_back(entry["name"] + ' ' + entry[details]);
    }
    return lines;
}

MonetizationTest::Lines MonetizationTest::events(std::string_view service) const {
    return describe("event", service);
}

MonetizationTest::Lines MonetizationTest::calls(std::string_view service) const {
    return describe("call", service);
}

MonetizationTest::Lines MonetizationTest::ads(std::string_view format, std::string_view action) const {
    Lines lines;
    for (const auto& entry : entries) {
        if (entry.kind != "ad" || entry["format"] != format || entry["action"] != action) continue;
        // An entry without a placement gives just "max", and one with it gives "admob Level",
        // without a trailing space in the first case.
        lines.push_back(entry["network"] + (entry["placement"].empty() ? "" : ' ' + entry["placement"]));
    }
    return lines;
}

MonetizationTest::Lines MonetizationTest::toasts() const {
    Lines lines;
    for (const auto& entry : entries) {
        if (entry.kind == "toast") lines.push_back(entry["text"]);
    }
    return lines;
}

MonetizationTest::Lines MonetizationTest::logLines() {
    const std::scoped_lock lock(logMutex);
    return deviceLog;
}

} // namespace fb
