/*
 * Holds the hub's fixed list of tiles and answers questions about it: which scenes it opens, which
 * tile belongs to a scene, and which game comes next. The table is the one source of data, and a
 * tile's index in it carries meaning, since the lookups, the object names and the toy boundary all
 * count from its start. Tile::launches() divides entries that open a scene from those that don't,
 * and the searches here filter on it before they look at scene or type.
 */
#include "shell/hub/tiles.hpp"

#include "engine/core/scene.hpp"
#include "shell/flow/scene_names.hpp"

namespace fb::shell {
namespace {

using enum Tile::Kind;

// These three have an empty scene and GameType::None, so launches() is false for them and no scene
// lookup can return them.
constexpr Tile mysteryBox{"", GameType::None, "Mystery Box", "shell/mystery_box", kit::violet, MysteryBox};
// The table holds copies of this tile at indexes 25 and 53. Each copy has its own address, which
// is what gives it an object name of its own.
constexpr Tile messageTile{"", GameType::None, "Coming Soon", "shell/coming_soon", kit::sky, Message};
constexpr Tile spareTile{"", GameType::None, "Coming Soon", "shell/coming_soon", kit::sky, Spare};

// Position matters here. Indexes 0 to 27 are games, ending with the mystery box, and 28 (Snappy
// Teeth) is the first toy, so adding or removing an entry above it means changing firstToyTile
// too. The 54 entries before the spares fill the 27 rows of two that hub_list.cpp reserves. Any
// insertion also shifts the later indexes that the remote lists count in.
constexpr Tile table[] = {
    {"Gameplay", GameType::VirEvuv, "Vir Evuv", "hub/vir_evuv", kit::sky},
    {"ZORB_Gameplay", GameType::ZORB, "ZORB", "hub/zorb", kit::amber},
    {"GridClear", GameType::GridClear, "Grid Clear", "hub/grid_clear", kit::violet},
    {"Level1", GameType::VeveviZorezi, "Vevevi Zorezi", "hub/vevevi_zorezi", kit::coral},
    {"GameplayDraw", GameType::VuzuVaDodev, "Vuzu va Dodev", "hub/vuzu_va_dodev", kit::mint},
    {"VozazErediz", GameType::vozazErediz, "Vudad Azaror", "hub/vudad_azaror", kit::sky},
    {"DedivEridPuzlle", GameType::DedivEridPuzlle, "Dediv Erid", "hub/dediv_erid", kit::violet},
    {"FruitMergNewTheme", GameType::FruitMerg, "Fruit Merge", "hub/fruit_merge", kit::amber},
    {"ZozevAdu", GameType::ZozevAdu, "Zozev Adu", "hub/zozev_adu", kit::coral},
    {"NumberMerg", GameType::NumberMerg, "Number Merge", "hub/number_merge", kit::sky},
    {"TictacToe", GameType::TictacToe, "Tic Tac Toe", "hub/tic_tac_toe", kit::amber},
    {"Snooker FinalOld", GameType::Snooker, "Pool", "hub/pool", kit::mint},
    {"PuzzleEmoji", GameType::EmojiPuzzle, "Emoji Puzzle", "hub/emoji_puzzle", kit::violet},
    {"ShapePopit", GameType::FigetPopit, "Shape Pop-it", "hub/shape_popit", kit::sky, Locked},
    {"ShapeCrack", GameType::DalgonaCandy, "Shape Crack", "hub/shape_crack", kit::coral, Locked},
    {"CatchTheStick", GameType::CatchTheStick, "Catch the Stick", "hub/catch_the_stick", kit::mint},
    {"BombDiffuse", GameType::BombDiffused, "Bomb Diffuse", "hub/bomb_diffuse", kit::sky},
    {"ChopIt", GameType::Chopit, "Chop It", "hub/chop_it", kit::violet},
    {"TilePuzzleBlock", GameType::NumberSwipe, "Number Swipe", "hub/number_swipe", kit::coral},
    {"Cut InHalf", GameType::CutinHalf, "Cut in Half", "hub/cut_in_half", kit::amber},
    {"FindColorGame", GameType::FindColor, "Find Color", "hub/find_color", kit::violet},
    {"TabTabShort", GameType::BasketBall, "Tap Tap Hoops", "hub/basketball", kit::sky},
    {"Snooker Final", GameType::Snooker, "Snooker", "hub/snooker", kit::mint},
    {"FindEmoji", GameType::FindEmoji, "Find Emoji", "hub/find_emoji", kit::coral},
    {"PingBall", GameType::PingBall, "Ping Ball", "hub/ping_ball", kit::violet},
    messageTile,
    {"FlipCard", GameType::FlipCard, "Flip Card", "hub/flip_card", kit::coral},
    mysteryBox,
    {"teethGame", GameType::teethGame, "Snappy Teeth", "hub/teeth", kit::sky},
    {"keyboard", GameType::keyboard, "Keyboard", "hub/keyboard", kit::mint},
    {"GlassCrack", GameType::GlassCrack, "Glass Crack", "hub/glass_crack", kit::coral},
    {"BlackBoard", GameType::BlackBoard, "Blackboard", "hub/blackboard", kit::amber},
    {"LightingBlub", GameType::LightingBlub, "Light Bulb", "hub/light_bulb", kit::violet},
    {"ReziZaredo", GameType::ReziZaredo, "Rezi Zaredo", "hub/rezi_zaredo", kit::mint},
    {"Screw tap", GameType::Screwtap, "Screw Tap", "hub/screw_tap", kit::sky},
    {"PianoGame", GameType::PianoGame, "Piano", "hub/piano", kit::amber, Locked},
    {"Speaker", GameType::Speaker, "Speaker", "hub/speaker", kit::coral},
    {"CookieTap", GameType::CookieTap, "Cookie Tap", "hub/cookie_tap", kit::sky},
    {"HammerTap", GameType::HammerTap, "Hammer Tap", "hub/hammer_tap", kit::mint, Locked},
    {"InsectsKiller", GameType::InsectsKiller, "Insects", "hub/insects", kit::violet},
    {"NewTons_Pendolum", GameType::NewTons_Pendolum, "Newton's Cradle", "hub/newton_pendulum", kit::coral},
    {"Stamp", GameType::Stamp, "Stamp", "hub/stamp", kit::mint},
    {"MirrorCleaning", GameType::MirrorCleaning, "Mirror Cleaning", "hub/mirror_cleaning", kit::violet, Locked},
    {"BubbleUp", GameType::BubbleUp, "Bubble Up", "hub/bubble_up", kit::sky},
    {"Gyroball", GameType::Gyroball, "Gyroball", "hub/gyroball", kit::coral},
    {"LeafRotate", GameType::LeafRotate, "Leaf Rotate", "hub/leaf_rotate", kit::amber},
    {"PopitGame", GameType::PopitGame, "Pop It", "hub/popit", kit::violet},
    {"Nail Tap", GameType::NailTap, "Nail Tap", "hub/nail_tap", kit::mint},
    {"FigextSpinner", GameType::FigetSpinner, "Fidget Spinner", "hub/fidget_spinner", kit::sky},
    {"SteakerPeels", GameType::SteakerPeels, "Sticker Peels", "hub/sticker_peels", kit::coral},
    {"Hammertap3d", GameType::Hammer3d, "Hammer 3D", "hub/hammer_3d", kit::violet, Locked},
    {"VizozEro", GameType::VizozEro, "Vizoz Ero", "hub/vizoz_ero", kit::amber, Locked},
    {"Popit3D", GameType::PopIt3d, "Pop It 3D", "hub/popit_3d", kit::mint, Locked},
    messageTile,
    spareTile,
    spareTile,
    spareTile,
    spareTile,
    spareTile,
    spareTile,
    spareTile,
    spareTile,
};

} // namespace

// Must be called on an element of the table itself: the message and spare names come from the
// distance between this and the table's start, so the message at index 25 is "Tile_Message25". On
// a copy of such a tile that subtraction has no meaning. For locked tiles, a changed name or game
// type would lose the unlocks already stored under the old key.
std::string Tile::objectName() const {
    if (kind == MysteryBox) return "Tile_MysteryBox";
    if (!launches()) return fmt::format("Tile_Message{}", this - table);
    // Snooker's two scenes share a game type.
    const bool isOlderSnooker = std::string_view(scene) == "Snooker FinalOld";
    // Without the suffix, both Snooker tiles would get the same object name.
    return "Tile_" + nameOf(type) + (isOlderSnooker ? "Old" : "");
}

// The hue's name becomes part of the picture's name, so a hue used in the table needs a
// "shell/tile_" picture to match.
Sprite Tile::slab() const {
    return fmt::format("shell/tile_{}", hue.name);
}

std::span<const Tile> tiles() {
    return table;
}

// Lists open and locked tiles in table order. It doesn't check that the scenes exist in this
// build; tileAfter() and the hub's list do that themselves.
std::vector<std::string> tileScenes() {
    std::vector<std::string> names;
    for (const Tile& tile : table) {
        if (tile.launches()) names.emplace_back(tile.scene);
    }
    return names;
}

// Tries the scene's name first and falls back on its game type. The first pass keeps "Snooker
// Final" at index 22, where a search by type would stop at "Snooker FinalOld" at index 11. The
// second serves scenes that no tile names but whose type one has, and takes the first such tile.
const Tile* tileOf(std::string_view scene) {
    const auto launching = [](auto matches) -> const Tile* {
        // Filtering on launches() also keeps GameType::None from matching the message, spare and
        // mystery tiles, so a scene of that type yields null.
        const auto found =
            std::ranges::find_if(table, [&](const Tile& tile) { return tile.launches() && matches(tile); });
        return found == std::end(table) ? nullptr : found;
    };
    if (const Tile* exact = launching([scene](const Tile& tile) { return tile.scene == scene; })) return exact;
    return launching([type = gameTypeOf(scene)](const Tile& tile) { return tile.type == type; });
}

// Walks at most once round the table, starting just past the current tile. From "Popit3D" at index
// 52 it starts at 53, passes the message and the eight spares, and at step 9 reaches (53 + 9) % 62
// = 0. Locked tiles count as candidates too.
const Tile& tileAfter(std::string_view scene) {
    const Tile* current = tileOf(scene);
    // An unknown scene starts the walk at the first tile.
    const std::size_t first = current ? current - table + 1 : 0;
    // The last step lands on the current tile again, so a build with just that one game returns
    // it.
    for (std::size_t step = 0; step < std::size(table); ++step) {
        const Tile& tile = table[(first + step) % std::size(table)];
        if (tile.launches() && scenes::exists(tile.scene)) return tile;
    }
    return table[0];
}

} // namespace fb::shell
