#pragma once

#include "harness/harness.hpp"

namespace fb {

/// Launches a scene and abuses it with random touches, keys, trips to the background and failing services. It comes
/// back whenever it strays, and in the end goes home by touches. Throws if the hub cannot be reached; the game's
/// faults are in the harness's `errors`.
void runMonkey(Harness& game, const std::string& scene, double seconds, std::uint64_t seed);

enum class Hostility { Negative, Huge, WrongType, Mixed };

/// Stores a hostile value under each key. The entries given show the type that the game expects.
void storeHostileValues(Harness& game, const settings::Entries& keys, Hostility hostility, std::uint64_t seed);

} // namespace fb
