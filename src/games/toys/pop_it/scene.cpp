/*
 * Builds the three scenes of the pop-it toys: one classic board, a set of shapes that are put
 * together before they are popped, and a gallery from which to open a shape. addStage lays the
 * common ground for the first two, then each builder adds boards to PopPress's list and hands
 * PopItScripts the objects that it drives. A shape's index ties the parts together: it picks the
 * name, the board, the tile, the lock's key and the stored choice. Boards are added hidden, and
 * wait for PopItScripts to start and show one.
 */
#include "engine/animation/animation.hpp"
#include "engine/assets/data.hpp"
#include "engine/particles/particles.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/ui.hpp"
#include "games/toys/pop_it/assembly.hpp"
#include "games/toys/pop_it/board.hpp"
#include "games/toys/pop_it/scene_fader.hpp"
#include "kit/choices.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

#include <array>

namespace fb::pop_it {
namespace {

// The position is what shapeKey stores and what the lock keys contain, so reordering would change
// which shape a stored choice opens. Each name also leads to the pictures and, through addBubbles,
// to the layout file: heart reads pop_it/levels/heart.json.
constexpr std::array shapes{"heart", "apple", "fish", "cat", "butterfly", "lolly"};
constexpr int freeShapes = 3;
constexpr auto shapeScene = "ShapePopit";
// One piece for each quarter of a shape. addPiece has four shelf slots, and a fifth piece would
// throw at shelfSlots.at.
constexpr int pieceCount = 4;
const Vec2 shapeCentre{0, 210};
constexpr float shelfY = -600;

Sprite picture(const std::string& name) {
    return "pop_it/" + name;
}

/// Shows the current shape while the open bar has the boards hidden.
class Showcase : public Component {
public:
    explicit Showcase(Image& shape) : shape_(shape) {}

private:
    // Looks at the board's state itself, so the code that hides or shows a board needs no call
    // here. The component sits on the table, apart from the picture that it switches off.
    void lateUpdate() override {
        const bool boardHidden = !PopItScripts::Instance->myPrees->current().PopShame->activeSelf();
        if (boardHidden) shape_->setSprite(picture(shapes.at(GameManager::Instance->PopItTransIndux)));
        shape_->object().setActive(boardHidden);
    }

