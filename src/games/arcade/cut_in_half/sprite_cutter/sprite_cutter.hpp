#pragma once

#include "games/arcade/cut_in_half/sprite_cutter/cutter_object.hpp"

namespace fb::cut_in_half {

enum class ObjectCreationMode {
    /// The source becomes the first side, and a bare object the second.
    CUT_OFF_NEW,
    /// The source becomes the first side, and a copy of it the second.
    CUT_OFF_COPY,
    /// Both sides are bare objects, and the source stays whole.
    CUT_INTO_TWO,
};

struct SpriteCutterInput {
    /// In the world.
    Vec2 lineStart{0};
    Vec2 lineEnd{0};
    Ref<Object> targetObject;
    bool dontCutColliders = false;
    ObjectCreationMode objectCreationMode = ObjectCreationMode::CUT_OFF_NEW;
};

struct SpriteCutterOutput {
    Ref<Object> firstSideObject;
    Ref<Object> secondSideObject;
};

namespace SpriteMeshConstructor {
FlatMesh ConstructFromRendererBounds(const SpriteRenderer& renderer);
}

/// Splits a convex sprite or flat mesh, with its 2D colliders, along a straight line.
namespace SpriteCutter {

/// Gives nothing, and changes nothing, if the line does not split the object. A side that had a sprite renderer gets
/// its mesh and colliders at the end of the frame. Throws `CutError`.
std::optional<SpriteCutterOutput> Cut(const SpriteCutterInput& input);

// The steps of a cut, for a line in the object's own space.
FlatMesh GetOriginMeshFrom(const SpriteRenderer* sprite, const FlatMeshRenderer* mesh);
FlatConvexPolygonMeshCutter::CutResult
CutSpriteOrMeshRenderer(Vec2 lineStart, Vec2 lineEnd, const SpriteRenderer* sprite, const FlatMeshRenderer* mesh);
FlatConvexCollidersCutter::CutResult CutColliders(Vec2 lineStart, Vec2 lineEnd,
                                                  const std::vector<Collider2D*>& colliders);

} // namespace SpriteCutter

} // namespace fb::cut_in_half
