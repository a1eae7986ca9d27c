#include "shell/hub/tiles.hpp"

#include "engine/core/scene.hpp"
#include "shell/flow/scene_names.hpp"

namespace fb::shell {
namespace {

using enum Tile::Colour;
using enum Tile::Kind;

constexpr Tile mysteryBox{"", GameType::None, "Mystery Box", "shell/mystery_box", Violet, MysteryBox};
constexpr Tile messageTile{"", GameType::None, "Coming Soon", "shell/coming_soon", Sky, Message};
constexpr Tile spareTile{"", GameType::None, "Coming Soon", "shell/coming_soon", Sky, Spare};

constexpr Tile table[] = {
    {"Gameplay", GameType::VirEvuv, "Vir Evuv", "hub/vir_evuv", Sky},
    {"ZORB_Gameplay", GameType::ZORB, "ZORB", "hub/zorb", Amber},
    {"GridClear", GameType::GridClear, "Grid Clear", "hub/grid_clear", Violet},
    {"Level1", GameType::VeveviZorezi, "Vevevi Zorezi", "hub/vevevi_zorezi", Coral},
    {"GameplayDraw", GameType::VuzuVaDodev, "Vuzu va Dodev", "hub/vuzu_va_dodev", Mint},
    {"VozazErediz", GameType::vozazErediz, "Vudad Azaror", "hub/vudad_azaror", Sky},
    {"DedivEridPuzlle", GameType::DedivEridPuzlle, "Dediv Erid", "hub/dediv_erid", Violet},
    {"FruitMergNewTheme", GameType::FruitMerg, "Fruit Merge", "hub/fruit_merge", Amber},
    {"ZozevAdu", GameType::ZozevAdu, "Zozev Adu", "hub/zozev_adu", Coral},
    {"NumberMerg", GameType::NumberMerg, "Number Merge", "hub/number_merge", Sky},
    {"TictacToe", GameType::TictacToe, "Tic Tac Toe", "hub/tic_tac_toe", Amber},
    {"Snooker FinalOld", GameType::Snooker, "Classic Snooker", "hub/snooker_classic", Mint},
    {"PuzzleEmoji", GameType::EmojiPuzzle, "Emoji Puzzle", "hub/emoji_puzzle", Violet},
    {"ShapePopit", GameType::FigetPopit, "Shape Pop-it", "hub/shape_popit", Sky, Locked},
    {"ShapeCrack", GameType::DalgonaCandy, "Shape Crack", "hub/shape_crack", Coral, Locked},
    {"CatchTheStick", GameType::CatchTheStick, "Catch the Stick", "hub/catch_the_stick", Mint},
    {"BombDiffuse", GameType::BombDiffused, "Bomb Diffuse", "hub/bomb_diffuse", Amber},
    {"ChopIt", GameType::Chopit, "Chop It", "hub/chop_it", Violet},
    {"TilePuzzleBlock", GameType::NumberSwipe, "Number Swipe", "hub/number_swipe", Sky},
    {"Cut InHalf", GameType::CutinHalf, "Cut in Half", "hub/cut_in_half", Coral},
    {"FindColorGame", GameType::FindColor, "Find Color", "hub/find_color", Violet},
    {"TabTabShort", GameType::BasketBall, "Tap Tap Hoops", "hub/basketball", Sky},
    {"Snooker Final", GameType::Snooker, "Snooker", "hub/snooker", Mint},
    {"FindEmoji", GameType::FindEmoji, "Find Emoji", "hub/find_emoji", Coral},
    {"PingBall", GameType::PingBall, "Ping Ball", "hub/ping_ball", Amber},
    messageTile,
    {"FlipCard", GameType::FlipCard, "Flip Card", "hub/flip_card", Coral},
    mysteryBox,
    {"teethGame", GameType::teethGame, "Snappy Teeth", "hub/teeth", Sky},
    {"keyboard", GameType::keyboard, "Keyboard", "hub/keyboard", Amber},
    {"GlassCrack", GameType::GlassCrack, "Glass Crack", "hub/glass_crack", Violet},
    {"BlackBoard", GameType::BlackBoard, "Blackboard", "hub/blackboard", Coral},
    {"LightingBlub", GameType::LightingBlub, "Light Bulb", "hub/light_bulb", Sky},
    {"ReziZaredo", GameType::ReziZaredo, "Rezi Zaredo", "hub/rezi_zaredo", Mint},
    {"Screw tap", GameType::Screwtap, "Screw Tap", "hub/screw_tap", Amber},
    {"PianoGame", GameType::PianoGame, "Piano", "hub/piano", Violet, Locked},
    {"Speaker", GameType::Speaker, "Speaker", "hub/speaker", Coral},
    {"CookieTap", GameType::CookieTap, "Cookie Tap", "hub/cookie_tap", Sky},
    {"HammerTap", GameType::HammerTap, "Hammer Tap", "hub/hammer_tap", Mint, Locked},
    {"InsectsKiller", GameType::InsectsKiller, "Insects", "hub/insects", Amber},
    {"NewTons_Pendolum", GameType::NewTons_Pendolum, "Newton's Cradle", "hub/newton_pendulum", Violet},
    {"Stamp", GameType::Stamp, "Stamp", "hub/stamp", Mint},
    {"MirrorCleaning", GameType::MirrorCleaning, "Mirror Cleaning", "hub/mirror_cleaning", Coral, Locked},
    {"BubbleUp", GameType::BubbleUp, "Bubble Up", "hub/bubble_up", Sky},
    {"Gyroball", GameType::Gyroball, "Gyroball", "hub/gyroball", Mint},
    {"LeafRotate", GameType::LeafRotate, "Leaf Rotate", "hub/leaf_rotate", Amber},
    {"PopitGame", GameType::PopitGame, "Pop It", "hub/popit", Violet},
    {"Nail Tap", GameType::NailTap, "Nail Tap", "hub/nail_tap", Coral},
    {"FigextSpinner", GameType::FigetSpinner, "Fidget Spinner", "hub/fidget_spinner", Sky},
    {"SteakerPeels", GameType::SteakerPeels, "Sticker Peels", "hub/sticker_peels", Mint},
    {"Hammertap3d", GameType::Hammer3d, "Hammer 3D", "hub/hammer_3d", Amber, Locked},
    {"VizozEro", GameType::VizozEro, "Vizoz Ero", "hub/vizoz_ero", Violet, Locked},
    {"Popit3D", GameType::PopIt3d, "Pop It 3D", "hub/popit_3d", Coral, Locked},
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

std::string Tile::objectName() const {
    if (kind == MysteryBox) return "Tile_MysteryBox";
    if (!launches()) return fmt::format("Tile_Message{}", this - table);
    // Snooker's two scenes share a game type.
    const bool isOlderSnooker = std::string_view(scene) == "Snooker FinalOld";
    return "Tile_" + nameOf(type) + (isOlderSnooker ? "Old" : "");
}

std::span<const Tile> tiles() {
    return table;
}

const Tile* tileOf(std::string_view scene) {
    const auto launching = [](auto matches) -> const Tile* {
        const auto found =
            std::ranges::find_if(table, [&](const Tile& tile) { return tile.launches() && matches(tile); });
        return found == std::end(table) ? nullptr : found;
    };
    if (const Tile* exact = launching([scene](const Tile& tile) { return tile.scene == scene; })) return exact;
    return launching([type = gameTypeOf(scene)](const Tile& tile) { return tile.type == type; });
}

const Tile& tileAfter(std::string_view scene) {
    const Tile* current = tileOf(scene);
    const std::size_t first = current ? current - table + 1 : 0;
    for (std::size_t step = 0; step < std::size(table); ++step) {
        const Tile& tile = table[(first + step) % std::size(table)];
        if (tile.launches() && scenes::exists(tile.scene)) return tile;
    }
    return table[0];
}

Sprite tilePicture(std::string_view name) {
    return Sprite::exists(name) ? name : "shell/placeholder";
}

} // namespace fb::shell
