/*
 * Builds the scene in one pass: the sounds, the game manager with its screens and score, the
 * square, the camera with its landscape, and last the canvas with its menus. The build functions
 * pass the game along and store in it, or in its two managers, references to what they create,
 * which is how the parts find each other at run time. So the order in buildScene matters: the
 * managers come before the camera and the menus, and the square before the camera that follows it.
 * Platforms are not placed here; buildPlatform is handed over as the template to make them from.
 */
#include "engine/core/scene.hpp"
#include "engine/animation/animation.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/perfect_jump/audio.hpp"
#include "games/arcade/perfect_jump/game.hpp"
#include "kit/kit.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::perfect_jump {
namespace {

using Game = PerfectJumGameManager;
using Screens = PerfectJumpUIManager;

// Half the height of the view in world units, so the bottom of the screen lies this far below the
// camera's centre.
constexpr float cameraSize = 5.8f;
/// With the fixed jump force, this mass carries the square from the first platform to the middle of the second.
constexpr float squareMass = 0.64f;
const Vec2 squareSize{0.7f, 0.7f};
const Vec2 platformSize{1.1f, 0.5f};

/// A strip of landscape that stands on the bottom of the screen.
struct Distance {
    const char* picture;
    float height;
    // How many tiles the picture slides for one unit of travel; a smaller share makes the strip
    // look farther away.
    float tilesPerUnit;
};

// Listed from back to front, since addView hands out rising sorting orders in this sequence.
constexpr Distance distances[] = {{"perfect_jump/isles", 9.52f, 0.006f},
                                  {"perfect_jump/peaks", 4.24f, 0.012f},
                                  {"perfect_jump/pines", 3.15f, 0.035f},
                                  {"perfect_jump/clouds", 3.03f, 0.07f}};

/// Slides a tiled picture that travels with the camera, so that it seems to lie far behind.
class Parallax : public Component {
public:
    explicit Parallax(float tilesPerUnit) : tilesPerUnit_(tilesPerUnit) {}

private:
    // The strip hangs on the camera, so its own x tells how far the view has travelled. At x = 10
    // the clouds have slid by 0.7 of a tile and the isles by 0.06. The camera moves in
    // fixedUpdate, so lateUpdate works from where it ended up in this frame.
    void lateUpdate() override {
        object().require<SpriteRenderer>().tileOffset.x = object().position().x * tilesPerUnit_;
    }

    float tilesPerUnit_;
};

/// Gives each island one of a few bodies (a tree, a cottage, a waterfall), by its number, so that neighbours differ.
class IslandLook : public Component {
public:
    explicit IslandLook(SpriteRenderer& body) : body_(body) {}

private:
    // The number is read in start and not in the constructor, because buildPlatform attaches this
    // while the index is still 0. With four bodies, number 6 gives 6 % 4 = 2 and so rock_2, and
    // number 7 gives rock_3.
    void start() override {
        static constexpr const char* bodies[] = {"perfect_jump/rock_0", "perfect_jump/rock_1", "perfect_jump/rock_2",
                                                 "perfect_jump/rock_3"};
        body_->sprite = bodies[object().require<Obstacle>().index % std::size(bodies)];
    }

