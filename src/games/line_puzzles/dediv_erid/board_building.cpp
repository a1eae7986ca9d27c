/*
 * Turns a level file into a board on the screen. StartNewGame resets the play, picks the colours
 * and loads the file; LoadLevel then starts CreateGameBoard, a routine that fits camera and tray,
 * adds the blocks one after another and at last opens the path with the start block. The board is
 * therefore not ready when StartNewGame returns. Camera, tray and blocks all work from boardWidth
 * and boardHeight, with the board centred on the origin.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/space.hpp"
#include "games/line_puzzles/dediv_erid/game_define.hpp"
#include "games/line_puzzles/dediv_erid/gameplay_control.hpp"
#include "games/line_puzzles/dediv_erid/level_file.hpp"
#include "kit/hand.hpp"
#include "monetization/app/firebase_initialize.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::dediv_erid {
namespace {

constexpr float smallestCameraSize = 6.2f;
constexpr float cameraMargin = 0.6f;
constexpr float delayBetweenBlocks = 0.02f;
constexpr float shiftOfOneLevel = 0.5f;

// In the tray's picture, the width from its edge to where the blocks' sockets begin.
constexpr float frameEdge = 46.f / 160;
// How far a block's socket reaches past the block.
constexpr float socketReach = 0.12f;
// The part of the screen's height that the buttons and the banner take at the bottom.
constexpr float buttonsBand = 0.18f;

// Levels count from 1 and wrap round the list: with three entries, level 4 takes the first again.
// An empty remote list gives way to the default record.
int fileNumberOf(int packLevel) {
    std::vector<int> order = FirebaseInitialize::Instance->levelDataBlock.Level;
    if (order.empty()) order = default_records::dedivErid().Level;
    return order[std::max(packLevel - 1, 0) % order.size()];
}

} // namespace

void VirEvuvGameplayControl::StartNewGame(const std::string& DifficultyLvlName) {
    listCurrentBlocks.clear();
    isDraging = false;
    CanWin = false;
    chooseColors();
    const int packLevel = GameManager::Instance->DedivEridPuzzleLvl;
    LoadLevel(DifficultyLvlName, fileNumberOf(packLevel));
    // This still comes in time for CreateGameBoard, which tests the hand after the delays between
    // blocks.
    if (packLevel == 1) HandIndi->setActive(true);
}

void VirEvuvGameplayControl::chooseColors() {
    const int count = static_cast<int>(darkColors.size());
    int& index = GameManager::Instance->DedivEridPuzzleLvlColor;
    // Steps through the colours in turn, and draws one by chance after the last. The index lives
    // in the GameManager and serves both lists, so lightColors needs an entry for each of
    // darkColors; at() throws otherwise.
    index = index < count - 1 ? index + 1 : dice().range(0, count);
    const GameDefine& define = *GameDefine::instance;
    const Color dot = define.IsCurrentThemeOnTexture ? define.GetCurrentThemeColor() : darkColor();
    DotBlockSpRendere->color = dot.withAlpha(DotBlockSpRendere->color.a);
    TracingImageColor->color = lightColor().withAlpha(TracingImageColor->color.a);
}

Color VirEvuvGameplayControl::darkColor() const {
    return darkColors.at(GameManager::Instance->DedivEridPuzzleLvlColor);
}

Color VirEvuvGameplayControl::lightColor() const {
    return lightColors.at(GameManager::Instance->DedivEridPuzzleLvlColor);
}

void VirEvuvGameplayControl::PlayAudio(AudioSource& audioSource, int CallerInt) const {
    if (soundIsOn()) audioSource.playOneShot(TileAudio[std::clamp<int>(CallerInt, 0, TileAudio.size() - 1)]);
}

void VirEvuvGameplayControl::LoadLevel(const std::string& folder, int number) {
    GameManager::Instance->Lvl = storedOverallLevel();
    GameDefine::instance->showOverallLevel();
    Diffculty = folder;
    Level = number;
    const std::optional<LevelFile> file = readLevel(folder, number);
    if (!file) return;
    boardWidth = file->width;
    boardHeight = file->height;
    blockOrder = file->blocks;
    blockOrderToturial = file->solution;
    // The first number in the file's block list is the start cell.
    run(CreateGameBoard(blockOrder.front()));
}

void VirEvuvGameplayControl::fitCamera() const {
    const float aspect = screen::size().x / screen::size().y;
    const auto span = static_cast<float>(std::max(boardWidth, boardHeight) + boardWidth);
    // The size is half the visible height. At aspect 0.5, a 7 by 7 board has span 14 and gets (14
    // + 0.6) / 2 = 7.3, which shows 3.65 to each side of a board that reaches 3.5. A 5 by 5 board
    // would get 5.3 and is raised to 6.2.
    Camera::main().size = std::max(smallestCameraSize, (span / (2 * aspect) + cameraMargin) / 2);
}

bool VirEvuvGameplayControl::isShiftedLevel() const {
    // Level is the number of the file, not the player's level in the pack.
    return Diffculty == "beginner" && Level == 4;
}

// A small board lies in a roomy tray; a wide or tall one gets a slimmer rim, so that the tray stays on the screen
// and clear of the buttons.
void VirEvuvGameplayControl::fitFrame() const {
    const Camera& camera = Camera::main();
    const float aspect = screen::size().x / screen::size().y;
    const float shift = isShiftedLevel() ? shiftOfOneLevel : 0;
    const float side = camera.size * aspect - static_cast<float>(boardWidth) / 2 - shift;
    const float topOfButtons = camera.object().position().y - camera.size + buttonsBand * 2 * camera.size;
    const float below = -static_cast<float>(boardHeight) / 2 - topOfButtons;
    const float room = std::min(side, below);
    // For a 5 by 5 board with size 6.2, aspect 0.5 and the camera at height 0, side is 3.1 - 2.5 =
    // 0.6 and below about 1.47. Room is then 0.6, edge 0.4 and padding 0, and the frame is 5 + 2 *
    // 0.52 = 6.04 wide, within the visible 6.2.
    const float edge = std::clamp(room - 0.2f, 0.2f, 0.4f);
    const float padding = std::clamp(room - 0.55f - edge, 0.f, 0.3f);
    frame->detailScale = edge / frameEdge;
    frame->size = Vec2(boardWidth, boardHeight) + 2 * (socketReach + padding + edge);
    frame->object().setActive(true);
}

Routine VirEvuvGameplayControl::CreateGameBoard(int startBlockId) {
    listBlocks.clear();
    listCurrentBlocks.clear();
    fitCamera();
    // Reads the camera size that fitCamera has just set.
    fitFrame();
    const Vec2 centre = Vec2(boardWidth - 1, boardHeight - 1) / 2.f;
    for (int number = 0; number < boardWidth * boardHeight; ++number) {
        const Int2 cell{number % boardWidth, number / boardWidth};
        // Row 0 is at the top, hence the flipped y. On a 4 by 4 board, number 6 is column 2, row
        // 1, and lies at (0.5, 0.5).
        const Vec2 at = (Vec2(cell) - centre) * Vec2{1, -1};
        if (std::ranges::count(blockOrder, number) == 0) {
            object().addChild("Empty", at).setActive(false);
            continue;
        }
        Object& made = instantiate(blockTemplate(), object());
        auto& block = made.setName("Block_" + std::to_string(number)).setLocalPosition(at).require<VirEvuvBlock>();
        block.id = number;
        block.cell = cell;
        listBlocks.emplace_back(block);
        co_await seconds(delayBetweenBlocks);
    }
    object().setLocalPosition(Vec3{0});
    if (isShiftedLevel()) Parent->setLocalPosition(Vec3{shiftOfOneLevel, 0, 0});
    GameDefine::instance->SetFillAmount(static_cast<float>(listBlocks.size()));

    // The result is used unchecked, so the start number has to belong to a block built above.
    currentBlock = *std::ranges::find(listBlocks, startBlockId, [](const auto& block) { return block->id; });
    listCurrentBlocks.push_back(currentBlock);
    currentBlock->SetAsStartBlock();
    // Blocks outside the solution find its end and so come last, by number: solution 5, 1, 2 with
    // blocks 1, 2, 5, 7 gives 5, 1, 2, 7. The hand follows this order, so the sort comes before
    // it.
    std::ranges::sort(listBlocks, {}, [this](const auto& block) {
        return std::pair(std::ranges::find(blockOrderToturial, block->id), block->id);
    });
    if (HandIndi->isActive() && !blockOrderToturial.empty()) traceSolutionWithHand();
}

void VirEvuvGameplayControl::traceSolutionWithHand() const {
    std::vector<Vec2> path;
    path.reserve(listBlocks.size());
    for (const Ref<VirEvuvBlock>& block : listBlocks) {
        path.push_back(ui::screenToLocal(HandIndi, Camera::main().worldToScreen(block->position())));
    }
    const Wiring wiring;
    kit::hand(HandIndi, {.path = path, .caption = "Drag from the smiling block", .captionAt = {0, -400}});
}

} // namespace fb::dediv_erid
