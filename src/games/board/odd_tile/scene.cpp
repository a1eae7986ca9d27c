/*
 * Builds the two odd-one-out scenes from one shared layout. Each scene first creates its game and
 * fills the list of pairs, then passes a setting with its texts, sprites and names to the common
 * builder. That builder adds the score, a grid of tiles wired to the game, and the game over
 * panel, and stores in the game the objects that it will later update.
 */
#include "engine/core/scene.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/board/odd_tile/odd_tile_game.hpp"
#include "kit/kit.hpp"
#include "monetization/app/rewarded_video_ad_caller.hpp"
#include "shell/shell.hpp"

namespace fb::odd_tile {
namespace {

constexpr int side = 4;
constexpr float pitch = 228;
// The face sprites are numbered from 0 to one below this count, and each number needs both a same
// and an odd picture.
constexpr int facePairs = 20;

/// Each pair differs in lightness, so that it can be told apart without seeing hues.
constexpr std::uint32_t colorPairs[][2] = {
    {0xF0476B, 0xFA7590}, {0xFFA62B, 0xFFC25E}, {0x22B87A, 0x4BD49A}, {0x2F8CF0, 0x5FAAFA}, {0x8257F2, 0x9F7DFA},
    {0xFF8A80, 0xEE7068}, {0xFFD84D, 0xEBBE2E}, {0x7BE8A8, 0x5CCE8C}, {0x7FD4FF, 0x5FBAEE}, {0xC3A1FF, 0xAC87F0},
    {0xF2662E, 0xFC834F}, {0x12B5C4, 0x3DCBD8}, {0xE04FC4, 0xEE73D6}, {0x8CC63A, 0xA4D957}, {0x5560E8, 0x6E79F5},
    {0xB5713F, 0xC78654}, {0xFF9EC7, 0xF088B5}, {0x0F8F86, 0x25A39A}, {0xC42B45, 0xD6435B}, {0x7088AB, 0x829ABC},
};

// What sets one scene apart from the other in the shared layout; the pairs of looks go straight to
// the game instead.
struct Setting {
    const char* backdrop;
    const char* prompt;
    const char* lockName;
    const char* continuePlacement;
    Sprite tile;
    float tileSize;
};

void addTiles(Canvas& canvas, OddTileGame& game, const Setting& setting) {
    for (int index = 0; index < side * side; ++index) {
        // Centres the grid on the canvas, with row 0 on top. Index 0 lands at (-342, 342), index 5
        // at (-114, 114) and index 15 at (342, -342). Tiles of 212 leave gaps of 16, and tiles of
        // 204 leave 24.
        const Vec2 at = (Vec2(index % side, -(index / side)) + Vec2{-1.5f, 1.5f}) * pitch;
        Image& tile =
            addImage(canvas, "Tile" + std::to_string(index), setting.tile, {.at = at, .size = Vec2{setting.tileSize}});
        // The index given to the tap must equal the tile's place in the game's list, so the tiles
        // are appended in this same order.
        kit::pressable(tile, true).onClick(game, &OddTileGame::OnImageClicked, index);
        // Starts hidden, so that the first round grows the tiles in as later ones do.
        tile.object().setScale(0);
        game.tiles().emplace_back(tile);
    }
    game.BubbleBlastParitcle = kit::addBurst(canvas, "Blast", {.kind = kit::Burst::Sparkles, .radius = 280});
}

void addGameOverPanel(Canvas& canvas, OddTileGame& game, const Setting& setting) {
    auto panel = kit::panel(canvas, "GameOver", {.title = "Game Over", .icon = "kit/trophy"});
    game.ScoreOverScreen = panel.bigNumber();
    game.BestScore = kit::pill(panel.row("BestRow", 90), "Best", "0", {.size = {300, 90}}, {.icon = "kit/crown"});

    Object& badge =
        kit::slab(panel.card(), "NewBest", {.at = {250, -290}, .size = {270, 100}, .anchor = anchor::top}, kit::amber);
    kit::label(badge, "Label", "New best!", {.at = {0, 6}, .size = {230, 70}}, {.size = 48});
    kit::breathe(badge.setLocalAngle(-10));
    // The game switches the badge on or off each time the panel opens.
    game.BestTages = badge;

    Button& playOn = panel.button(setting.lockName, {.label = "Continue", .icon = "kit/video"});
    // Continuing keeps the run and its score, unlike the replay button below, which doesn't go
    // through the game.
    playOn.onClick(game, &OddTileGame::ConTinuseToReplayGame);
    addRewardLock(playOn, {.placement = setting.continuePlacement, .once = true, .badgeSize = 0}).CanChildOn = true;
    panel.button("Replay", {.label = "Play again", .icon = "kit/replay", .hue = kit::sky, .silent = true})
        .onClick(canvas.object().add<ButtonManager>(), &ButtonManager::ReplayFun);
    game.GameOver = panel.object();
}

void buildAround(Object& scene, OddTileGame& game, const Setting& setting) {
    addCamera(scene);
    addBackdrop(scene, setting.backdrop);
    addNextGameIcon(scene);
    Canvas& canvas = addCanvas(scene, "Hud");
    game.Score = kit::pill(canvas, "Score", "0", kit::topCentre, {.icon = "kit/star"});
    kit::pill(canvas, "Prompt", setting.prompt, {.at = {0, 590}, .size = {600, 100}}, {.hue = kit::cream});
    addTiles(canvas, game, setting);
    addGameOverPanel(canvas, game, setting);
}

void buildColors(Object& scene) {
    auto& game = scene.addChild("Game").add<FindColor>();
    for (const auto& [same, different] : colorPairs) game.colorClasses.push_back({rgb(same), rgb(different)});
    buildAround(scene, game,
                {"odd_tile/studio", "Tap the odd color", "FindColorLock", "FindColorContinue", "odd_tile/paint", 212});
    // Runs after buildAround, which fills ColorImage. As a child of its tile, the shine shrinks
    // and grows with it.
    for (const Ref<Image>& tile : game.ColorImage) addImage(tile, "Shine", "odd_tile/shine", fillParent());
}

void buildFaces(Object& scene) {
    auto& game = scene.addChild("Game").add<FindEmoji>();
    for (int pair = 0; pair < facePairs; ++pair) {
        const std::string number = std::to_string(pair);
        // Pair 7 uses same_7 and odd_7.
        game.EmojiClasses.push_back({"odd_tile/same_" + number, "odd_tile/odd_" + number});
    }
    buildAround(scene, game,
                {"odd_tile/stage", "Tap the odd face", "FindEmojiLock", "FindEmojiContinue", "odd_tile/same_0", 204});
}

} // namespace

void install() {
    scenes::define("FindColorGame", buildColors);
    scenes::define("FindEmoji", buildFaces);
}

} // namespace fb::odd_tile
