#pragma once

#include "engine/core/core.hpp"
#include "engine/host/application.hpp"

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

namespace fb {

/// An application in an empty scene, run at 60 frames a second. A fault fails the test unless it is taken from
/// `faults`.
class EngineTest : public testing::Test {
protected:
    static constexpr double frameLength = 1.0 / 60;

    EngineTest() {
        log::setFaultHandler([this](const std::string& text) { faults.push_back(text); });
        launch();
    }

    ~EngineTest() override {
        app.reset();
        log::setFaultHandler({});
        EXPECT_THAT(faults, testing::IsEmpty());
    }

    void launch() {
        app.reset();
        app.emplace(LaunchOptions{.beforeFirstScene = [] {
            scenes::setBuildOrder({"Empty", "Other"});
            scenes::define("Empty", [](Object&) {});
        }});
    }

    /// The application that runs; a test that reaches for it after taking it down fails here.
    Application& application() {
        if (!app) throw std::logic_error("The application is not running");
        return *app;
    }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) application().frame(frameLength);
    }
    void wait(double duration) { frames(static_cast<int>(std::ceil(duration / frameLength - 1e-3))); }
    static Object& scene() { return scenes::root(); }

    std::vector<std::string> faults;
    std::optional<Application> app;
};

} // namespace fb
