/*
 * Builds the pool and the snooker scene with one builder, fed by a Table that holds what differs
 * between them. buildScene creates the GameStateManager before the balls, because addRack appends
 * the object balls to it and the cue ball is stored in it; addHud comes after the cue ball, which
 * it gives its tutorial hand. Parts are wired by reference while the scene is built, so that the
 * components find them when they start. install registers both scenes by name, and each table's
 * button leads to the other name.
 */
#include "engine/particles/particles.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/snooker/table.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::snooker {
namespace {

constexpr auto poolScene = "Snooker FinalOld";
constexpr auto snookerScene = "Snooker Final";

constexpr float ballRadius = 0.34f;
constexpr int rackRows = 5;
const Vec2 clothCorner{3.9f, 6.8f};
const Vec2 cueSpot{0, -3.4f};
const Vec2 rackApex{0, 2.4f};
constexpr PhysicsMaterial ivory{.friction = 0, .bounce = 0.95f, .bounceThreshold = 0.05f};

// Drawn from back to front. Shadows have a layer of their own below the balls, so one ball's
// shadow cannot fall on its neighbour.
enum Order { RoomOrder, TableOrder, ShadowOrder, GuideOrder, BallOrder, StickOrder };

struct Table {
    const char* picture;
    /// The games room around the table, big enough to fill the view when the camera draws back.
    const char* room;
    /// The balls from the apex back, row by row.
    std::array<const char*, 15> rack;
    bool briskPockets;
    const char* otherScene;
    const char* otherName;
    kit::Hue otherHue;
};

// Reading the rack as rows of 1, 2, 3, 4 and 5, index 4 is the middle of the third row: the 8
// here, and the black on the snooker table.
constexpr Table poolTable{
    .picture = "snooker/table_green",
    .room = "snooker/room_den",
    .rack = {"1", "11", "3", "6", "8", "14", "13", "15", "4", "9", "7", "2", "10", "5", "12"},
    .briskPockets = true,
    .otherScene = snookerScene,
    .otherName = "Snooker",
    .otherHue = kit::sky,
};
constexpr Table snookerTable{
    .picture = "snooker/table_blue",
    .room = "snooker/room_club",
    .rack = {"pink", "red", "red", "red", "black", "red", "yellow", "red", "red", "green", "red", "brown", "red",
             "blue", "red"},
    .briskPockets = false,
    .otherScene = poolScene,
    .otherName = "Pool",
    .otherHue = kit::mint,
};

/// Keeps the stick's tip on the pointer's side of the ball, whatever the stick's offset, and eases it back with the
/// pull.
class DrawBack : public Component {
public:
    explicit DrawBack(Snooker2D& cue) : cue_(cue) {}

private:
    void lateUpdate() override {
        constexpr float restingGap = 0.55f;
        // The stick's origin is already dist from the ball, so subtracting dist cancels it: at
        // dist -1.5 the local offset is 2.05 and the sprite ends 0.55 from the ball's centre. A
        // pull of 2 adds 0.6.
        object().setLocalPosition(Vec2{0, restingGap - cue_->dist + 0.3f * cue_->AppliedIncrementSized});
    }

