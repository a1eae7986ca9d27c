/*
 * Carries out a whole cut on a scene object. Cut brings the line into the object's own space,
 * splits the mesh and then the colliders, and gives up if either is not split. Not until both
 * results are ready does buildSides touch the scene, which is what lets a failed cut leave the
 * object as it was. Each side then receives its mesh, look and colliders, at once or, if it still
 * carries a sprite renderer, at the end of the frame.
 */
#include "games/arcade/cut_in_half/sprite_cutter/sprite_cutter.hpp"

#include "engine/core/log.hpp"

namespace fb::cut_in_half {
namespace {

struct SideData {
    FlatMesh mesh;
    // No value means that the side keeps the colliders it has, while an empty list would remove
    // them all.
    std::optional<ColliderList> colliders;
};

RendererParametersRepresentation lookOf(const Object& object) {
    RendererParametersRepresentation look;
    if (const auto* sprite = object.get<SpriteRenderer>()) {
        look.CopyFrom(*sprite);
    } else {
        look.CopyFrom(object.require<FlatMeshRenderer>());
    }
    return look;
}

void PrepareResultObject(const SpriteCutterObject& side, const RendererParametersRepresentation& look,
                         const SideData& data) {
    // Holds copies of everything, since it may run at the end of the frame, long after the
    // arguments are gone. By then the object may have been destroyed as well.
    const auto apply = [side, look, data] {
        if (!side.sceneObject) return;
        side.AssignMeshFilter(data.mesh);
        side.AssignMeshRendererFrom(look);
        if (data.colliders) side.BuildCollidersFrom(*data.colliders);
    };
    if (auto* sprite = side.sceneObject->get<SpriteRenderer>()) {
        SafeSpriteRendererRemoverBehaviour::RemoveAndWaitOneFrame(*sprite, apply);
    } else {
        apply();
    }
}

SpriteCutterOutput buildSides(Object& source, ObjectCreationMode mode, const SideData& first, const SideData& second) {
    // Read before any side is prepared, because preparing the source disables its sprite renderer
    // and the halves would take over that state.
    const RendererParametersRepresentation look = lookOf(source);
    // The second side is made and prepared first. In two of the modes the first side is the source
    // itself, and a copy has to be taken while that is still whole.
    const auto secondSide = mode == ObjectCreationMode::CUT_OFF_COPY
                                ? SpriteCutterObject::CreateAsInstantiatedCopyOf(source, true)
                                : SpriteCutterObject::CreateNew(source, true);
    PrepareResultObject(secondSide, look, second);
    const auto firstSide = mode == ObjectCreationMode::CUT_INTO_TWO ? SpriteCutterObject::CreateNew(source, false)
                                                                    : SpriteCutterObject::CreateAs(source);
    PrepareResultObject(firstSide, look, first);
    return {firstSide.sceneObject, secondSide.sceneObject};
}

} // namespace

FlatMesh SpriteMeshConstructor::ConstructFromRendererBounds(const SpriteRenderer& renderer) {
    if (!renderer.sprite) throw CutError("Cannot cut from null sprite!");
    // The quad covers the full bounds of the sprite, whatever shape the picture shows.
    const Rect area = renderer.localBounds().value_or(Rect{});
    FlatMesh quad{.triangles = {0, 1, 2, 0, 2, 3}};
    // Clockwise from the top left, with each corner serving as its own uv. Vertices 0 and 2 differ
    // on both axes, which the halves need for their texture coordinates.
    for (const Vec2& corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}) {
        quad.vertices.push_back({.position = {area.min + corner * area.size(), 0}, .uv = corner});
    }
    return quad;
}

std::optional<SpriteCutterOutput> SpriteCutter::Cut(const SpriteCutterInput& input) {
    if (!input.targetObject) {
        log::warning("SpriteCutter.Cut exceuted with null gameObject!");
        return std::nullopt;
    }
    Object& source = *input.targetObject;
    // Both line ends are converted once, so mesh and colliders are split by the same local line.
    const Vec2 start = source.toLocal(Vec3{input.lineStart, 0});
    const Vec2 end = source.toLocal(Vec3{input.lineEnd, 0});

    const auto meshes =
        CutSpriteOrMeshRenderer(start, end, source.get<SpriteRenderer>(), source.get<FlatMeshRenderer>());
    if (!meshes.firstSideMesh || !meshes.secondSideMesh) return std::nullopt;
    SideData first{.mesh = *meshes.firstSideMesh};
    SideData second{.mesh = *meshes.secondSideMesh};

    if (!input.dontCutColliders) {
        const auto colliders = CutColliders(start, end, collidersOf(source));
        // This also holds for an object with no colliders, or with all of them on one side of the
        // line. Such an object is split only if `dontCutColliders` is set.
        if (colliders.DidNotCut()) return std::nullopt;
        first.colliders = colliders.firstSideColliderRepresentations;
        second.colliders = colliders.secondSideColliderRepresentations;
    }
    return buildSides(source, input.objectCreationMode, first, second);
}

FlatMesh SpriteCutter::GetOriginMeshFrom(const SpriteRenderer* sprite, const FlatMeshRenderer* mesh) {
    // A sprite wins over a mesh if both are present. With neither, the mesh is empty and the cut
    // ends without a result.
    if (sprite) return SpriteMeshConstructor::ConstructFromRendererBounds(*sprite);
    return mesh ? FlatMesh{mesh->vertices, mesh->triangles} : FlatMesh{};
}

FlatConvexPolygonMeshCutter::CutResult SpriteCutter::CutSpriteOrMeshRenderer(Vec2 lineStart, Vec2 lineEnd,
                                                                             const SpriteRenderer* sprite,
                                                                             const FlatMeshRenderer* mesh) {
    return FlatConvexPolygonMeshCutter::Cut(lineStart, lineEnd, GetOriginMeshFrom(sprite, mesh));
}

FlatConvexCollidersCutter::CutResult SpriteCutter::CutColliders(Vec2 lineStart, Vec2 lineEnd,
                                                                const std::vector<Collider2D*>& colliders) {
    return FlatConvexCollidersCutter::Cut(lineStart, lineEnd, colliders);
}

} // namespace fb::cut_in_half
