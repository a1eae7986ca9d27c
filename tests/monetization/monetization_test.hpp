#pragma once

#include "engine/core/core.hpp"
#include "engine/host/application.hpp"
#include "engine/settings/settings.hpp"
#include "engine/settings/store.hpp"
#include "monetization/monetization.hpp"
#include "platform/local/local.hpp"

#include <gmock/gmock.h>

#include <mutex>
#include <optional>

namespace fb {

namespace Ads = MonetizationServices::Ads;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The runtime on the stand-in services, in a hub that holds nothing else.
class MonetizationTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    MonetizationTest();
    ~MonetizationTest() override;

    /// Ends any run and starts another on the same store, with an empty record.
    void launch();
    /// Launches with the policy accepted, and waits until the networks have loaded.
    void launchWithAds();
    /// Quits, and forgets the store and the scenario.
    void reinstall();
    /// The application that runs; a test that reaches for it after taking it down fails here.
    Application& application();
    void wait(double seconds);
    void tap(Vec2 point);
    void tap(std::string_view objectName);
    void leaveAndReturn();

    /// "name params" of each event that a service received.
    Lines events(std::string_view service) const;
    /// The same for its other calls.
    Lines calls(std::string_view service) const;
    /// "network placement" of each time that an action befell a format.
    Lines ads(std::string_view format, std::string_view action) const;
    Lines toasts() const;
    Lines logLines();

    settings::Store store;
    platform::local::Scenario scenario;
    std::vector<platform::JournalEntry> entries;
    platform::Journal journal{clock::realNow};
    bool unattended = true;
    bool threads = false;
    /// Runs at each launch, before the runtime is installed.
    Action beforeInstall = [] {};
    Lines opened;
    Lines faults;
    std::optional<Application> app;

private:
    Lines describe(std::string_view kind, std::string_view service) const;

    std::mutex logMutex;
    Lines deviceLog;
};

} // namespace fb
