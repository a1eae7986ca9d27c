#pragma once

/// The player's three switches, stored as 0 for on and 1 for off.
namespace fb::shell {

inline constexpr char soundKey[] = "sound";
inline constexpr char musicKey[] = "music";
inline constexpr char vibrationKey[] = "vibration";

} // namespace fb::shell
