#include "games/shooting/rezi_zaredo/guns.hpp"
#include "harness/player.hpp"

namespace fb::rezi_zaredo {
namespace {

constexpr int gunCount = 25;
constexpr int showpiece = 10;
constexpr std::array tabs{"PistolsTab", "ShotgunsTab", "RiflesTab"};

/// Picks and fires every gun.
PlayResult play(Harness& game) {
    const auto& range = game.find<GunFireMain>();
    for (int gun = 0; gun < gunCount; ++gun) {
        // The list is open at the start of a visit, and closed after a gun is chosen.
        if (gun > 0 || !game.shows(tabs[0])) game.press("Guns");
        game.wait(1);
        game.press(tabs[folderOf(gun)]);
        game.press("Gun" + std::to_string(gun));
        game.wait(1);
        const int before = range.PistalCounter;
        game.down(game.waitFor("Fire"));
        game.wait(0.42);
        if (gun == showpiece) game.markMidPlay();
        game.up();
        game.wait(0.6);
        if (!range.GunFires || range.PistalCounter == before) return PlayResult::Failed;
    }
    return PlayResult::Played;
}

const bool registered = addPlayer({.scenes = {"ReziZaredo"}, .play = play});

} // namespace
} // namespace fb::rezi_zaredo