    Ref<Snooker2D> cue_;
};

Body2D& addBall(Object& scene, const std::string& name, const std::string& look, Vec2 at) {
    Object& ball = scene.addChild(name, at).setTag(ballTag);
    addSprite(ball, "snooker/shadow", {.at = {0.07f, -0.11f}, .width = 2.9f * ballRadius, .order = ShadowOrder});
    addSprite(ball, "snooker/ball_" + look, {.width = 2 * ballRadius, .order = BallOrder});
    addCircleCollider(ball, ballRadius, {.material = ivory});
    // The table is seen from above, so there is no gravity, and damping slows the balls in place
    // of friction. Rotation is frozen so that the shadow stays on the same side, and continuous
    // detection keeps a fast ball from passing through a cushion.
    return addBody2D(
        ball,
        {.mass = 0.3f, .gravityScale = 0, .linearDamping = 0.8f, .freeze = {.rotation = true}, .continuous = true});
}

void addRack(Object& scene, GameStateManager& game, const Table& table) {
    constexpr float pitch = 2 * ballRadius + 0.02f;
    for (int row = 0; row < rackRows; ++row) {
        for (int place = 0; place <= row; ++place) {
            // Rows are centred on the apex and sit sqrt(0.75) of the pitch apart, as in
            // equilateral triangles: row 2, place 0 lands at x -0.7 and y about 3.61.
            const Vec2 at = rackApex + pitch * Vec2{place - row / 2.f, row * std::sqrt(0.75f)};
            Body2D& body = addBall(scene, "Ball", table.rack.at(game.balls.size()), at);
            auto& ball = body.object().add<SnookerBall>();
            ball.rb = body;
            ball.ballClipAudio = addAudioSource(body.object(), {.clip = "snooker/click", .volume = 0.6f});
            ball.stopThreshold = 0.15f;
            game.balls.emplace_back(body.object());
        }
    }
}

Snooker2D& addCueBall(Object& scene, Camera& camera) {
    Body2D& body = addBall(scene, cueBallName, "white", cueSpot);
    Object& ball = body.object();
    auto& cue = ball.add<Snooker2D>();
    cue.rb = body;
    cue.Collider2d = ball.get<CircleCollider>();
    // At 0.95 the grip reaches well beyond the ball's 0.34. Being a trigger, it collides with
    // nothing, and the pockets pass over it.
    cue.Collider2d2 = addCircleCollider(ball.addChild("Grip"), 0.95f, {.trigger = true});
    cue.MyAudio = addAudioSource(ball, {.clip = "snooker/shot"});
    cue.MyCamera = camera;
    cue.openCloth = Rect{-clothCorner, clothCorner}.grown(-0.55f);

    cue.selectionFx =
        addCircle(ball, 0.56f, {.color = kit::amber.light, .order = GuideOrder, .border = 0.06f}).object();
    kit::breathe(cue.selectionFx, 0.14f);
    cue.aimLineRenderer = addLine(scene, {.order = GuideOrder, .name = "Aim"});
    cue.trailLineRenderer = addLine(
        scene, {.width = 0.5f, .color = kit::amber.light.withAlpha(0.3f), .order = GuideOrder, .name = "Trail"});
    cue.stick = scene.addChild("Stick");
    cue.stickRenderer = addSprite(cue.stick, "snooker/stick", {.order = StickOrder});
    cue.stickRenderer->object().add<DrawBack>(cue);
    return cue;
}

void addCushion(Object& scene, std::vector<Vec2> outline) {
    Object& cushion = scene.addChild("Cushion");
    addPolygonCollider(cushion, std::move(outline), {.material = ivory});
    cushion.add<Wall>().MyAudio = addAudioSource(cushion, {.clip = "snooker/knock"});
}

void addPocket(Object& scene, const Table& table, Vec2 at, float radius) {
    Object& pocket = scene.addChild("Pocket", at);
    addCircleCollider(pocket, radius, {.trigger = true});
    if (table.briskPockets) {
        pocket.add<Pocket1>();
    } else {
        pocket.add<Pocket>();
    }
}

void addTable(Object& scene, const Table& table) {
    addSprite(scene, table.picture, {.order = TableOrder});
    const float x = clothCorner.x;
    const float y = clothCorner.y;
    for (const float side : {-1.f, 1.f}) {
        addCushion(scene, {{-3.2f, side * y}, {3.2f, side * y}, {3.8f, side * 7.4f}, {-3.8f, side * 7.4f}});
        addPocket(scene, table, {side * 4.2f, 0}, 0.27f);
        for (const float end : {-1.f, 1.f}) {
            // Each long side is two cushions with a gap for the middle pocket, 1.2 wide at the
            // cloth and 0.76 at the back, which still lets a ball of 0.68 through.
            addCushion(scene, {{side * x, end * 0.6f},
                               {side * x, end * 6.1f},
                               {side * 4.5f, end * 6.7f},
                               {side * 4.5f, end * 0.38f}});
            addPocket(scene, table, {side * 4, end * 6.9f}, 0.44f);
        }
    }
    // The rim stands 0.1 outside the cushions, at {4.6, 7.5}, and holds a ball that slips past a
    // pocket. The first point comes again to close the line.
    const Vec2 rim = clothCorner + 0.7f;
    addPolylineCollider(scene.addChild("Rim"), {rim, {rim.x, -rim.y}, -rim, {-rim.x, rim.y}, rim});
}

void addHud(Object& scene, GameStateManager& game, const Table& table) {
    Canvas& canvas = addCanvas(scene, "Hud");
    const Place count{.at = {-170, -104}, .size = {280, 120}, .anchor = anchor::top};
    game.movesCount = kit::pill(canvas, "Pocketed", "0", count, {.icon = "snooker/ball_8", .hue = kit::cream});
    const Place other{.at = {155, -104}, .size = {310, 124}, .anchor = anchor::top};
    kit::button(canvas, "OtherTable", other, {.label = table.otherName, .hue = table.otherHue, .silent = true})
        .onClick(game, &GameStateManager::LoadNewGame, std::string(table.otherScene));
    const kit::HandLook pull{
        .path = {{0, -355}, {0, -620}}, .caption = "Pull the white ball back, let go", .captionAt = {0, -40}};
    // The hand starts hidden, and Snooker2D::start shows it while the tutorial key is still 0.
    game.snooker->Toturials = kit::hand(canvas, pull).setActive(false);
}

void buildScene(Object& scene, const Table& table) {
    Camera& camera = addCamera(scene, {.at = {0, 0.15f, -10}});
    addSprite(scene, table.room, {.order = RoomOrder});
    addNextGameIcon(scene);

    auto& game = scene.addChild("Game").add<GameStateManager>();
    addTable(scene, table);
    addRack(scene, game, table);
    // The cue ball goes here and not into game.balls, so it does not count as a ball left to
    // pocket.
    game.snooker = addCueBall(scene, camera);
    game.MyParticlePlay = kit::addBurst(scene, "Win", {.kind = kit::Burst::Sparkles, .radius = 520, .count = 40});
    addHud(scene, game, table);
}

} // namespace

void install() {
    scenes::define(poolScene, [](Object& scene) { buildScene(scene, poolTable); });
    scenes::define(snookerScene, [](Object& scene) { buildScene(scene, snookerTable); });
}

} // namespace fb::snooker
