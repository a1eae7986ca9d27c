#pragma once

#include "games/shooting/vevevi_zorezi/common.hpp"

#include <span>

namespace fb::vevevi_zorezi {

class Enemy;
class Tnt;

inline const Vec2 arenaSize{10, 13};
/// Where the left end of the floor lies in the world.
inline const Vec2 arenaOrigin{-5, -6.1f};
/// Every moving platform is back where it began after this long.
inline constexpr float platformPeriod = 4;

/// A level while it is being built. Pieces are children of the arena, and placed in its units.
struct Stage {
    Object& arena;
    Object& spawnPoint;
    Color stone;
};

/// A word of the level files.
struct PieceKind {
    std::string_view name;
    std::size_t numberCount;
    void (*build)(Stage& stage, std::span<const float> numbers);
};

const PieceKind* findPieceKind(std::string_view name);
/// The kinds that hold something up until they are shot.
std::span<const PieceKind> mechanismKinds();

/// Makes a kind of a function that takes the stage and then numbers and points.
template <auto build>
struct PieceBuilder;

template <class... Parameters, void (*build)(Stage&, Parameters...)>
struct PieceBuilder<build> {
    static constexpr std::size_t numberCount = ((std::is_same_v<Parameters, Vec2> ? 2 : 1) + ...);

    static void call(Stage& stage, std::span<const float> numbers) {
        auto next = numbers.begin();
        // Braces, unlike a call, take their values from left to right.
        const std::tuple<Stage&, Parameters...> arguments{stage, take<Parameters>(next)...};
        std::apply(build, arguments);
    }

    template <class Value>
    static Value take(auto& next) {
        const float first = *next++;
        if constexpr (std::is_same_v<Value, Vec2>) {
            return {first, *next++};
        } else {
            return first;
        }
    }
};

template <auto build>
constexpr PieceKind pieceKind(std::string_view name) {
    return {name, PieceBuilder<build>::numberCount, PieceBuilder<build>::call};
}

// What pieces are made of. Each is placed by its centre, and is immovable until it is given a body.
Object& addStone(Stage& stage, Vec2 centre, Vec2 size);
Object& addBlock(Object& parent, const char* picture, const char* tag, Vec2 centre, Vec2 size);
Object& addRound(Object& parent, const char* picture, const char* tag, Vec2 centre, float radius);
Object& addCrate(Object& parent, const char* tag, Vec2 centre);
/// A touchy barrel goes off at any contact, so it must be placed clear of every body.
Object& addBarrel(Object& parent, Vec2 centre, bool touchy);
/// The floor, the two sides and the ceiling, which the setting's picture shows.
void addBounds(Stage& stage, bool closed);

} // namespace fb::vevevi_zorezi
