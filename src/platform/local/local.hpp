#pragma once

#include "platform/journal.hpp"
#include "platform/local/scenario.hpp"

#include <functional>
#include <string>

// Stand-ins for every outside service. They need no server and no account, and nothing leaves the machine.
namespace fb::platform::local {

struct Options {
    /// Both must outlive the run.
    Journal& journal;
    Scenario& scenario;
    /// Nobody is there to close advertisements and forms, so they close by themselves after a second.
    bool unattended = false;
    /// Answers that a real service gives on a thread of its own come on a second thread. Runs then do not repeat.
    bool threads = false;
    /// Receives the http and https addresses that the game opens.
    std::function<void(const std::string& address)> openAddress;
    /// Receives the lines of the system's log, on any thread.
    std::function<void(std::string_view line)> log;
};

/// Makes the stand-ins the services of this run. Call it before monetization::install.
void install(const Options& options);

} // namespace fb::platform::local
