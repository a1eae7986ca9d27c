#pragma once

// All that a game uses of the shell. The managers last for the whole run and are there before any game's scene:
//
//     addNextGameIcon(scene);
//     SoundManager::Instance->PlayPopSound();
//     GameUiController::Ins->TapVibrateCustom(20);
//     if (GameManager::Instance->StopPlay) return;
//     GameManager::Instance->ShowInterStatialAds({.mode = AdBreak::Countdown, .then = AfterAd::Reload});
#include "engine/core/persistent.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/camera/camera_fit.hpp"
#include "shell/camera/camera_shake.hpp"
#include "shell/flow/game_hooks.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"
#include "shell/flow/in_app_review.hpp"
#include "shell/flow/next_game_icon.hpp"
#include "shell/packs/play_assets_delivery_manager.hpp"
#include "shell/ui/analytics_triggers.hpp"
#include "shell/ui/button_animations.hpp"
#include "shell/ui/button_manager.hpp"
#include "shell/ui/dialogue_base_class.hpp"
#include "shell/ui/reward_lock.hpp"
#include "shell/ui/settings_panel.hpp"
#include "shell/util/helpers.hpp"
#include "tuning/app_constants.hpp"
