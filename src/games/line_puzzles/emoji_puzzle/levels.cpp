/*
 * Turns boards.json into templates that build their boards only when they are instantiated. An
 * entry with a makes value becomes a two-picture board, the others become two columns to be
 * matched; both get the common parts first, then their cells and a hand. The order matters:
 * containers must exist before the cells, a cell's picture before its anchor, and the outcome's
 * sprite before the equation that shows it. Cells are placed relative to a container but the hand
 * relative to the root, which is why middle is added to the hand's positions.
 */
#include "engine/assets/data.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/line_puzzles/emoji_puzzle/board.hpp"
#include "kit/kit.hpp"

#include <array>

namespace fb::emoji_puzzle {
namespace {

constexpr float cardSize = 440;
constexpr float pictureSize = 304;
// On a matching board this comes to about 207, while rows stand at least 236 apart, so the touch
// boxes of neighbouring rows do not meet.
constexpr float touchSize = 376;
constexpr float columnX = 300;
/// A straight drag that climbs more rows than this brushes the cell beside its target, and would link that one.
constexpr int longestClimb = 2;
/// The middle of the pegboard, as seen from a level's root.
const Vec2 middle{0, -115};
// One hue for each cell of a column. They are looked up with at(), so a column of six would throw.
constexpr std::array lineHues{kit::amber, kit::mint, kit::cream, kit::violet, kit::sky};

class Celebration : public Component {
    void onEnable() override {
        kit::celebrate();
        kit::praise("Great!", kit::amber, {0, 60});
    }
};

Sprite pictureNamed(const Data& name) {
    const std::string path = "emoji_puzzle/" + name.text();
    if (!Sprite::exists(path)) name.fail("is not one of the pictures");
    return path;
}

void addCommonParts(Object& root, Board& board, const Data& level) {
    Object& sign = kit::slab(root, "Sign", {.at = {0, 580}, .size = {840, 116}}, kit::cream);
    kit::label(sign, "Title", level["title"].text(), {.at = {0, 6}, .size = {760, 90}}, {.color = kit::ink.main});
    board.leftGridsParent = addBox(root, "Left", {.at = middle});
    board.rightGridsParent = addBox(root, "Right", {.at = middle});
    // Cells recognise the marker by this name, so it has to contain markerName.
    board.tempObject = root.addChild(markerName, Vec2{0, -123});
    addCircleCollider(*board.tempObject, markerRadius, {.trigger = true});
    // Switched off before the component is added, so that onEnable() waits until cheer() activates
    // the object.
    board.levelCompleteParticles = root.addChild("Celebration").setActive(false);
    board.levelCompleteParticles->add<Celebration>();
}

/// Call it once the cell has its first child, for the anchor is the second.
void finishCell(Board& board, Cell& cell, bool left, int serialNumber) {
    auto& column = left ? board.leftGridItems : board.rightGridItems;
    Object& object = cell.object();
    object.addChild("Anchor");
    addBoxCollider(object, Vec2{touchSize}, {.trigger = true});
    // The size is read before the cell joins the column, so the first cell takes the first hue,
    // and the partners of a matching board, added at the same index, share one.
    cell.lineOBJ = addLine(object, {.width = 0.24f, .color = lineHues.at(column.size()).light, .order = -1});
    cell.hideLine();
    cell.left = left;
    cell.right = !left;
    cell.serialNumber = serialNumber;
    cell.defaultOption = "emoji_puzzle/card_idle";
    cell.correctOption = "emoji_puzzle/card_linked";
    cell.wrongOption = "emoji_puzzle/card_wrong";
    cell.hintOption = "emoji_puzzle/card_hint";
    cell.show(cell.defaultOption);
    column.emplace_back(cell);
}

/// Lifts pale pictures off the cream of the card.
void addPictureShadow(ObjectArg card, const Sprite& picture) {
    // The same picture, 5 to the right of the real one and 11 below it. It is added first in order
    // to lie behind.
    addImage(card, "Shadow", picture, {.at = {5, 1}, .size = Vec2{pictureSize}},
             {.color = kit::ink.main.withAlpha(0.32f)});
}

Image& addPicture(ObjectArg card, const Sprite& picture) {
    return addImage(card, "Picture", picture, {.at = {0, 12}, .size = Vec2{pictureSize}});
}

void addMatchingCell(Object& root, Board& board, bool left, int pair, float y, const Sprite& picture) {
    const Vec2 at{left ? -columnX : columnX, y};
    // The halo is the cell's own image, invisible until highlight() fades it in. The card is a
    // child, so show() can swap its sprite and leave the halo alone.
    Image& halo = addImage(left ? board.leftGridsParent : board.rightGridsParent, "Cell", "emoji_puzzle/halo",
                           {.at = at}, {.color = colors::white.withAlpha(0)});
    auto& cell = halo.object().setScale(matchingCellScale).add<Cell>();
    cell.cellImage = addImage(halo, "Card", {}, {.size = Vec2{cardSize}});
    addPictureShadow(cell.cellImage, picture);
    addPicture(cell.cellImage, picture);
    finishCell(board, cell, left, pair + 1);
    auto& handPositions = left ? board.leftHandPositions : board.rightHandPositions;
    if (pair < tutorialPairs) handPositions.emplace_back(addBox(root, "HandPosition", {.at = at + middle}));
}

void addTutorialHand(Object& root, Board& board) {
    board.tutoHand = addBox(root, "Hand", {});
    board.tutoHand_line = addLine(board.tutoHand, {.width = 0.16f, .order = -1, .style = {.gap = 0.3f}});
    // The pivot, not the middle of the picture, rests on the hand's position, which is also where
    // update() ends the line.
    addImage(board.tutoHand, "Picture", "kit/hand", {.size = {190, 190}, .pivot = {0.36f, 0.97f}},
             {.preserveAspect = true})
        .object()
        .setLocalAngle(24);
}

/// The row in which each pair's right-hand picture hangs.
std::vector<int> readRows(const Data& level) {
    const auto rows = level["rows"].as<std::vector<int>>();
    const int count = level["pairs"].size();
    if (count < 3 || count > 5) level["pairs"].fail("must be 3 to 5");
    // The lengths are compared before the loop, which uses one index for both. Equal length and
    // each row found once make the list a permutation. For example 2, 0, 1 passes, while 3, 0, 1,
    // 2 fails because pair 0 would span three rows.
    if (std::ssize(rows) != count) level["rows"].fail("must be as many as the pairs");
    for (int row = 0; row < count; ++row) {
        if (std::ranges::count(rows, row) != 1) level["rows"].fail("must use each row once");
        if (rows[row] < row - longestClimb || rows[row] > row + longestClimb)
            level["rows"].fail("must keep partners within two rows of each other");
    }
    return rows;
}

void buildMatching(Object& root, const Data& level) {
    const std::vector<int> rows = readRows(level);
    const int count = static_cast<int>(rows.size());
    // More rows stand closer together: three pairs give a pitch of 332, five give 236. Heights are
    // centred on 0, so three rows lie at 332, 0 and -332.
    const float pitch = 476 - 48.f * static_cast<float>(count);
    const auto heightOf = [&](int row) { return static_cast<float>(count - 1 - 2 * row) * pitch / 2; };

    auto& board = root.add<PuzzleEmojiLevel>();
    addCommonParts(root, board, level);
    for (int i = 0; i < count; ++i) {
        const Data pair = level["pairs"][i];
        addMatchingCell(root, board, true, i, heightOf(i), pictureNamed(pair[0]));
        addMatchingCell(root, board, false, i, heightOf(rows[i]), pictureNamed(pair[1]));
    }
    for (int row = 0; row < count; ++row) {
        // Cells were added pair by pair, so the right container is put into screen order here. For
        // rows 2, 0, 1 the cell of pair 1 goes first, then pair 2, then pair 0. Working from the
        // top down leaves the rows already placed alone. The list rightGridItems keeps the order
        // of pairs, on which showTutorial() relies.
        board.rightGridItems[std::ranges::find(rows, row) - rows.begin()]->object().setSiblingIndex(row);
    }
    addTutorialHand(root, board);
}

Image& addTwoPictureCell(PuzzleEmojiLevelTwoPicMatch& board, bool left, int serialNumber, Vec2 at,
                         const Sprite& picture) {
    Image& card = addImage(left ? board.leftGridsParent : board.rightGridsParent, left ? "Cell" : "Result", {},
                           {.at = at, .size = Vec2{cardSize}});
    auto& cell = card.object().setScale(twoPictureCellScale).add<puzzleCellTwoPicMatch>();
    // There is no halo here: the card is both the cell's own image and cellImage, so highlight()
    // would fade the card itself.
    cell.cellImage = card;
    Image& shown = addPicture(card, picture);
    finishCell(board, cell, left, serialNumber);
    board.twoPicMatches.emplace_back(cell);
    return shown;
}

void addEquation(Object& root, PuzzleEmojiLevelTwoPicMatch& board) {
    Object& plate = kit::slab(root, "Equation", {.at = {0, 385}, .size = {720, 220}}, kit::cream);
    kit::label(plate, "Sum", "? + ?", {.at = {-170, 6}, .size = {300, 160}}, {.size = 120, .color = kit::violet.main});
    const Place markPlace{.at = {50, 6}, .size = {100, 100}};
    board.EqualMark = {
        kit::label(plate, "Equals", "=", {.at = markPlace.at}, {.size = 120, .color = kit::ink.light}).object(),
        addImage(plate, "Right", "kit/check", markPlace, {.color = kit::mint.main}).object(),
        addImage(plate, "Wrong", "kit/close", markPlace, {.color = kit::coral.main}).object()};
    board.EqualMarkActive(0);
    board.ResultImage = addImage(plate, "Outcome", board.MergImageSp, {.at = {230, 6}, .size = {170, 170}},
                                 {.color = kit::ink.light.withAlpha(0.8f)});
}

void buildTwoPicture(Object& root, const Data& level) {
    const Vec2 centre{0, -160};
    const std::array<Vec2, 4> corners{{{-295, 270}, {295, 270}, {-295, -270}, {295, -270}}};
    const auto wanted = level["from"].as<std::vector<std::string>>();
    if (level["pictures"].size() != std::ssize(corners)) level["pictures"].fail("must be four");

    auto& board = root.add<PuzzleEmojiLevelTwoPicMatch>();
    addCommonParts(root, board, level);
    board.MergImageSp = pictureNamed(level["makes"]);
    board.DefaultSprite = "emoji_puzzle/card_idle";
    board.DragAbleInitialPosition = {0, 9};
    addEquation(root, board);

    std::vector<Vec2> hintPath;
    for (int i = 0; i < std::ssize(corners); ++i) {
        const Data name = level["pictures"][i];
        const bool right = std::ranges::count(wanted, name.text()) > 0;
        addTwoPictureCell(board, true, right ? board.rightSerialNumber : 0, centre + corners[i], pictureNamed(name));
        // Each wanted picture adds a stretch from its corner to the result cell. For the top left
        // corner it runs from (-295, -5) to (0, -275).
        if (right) hintPath.insert(hintPath.end(), {middle + centre + corners[i], middle + centre});
    }
    // Four points mean that exactly two cards are wanted. If only one of the names matches a card,
    // two points remain and the level is refused.
    if (hintPath.size() != 4) level["from"].fail("must name two of the pictures");

    board.DullImage = addTwoPictureCell(board, false, 0, centre, {});
    // The result cell starts without a picture, so its image is switched off and the plus fills
    // the place.
    board.DullImage->setEnabled(false);
    board.NotDragAbleObject = board.rightGridItems.front();
    board.ChildDullObject = addImage(board.NotDragAbleObject, "Plus", "kit/plus", {.at = {0, 12}, .size = {180, 180}},
                                     {.color = kit::violet.light})
                                .object();
    kit::breathe(board.ChildDullObject, 0.12f);
    board.tutoHand = kit::hand(root, {.path = hintPath}).setActive(false);
    board.tutoHand_line = addLine(board.tutoHand);
}

} // namespace

std::vector<Template> loadLevels() {
    const Data boards = Data::load("emoji_puzzle/levels/boards.json");
    if (boards.items().empty()) boards.fail("must hold at least one board");
    std::vector<Template> levels;
    for (const Data& level : boards.items()) {
        const auto build = level.has("makes") ? buildTwoPicture : buildMatching;
        // The lambda runs later than this loop, so it holds its own copy of the entry. The checks
        // on pairs, rows and pictures therefore happen when a level is built, not while the list
        // is loaded.
        levels.push_back({"Level", [level, build](Object& root) { build(root.rect().object(), level); }});
    }
    return levels;
}

} // namespace fb::emoji_puzzle