    Ref<Image> shape_;
};

} // namespace

Object& addBubbles(Object& body, const Data& layout, PopItCountsClass& board) {
    // pitch gives both sides of a bubble, so bubbles placed one pitch apart touch without a gap.
    const Vec2 size{layout["pitch"].number()};
    Object& bubbles = addBox(body, "Bubbles", {});
    // Apart from the bubbles, so that each of the two is drawn in one go.
    Object& sparks = addBox(body, "Sparks", {});
    for (const Data& row : layout["rows"].items()) {
        const std::string colour = bubbleColour(row["colour"]);
        // A row with y 100 and x values -50 and 50 makes two bubbles, at (-50, 100) and (50, 100).
        for (const Data& x : row["x"].items()) {
            const Vec2 at{x.number(), row["y"].number()};
            Object& object = addBox(bubbles, "Bubble", {.at = at, .size = size}).setTag(bubbleTag);
            addImage(object, "Dimple", picture("dimple_" + colour), fillParent());
            // Has to come second: RuntimeEventTrigger shrinks and raises child 1, and the dimple
            // stays behind.
            addImage(object, "Dome", picture("dome_" + colour), fillParent());
            addRectCollider(object, {.trigger = true});
            auto& bubble = object.add<RuntimeEventTrigger>();
            bubble.ParentObject = body;
            bubble.MyParticle = kit::addBurst(sparks, "Pop", {.kind = kit::Burst::Sparkles, .radius = 120, .count = 7});
            // Sparks and Bubbles are placed alike in the body, so the same offset puts the burst
            // on its bubble.
            bubble.MyParticle->object().setLocalPosition(at);
            // The length of this list is the number of pops that clears the board.
            board.PopitCounsTransform.emplace_back(bubble);
        }
    }
    return bubbles;
}

namespace {

/// The bubbles of the board that the file pop_it/levels/<name>.json lays out.
Object& addBubbles(Object& body, const std::string& name, PopItCountsClass& board) {
    return addBubbles(body, Data::load("pop_it/levels/" + name + ".json"), board);
}

Object& addBoardCard(Canvas& table, PopItCountsClass& board, const std::string& name) {
    board.PopShame = addBox(table, name, {.size = screen::size()}).setActive(false);
    return *board.PopShame;
}

DollDragEat& addPiece(Object& pieces, const std::string& shape, int index) {
    // Deals the pieces out of order: pieces 0 to 3 lie at x = 122, -366, 366 and -122.
    constexpr std::array shelfSlots{2, 0, 3, 1};
    // Indices 0 to 3 are top left, top right, bottom left and bottom right, so piece 0 belongs at
    // (-200, 410) and piece 3 at (200, 10).
    const Vec2 quarter{index % 2 == 0 ? -1 : 1, index < 2 ? 1 : -1};
    const Place size{.size = {580, 580}};
    Object& object = addBox(pieces, "Piece", size).setActive(false);
    kit::popInWhenShown(addImage(object, "Picture", picture(fmt::format("{}_piece_{}", shape, index)), size));
    auto& piece = object.add<DollDragEat>();
    piece.RectDestination = addBox(pieces, "Place", {.at = shapeCentre + 200.f * quarter});
    piece.Collider2d = addRectCollider(object, {.trigger = true});
    piece.InitialPos = {(shelfSlots.at(index) - 1.5f) * 244, shelfY};
    // 580 * 0.42 is 243.6, which just fits the 244 between two slots.
    piece.InitialScale = Vec3{0.42f};
    return piece;
}

void addShapeBoard(Canvas& table, PopItScripts& toy, int index) {
    const std::string shape = shapes.at(index);
    // The reference holds only until the list grows again, as a vector may move its elements. Each
    // call is done with its own board before the next one adds another.
    PopItCountsClass& board = toy.myPrees->PopItCount.emplace_back();
    // Shapes 0 to 2 take turns from the start; UpdateShapeIndux lets in the others when they are
    // picked.
    board.CanFreePlay = index < freeShapes;
    Object& card = addBoardCard(table, board, shape);
    auto& assembly = card.add<ObjectActiveAndRectPopits>();
    // Has to equal the number of pieces made below, each of which reports its landing through
    // OnReachDestination.
    assembly.CountToPalce = pieceCount;

    Object& body = addBox(card, "Body", {.at = shapeCentre});
    addImage(body, "Silhouette", picture(shape + "_silhouette"));
    assembly.EmpltyParentImage = addImage(body, "Outline", picture(shape));
    assembly.PopParent = addBubbles(body, shape, board);
    kit::popInWhenShown(assembly.PopParent);

    Image& shelf = addImage(card, "Shelf", picture("shelf"), {.at = {0, shelfY}});
    assembly.Shalf = shelf.object().add<ObjectFadeAndMove>();
    assembly.Shalf->uiImage = shelf;

    Object& pieces = addBox(card, "Pieces");
    for (int number = 0; number < pieceCount; ++number) {
        DollDragEat& piece = addPiece(pieces, shape, number);
        piece.rectPopits = assembly;
        assembly.objectsToActivate.emplace_back(piece.object());
        // Only the first piece of the first shape gets the hand, which moves from (122, -600) on
        // the shelf to (-200, 410).
        if (index > 0 || number > 0) continue;
        const std::vector<Vec2> path{piece.InitialPos, piece.RectDestination->rect().anchoredPosition()};
        piece.Indicator = kit::hand(card, {.path = path, .caption = "Build it, then pop it!", .captionAt = {-60, -350}})
                              .setActive(false);
        piece.ShowIndi = true;
    }
    assembly.objectsToDisable = assembly.objectsToActivate;
}

void lockShape(Button& tile, int index) {
    // The key matches the one in buildGallery, so both places refer to the same lock.
    addRewardLock(tile, {.key = fmt::format("ShapePopitBoard{}", index), .placement = "Popit"});
    auto& price = tile.object().add<ShapeBuyWithCoins>();
    // Gives 100, 200 and 300 for shapes 3, 4 and 5.
    price.CoinPrice = 100 * (index - freeShapes + 1);
    price.CoinsText =
        kit::pill(tile, "Price", "", {.at = {0, -112}, .size = {156, 60}}, {.icon = "kit/coin"}).setFontSize(36);
    // The text's parent is the pill itself, so a click on the tile hides the whole tag and not
    // just its number.
    price.CoinBuyBtnObject = price.CoinsText->object().parent();
    price.CoinBuyBtn = kit::pressable(price.CoinBuyBtnObject, true);
    tile.onClick(price.CoinBuyBtnObject, &Object::setActive, false);
}

Object& addBarButton(Canvas& hud, PopItScripts& toy, const char* name, const Sprite& icon) {
    // Both buttons share this spot, since slideBar shows one at a time. They are silent because
    // HideRewardBarSound plays the click itself.
    const Place place{.at = {440, -360}, .size = {130, 130}};
    return kit::button(hud, name, place, {.icon = icon, .hue = kit::violet, .silent = true})
        .onClick(toy, &PopItScripts::HideRewardBarSound)
        .object()
        .setActive(false);
}

void addShapeBar(Canvas& hud, PopItScripts& toy) {
    const Place place{.at = {hiddenBarX, shelfY}, .size = {1060, 320}};
    // Setting this turns the bar on: in the classic scene it stays null, and HideRewardBar and
    // HideRewardBarHide do nothing. Once it is set, slideBar also uses both buttons, so the three
    // belong together.
    toy.KnifeBarRect = addPlate(hud, "ShapeBar", place, {.color = kit::violet.lip, .radius = 48}).object();
    kit::label(toy.KnifeBarRect, "Title", "Pick a shape", {.at = {0, 118}, .size = {600, 60}}, {.size = 44});
    std::vector<Sprite> icons;
    icons.reserve(shapes.size());
    for (const std::string shape : shapes) icons.push_back(picture(shape + "_icon"));
    auto& row = kit::choiceRow(toy.KnifeBarRect, "Shape",
                               {.pictures = icons, .key = shapeKey, .place = {.size = {1030, 170}}, .silent = true});
    row.picked.subscribe(toy, &PopItScripts::UpdateShapeIndux);
    for (int index = freeShapes; index < std::ssize(shapes); ++index) lockShape(*row.tiles[index], index);
    toy.RightBarBtn = addBarButton(hud, toy, "OpenShapes", "kit/list");
    toy.LeftbarBtn = addBarButton(hud, toy, "CloseShapes", "kit/close");
}

void addShowcase(Canvas& table) {
    Image& shape =
        addImage(table, "Showcase", picture(shapes[0]), {.at = shapeCentre + Vec2{0, 60}, .size = {760, 760}});
    kit::pill(shape, "Advice", "Pick another, or close to rebuild", {.at = {0, -460}, .size = {820, 96}})
        .setFontSize(44);
    kit::popInWhenShown(shape.object().setActive(false));
    table.object().add<Showcase>(shape);
}

void addScore(Canvas& hud, PopItScripts& toy) {
    Object& plate = *kit::pill(hud, "Score", "", kit::topCentre, {.icon = picture("dome_coral"), .hue = kit::cream})
                         .object()
                         .parent();
    // The label is shown at scoreScale, so its sizes are divided by that: a font of about 295
    // appears as 76.
    const Place place{.at = {30, 0}, .size = Vec2{250, 110} / scoreScale};
    toy.ScoreTxt = kit::label(plate, "Count", "0", place, {.size = 76 / scoreScale, .color = kit::ink.main});
    toy.Anim = toy.ScoreTxt->object()
                   .setScale(scoreScale)
                   .add<Animator>(Clip().scale({{0, 1}, {0.1f, 1.2f}, {0.2f, 1}}).loop());
    toy.Anim->setEnabled(false);
}

SceneFader& addFader(Canvas& hud) {
    auto& fader = addBox(hud, "Fader").add<SceneFader>();
    fader.FadeImg = addPlate(fader, "Black", {.size = {1, 1}}, {.color = colors::clear});
    fader.loadingText = kit::label(fader, "Loading", "Loading...", {.size = {600, 100}}).object().setActive(false);
    return fader;
}

struct Stage {
    PopItScripts& toy;
    /// Lies in the world, so that the colliders on it can be touched.
    Canvas& table;
    Canvas& hud;
};

Stage addStage(Object& scene, const Sprite& backdrop) {
    addCamera(scene);
    addBackdrop(scene, backdrop);
    addNextGameIcon(scene);
    auto& toy = scene.addChild("Toy").add<PopItScripts>();
    toy.myPrees = toy.object().add<PopPress>();
    const Stage stage{toy, addCanvas(scene, "Table", {.mode = CanvasMode::Camera}), addCanvas(scene, "Hud")};
    toy.Parent = stage.table.object();
    addScore(stage.hud, toy);
    return stage;
}

void buildClassic(Object& scene) {
    const auto [toy, table, hud] = addStage(scene, picture("desk"));
    PopItCountsClass& board = toy.myPrees->PopItCount.emplace_back();
    Object& body = addImage(addBoardCard(table, board, "Board"), "Body", picture("classic")).object();
    addBubbles(body, "classic", board);
    kit::hand(hud, {.path = {{-222, 0}, {222, 0}},
                    .caption = "Press or slide to pop",
                    .captionAt = {0, -680},
                    .hidesAtFirstTouch = true});
    addFader(hud).object().add<AnimEvent>();
}

void buildShapes(Object& scene) {
    const auto [toy, table, hud] = addStage(scene, picture("playmat"));
    // StartToPop reads this when the toy starts; without it the board at index 0 would be shown
    // and popping armed at once.
    toy.IsShapePopIts = true;
    for (int index = 0; index < std::ssize(shapes); ++index) addShapeBoard(table, toy, index);
    toy.WinGameParticle = kit::addBurst(hud, "Win", {.kind = kit::Burst::Sparkles, .radius = 560, .count = 40});
    toy.WinGameParticle->object().setLocalPosition(shapeCentre);
    addShapeBar(hud, toy);
    addShowcase(table);
}

/// Each shape opens the shape pop-it on that shape; the locked ones ask for the same advertisement as on its bar.
void buildGallery(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, picture("playmat"));
    addNextGameIcon(scene);
    Canvas& canvas = addCanvas(scene, "Gallery");
    kit::pill(canvas, "Title", "Pick a shape", kit::topCentre, {.hue = kit::cream});
    for (int index = 0; index < std::ssize(shapes); ++index) {
        const int column = index % 2;
        const int row = index / 2;
        // Two columns and three rows: shape 3 has column 1 and row 1, which puts it at (240, -60).
        const Place place{.at = {column * 480.f - 240, 400 - row * 460.f}, .size = {440, 440}};
        Button& shape = kit::pressable(addImage(canvas, shapes[index], picture(shapes[index]), place).object());
        shape.onClick([index] {
            // Stored before the scene changes, because the shape scene's StartToPop takes its
            // first board from here.
            settings::setInt(shapeKey, index);
            SceneFader::instance->EndScene(shapeScene);
        });
        if (index >= freeShapes) {
            addRewardLock(shape,
                          {.key = fmt::format("ShapePopitBoard{}", index), .placement = "Popit", .badgeSize = 100});
        }
    }
    addFader(canvas);
}

} // namespace

void install() {
    scenes::define("PopitGame", buildClassic);
    scenes::define(shapeScene, buildShapes);
    scenes::define(galleryScene, buildGallery);
    templates::define("PopShape/PopShape0", [](Object& shape) { addImage(shape, "Picture", picture(shapes[0])); });
}

} // namespace fb::pop_it
