#pragma once

// What games and the shell use of advertising, analytics and remote settings, and the runtime's hand-over of work to
// the main thread.
#include "monetization/app/adjust_tracking_manager.hpp"
#include "monetization/app/ads_timer.hpp"
#include "monetization/app/firebase_initialize.hpp"
#include "monetization/app/placements.hpp"
#include "monetization/app/reward_badges.hpp"
#include "monetization/app/rewarded_video_ad_caller.hpp"
#include "monetization/app/services.hpp"
#include "monetization/runtime/core/thread_dispatcher.hpp"
#include "tuning/app_constants.hpp"
