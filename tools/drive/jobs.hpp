#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fb::drive {

/// A piece of work that gets a process to itself, so that a crash or a leak in one scene cannot touch another.
struct Job {
    /// Returns whether the work succeeded.
    std::function<bool()> run;
    /// Runs in the parent when the process died instead of returning; is told how.
    std::function<void(const std::string& cause)> onCrash;
};

struct Tally {
    int passed = 0;
    int failed = 0;
};

/// Runs the jobs, `parallel` at a time. What each one prints appears in one piece, in the order of the list.
Tally runJobs(const std::vector<Job>& jobs, int parallel);

} // namespace fb::drive
