/*
 * Turns a `GameType` into its name by using the enumerator's number as an index into a table. The
 * table has to follow the order of the enum exactly, because nothing else ties a name to its
 * value.
 */
#include "tuning/game_type.hpp"

#include <array>

namespace fb {
namespace {

// `FruitMerg` is number 6 in the enum, so its name must be the seventh here. A game added in the
// middle of the enum needs its name at the same place in this list.
constexpr std::array names{"VirEvuv",         "VeveviZorezi",   "VuzuVaDodev",  "ZozevAdu",      "vozazErediz",
                           "TictacToe",       "FruitMerg",      "FigetPopit",   "DalgonaCandy",  "CatchTheStick",
                           "DedivEridPuzlle", "NumberMerg",     "BombDiffused", "Chopit",        "NumberSwipe",
                           "CutinHalf",       "FindColor",      "BasketBall",   "Snooker",       "FindEmoji",
                           "PingBall",        "FlipCard",       "teethGame",    "keyboard",      "GlassCrack",
                           "BlackBoard",      "LightingBlub",   "ReziZaredo",   "Screwtap",      "PianoGame",
                           "Speaker",         "CookieTap",      "HammerTap",    "InsectsKiller", "NewTons_Pendolum",
                           "Stamp",           "MirrorCleaning", "BubbleUp",     "Gyroball",      "LeafRotate",
                           "PopitGame",       "NailTap",        "FigetSpinner", "SteakerPeels",  "loadingAd",
                           "MainSelection",   "ZORB",           "EmojiPuzzle",  "Hammer3d",      "VizozEro",
                           "PopIt3d",         "GridClear",      "None"};
// `None` must stay last, as its number plus one is taken as the count. This catches a missing or
// an extra name, but not two that are swapped.
static_assert(names.size() == static_cast<std::size_t>(GameType::None) + 1);

} // namespace

std::string nameOf(GameType type) {
    // `at` throws `std::out_of_range` for a number outside the enum, such as one cast from a bad
    // integer.
    return names.at(static_cast<std::size_t>(type));
}

} // namespace fb
