/*
 * Turns a catalogue of text pictures into shape templates and deals shapes into the containers. At
 * its start the spawner takes a record of rows and columns from each template; a refill tests
 * those records against a simulated copy of the board and instantiates only the shape it has
 * chosen. The names of the block objects carry row and column from buildShape to ShapeInfo, so
 * both must keep to one format. Each call to FillShapeContainer also starts a delayed check that
 * some offered shape can still be placed.
 */
#include "games/board/grid_clear/shapes.hpp"

#include "engine/assets/data.hpp"
#include "engine/core/strings.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/builders.hpp"
#include "games/board/grid_clear/game_play.hpp"
#include "games/board/grid_clear/screen_host.hpp"
#include "shell/util/helpers.hpp"

#include <optional>
#include <stdexcept>
#include <utility>

namespace fb::grid_clear {
namespace {

using namespace ShapePlacementSimulator;
using Picture = std::vector<std::string>;

constexpr char blockMark = '#';
/// However small a shape is, a finger anywhere on its part of the tray takes it.
const Vec2 gripSize{280, 310};
// Shorter than the delay of the first fill, so that restored shapes already sit in their
// containers and the fill leaves those alone.
constexpr float restoreDelay = 0.2f;
constexpr float firstFillDelay = 0.5f;
constexpr float stuckTestDelay = 0.2f;

void buildShape(Object& shape, int id, const Picture& picture, const Sprite& sprite) {
    shape.rect().setSize(gripSize);
    shape.add<Image>(PlateStyle{.color = colors::clear}).setTakesTouches(true);
    shape.add<ShapeInfo>().ShapeID = id;
    // Centres the picture on the shape, taking its width from the first row. With 3 columns and 2
    // rows the middle is (1, 0.5), so the block at row 0, column 0 lands one step left and half a
    // step up. Rows count downwards while y grows upwards, hence the reversed subtraction.
    const Vec2 middle = Vec2{picture.front().size() - 1, picture.size() - 1} / 2.f;
    for (int row = 0; row < std::ssize(picture); ++row) {
        for (int column = 0; column < std::ssize(picture[row]); ++column) {
            if (picture[row][column] != blockMark) continue;
            const Vec2 at = Vec2{column - middle.x, middle.y - row} * float{cellSide + cellGap};
            addImage(shape, fmt::format("Block-{}-{}", row, column), sprite, {.at = at, .size = Vec2(cellSide)});
        }
    }
}

// A container's shape is its first child. Null means that the container is empty or that this
// child is no shape.
Ref<ShapeInfo> shapeIn(const Object& container) {
    return container.childCount() > 0 ? container.child(0).get<ShapeInfo>() : nullptr;
}

} // namespace

// Runs from awake, and clears the list first so that it can run again. The first block found is
// the shape's origin: for the rows ".#" and "##" it is at row 0, column 1. Note that startOffsetX
// takes the row and startOffsetY the column. With no blocks, the origin and the sprite stay as
// they were.
void ShapeInfo::CreateGridClearBlockList() {
    ShapeGridClearBlocks.clear();
    collectBlocks(object());
    if (ShapeGridClearBlocks.empty()) return;
    firstGridClearBlock = ShapeGridClearBlocks.front();
    GridClearBlockImage = firstGridClearBlock.GridClearBlock->require<Image>().sprite();
    startOffsetX = firstGridClearBlock.rowID;
    startOffsetY = firstGridClearBlock.columnID;
}

void ShapeInfo::collectBlocks(const Object& parent) {
    for (Object* child : parent.children()) {
        // "Block-1-2" splits into three parts and gives row 1, column 2. Objects whose names have
        // another number of parts are passed over, though their children are still searched.
        if (const std::vector<std::string> parts = split(child->name(), '-'); parts.size() == 3) {
            ShapeGridClearBlocks.push_back(
                {child, Extentions::TryParseInt(parts[1], 0), Extentions::TryParseInt(parts[2], 0)});
        }
        collectBlocks(*child);
    }
}

SimulatedShapeInfo ShapeInfo::simulated() const {
    SimulatedShapeInfo record{.ShapeID = ShapeID, .startOffsetX = startOffsetX, .startOffsetY = startOffsetY};
    for (const auto& block : ShapeGridClearBlocks) record.ShapeGridClearBlocks.push_back({block.rowID, block.columnID});
    return record;
}

ShapeBlockList ShapeBlockList::load(std::string_view path) {
    ShapeBlockList list;
    for (const Data& entry : Data::load(path).items()) {
        // The id is the entry's position in the catalogue. Saved sessions store these ids, so
        // reordering entries or inserting one before others changes which shapes an old session
        // brings back.
        const int id = static_cast<int>(list.ShapeGridClearBlocks.size());
        const auto picture = entry["rows"].as<Picture>();
        // ShapeInfo takes the first block as origin, so this makes sure that there is one and that
        // it lies in row 0.
        if (picture.empty() || picture.front().find(blockMark) == std::string::npos) {
            entry["rows"].fail("needs a block in its first row");
        }
        const Sprite sprite = blockSprite(entry["color"].integer(0, colorCount - 1));
        // The builder captures copies of the id, picture and sprite, since it runs after this loop
        // has moved on.
        const Template shape{"Shape", [=](Object& object) { buildShape(object, id, picture, sprite); }};
        list.ShapeGridClearBlocks.push_back({id, shape, entry.get("spawnProbability", 1), sprite});
    }
    return list;
}

void BlockShapeSpawner::awake() {
    if (!Instance) Instance = this;
    // The mode must be settled before the spawner wakes; the controller sets it before it spawns
    // the play screen. The list is chosen here because start builds its records from it.
    const bool plus = currentMode() == GameMode::ADVANCE || currentMode() == GameMode::CHALLENGE;
    ActiveShapeGridClearBlockModule = plus ? shapeGridClearBlockList_Plus : shapeGridClearBlockList;
}

void BlockShapeSpawner::start() {
    keepFilledAlways = hasBombs(currentMode());
    for (const auto& entry : ActiveShapeGridClearBlockModule.ShapeGridClearBlocks) {
        std::optional<SimulatedShapeInfo> record = BuildSimulatedShapeInfo(entry.shapeGridClearBlock);
        if (!record) throw std::logic_error("A shape of the spawner's list has no blocks");
        records_.push_back(std::move(*record));
    }
    after(restoreDelay, &BlockShapeSpawner::SetupPreviousSessionShapes);
    after(firstFillDelay, &BlockShapeSpawner::buildProbabilityPool);
    after(firstFillDelay, &BlockShapeSpawner::FillShapeContainer);
}

void BlockShapeSpawner::buildProbabilityPool() {
    auto& pool = shapeGridClearBlockProbabilityPool;
    for (const auto& entry : ActiveShapeGridClearBlockModule.ShapeGridClearBlocks) {
        for (int i = 0; i < entry.spawnProbability * shapeGridClearBlockPoolCount; ++i) {
            pool.push_back(entry.GridClearBlockID);
        }
    }
    Extentions::Shuffle(pool);
}

void BlockShapeSpawner::FillShapeContainer() {
    // Modes with bombs refill every gap at once. In the others the containers are refilled
    // together, when the last shape has been used.
    if (keepFilledAlways || offeredShapes().empty()) {
        SimulatedGrid grid = BuildSimulatedGrid(GridClearGamePlay::Instance->GridClearBlockGridArray);
        bool priorityAlreadyUsed = false;
        for (int i = 0; i < std::ssize(ShapeContainers); ++i) {
            if (shapeIn(*ShapeContainers[i])) continue;
            AddRandomShapeToContainer(*ShapeContainers[i], grid, priorityAlreadyUsed, i);
            // Only the first container filled in a refill may favour a shape that completes a
            // line; later ones get a random shape that fits.
            priorityAlreadyUsed = true;
        }
    }
    // Runs even if nothing was added, since the shapes still on offer may no longer fit the board.
    run(checkOnceSettled());
}

void BlockShapeSpawner::AddRandomShapeToContainer(Object& container, SimulatedGrid& grid, bool priorityAlreadyUsed,
                                                  int index) {
    std::vector<SimulatedShapeInfo> candidates = records_;
    // The grid already holds the shapes chosen earlier in this refill, so what remains fits beside
    // them. If nothing remains, the container stays empty and the game is told.
    std::erase_if(candidates, [&](const auto& shape) { return !CanShapeBePlaced(shape, grid); });
    if (candidates.empty()) {
        GridClearGamePlay::Instance->OnUnableToPlaceShape();
        return;
    }
    const auto isPreferred = [&](const auto& shape) {
        return !priorityAlreadyUsed && DoesShapeHelpCompleteLine(shape, grid);
    };
    // Takes the first match in catalogue order, not a random one, and falls back to the dice when
    // there is none.
    const auto preferred = std::ranges::find_if(candidates, isPreferred);
    const SimulatedShapeInfo& chosen = preferred != candidates.end() ? *preferred : dice().pick(candidates);
    ApplyShapeToGrid(chosen, grid);
    tween::scale(CreateShapeWithID(container, chosen.ShapeID), restingScale, 0.25f).from(0.f).ease(Ease::OutBack);
    ShapeContainersParticle.at(index)->play();
}

// Instantiates the template far from view, so that the copy's awake collects its blocks, then
// reads them off. The read comes after destroy and so depends on the copy staying readable until
// this function returns. Gives nothing if the template has no blocks.
std::optional<SimulatedShapeInfo> BlockShapeSpawner::BuildSimulatedShapeInfo(const Template& shape) {
    Object& copy = instantiate(shape, Vec3{10000, 10000, 0}).setActive(false);
    copy.destroy();
    const auto* info = copy.get<ShapeInfo>();
    if (!info || info->ShapeGridClearBlocks.empty()) return std::nullopt;
    return info->simulated();
}

Routine BlockShapeSpawner::checkOnceSettled() {
    co_await seconds(stuckTestDelay);
    while (!GridClearGamePlay::Instance->isSettled()) co_await nextFrame();
    CheckOnBoardShapeStatus();
}

void BlockShapeSpawner::CheckOnBoardShapeStatus() {
    GridClearGamePlay& play = *GridClearGamePlay::Instance;
    if (!play.CanExistingGridClearBlocksPlaced(offeredShapes())) play.OnUnableToPlaceShape();
}

Object& BlockShapeSpawner::CreateShapeWithID(Object& container, int id) {
    const ShapeGridClearBlockSpawn* entry = findShape(id);
    if (!entry) throw std::out_of_range(fmt::format("The catalogue has no shape {}", id));
    return instantiate(entry->shapeGridClearBlock, container).setScale(restingScale);
}

void BlockShapeSpawner::SetupPreviousSessionShapes() {
    const auto& saved = GameBoardGenerator::Instance->previousSessionData;
    if (!saved) return;
    // The position in the list names the container: "4,-1,7" puts shape 4 in the first, leaves the
    // second empty and puts 7 in the third. Text that is no number counts as -1. More shapes than
    // containers make at() throw, as does an id that the catalogue lacks.
    const std::vector<std::string> ids = split(saved->shapeInfo, ',');
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (const int id = Extentions::TryParseInt(ids[i], -1); id >= 0) CreateShapeWithID(*ShapeContainers.at(i), id);
    }
}

