#pragma once

#include "drive/commands.hpp"
#include "drive/jobs.hpp"

namespace fb::drive {

/// Bursts of quick taps into the games whose play is a tap (hops, pops, strikes, stamps, drops and piano keys), a job
/// each for the scenes that the options name. Each job tells whether the game did what every tap asks of it.
std::vector<Job> burstJobs(const Options& options);

} // namespace fb::drive
