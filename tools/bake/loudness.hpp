#pragma once

#include "bake/measure.hpp"

#include <string_view>

namespace fb::bake {

/// What a clip is for, which sets how loud it is.
enum class Role { Click, Action, Reward, Failure, Voice, Music };

/// The role of a clip that names none.
inline constexpr Role defaultRole = Role::Action;
/// No peak, between the samples either, rises above this, in dBTP.
inline constexpr float peakCeiling = -1;

/// The role that a recipe names by `word`, or nothing.
std::optional<Role> roleNamed(std::string_view word);
std::string_view nameOf(Role role);
/// The words of every role, for messages.
std::string roleNames();
/// LUFS: the loudest 400 ms of an effect, or the whole of music.
float targetOf(Role role);

/// Brings a clip to the target of its role, `nudge` dB away from it, or as near as it comes with its peaks lowered by
/// at most 6 dB, and keeps them below the ceiling. Returns the figures of the result.
Figures bringToTarget(Signal& signal, int channels, bool loops, Role role, float nudge = 0);

} // namespace fb::bake