std::string BlockShapeSpawner::GetAllOnBoardShapeNames() const {
    std::string ids;
    for (const Ref<Object>& container : ShapeContainers) {
        const Ref<ShapeInfo> shape = shapeIn(*container);
        // An empty container is written as -1, which holds its place so that the later shapes
        // return to their own containers.
        ids += fmt::format("{}{}", ids.empty() ? "" : ",", shape ? shape->ShapeID : -1);
    }
    return ids;
}

void BlockShapeSpawner::ReorderShapes() {
    auto container = ShapeContainers.begin();
    // The list is gathered before anything moves, so changing parents does not disturb the loop.
    // It is never longer than the row of containers, which keeps the iterator in range. With the
    // first container empty and A and B in the next two, A moves to the first and B to the second,
    // which A has just left.
    for (const Ref<ShapeInfo>& shape : offeredShapes()) {
        Object& home = **container++;
        if (shape->object().parent() == &home) continue;
        shape->object().setParent(home);
        tween::localMove(shape, Vec3{0}, 0.3f);
    }
}

// The pointer leads into the active catalogue, so it holds only as long as that list is left
// unchanged.
const ShapeGridClearBlockSpawn* BlockShapeSpawner::findShape(int id) const {
    const auto& entries = ActiveShapeGridClearBlockModule.ShapeGridClearBlocks;
    const auto found = std::ranges::find(entries, id, &ShapeGridClearBlockSpawn::GridClearBlockID);
    return found == entries.end() ? nullptr : &*found;
}

std::vector<Ref<ShapeInfo>> BlockShapeSpawner::offeredShapes() const {
    std::vector<Ref<ShapeInfo>> shapes;
    for (const Ref<Object>& container : ShapeContainers) {
        if (const Ref<ShapeInfo> shape = shapeIn(*container)) shapes.push_back(shape);
    }
    return shapes;
}

} // namespace fb::grid_clear
