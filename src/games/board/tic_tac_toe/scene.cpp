/*
 * Builds the whole tic-tac-toe scene in code and wires it to the game component. buildScene
 * creates the component and loads the theme sprites, then each builder adds objects and stores
 * references to them in the game's fields, through which the theme and match-end code later
 * repaints, moves or activates them. Themed pictures start with a sprite of the first theme until
 * ThemeChanges replaces them. Cells, lines and themes must keep the order of the arrays and enums
 * that index them.
 */
#include "engine/core/scene.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/board/tic_tac_toe/match.hpp"
#include "kit/choices.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::tic_tac_toe {
namespace {

using Game = TicTacToeScripts;

// Cells are one pitch wide and so touch each other, while a mark of 240 leaves 28 units free on
// each side.
constexpr float pitch = 296;
constexpr float markSize = 240;
constexpr float barY = -680;

// The suffixes follow the order of the Theme enum, because the result is indexed by theme: for
// "circle", StarTheme gives tic_tac_toe/circle_stars.
ThemeSprites themed(const std::string& name) {
    const std::string stem = "tic_tac_toe/" + name;
    return {stem + "_wood", stem + "_plain", stem + "_stars", stem + "_metal"};
}

void loadThemes(Game& game) {
    game.circleSp = themed("circle");
    game.CrossSp = themed("cross");
    game.bgsprtie = themed("backdrop");
    game.bottomPanalSprite = themed("plate");
    game.RigthBtnSprite = themed("themes");
    game.PlayeSp = themed("player");
    game.AiSp = themed("computer");
    game.nextbtnSp = themed("button");
    game.HomeBtnSp = themed("home");
    game.ArrowSp = themed("arrow");
}

// Counts cells from 0 in reading order, with y pointing up and the middle cell at the origin. Cell
// 0 lies at (-296, 296), and cell 5, in column 2 of row 1, at (296, 0).
Vec2 cellCentre(int cell) {
    return Vec2(cell % 3 - 1, 1 - cell / 3) * pitch;
}

// The parameter names the object and is also the animator's key, so it must be the one that the
// match code passes to setInt. The image joins the given list so that ThemeChanges repaints it.
// The mark starts inactive and at scale 0.
Animator& addMark(Object& cell, const char* parameter, const Sprite& picture, std::vector<Ref<Image>>& images) {
    Image& mark = addImage(cell, parameter, picture, {.size = Vec2{markSize}});
    images.emplace_back(mark);
    const Clip appear = Clip().scale({{0, 0}, {0.28f, 1, Ease::OutBack}}).angle({{0, -40}, {0.28f, 0, Ease::OutBack}});
    return mark.object()
        .setActive(false)
        .add<Animator>(Clip().scale({{0, 0}}))
        .onValue(parameter, MarkHidden, Clip().scale({{0, 1}, {0.12f, 0}}))
        .onValue(parameter, MarkShown, appear)
        .onValue(parameter, MarkWinning, Clip().scale({{0, 1}, {0.2f, 1.18f}, {0.4f, 1}}).loop());
}

void addBoard(Canvas& canvas, Game& game) {
    Object& board = addBox(canvas, "Grid", {.at = {0, -50}});
    const ThemeSprites grids = themed("grid");
    // The grid pictures of all themes lie in the same place, and ThemeChanges shows only the
    // chosen one.
    for (int theme = 0; theme < ThemeCount; ++theme) {
        game.ThemeActive[theme] = addImage(board, "Theme", grids[theme]).object();
    }
    for (int index = 0; index < 9; ++index) {
        Object& cell =
            addBox(board, "Cell" + std::to_string(index + 1), {.at = cellCentre(index), .size = Vec2{pitch}});
        addRectCollider(cell);
        auto& box = cell.add<TicTacToeBoxHit>();
        box.Script = game;
        // Counts from 1, while ticTacToeBoxes and the cells in lines count from 0.
        box.square_index = index + 1;
        box.CircleAnim = addMark(cell, circleParameter, game.circleSp[0], game.CircleImage);
        box.CrossAnim = addMark(cell, crossParameter, game.CrossSp[0], game.CrossImage);
        game.ticTacToeBoxes[index] = box;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The span runs from the line's first cell to its last, so the fill from the left grows in
        // the order in which PlayWinAnim lights the marks. A row spans 592 and gets a length of
        // 832; a diagonal spans about 837 and gets about 1077.
        const Vec2 span = cellCentre(lines[i][2]) - cellCentre(lines[i][0]);
        const Place place{.at = cellCentre(lines[i][1]), .size = {length(span) + markSize, 56}};
        Image& line = addImage(board, "Line", "tic_tac_toe/line", place, {.fill = Fill::FromLeft, .fillAmount = 0});
        line.object().setLocalAngle(angleOf(span)).setActive(false);
        game.lineImages[i] = line;
    }
    // PlayWinAnim moves one burst onto each cell of the player's winning line, so it needs at
    // least three.
    for (Ref<ParticleSystem>& sparkles : game.Particle) {
        sparkles = kit::addBurst(board, "Sparkles", {.kind = kit::Burst::Sparkles, .radius = 260});
    }
    // ShowWinOrLosePanal wraps this count to 0, so the hand can return after a full cycle, not
    // just before the first match.
    if (GameManager::Instance->TicTacToePlayCount == 0) kit::hand(board, {.hidesAtFirstTouch = true});
}

// Keeps the particle object for ThemeChanges, which activates it only for StarTheme.
void addStars(Canvas& canvas, Game& game) {
    game.StarParticel = addParticles(canvas, "Stars",
                                     {.sprites = {"kit/spark"},
                                      .colors = {colors::white, kit::amber.light, kit::sky.light},
                                      .rate = 12,
                                      .shape = EmitShape::Fan,
                                      .box = {1080, 1920, 0},
                                      .life = {1.5f, 3},
                                      .speed = 8,
                                      .size = {24, 60},
                                      .sizeOverLife = {{0, 0}, {0.5f, 1}, {1, 0}},
                                      .prewarm = true})
                            .object();
}

void addScoreboard(Canvas& canvas, Game& game) {
    // Fills the game's avatar and tally through the reference parameters and returns the mark, so
    // that the caller decides whether it is repainted with the circles or the crosses. Both sides
    // begin with the player's picture and a circle.
    const auto addSide = [&](float x, Ref<Image>& avatar, Ref<Text>& tally) -> Image& {
        Image& plate = addImage(canvas, "Side", game.bottomPanalSprite[0], {.at = {x, 600}, .size = {450, 200}});
        game.bottomPanal.emplace_back(plate);
        avatar = addImage(plate, "Avatar", game.PlayeSp[0], {.at = {-120, 8}, .size = {144, 144}});
        tally = kit::label(plate, "Tally", "0", {.at = {126, 8}, .size = {130, 110}}, {.size = 88});
        return addImage(plate, "Mark", game.circleSp[0], {.at = {8, 6}, .size = {90, 90}});
    };
    game.CircleImage.emplace_back(addSide(-245, game.Player, game.PlayerText));
    game.CrossImage.emplace_back(addSide(245, game.Ai, game.AiText));
    kit::label(canvas, "Prompt", "Three in a row wins", {.at = {0, -110}, .size = {620, 90}, .anchor = anchor::top},
               {.size = 60, .outline = kit::ink.main});
}

/// A chooser that puts one theme first.
Object& addChooser(Object& bar, Game& game, Theme first) {
    const ThemeSprites pictures = themed("sample");
    Object& holder = addBox(bar, "Chooser");
    auto& row = kit::choiceRow(holder, "Theme",
                               {.pictures = {pictures.begin(), pictures.end()},
                                .key = themeKey,
                                .place = {.at = {-80, 6}, .size = {780, 150}},
                                .silent = true});
    // The row is marked silent, and ChangeThemeofTictac plays the click itself.
    row.picked.subscribe(game, &Game::ChangeThemeofTictac);
    // Only positions are swapped, so each tile keeps its index and still picks its own theme. With
    // StarTheme, tile 2 goes to the front and tile 0 takes the third place.
    const Vec2 front = row.tiles[0]->rect().anchoredPosition();
    row.tiles[0]->rect().setAnchoredPosition(row.tiles[first]->rect().anchoredPosition());
    row.tiles[first]->rect().setAnchoredPosition(front);
    return holder.setActive(false);
}

// The bar begins off the screen with the open button active and the close button inactive.
// HideRewardBar reads its direction from the open button, so this starting state has to agree with
// the bar's position.
void addThemeBar(Canvas& canvas, Game& game) {
    game.RigthBtnImage = addImage(canvas, "OpenThemes", game.RigthBtnSprite[0], {.at = {420, barY}});
    kit::pressable(game.RigthBtnImage, true).onClick(game, &Game::HideRewardBar);
    game.RightBarBtn = game.RigthBtnImage->object();

    Image& bar =
        addImage(canvas, "ThemeBar", game.bottomPanalSprite[0], {.at = {hiddenBarX, barY}, .size = {1040, 210}});
    game.bottomPanal.emplace_back(bar);
    game.KnifeBarRect = bar.object();
    // Both choosers share the bar and start inactive.
    game.RewardPanalOfTheme = {addChooser(bar.object(), game, PlainTheme), addChooser(bar.object(), game, StarTheme)};
    game.LeftbarBtn = kit::button(bar, "CloseThemes", {.at = {410, 6}, .size = {124, 124}},
                                  {.icon = "kit/next", .hue = kit::amber, .silent = true})
                          .onClick(game, &Game::HideRewardBar)
                          .object()
                          .setActive(false);
}

// The frames share one place, and so do the ribbons, so the panel's onEnable has to leave one of
// each active. A win shows Win and GreenLine under StarTheme, but BorderWood and GreenLine under
// WoodTheme.
void addFramesAndRibbons(Object& card, WinOrLosePanalTicTacToe& result) {
    const auto frame = [&](Color top, Color bottom) -> Object& {
        const PlateStyle band{.color = top, .radius = 84, .bottomColor = bottom, .border = 26};
        return addPlate(card, "Frame", fillParent(-12), band).object();
    };
    result.Win = frame(kit::mint.light, kit::mint.main);
    result.Lose = frame(kit::coral.light, kit::coral.main);
    result.Draw = frame(kit::amber.light, kit::amber.main);
    result.BorderWood = frame(rgb(0xD39A5C), rgb(0x8A5226));
    result.BorderMetalik = frame(rgb(0xDDE4EE), rgb(0x6C7890));

    const auto ribbon = [&](const char* words, const kit::Hue& hue) -> Object& {
        Object& slab = kit::slab(card, "Ribbon", {.size = {640, 168}, .anchor = anchor::top}, hue);
        kit::label(slab, "Title", words, {.at = {0, 6}, .size = {560, 120}}, {.size = 84});
        return slab;
    };
    result.GreenLine = ribbon("You Win!", kit::mint);
    result.RedLine = ribbon("You Lose", kit::coral);
    result.GreenRedLine = ribbon("Draw", kit::amber);
}

Object& addResultMark(ObjectArg row, const ThemeSprites& pictures) {
    Image& mark = addImage(row, "Mark", pictures[0], {.size = {170, 170}});
    auto& follower = mark.object().add<ReplaceSpriteBasedOnLvl>();
    follower.image = mark;
    follower.AppliedSprite = pictures;
    return mark.object();
}

/// The theme's computer player peeps over the card's corner.
void addMascot(Object& card, const Game& game) {
    Object& corner = addBox(card, "Mascot", {.at = {-30, 20}, .anchor = anchor::topRight}).setLocalAngle(-14);
    auto& follower = corner.add<ReplaceSpriteBasedOnLvl>();
    // In this mode the follower switches faces and never uses its image, which stays unset here.
    follower.switchesObjects = true;
    for (int theme = 0; theme < ThemeCount; ++theme) {
        follower.ObectOn[theme] =
            addImage(corner, "Face", game.AiSp[theme], {.size = {150, 150}}).object().setActive(false);
    }
}

void addResultPanel(Canvas& canvas, Game& game) {
    auto panel = kit::panel(canvas, "Result", {});
    auto& result = panel.object().add<WinOrLosePanalTicTacToe>();
    panel.row("BelowRibbon", 40);
    Object& row = panel.row("Outcome", 280);
    const Place facePlace{.at = {-190, 0}, .size = {270, 270}};
    result.winFace = addImage(row, "Face", "tic_tac_toe/won", facePlace).object();
    result.LoseFace = addImage(row, "Face", "tic_tac_toe/lost", facePlace).object();
    result.DrawFace = addImage(row, "Face", "tic_tac_toe/drawn", facePlace).object();
    // Holds both marks. A draw shows the two and uses DrawPos; otherwise one is hidden and
    // SinglePos applies.
    result.RectPos = addPlate(row, "Marks", {.size = {370, 220}}, {.color = kit::ink.light, .radius = 56}).object();
    result.RectPos->add<RowLayout>();
    result.Circle = addResultMark(result.RectPos, game.circleSp);
    result.Cross = addResultMark(result.RectPos, game.CrossSp);
    result.DrawPos = {165, 0};
    result.SinglePos = {155, 0};

    panel.button("NextMatch", {.label = "Next match", .icon = "kit/next", .silent = true})
        .onClick(game, &Game::ReplayClickFunNext);
    panel.button("Replay", {.label = "Replay", .icon = "kit/replay", .hue = kit::sky, .silent = true})
        .onClick(game, &Game::ReplayClickFun);
    addFramesAndRibbons(panel.card(), result);
    addMascot(panel.card(), game);

    auto& confetti = kit::addBurst(panel.object(), "Win", {.kind = kit::Burst::Confetti, .radius = 900, .count = 110});
    // With autoPlay on and the object inactive, the confetti waits until celebrate activates it.
    // showPanel deactivates it again, ready for the next win.
    confetti.options.autoPlay = true;
    game.WinParticle = confetti.object().setActive(false);
    game.panel = panel.object();
    // This is the component on the panel itself, so an outcome written through it before the panel
    // opens reaches onEnable.
    game.WinOrLosePanalTicTacPanal = result;
}

/// The overlay shows neither of its buttons here, so that these can follow the theme.
void addCornerButtons(Canvas& canvas, Game& game, const NextgameIcon& nextGame) {
    game.HomeBtnSprite = addImage(canvas, "Home", game.HomeBtnSp[0], {.at = {105, -110}, .anchor = anchor::topLeft});
    kit::pressable(game.HomeBtnSprite, true).onClick(game, &Game::HomeBtnFunOnGunFire);

    Image& next = addImage(canvas, "NextGame", game.nextbtnSp[0], {.at = {-110, -110}, .anchor = anchor::topRight});
    // ThemeChanges repaints the button and its arrow but leaves this icon alone.
    kit::icon(next, "Icon", nextGame.NextGameIcon, {.at = {0, 10}, .size = {130, 92}});
    game.NextGameBtnImageArrow = addImage(next, "Arrow", game.ArrowSp[0], {.at = {58, -52}});
    kit::pressable(next, true).onClick(game, &Game::NextBtnFromGunFire);
    game.NextGameBtnImage = next;
    game.NextBtn = next.object();
}

void buildScene(Object& scene) {
    addCamera(scene);
    // Comes early because the corner button takes its icon from here.
    const NextgameIcon& nextGame = addNextGameIcon(scene);
    auto& game = scene.addChild("Game").add<Game>();
    game.turn = Seed::NOUGHT;
    // Has to precede the builders, which read sprite 0 of these sets.
    loadThemes(game);
    game.bg = addBackdrop(scene, game.bgsprtie[0]);

    Canvas& table = addCanvas(scene, "Table", {.mode = CanvasMode::Camera});
    addStars(table, game);
    addBoard(table, game);

    Canvas& hud = addCanvas(scene, "Hud", {.order = 1});
    addScoreboard(hud, game);
    addThemeBar(hud, game);
    addResultPanel(hud, game);
    addCornerButtons(hud, game, nextGame);
}

} // namespace

void install() {
    scenes::define("TictacToe", buildScene);
}

} // namespace fb::tic_tac_toe