    Ref<SpriteRenderer> body_;
};

void buildPlatform(Object& object) {
    auto& platform = object.setTag(platformTag).add<Obstacle>();
    // A kinematic body hangs in the air without falling and does not give way when the square
    // lands on it.
    addBody2D(object, {.type = BodyType::Kinematic, .angularDamping = 0});
    addBoxCollider(object, platformSize);
    platform.look = addSprite(object, "perfect_jump/platform", {.width = 1.25f, .order = 1});
    object.add<IslandLook>(addSprite(object, "perfect_jump/rock_0", {.width = 2.3f}));
    // Leaving the view is judged by the platform's own picture; the wider island picture is not
    // subscribed.
    platform.look->becameInvisible.subscribe(platform, &Obstacle::onLeftView);
}

void addSquare(Object& scene, Game& game) {
    Object& object = scene.addChild("Square");
    auto& square = object.add<PerfectJumPlayer>();
    game.player = object;
    // The game and the square refer to the same body, as they do to the same sprite and trail
    // below, so what one changes the other sees.
    game.playerRigidbody2D = square.rb = addBody2D(object, {.mass = squareMass, .angularDamping = 0});
    addBoxCollider(object, squareSize);
    // The picture is set 0.35 lower than the object, half the collider's height, which is the
    // level of the box's lower edge.
    game.PlayerSprite = square.spriteRenderer =
        addSprite(object, "perfect_jump/square", {.at = {0, -squareSize.y / 2}, .width = 0.92f, .order = 2});
    game.PlayerTrails = square.TrailRenderer = addTrail(object, {.width = 0.6f, .lifetime = 0.35f});
    square.spriteRenderer->becameInvisible.subscribe(square, &PerfectJumPlayer::onLeftView);
}

void addView(Object& scene, Game& game) {
    game.cam = addCamera(scene, {.size = cameraSize});
    auto& follow = game.cam->object().add<CameraFollowTarget>();
    // Taken over at this moment, so addSquare must already have filled game.player.
    follow.TargetXFollow = game.player;
    follow.xOffset = 1.3f;
    follow.uIManager = game.uIManager;
    addBackdrop(scene, "perfect_jump/night");
    // The four strips get the orders -4 to -1, which keeps them behind the platforms at 1 and the
    // square at 2.
    int order = -static_cast<int>(std::size(distances));
    for (const Distance& distance : distances) {
        // Puts the strip's lower edge on the bottom of the view. The isles are centred at 9.52 / 2
        // - 5.8 = -1.04, and half their height below that is -5.8.
        const Vec2 at{0, distance.height / 2 - cameraSize};
        addSprite(game.cam, distance.picture,
                  {.at = at, .width = 7, .height = distance.height, .order = order++, .z = 10, .fit = SpriteFit::Tiled})
            .object()
            .add<Parallax>(distance.tilesPerUnit);
    }
}

void addMainMenu(Canvas& canvas, Game& game) {
    Object& menu = addBox(canvas, "MainMenu");
    kit::breathe(kit::label(menu, "Title", "Perfect Jump", {.at = {0, 620}, .size = {960, 190}},
                            {.size = 140, .color = kit::amber.light, .outline = kit::ink.lip}));
    game.scoreManager->highScoreLabel =
        kit::pill(menu, "Best", "0", {.at = {0, 440}, .size = {320, 110}}, {.icon = "kit/crown", .hue = kit::cream});
    kit::hand(menu, {.path = {{200, -260}}, .caption = "Tap to jump, and keep tapping!", .captionAt = {0, -620}});
    game.uIManager->mainMenuGui = menu;
}

void addGameplay(Canvas& canvas, Game& game) {
    Object& hud = addBox(canvas, "Gameplay");
    game.scoreManager->currentScoreLabel = kit::pill(hud, "Score", "0", kit::topCentre, {.hue = kit::cream});
    const Place pausePlace{.at = {-110, -290}, .size = kit::squareButton, .anchor = anchor::topRight};
    // The button itself is silent because ShowPauseMenu plays the click.
    kit::button(hud, "Pause", pausePlace, {.icon = "kit/pause", .hue = kit::violet, .silent = true})
        .onClick(game.uIManager, &Screens::ShowPauseMenu);
    Text& banner = kit::label(hud, "Perfect", "Perfect!", {.at = {0, 690}, .size = {640, 150}},
                              {.size = 120, .color = kit::amber.light, .outline = kit::ink.lip});
    banner.setAlpha(0);
    // The banner grows to full size in 0.2 seconds, stays opaque until 0.5 and has faded out by
    // 0.7. It ends at alpha 0, the value it also starts from, so it stays hidden between showings.
    const Clip show = Clip("Show").scale({{0, 0.4f}, {0.2f, 1, Ease::OutBack}}).alpha(banner, {{0.5f, 1}, {0.7f, 0}});
    game.perfectAnimator = banner.object().setLocalAngle(6).add<Animator>().addState(show);
    game.uIManager->gameplayGui = hud;
}

// Shared by the pause and game over panels, so a change to either button shows up in both.
void addWaysOut(kit::Panel& panel, Game& game) {
    panel.button("Restart", {.label = "Restart", .icon = "kit/replay", .hue = kit::sky, .silent = true})
        .onClick(game, &Game::RestartGame);
    // Two handlers are needed: ShowMainMenu changes the phase and sets up a new start but leaves
    // the score alone, and the second one clears it.
    panel.button("Menu", {.label = "Main menu", .icon = "kit/list", .hue = kit::violet, .silent = true})
        .onClick(game.uIManager, &Screens::ShowMainMenu)
        .onClick(game.scoreManager, &PerfectJumpScoreManager::ResetCurrentScore);
}

void addPanels(Canvas& canvas, Game& game) {
    auto pause = kit::panel(canvas, "Paused", {.title = "Paused", .hue = kit::violet});
    pause.button("Resume", {.label = "Resume", .icon = "kit/play", .silent = true})
        .onClick(game.uIManager, &Screens::HidePauseMenu);
    addWaysOut(pause, game);
    game.uIManager->pauseGui = pause.object();

    auto over = kit::panel(canvas, "GameOver", {.title = "Game Over", .icon = "kit/trophy"});
    game.scoreManager->currentScoreGameOverLabel = over.bigNumber();
    game.scoreManager->highScoreGameOverLabel =
        kit::pill(over.row("Record", 110), "Best", "0", {.size = {300, 96}}, {.icon = "kit/crown"});
    addWaysOut(over, game);
    game.uIManager->gameOverGui = over.object();
}

void buildScene(Object& scene) {
    auto& audio = scene.addChild("Audio").add<AudioManager>();
    audio.efxSource = addAudioSource(audio.object());
    audio.musicSource = addAudioSource(audio.object(), {.volume = 0.5f, .loop = true});

    // It steps before the screens do, so that the press which leaves the menu is no jump.
    auto& game = scene.addChild("Game").add<Game>();
    game.uIManager = game.object().add<Screens>();
    game.scoreManager = game.object().add<PerfectJumpScoreManager>();
    game.platformTemplate = {"Platform", buildPlatform};
    for (const kit::Hue& hue : kit::brightHues) game.obstacleColors.push_back(hue.light);
    addSquare(scene, game);
    addView(scene, game);
    addNextGameIcon(scene);

    Canvas& canvas = addCanvas(scene, "Hud");
    addMainMenu(canvas, game);
    addGameplay(canvas, game);
    addPanels(canvas, game);
}

} // namespace

void install() {
    scenes::define("PerfectJump", buildScene);
}

} // namespace fb::perfect_jump
