#include "app/catalogue.hpp"

namespace fb::app {
namespace {

constexpr auto hub = "GameSelection";
constexpr int veveviZoreziLevels = 101;

// clang-format off
constexpr const char* otherScenes[] = {
    "LoadingScene",

    // Games, in the order of their tiles
    "Gameplay", "ZORB_Gameplay", "GridClear", "GameplayDraw", "VozazErediz", "DedivEridPuzlle", "FruitMergNewTheme",
    "ZozevAdu", "NumberMerg", "TictacToe", "Snooker FinalOld", "PuzzleEmoji", "ShapePopit", "ShapeCrack",
    "CatchTheStick", "BombDiffuse", "ChopIt", "TilePuzzleBlock", "Cut InHalf", "FindColorGame", "TabTabShort",
    "Snooker Final", "FindEmoji", "PingBall", "FlipCard",

    // Toys, likewise
    "teethGame", "keyboard", "GlassCrack", "BlackBoard", "LightingBlub", "ReziZaredo", "Screw tap", "PianoGame",
    "Speaker", "CookieTap", "HammerTap", "InsectsKiller", "NewTons_Pendolum", "Stamp", "MirrorCleaning", "BubbleUp",
    "Gyroball", "LeafRotate", "PopitGame", "Nail Tap", "FigextSpinner", "SteakerPeels", "Hammertap3d", "VizozEro",
    "Popit3D",

    // Further scenes of those games
    "FruitMerg", "ZORB_Selection", "ZORB_Gameplay_Badges", "Pop it Gallary",

    // Games without a tile
    "PerfectJump", "Pinball", "FourInARow", "RopePuzzle", "ColourMatch", "Clackers", "Paper",
};
// clang-format on

} // namespace

std::vector<std::string> catalogue() {
    std::vector<std::string> scenes{hub};
    // Vevevi Zorezi chooses its music by build index, so each of its levels has its own number as its index.
    for (int level = 1; level <= veveviZoreziLevels; ++level) scenes.push_back("Level" + std::to_string(level));
    scenes.insert(scenes.end(), std::begin(otherScenes), std::end(otherScenes));
    return scenes;
}

} // namespace fb::app
