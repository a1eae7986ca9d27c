/*
 * Builds the whole scene in code and connects its parts. install registers buildScene under the
 * scene's name. GameDefine and the board are made first, because the buttons, popup and hint
 * controls added to the canvas afterwards call into them or are stored in them. The board's
 * references are therefore filled by several functions here, and a control left out leaves one of
 * them unset for the play code.
 */
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/builders.hpp"
#include "games/line_puzzles/dediv_erid/game_define.hpp"
#include "games/line_puzzles/dediv_erid/gameplay_control.hpp"
#include "games/line_puzzles/dediv_erid/how_to_play.hpp"
#include "kit/kit.hpp"
#include "kit/shake_effect.hpp"
#include "monetization/app/rewarded_video_ad_caller.hpp"
#include "shell/flow/next_game_icon.hpp"

#include <array>

namespace fb::dediv_erid {
namespace {

using Board = VirEvuvGameplayControl;

struct ColorPair {
    Color dark;
    Color light;
};

// addBoard splits these into darkColors and lightColors, where one index must stand for the same
// pair.
constexpr std::array<ColorPair, 8> colorPairs{{{rgb(0x1B5CB8), rgb(0x7FD4FF)},
                                               {rgb(0xD9700A), rgb(0xFFD54F)},
                                               {rgb(0x13805A), rgb(0x6EF0A8)},
                                               {rgb(0xB82652), rgb(0xFF8F8A)},
                                               {rgb(0x087F8C), rgb(0x5CF2E6)},
                                               {rgb(0xA82A9C), rgb(0xFFA3EC)},
                                               {rgb(0x4C8A12), rgb(0xCDF564)},
                                               {rgb(0xC2410C), rgb(0xFFB070)}}};

// The name is the ending of two sprite names, so "frost" needs both dediv_erid/block_frost and
// dediv_erid/motif_frost.
constexpr std::array<std::pair<const char*, Color>, 6> themes{{{"frost", rgb(0x3B82D6)},
                                                               {"berry", rgb(0xB82652)},
                                                               {"clover", rgb(0x13805A)},
                                                               {"reef", rgb(0x1B5CB8)},
                                                               {"maple", rgb(0xC2570C)},
                                                               {"blossom", rgb(0x7A3FC4)}}};

// Places a button by its middle, measured from the bottom centre. With the widths used below, the
// row spans -410 to -260, -220 to -70, -30 to 220 and 260 to 410, which leaves gaps of 40. A new
// width or position has to keep these apart.
Place inButtonRow(float x, float width = 150) {
    return {.at = {x, 268}, .size = {width, 146}, .anchor = anchor::bottom};
}

GameDefine& addDefine(Object& scene) {
    auto& define = scene.addChild("GameDefine").add<GameDefine>();
    for (const auto& [name, color] : themes) {
        define.texuterThemes.push_back({.ThemeSprite = std::string("dediv_erid/block_") + name,
                                        .ThemeColor = color,
                                        .motif = std::string("dediv_erid/motif_") + name});
    }
    define.startAudio = addAudioSource(define.object(), {.clip = "dediv_erid/start"});
    const ParticleOptions fireflies{.sprites = {"dediv_erid/star"},
                                    .burst = 22,
                                    .radius = 3,
                                    .life = {0.6f, 1.3f},
                                    .speed = {0.5f, 2},
                                    .size = {0.08f, 0.22f},
                                    .spin = {-120, 120}};
    // Kept as an inactive object, so the burst is not seen until something switches it on.
    define.startParticles = addParticles(scene, "StartParticles", fireflies).object().setActive(false);
    return define;
}

Board& addBoard(Object& scene) {
    // The shake puts its own object back where it was, so a shifted board needs a parent below it.
    auto& shake = scene.addChild("Shake").add<ShakeEffect>();
    Object& parent = shake.object().addChild("Parent");
    auto& board = parent.addChild("Board").add<Board>();
    board.shake = shake;
    board.Parent = parent;
    // Hangs on the parent beside the board rather than on the board itself, so it moves with the
    // parent and with the shake.
    board.frame = addSprite(parent, "dediv_erid/tray", {.order = 0, .name = "Frame"});
    board.frame->object().setActive(false);
    for (const ColorPair& pair : colorPairs) {
        board.darkColors.push_back(pair.dark);
        board.lightColors.push_back(pair.light);
    }
    // Collects the clips by the start of their names, so the number of tile sounds follows the
    // assets.
    board.TileAudio = assets::clips("dediv_erid/tile_");
    board.FinishAudio = addAudioSource(board.object(), {.clip = "dediv_erid/finish"});
    board.SwitchAudio = addAudioSource(board.object(), {.clip = "dediv_erid/switch"});

    // The head dot is two sprites, with the smaller one on top breathing. Both follow redrawLines,
    // which moves and shows the outer one.
    board.DotBlockSpRendere = addSprite(board, "dediv_erid/dot", {.width = 0.56f, .order = 7, .name = "Head"});
    kit::breathe(addSprite(board.DotBlockSpRendere, "dediv_erid/dot", {.width = 0.28f, .order = 8}), 0.2f);
    board.DotBlockSpRendere->object().setActive(false);
    // Added to the scene and not below the shake, so the trail stays with the finger when the
    // board shakes. HandlePointerDown switches it on.
    board.TracingImageColor =
        addSprite(scene, "kit/glow", {.width = 1.6f, .order = 9, .color = {1, 1, 1, 0.7f}, .name = "Trail"});
    board.TracingObject = board.TracingImageColor->object().setActive(false);
    board.TracingObject->add<DragDedivErid>();
    return board;
}

void addRewardedHint(Object& holder, Board& board) {
    // Fills the same holder as the normal hint button. setHintCount shows it at a count of 0 and
    // hides it otherwise, so it takes the normal button's place when hints run out.
    Button& button = kit::button(holder, "DedivEridRewardedHint", fillParent(),
                                 {.label = "+1", .icon = "kit/bulb", .hue = kit::mint});
    kit::badge(button, "kit/video");
    auto& caller = button.object().add<RewardedVideoAdCaller>();
    // The reward clicks this button, so it must do nothing, or the new hint would be spent at once.
    caller.CallingBtn = addButton(holder, "AfterReward", {});
    caller.CallingBtn->object().setActive(false);
    caller.CannotButtonActctionCalled = true;
    caller.RewardName = "DedivEridHint";
    caller.PlacementOFRawData = "hint";
    // The reward reaches the board through this callback and not through a click.
    caller.RewardHint = callback(board, &Board::RewardHint);
    button.onClick(caller, &RewardedVideoAdCaller::WatchRewardedVideo);
    board.rewardedHintButton = button.object().setActive(false);
}

void addHintButton(Canvas& canvas, GameDefine& define, Board& board) {
    // Holds both the normal and the rewarded button, so hiding or pulsing the holder affects
    // whichever is on show.
    Object& holder = addBox(canvas, "HintHolder", inButtonRow(95, 250)).setActive(false);
    // While ClipHInt is 1, the holder swells to 1.1 and returns in 0.8 seconds. The clip ends at
    // the scale it starts from, so the loop has no jump.
    define.hintButton =
        holder.add<Animator>().onValue("ClipHInt", 1, Clip().loop().scale({{0, 1}, {0.4f, 1.1f}, {0.8f, 1}}));
    Button& hint = kit::button(holder, "Hint", fillParent(), {.icon = "kit/bulb", .hue = kit::sky});
    hint.onClick(board, &Board::UseHint);
    Image& badge =
        addImage(hint, "Badge", "kit/disc_coral", {.at = {-16, -16}, .size = {68, 68}, .anchor = anchor::topRight});
    // Must stay a direct child of the badge, because setHintCount and UseHint reach the badge
    // through the label's parent.
    board.hintCountText = kit::label(badge, "Count", "", fillParent(6), {.size = 44});
    // Added last so that it lies over the normal hint button.
    addRewardedHint(holder, board);
}

void addWinPopup(Canvas& canvas, Board& board) {
    // A clear layer of its own, switched on as soon as the win starts. WinPopup comes on later,
    // once the lines have played, and is not shown at all when the win screen is skipped.
    board.WinButtonPressStoped = kit::shield(canvas, "WinButtonPressStoped", colors::clear).setActive(false);
    board.WinPopup = kit::shield(canvas, "WinPopup", kit::ink.lip.withAlpha(0.45f)).setActive(false);
    // The middle of the screen is left to the advertisement.
    const Vec2 top{0, 560};
    Image& rays = addImage(board.WinPopup, "Glow", "kit/rays", {.at = top, .size = {760, 760}},
                           {.color = kit::amber.light.withAlpha(0.7f)});
    // One full turn in 12 seconds at an even pace, so the end of a loop matches its start.
    rays.object().add<Animator>(Clip().loop().angle({{0, 0}, {12, -360, Ease::Linear}}));
    board.GlowParticleOnWinLvlTop = rays.object();
    Object& ribbon = kit::slab(board.WinPopup, "Ribbon", {.at = top, .size = {760, 180}}, kit::mint);
    kit::label(ribbon, "Words", "Level complete!", {.at = {0, 6}, .size = {680, 140}}, {.size = 84});
    kit::popInWhenShown(ribbon);
    // showWinPopup switches the ribbon on after the popup, and that is when it pops in.
    board.MoveTextOnWinLvlTop = ribbon;
    for (const float side : {-1.f, 1.f}) {
        // The ribbon is 760 wide, so 380 to either side puts a star on each end.
        Image& star = kit::icon(ribbon, "Star", "kit/star", {.at = {side * 380, 60}, .size = {150, 150}});
        // Collected here and played by showWinPopup 0.2 seconds after the popup opens.
        board.winTextParticles.emplace_back(kit::addBurst(star, "Sparkles", {.kind = kit::Burst::Sparkles}));
    }
}

void buildScene(Object& scene) {
    addCamera(scene, {.size = 6.2f, .at = {0, -0.4f, -10}});
    addBackdrop(scene, "dediv_erid/study");
    addNextGameIcon(scene);
    GameDefine& define = addDefine(scene);
    Board& board = addBoard(scene);

    Canvas& canvas = addCanvas(scene, "Hud");
    // Covers the screen but starts clear. The dead-end routine fades it in and out to flash red.
    board.redFactor = addPlate(canvas, "RedFactor", fillParent(), {.color = kit::coral.lip.withAlpha(0)});
    define.levelLabel = kit::pill(canvas, "Level", "", kit::topCentre, {.hue = kit::violet});
    // Silent because ReplayFun makes the click itself. The Help button is silent for the same
    // reason, as LeftRightBtn clicks.
    kit::button(canvas, "Replay", inButtonRow(-145), {.icon = "kit/replay", .hue = kit::amber, .silent = true})
        .onClick(board, &Board::ReplayFun);
    addHintButton(canvas, define, board);
    kit::button(canvas, "Skip", inButtonRow(335), {.icon = "kit/skip", .hue = kit::coral})
        .onClick(define, &GameDefine::NextLevelOnCurrentGamePlay);
    Button& help = kit::button(canvas, "Help", inButtonRow(-335), {.hue = kit::violet, .silent = true});
    kit::label(help, "Mark", "?", {.at = {0, 6}, .size = {120, 130}}, {.size = 104});
    // An empty box, which gives the press and win code an object to switch off.
    board.HandIndi = addBox(canvas, "HandIndi").setActive(false);
    addWinPopup(canvas, board);
    // Connected last because it needs the component that addHowToPlay returns. The panel is also
    // added after the rest of the canvas, so it lies over the buttons.
    help.onClick(addHowToPlay(canvas.object()), &ToTurialBtnBackPanalNew::ShowToturialOnBtn);
}

} // namespace

void install() {
    scenes::define(sceneName, buildScene);
}

} // namespace fb::dediv_erid
