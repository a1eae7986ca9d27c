#pragma once

#include <string>
#include <string_view>

/// What the player's device remembers between runs: int, float and text entries under case-sensitive keys.
/// An entry has one type, and reading it as another gives the fallback. Changes are committed when their frame ends.
namespace fb::settings {

[[nodiscard]] int getInt(std::string_view key, int fallback = 0);
[[nodiscard]] float getFloat(std::string_view key, float fallback = 0);
[[nodiscard]] std::string getText(std::string_view key, std::string_view fallback = {});
[[nodiscard]] bool has(std::string_view key);
/// An int entry that cannot be negative, such as a score or a balance. One that is reads as 0.
[[nodiscard]] int getCount(std::string_view key, int fallback = 0);

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setText(std::string_view key, std::string_view value);

/// Adds to an int entry, which counts as 0 when unset, and returns the sum. Stops at the limits of an int.
int addInt(std::string_view key, int amount = 1);

void remove(std::string_view key);
void removeAll();

/// Commits now, without waiting for the frame's end.
void save();

} // namespace fb::settings
