/*
 * Maps each effect name to the shared source that plays it and to the rule for starting it.
 * SoundManager::play searches the table by name, uses the channel's number to pick the source, and
 * loads the clip from the same name. Effects on one channel therefore compete for one source,
 * which is what the rules are about.
 */
#include "shell/audio/effect_table.hpp"

namespace fb::shell {
namespace {

// A request is dropped, not queued, while the source is busy, even if another effect is playing
// there. For example, "pencil_erase" is not heard while "pencil_draw" is looping, as both use
// Channel::Light.
constexpr PlayRule whenIdle{.idleOnly = true};
// Repeats until the source is stopped or given something else. The looping effects on
// Channel::Loop are ended by SoundManager::stopSound.
constexpr PlayRule looping{.loops = true};
// Can be requested again and again while a stroke or a timer lasts: the running loop keeps its
// source busy, so further requests do not restart it.
constexpr PlayRule loopingWhenIdle{.idleOnly = true, .loops = true};

// Rows without a rule use the defaults of PlayRule: they start even if the source is busy, and
// play once. A name is both the lookup key and part of the clip's path, so a change of spelling
// must be made in the callers and the asset as well. The lookup takes the first match, so a second
// row with the same name would have no effect.
constexpr SoundEffect table[] = {
    {"button_click", Channel::Click},
    {"chalk", Channel::Click},
    {"card_flip", Channel::Light},
    {"card_flip_2", Channel::Light},
    {"pizza_eat", Channel::Light},
    {"insect_kill", Channel::Light},
    {"popit_piecematch", Channel::Light},
    {"pop_it", Channel::Light, whenIdle},
    {"bomb_time_out", Channel::Light},
    {"bomd_blast", Channel::Light},
    {"number_merg", Channel::Light},
    {"number_merg_failed", Channel::Light},
    {"game_over_fruit_merg", Channel::Light},
    {"teeth_down", Channel::Light},
    {"teeth_wrong", Channel::Light},
    {"drill", Channel::Light},
    {"tick_raleased", Channel::Light},
    {"pencil_draw", Channel::Light, loopingWhenIdle},
    {"pencil_erase", Channel::Light, whenIdle},
    {"mirror_cleaning", Channel::Light, whenIdle},
    {"crack_spreated", Channel::Light},
    {"crack_wrong_full", Channel::Light},
    {"metal_ball", Channel::Light, whenIdle},
    {"plastic_ball", Channel::Light, whenIdle},
    {"transition_zozev_adu", Channel::Light},
    {"paper_peals", Channel::Light, whenIdle},
    {"page_flip", Channel::Light},
    {"four_in_arow_ball_reached", Channel::Light},
    {"snookar_pocket", Channel::Light, whenIdle},
    {"bulb_on", Channel::Light},
    {"crackter_collide", Channel::Light},
    {"neorune_collide", Channel::Light},
    {"spark", Channel::Light},
    {"tile_move", Channel::Light},
    {"knife_fruit_cut_win", Channel::Light},
    {"color_match", Channel::Light},
    {"color_match_failed", Channel::Light},
    {"leaf_swip", Channel::Light, whenIdle},
    {"tap_tap_ball_jump", Channel::Light},
    {"card_flip_matched", Channel::General},
    {"card_flip_complete", Channel::General},
    {"hammerhit", Channel::General},
    {"hammerhit_fruit_merg", Channel::General},
    {"fruit_drop", Channel::General},
    {"four_in_arow_ball_win", Channel::General},
    {"four_in_arow_ball_loose", Channel::General},
    {"bomd_diffused", Channel::General},
    {"number_merg_1", Channel::General},
    {"number_merg_2", Channel::General},
    {"number_merg_3", Channel::General},
    {"tick_catch", Channel::General},
    {"celebration", Channel::General},
    {"snookar_pocket_foul", Channel::General, whenIdle},
    {"snokar_complete", Channel::General},
    {"bulb_of", Channel::General},
    {"bubble_blast", Channel::General},
    {"bubble_gameover", Channel::General},
    {"tap_tapgame_basked_collide", Channel::General},
    {"tap_tapgame_full_score", Channel::General},
    {"tap_tapgame_fail_over", Channel::General},
    {"knife_throw", Channel::General},
    {"tile_puzzle_complete", Channel::General},
    {"tile_on_correct_pos", Channel::General},
    {"tictac_toe_win", Channel::General},
    {"tictac_toelose", Channel::General},
    {"tictac_toe_draw", Channel::General},
    {"cookie_match", Channel::General},
    {"stamp", Channel::General},
    {"wrong", Channel::General},
    {"initial_erase", Channel::General},
    {"game_win", Channel::Heavy},
    {"game_over", Channel::Heavy},
    {"number_drop", Channel::Heavy},
    {"crack_spreated_full", Channel::Heavy},
    {"tap_ball", Channel::Heavy, whenIdle},
    {"bomd_tick_tick", Channel::Loop, loopingWhenIdle},
    {"dram", Channel::Loop, looping},
    {"dram_wrong", Channel::Loop, looping},
    {"click_grid_clear", Channel::GridClear},
};

} // namespace

// The span refers to a constant with static storage, so callers may keep it.
std::span<const SoundEffect> soundEffects() {
    return table;
}

} // namespace fb::shell
