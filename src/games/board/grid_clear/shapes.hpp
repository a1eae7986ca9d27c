#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/template.hpp"
#include "games/board/grid_clear/rules.hpp"

namespace fb {
class ParticleSystem;
}

namespace fb::grid_clear {

/// Of a shape that waits in its container.
inline constexpr float restingScale = 0.6f;

struct ShapeGridClearBlock {
    Ref<Object> GridClearBlock;
    int rowID = 0;
    int columnID = 0;
};

/// A shape on offer. Its blocks are the objects below it that are named "word-row-column".
class ShapeInfo : public Component {
public:
    void CreateGridClearBlockList();
    SimulatedShapeInfo simulated() const;

    int ShapeID = 0;
    ShapeGridClearBlock firstGridClearBlock;
    Sprite GridClearBlockImage;
    int startOffsetX = 0;
    int startOffsetY = 0;
    std::vector<ShapeGridClearBlock> ShapeGridClearBlocks;

private:
    void awake() override { CreateGridClearBlockList(); }
    void collectBlocks(const Object& parent);
};

struct ShapeGridClearBlockSpawn {
    int GridClearBlockID = 0;
    Template shapeGridClearBlock;
    int spawnProbability = 1;
    /// What the template's blocks show.
    Sprite sprite;
};

/// A catalogue of shapes. Its order matters: a refill begins with the first that can complete a line.
struct ShapeBlockList {
    static ShapeBlockList load(std::string_view path);

    std::vector<ShapeGridClearBlockSpawn> ShapeGridClearBlocks;
};

/// Keeps the containers below the board supplied with shapes that fit, and notices when none does.
class BlockShapeSpawner : public Component {
public:
    static inline Ref<BlockShapeSpawner> Instance;

    void FillShapeContainer();
    /// Also marks the shape in the grid, so that the next one is chosen for what room is left.
    void AddRandomShapeToContainer(Object& container, SimulatedGrid& grid, bool priorityAlreadyUsed, int index);
    static std::optional<SimulatedShapeInfo> BuildSimulatedShapeInfo(const Template& shape);
    void CheckOnBoardShapeStatus();
    Object& CreateShapeWithID(Object& container, int id);
    void SetupPreviousSessionShapes();
    std::string GetAllOnBoardShapeNames() const;
    /// Closes the gaps between the shapes on offer.
    void ReorderShapes();

    /// Null if the catalogue in use has no such shape.
    const ShapeGridClearBlockSpawn* findShape(int id) const;
    std::vector<Ref<ShapeInfo>> offeredShapes() const;

    bool keepFilledAlways = false;
    ShapeBlockList shapeGridClearBlockList;
    ShapeBlockList shapeGridClearBlockList_Plus;
    ShapeBlockList ActiveShapeGridClearBlockModule;
    std::vector<Ref<Object>> ShapeContainers;
    std::vector<Ref<ParticleSystem>> ShapeContainersParticle;
    std::vector<int> shapeGridClearBlockProbabilityPool;
    int shapeGridClearBlockPoolCount = 1;

private:
    void awake() override;
    void start() override;
    void buildProbabilityPool();
    Routine checkOnceSettled();

    /// Of the catalogue in use, in its order.
    std::vector<SimulatedShapeInfo> records_;
};

} // namespace fb::grid_clear
