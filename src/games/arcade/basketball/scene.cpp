/*
 * Builds the court, ball, header and panels in code and registers them as one scene. buildScene()
 * adds the game component first, and the helpers then fill the references that the game and the
 * ball work through. The order counts: addBall() sets taptapBall and BallSp, which the hint, the
 * header and the skin row read. The hoops are placed in pixels under a scaled court, while the
 * ball, floor and shadow are in world units.
 */
#include "engine/animation/animation.hpp"
#include "engine/core/core.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/basketball/game.hpp"
#include "kit/choices.hpp"
#include "kit/kit.hpp"
#include "monetization/app/rewarded_video_ad_caller.hpp"
#include "shell/shell.hpp"

namespace fb::basketball {
namespace {

using Game = TapTapShortScripts;

constexpr float cameraSize = 7;
// The view is 2 * 7 = 14 units along the screen's long side, so this scale lets the court be laid
// out in pixels.
constexpr float unitsPerPixel = 2 * cameraSize / screen::longSide;
// The top of the floor: its box is 4 high and centred 2 lower, so it reaches from -7.7 to -3.7.
constexpr float groundY = -3.7f;
constexpr float ballRadius = 0.46f;
constexpr float hoopX = 320;
constexpr float rimRadius = 135;

struct Hoop {
    Ref<Object> object;
    Ref<Animator> shake;
    Ref<Animator> points;
};

// The hoop's contact shapes, in pixels. outward is -1 for the hoop on the left and 1 for the one
// on the right, and puts the board on the side away from the middle.
void addHoopColliders(Object& hoop, float outward) {
    for (const float edge : {-1.f, 1.f}) {
        Object& rim = hoop.addChild("Rim", {edge * rimRadius, 0}).setTag(rimTag);
        // Each rim slants inwards like a funnel: the left one runs from (-135, 0) to (-95, -130),
        // and the right one mirrors it.
        addPolylineCollider(rim, {{0, 0}, {-edge * 40, -130}}, 0.05f);
    }
    // The board has no rim tag, so touching it leaves a basket clean.
    addPolylineCollider(hoop.addChild("Board", {outward * rimRadius, 0}), {{0, 0}, {0, 300}}, 0.06f);
    // The trigger sits 70 below the rim's top, so the ball is inside the basket when it scores.
    addBoxCollider(hoop.addChild("Net", {0, -70}).setTag(netTag), {80, 20}, {.trigger = true});
}

Hoop addHoop(Object& court, Game& game, int side) {
    const float outward = side == 0 ? -1 : 1;
    // Hoop 0 starts in play and hoop 1 waits hidden, a full short side from the middle, for its
    // first slide. Just one may start active, since side() looks at HoopRight alone.
    Object& hoop = court.addChild("Hoop", {outward * (side == 0 ? hoopX : screen::shortSide), 60}).setActive(side == 0);
    addHoopColliders(hoop, outward);
    addSprite(hoop, "basketball/board", {.at = {outward * 185, 120}, .width = 140, .order = 1}).flipX = side == 0;
    Object& basket = hoop.addChild("Basket");
    // The ball's order of 3 lies between the back of the rim at 1 and the net at 4, so it is seen
    // dropping through the basket.
    addSprite(basket, "basketball/rim_back", {.width = 300, .order = 1});
    addSprite(basket, "basketball/net", {.at = {0, -80}, .width = 300, .order = 4});
    // The animator is on the basket, so the colliders, which hang on the hoop, stay still during a
    // shake.
    auto& shake = basket.add<Animator>().onTrigger(
        "Shake", Clip().angle({{0, 0}, {0.06f, 5 * outward}, {0.15f, -3 * outward}, {0.28f, 0}}));

    game.ParticleSystem[side] = kit::addBurst(hoop, "Sparks", {.kind = kit::Burst::Sparkles, .radius = 320});
    game.ParticleSystem[side]->order = 5;
    auto& ring = addSprite(hoop, "kit/ring", {.width = 300, .order = 5, .color = kit::amber.light});
    // The ring grows from 120 to 600 pixels and fades in 0.35 s, the length of basketPause, so it
    // is gone by the time the hoop slides away.
    game.ParticleSystemRingAnim[side] = ring.object().setActive(false).add<Animator>(
        Clip("Ring").scale({{0, 0.4f}, {0.35f, 2, Ease::OutQuad}}).alpha(ring, {{0, 1}, {0.35f, 0}}));

    auto& points =
        addWorldText(hoop, "", {.at = {0, 90}, .size = 120, .color = colors::white.withAlpha(0), .order = 6});
    game.TextMoveUp[side] = points;
    // The points fade from 0.35 to 0.55 s, while the hoop slides out.
    const Clip rise =
        Clip().offset({{0, {0, 0}}, {0.55f, {0, 160}, Ease::OutQuad}}).alpha(points, {{0.35f, 1}, {0.55f, 0}});
    return {hoop, shake, points.object().add<Animator>().onTrigger("Move", rise)};
}

void addCourt(Object& scene, Game& game) {
    // Far wider than the screen, since the ball does not wrap once time is up.
    addBoxCollider(scene.addChild("Ground", {0, groundY - 2}).setTag(groundTag), {600, 4});
    Object& court = scene.addChild("Court").setScale(unitsPerPixel);
    const Hoop right = addHoop(court, game, 0);
    game.HoopRight = right.object;
    game.HoopRightAnim = right.shake;
    game.HoopRightTextMoveUpAnim = right.points;
    game.HoopRightValue = -hoopX;
    const Hoop left = addHoop(court, game, 1);
    game.HoopLeft = left.object;
    game.HoopLeftAnim = left.shake;
    game.HoopLeftTextMoveUpAnim = left.points;
    game.HoopLeftValue = hoopX;
    game.MinY = -80;
    game.MaxY = 260;
}

void addBall(Object& scene, Game& game) {
    Object& object = scene.addChild("Ball", {2, groundY + ballRadius});
    auto& ball = object.add<TaptapBallControl>();
    // Continuous collision keeps a fast ball from passing through the thin rims between two
    // physics steps.
    ball.rb = addBody2D(object, {.gravityScale = 1.8f, .angularDamping = 1.5f, .continuous = true});
    addCircleCollider(object, ballRadius, {.material = {.bounce = 0.5f}});
    ball.jumpForce = 14;
    ball.moveSpeed = 4;
    ball.Offset = ballRadius;
    ball.tapTapShortScripts = game;
    game.taptapBall = ball;
    // A skin's index here is what the settings store and what its lock's key ends in, so a new
    // skin belongs at the end.
    game.BallSp = {"basketball/classic", "basketball/football", "basketball/volleyball", "basketball/neon"};
    game.MyBallSp = addSprite(object, game.BallSp[0], {.width = 2 * ballRadius, .order = 3});

    // trailFor() picks from these by index, so its 0, 1 and 2 need three sets in this order.
    const std::vector<Color> trails[] = {{colors::white.withAlpha(0.4f)},
                                         {kit::amber.light, kit::amber.main},
                                         {kit::amber.light, kit::coral.main, kit::coral.light}};
    for (const std::vector<Color>& tints : trails) {
        auto& trail = addParticles(object, "Trail",
                                   {.colors = tints,
                                    .rate = 60,
                                    .radius = 0.2f,
                                    .life = 0.45f,
                                    .speed = 0.3f,
                                    .size = {0.4f, 0.7f},
                                    .sizeOverLife = {{0, 1}, {1, 0}},
                                    .order = 2});
        trail.object().setActive(false);
        ball.ballTrilsParticle.emplace_back(trail);
    }
    // The shadow is the ball's sibling, as a child would rise and turn with it.
    addSprite(scene, "basketball/ball_shadow", {.at = {0, groundY}}).object().add<shadowMove>().Ball = object;
}

void addHeader(Canvas& canvas, Game& game) {
    game.score = kit::pill(canvas, "Score", "0", kit::topCentre, {.hue = kit::cream});
    for (const Sprite& skin : game.BallSp) {
        Image& display = kit::icon(game.score->object().parent(), "Skin", skin,
                                   {.at = {66, 0}, .size = {84, 84}, .anchor = anchor::left});
        // All the skins share one spot, and RewardActive() later shows the chosen one.
        game.FigetReward.emplace_back(display.object().setActive(false));
    }
    game.fillbar = kit::bar(canvas, "Time", {.at = {0, -230}, .size = {600, 48}, .anchor = anchor::top}, kit::amber);
    game.fillbar->setFillAmount(1);
    Image& watch = kit::icon(game.fillbar, "Watch", "basketball/stopwatch", {.size = {84, 84}, .anchor = anchor::left});
    game.FillBarAnim = watch.object().add<Animator>(Clip().angle({{0, 0}, {0.25f, 12}, {0.75f, -12}, {1, 0}}).loop());
    game.FillBarAnim->setEnabled(false);
}

void addSkins(Canvas& canvas, Game& game) {
    auto& row = kit::choiceRow(canvas, "Skin",
                               {.pictures = game.BallSp,
                                .key = skinKey,
                                .place = {.at = {0, 270}, .size = {1040, 140}, .anchor = anchor::bottom}});
    row.picked.subscribe(game, &Game::SetBallOnReward);
    // Skin 0 gets no lock, so the locks and their events begin at 1.
    for (int skin = 1; skin < std::ssize(row.tiles); ++skin) {
        row.tiles[skin]->onClick(game, &Game::BuyBallEvents);
        addRewardLock(*row.tiles[skin],
                      {.key = "TapTapBallLock" + std::to_string(skin), .placement = "TapTapBallSkin", .badgeSize = 60});
    }
}

void addPause(Canvas& canvas, Game& game) {
    game.pausesp = "kit/pause";
    game.resumeSp = "kit/play";
    const Place place{.at = {104, 270}, .size = {130, 130}, .anchor = anchor::bottomLeft};
    // PauseFun() plays the click itself, hence a silent button.
    Button& button = kit::button(canvas, "Pause", place, {.icon = game.pausesp, .hue = kit::violet, .silent = true});
    button.onClick(game, &Game::PauseFun);
    game.PauseImage = button.object().find("Icon")->require<Image>();
    auto panel = kit::panel(canvas, "Paused", {.title = "Paused", .icon = "basketball/classic", .hue = kit::violet});
    panel.button("Resume", {.label = "Resume", .icon = "kit/play", .silent = true}).onClick(game, &Game::PauseFun);
    game.Objects = panel.object();
}

void addGameOverPanel(Canvas& canvas, Game& game) {
    auto panel = kit::panel(canvas, "GameOver", {.title = "Time's Up", .icon = "kit/trophy"});
    game.Scoregameover = panel.bigNumber();
    game.BestScoretext = kit::pill(panel.row("Record", 110), "Best", "0", {.size = {300, 96}}, {.icon = "kit/crown"});
    Object& tag =
        kit::slab(panel.card(), "NewBest", {.at = {270, -250}, .size = {270, 96}, .anchor = anchor::top}, kit::amber);
    kit::label(tag, "Label", "New best!", fillParent(14), {.size = 46});
    game.BastTag = tag.setLocalAngle(-12).setActive(false);

    Button& playOn = panel.button("TapTapContinueLock", {.label = "Continue", .icon = "kit/video"});
    playOn.onClick(game, &Game::ContinuseonRewarded);
    addRewardLock(playOn, {.placement = "TapTapContinue", .once = true, .badgeSize = 0}).CanChildOn = true;
    panel.button("Replay", {.label = "Play again", .icon = "kit/replay", .hue = kit::sky, .silent = true})
        .onClick(game, &Game::TimeScaleset)
        .onClick(game.object().add<ButtonManager>(), &ButtonManager::ReplayFun);

    auto& confetti =
        kit::addBurst(panel.object(), "Confetti", {.kind = kit::Burst::Confetti, .radius = 800, .count = 80});
    // endGame() merely activates the object, so the burst has to start by itself.
    confetti.options.autoPlay = true;
    game.ParitcleEffectg = confetti.object().setActive(false);
    game.GameOverScreen = panel.object();
}

void buildScene(Object& scene) {
    addCamera(scene, {.size = cameraSize});
    addBackdrop(scene, "basketball/rooftop");
    addNextGameIcon(scene);
    auto& game = scene.addChild("Game").add<Game>();
    addCourt(scene, game);
    addBall(scene, game);

    Canvas& canvas = addCanvas(scene, "Hud");
    addHeader(canvas, game);
    addSkins(canvas, game);
    // Needs the ball from addBall(). The ball shows the hint at its start and hides it at the
    // first hop.
    game.taptapBall->Toturials =
        kit::hand(canvas, {.path = {{200, -60}}, .caption = "Tap, tap to hop into the hoop", .captionAt = {0, 520}});
    addPause(canvas, game);
    addGameOverPanel(canvas, game);
}

} // namespace

void install() {
    scenes::define("TabTabShort", buildScene);
}

} // namespace fb::basketball
