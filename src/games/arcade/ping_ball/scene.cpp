/*
 * Builds the juice bar and registers it as the scene PingBall. buildScene() creates the manager
 * and fills its lists of balls and glasses, then adds the hud, whose buttons call back into the
 * manager and the offers. A skin's row in the table ties the parts together: it numbers the ball
 * template, the knock sound, the selection button and, one lower, the offer that wins it. The
 * offers are made before the skin window, because its locked slots run their videos.
 */
#include "engine/core/scene.hpp"
#include "engine/animation/animation.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/render.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/ping_ball/game.hpp"
#include "kit/kit.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::ping_ball {
namespace {

using Game = BallSpawnManager;

constexpr float cameraY = -3.4f;
constexpr float ballRadius = 0.68f;
constexpr float ballMass = 24;
constexpr float skinGap = 24;
// At -8 - 0.68 = -8.68, the counter just touches the underside of a ball held at its lowest.
constexpr float counterTop = ThrownBall::lowestHold - ballRadius;
constexpr const char* noteTrigger = "Show";

struct Skin {
    const char* name;
    const char* picture;
    kit::Hue hue;
    float bounce;
};

// The order is fixed by other code: the row is stored as the chosen skin and becomes BallType,
// which knocks as metal for 1 and as plastic for 2.
constexpr Skin skins[] = {{"Classic", "ping_ball/classic", kit::amber, 0.55f},
                          {"Steel", "ping_ball/metal", kit::violet, 0.35f},
                          {"Beach", "ping_ball/plastic", kit::coral, 0.68f}};

Template ballTemplate(int type) {
    // The type is captured by value, because the function runs when a ball is spawned, after the
    // loop that made the template has ended.
    return {"Ball", [type](Object& object) {
                const Skin& skin = skins[type];
                auto& ball = object.setTag("Ball").add<PingBall>();
                ball.BallType = type;
                ball.rb = addBody2D(object, {.mass = ballMass, .angularDamping = 2, .continuous = true});
                addCircleCollider(object, ballRadius, {.material = {.bounce = skin.bounce}});
                kit::popInWhenShown(addSprite(object, skin.picture, {.width = 2 * ballRadius, .order = 2}));
                ball.Trails = addTrail(object, {.width = 1, .color = skin.hue.light, .order = 1}).object();
            }};
}

void addWalls(Object& scene) {
    const auto addWall = [&scene](Vec2 at, Vec2 size) -> Object& {
        return addBoxCollider(scene.addChild("Wall", at).setTag("Wall"), size).object();
    };
    // Half of the width of 4 reaches inwards, so the inner faces stand at -5.4 and 5.4, and the
    // ceiling's at 6.2. The layer is what ends a drag, and the tag is what lets a hit knock.
    addWall({-7.4f, 0}, {4, 30}).setLayer(boundaryLayerName);
    addWall({7.4f, 0}, {4, 30}).setLayer(boundaryLayerName);
    addWall({0, 8.2f}, {20, 4}).setLayer(boundaryLayerName);
    // No boundary for the finger, which pulls back across it.
    addWall({0, counterTop - 2}, {20, 4});
}

Object& addGlass(Object& scene, Game& game, const kit::Hue& drink, Vec2 at) {
    // The glass shares the walls' tag and layer, so it knocks when hit, and dragging the ball
    // through its side releases it. It stays hidden until the manager's ShowGlassObject() picks
    // it.
    Object& glass = scene.addChild("Glass", at).setTag("Wall").setLayer(boundaryLayerName).setActive(false);
    addPolylineCollider(glass, {{-1.45f, 3.3f}, {-1.05f, 0.2f}, {1.05f, 0.2f}, {1.45f, 3.3f}}, 0.08f);
    kit::popInWhenShown(addSprite(glass, "ping_ball/glass_" + std::string(drink.name), {.order = 3}));
    // It reaches out from the nearer post of the bar.
    addSprite(glass, "ping_ball/shelf", {.at = {at.x < 0 ? -0.8f : 0.8f, -0.2f}});

    auto& mouth = glass.addChild(glassMouthName, {0, 1.5f}).add<GlassController>();
    // The trigger spans heights 1.1 to 1.9, well under the rim at 3.3, so a ball that merely clips
    // the rim scores nothing.
    addBoxCollider(mouth.object(), {1.2f, 0.8f}, {.trigger = true});
    mouth.ballSpawnManager = game;
    // Hung on the scene and not on the glass, which is hidden 0.35 s after a landing and would
    // take the splash with it.
    mouth.Particle = kit::addBurst(scene, "Splash", {.colors = {drink.light, drink.main}, .radius = 420, .count = 36});
    mouth.Particle->order = 5;
    game.GlassObjects.emplace_back(glass);
    return glass;
}

/// A skin on offer, and the advertisement that wins it.
struct Offer {
    Ref<PingBallRewarded> offer;
    Ref<RewardedVideoAdCaller> video;

