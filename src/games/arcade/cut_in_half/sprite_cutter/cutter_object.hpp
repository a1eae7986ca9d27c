#pragma once

#include "engine/render/shape_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "games/arcade/cut_in_half/sprite_cutter/collider_cutter.hpp"

namespace fb::cut_in_half {

/// The look of a sprite or a mesh, on its way to a half.
struct RendererParametersRepresentation {
    void CopyFrom(const SpriteRenderer& renderer) { copyFrom(renderer, renderer.sprite); }
    void CopyFrom(const FlatMeshRenderer& renderer) { copyFrom(renderer, renderer.sprite); }
    void PasteTo(FlatMeshRenderer& renderer) const { pasteTo(renderer, renderer.sprite); }
    void PasteTo(SpriteRenderer& renderer) const { pasteTo(renderer, renderer.sprite); }

    Sprite texture;
    Color color;
    int sortingOrder = 0;
    SortingLayer sortingLayerID = SortingLayer::Default;
    bool additive = false;
    bool enabled = true;

private:
    void copyFrom(const Renderer& renderer, const Sprite& picture);
    void pasteTo(Renderer& renderer, Sprite& picture) const;
};

/// A scene object that is being turned into one side of a cut.
class SpriteCutterObject {
public:
    static SpriteCutterObject CreateAs(Object& existing) { return SpriteCutterObject(existing); }
    static SpriteCutterObject CreateNew(const Object& source, bool secondSide);
    /// Copies the children too. Components have no general way to be copied, so the copy gets the pictures, the 2D
    /// colliders and the 2D bodies.
    static SpriteCutterObject CreateAsInstantiatedCopyOf(const Object& source, bool secondSide);

    void AssignMeshFilter(const FlatMesh& mesh) const;
    void AssignMeshRendererFrom(const RendererParametersRepresentation& look) const;
    /// In place of all the 2D colliders that it has.
    void BuildCollidersFrom(const ColliderList& colliders) const;
    void CopyObjectParametersFrom(const Object& source) const;
    void CopyTransformFrom(const Object& source) const;

    Ref<Object> sceneObject;

private:
    explicit SpriteCutterObject(Object& object) : sceneObject(object) {}
};

/// Takes a sprite renderer off its object, while a stand-in keeps the picture on screen for the rest of the frame.
class SafeSpriteRendererRemoverBehaviour : public Component {
public:
    using OnFinish = Action;

    static void RemoveAndWaitOneFrame(SpriteRenderer& renderer, OnFinish onFinish);

private:
    static Object& CreateDuplicatedSpriteRenderer(const SpriteRenderer& renderer);
    static Routine EndRemovalAfterOneFrame(Ref<Object> duplicate, OnFinish onFinish);

    static inline Ref<SafeSpriteRendererRemoverBehaviour> instance_;
};

} // namespace fb::cut_in_half