    /// As the offer decides when it starts.
    bool isOpen() const {
        return settings::getInt(offer->objName, offer->def) == 1 && settings::getInt(offer->rewardUnlock) != 1;
    }
};

Offer addOffer(Object& arm, Game& game, int index) {
    const std::string number = std::to_string(index + 1);
    const char* key = index == 0 ? firstOfferKey : secondOfferKey;
    auto& offer = addBox(arm, key, {.at = {290, 0}, .size = {200, 200}}).add<PingBallRewarded>();
    offer.index = index;
    // With nothing stored, the first offer reads 1 and is open, while the second reads 0 and waits
    // for the first claim. They can therefore share one spot on the arm.
    offer.def = index == 0 ? 1 : 0;
    offer.objName = key;
    offer.rewardUnlock = "PingBallClaimed" + number;
    offer.parent = arm;
    addPlate(offer, "Rod", {.at = {-190, 0}, .size = {220, 22}}, {.color = kit::amber.lip, .radius = 11});
    Button& tile = kit::choice(offer, "PingBallOfferLock" + number, {.size = {190, 190}}, skins[index + 1].picture);
    // The unlock goes ahead of the event, which puts the newly set currentBall into its name.
    tile.onClick(offer, &PingBallRewarded::OnClickRewardBallButton)
        .onClick(offer, &PingBallRewarded::UnloackBallAfterReward)
        .onClick(game, &Game::SpawnNewBallevents);
    return {offer, addRewardLock(tile, {.placement = "PingBallSkin", .once = true})};
}

/// Each lies under the button that appears once its skin is won. A tap runs the video of the skin's offer, once that
/// offer stands; the window closes first, so that the new ball is seen arriving.
void addLockedSlots(Object& shelf, Game& game, const std::array<Offer, 2>& offers, Animator& note) {
    for (int skin = 1; skin < std::ssize(skins); ++skin) {
        // The centre of the skin's row in the column: if a button were 100 high, skin 1 would get
        // -124 - 50 = -174, the middle of the row from -124 to -224.
        const float y = -skin * (kit::wideButton.y + skinGap) - kit::wideButton.y / 2;
        const Place place{.at = {0, y}, .size = kit::wideButton - Vec2{24, 24}, .anchor = anchor::top};
        auto& slot = addPlate(shelf, "Locked" + std::to_string(skin), place, {.color = kit::cream.lip, .radius = 44});
        kit::icon(slot, "Ball", skins[skin].picture, {.at = {-64, 0}, .size = {96, 96}});
        kit::icon(slot, "Lock", "kit/lock", {.at = {64, 0}, .size = {88, 88}});
        const Offer& offer = offers.at(skin - 1);
        // The offer is copied into the handler, since the array lives no longer than buildScene()
        // runs. isOpen() is asked at the tap because a claim can change the answer.
        kit::pressable(slot).onClick(game, [&game, offer, note = Ref(note)] {
            if (!offer.isOpen()) return note->setTrigger(noteTrigger);
            game.ShowBallSelectionScreen(false);
            offer.video->WatchRewardedVideo();
        });
    }
}

void addSkinWindow(Canvas& canvas, Game& game, const std::array<Offer, 2>& offers) {
    const Place place{.at = {-130, 290}, .size = {160, 160}, .anchor = anchor::bottomRight};
    Button& opener = kit::button(canvas, "Skins", place, {.hue = kit::sky});
    opener.onClick(game, &Game::ShowBallSelectionScreen, true);
    for (int skin : {0, 1}) {
        game.FigetReward[skin] =
            kit::icon(opener, "Skin", skins[skin].picture, {.at = {0, 8}, .size = {96, 96}}).object();
    }

    auto panel = kit::panel(canvas, "SkinWindow", {.title = "Pick a ball", .hue = kit::sky});
    Object& shelf = panel.row("Shelf", 540);
    const std::string first = std::string("Win the ") + skins[1].name + " ball first";
    Object& note =
        kit::notice(panel.card(), first, {.at = {0, -100}, .size = {760, 120}, .anchor = anchor::bottom}, noteTrigger);
    // Placed before the list, so that a won button lies over its slot.
    addLockedSlots(shelf, game, offers, note.require<Animator>());
    Object& list = addBox(shelf, "List", {.size = kit::wideButton, .anchor = anchor::top, .pivot = {0.5f, 1}});
    list.add<SizeFitter>().setEnabled(false);
    game.vlg = list.add<ColumnLayout>(LineLayoutOptions{.spacing = skinGap});
    game.vlg->setEnabled(false);
    for (int index = 0; index < std::ssize(skins); ++index) {
        const Skin& skin = skins[index];
        Button& button = kit::button(list, skin.name, {.size = kit::wideButton},
                                     {.label = skin.name, .icon = skin.picture, .hue = kit::mint});
        button.onClick(game, &Game::OnClickBallButtonFromSelectionBall, index);
        // The place in the list is the skin's number, by which ShowBalls() finds it. Skins are won
        // in order, so the visible buttons fill the column from the top and cover their own slots.
        game.ballsButtonInSelection.emplace_back(button.object().setActive(index == 0));
    }
    panel.caption("Watch a video to win more balls");
    panel.closeButton().onClick(game, &Game::ShowBallSelectionScreen, false);
    game.ballSelectionWindow = panel.object();
}

void buildScene(Object& scene) {
    addCamera(scene, {.at = {0, cameraY, -10}});
    addBackdrop(scene, "ping_ball/juice_bar");
    addNextGameIcon(scene);
    addWalls(scene);

    auto& game = scene.addChild("Game").add<Game>();
    for (int type = 0; type < std::ssize(skins); ++type) game.ballTemplates.push_back(ballTemplate(type));
    game.spawnPoint = scene.addChild("SpawnPoint", {0, ThrownBall::lowestHold});
    game.ballsParent = scene.addChild("Balls");
    addGlass(scene, game, kit::coral, {3.1f, -6});
    addGlass(scene, game, kit::amber, {-3.2f, -4.2f});
    addGlass(scene, game, kit::violet, {3.4f, -4.6f})
        .add<Animator>(Clip().offset({{0, {0, 0}}, {2, {0, 2.2f}}, {4, {0, 0}}}).loop());

    Canvas& canvas = addCanvas(scene, "Hud");
    game.counterText = kit::pill(canvas, "Count", "0", kit::topCentre, {.icon = skins[0].picture});
    kit::hand(canvas, {.path = {{0, -460}, {-60, -700}},
                       .caption = "Flick back to shoot, or carry it in",
                       .captionAt = {0, -300},
                       .hidesAtFirstTouch = true});
    Object& arm = addBox(canvas, "Offers", {.at = {-150, -380}, .anchor = anchor::topLeft});
    // Starts out of view, at the angle to which swingOut() returns it.
    arm.setLocalAngle(PingBallRewarded::hiddenAngle);
    // The order matters: the first claim activates the arm's child 1.
    const std::array offers{addOffer(arm, game, 0), addOffer(arm, game, 1)};
    addSkinWindow(canvas, game, offers);
}

} // namespace

void install() {
    scenes::define("PingBall", buildScene);
}

} // namespace fb::ping_ball
