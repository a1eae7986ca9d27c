/*
 * Makes the scene objects that become the two sides of a cut and moves looks, meshes and colliders
 * onto them. A side is either an existing object, a bare new one or a copy with its children.
 * Renderer settings travel through RendererParametersRepresentation, which lets a sprite's look be
 * pasted onto a mesh. Swapping a sprite for a mesh takes until the end of the frame, so a
 * temporary duplicate fills the gap and the remaining work is passed in as a callback.
 */
#include "games/arcade/cut_in_half/sprite_cutter/cutter_object.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/template.hpp"
#include "engine/physics2d/body.hpp"

namespace fb::cut_in_half {
namespace {

void copySprite(const SpriteRenderer& source, Object& target) {
    RendererParametersRepresentation look;
    look.CopyFrom(source);
    auto& copy = target.add<SpriteRenderer>();
    look.PasteTo(copy);
    // The size is copied apart from the look, which also serves meshes and does not hold it.
    copy.size = source.size;
}

void copyMesh(const FlatMeshRenderer& source, Object& target) {
    RendererParametersRepresentation look;
    look.CopyFrom(source);
    const auto copy = SpriteCutterObject::CreateAs(target);
    copy.AssignMeshFilter({source.vertices, source.triangles});
    copy.AssignMeshRendererFrom(look);
}

void copyCollider(const Collider2D& source, Object& target) {
    const ColliderOptions2D options{
        .offset = source.offset(), .trigger = source.isTrigger(), .material = source.material()};
    Collider2D* copy = nullptr;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&source)) {
        copy = &addBoxCollider(target, box->size(), options);
    } else if (const auto* circle = dynamic_cast<const CircleCollider*>(&source)) {
        copy = &addCircleCollider(target, circle->radius(), options);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&source)) {
        copy = &addCapsuleCollider(target, capsule->size(), options);
    } else if (const auto* line = dynamic_cast<const PolylineCollider*>(&source)) {
        // Polylines need their own branch, because the outline function below returns no paths for
        // them. That last branch also throws CutError for a kind it does not know.
        copy = &addPolylineCollider(target, line->points(), line->radius(), options);
    } else {
        copy = &target.add<PolygonCollider>(ColliderPathsCreator::GetPolygonColliderPathsFrom(source), options);
    }
    // The options carry no enabled flag, so it is set afterwards.
    copy->setEnabled(source.enabled());
}

void copyContents(const Object& source, Object& target) {
    if (const auto* sprite = source.get<SpriteRenderer>()) copySprite(*sprite, target);
    if (const auto* mesh = source.get<FlatMeshRenderer>()) copyMesh(*mesh, target);
    if (const auto* body = source.get<Body2D>()) {
        addBody2D(target, {.type = body->type(),
                           .mass = body->mass(),
                           .gravityScale = body->gravityScale(),
                           .linearDamping = body->linearDamping(),
                           .angularDamping = body->angularDamping(),
                           .freeze = body->freeze()});
    }
    // Takes the object's own colliders and leaves those of the children to the recursion, which
    // would otherwise double them.
    for (const Collider2D* collider : collidersOf(source)) copyCollider(*collider, target);
    for (const Object* child : source.children()) {
        Object& copy = target.addChild(child->name(), child->localPosition());
        // Children keep their local placement, since the copied parent already has the source's
        // place in the world.
        copy.setLocalRotation(child->localRotation()).setScale(child->scale()).setActive(child->activeSelf());
        SpriteCutterObject::CreateAs(copy).CopyObjectParametersFrom(*child);
        copyContents(*child, copy);
    }
}

} // namespace

// The picture comes as a separate argument because each renderer type holds its own, while the
// other settings are read through the shared base.
void RendererParametersRepresentation::copyFrom(const Renderer& renderer, const Sprite& picture) {
    texture = picture;
    color = renderer.color;
    sortingOrder = renderer.order;
    sortingLayerID = renderer.sortingLayer;
    additive = renderer.additive;
    enabled = renderer.enabled();
}

void RendererParametersRepresentation::pasteTo(Renderer& renderer, Sprite& picture) const {
    picture = texture;
    renderer.color = color;
    renderer.order = sortingOrder;
    renderer.sortingLayer = sortingLayerID;
    renderer.additive = additive;
    renderer.setEnabled(enabled);
}

SpriteCutterObject SpriteCutterObject::CreateNew(const Object& source, bool secondSide) {
    // The new side hangs directly from the scene root, whatever the parent of the source is, so
    // its placement is copied afterwards.
    const SpriteCutterObject side(scenes::root().addChild(source.name() + (secondSide ? "_secondSide" : "_firstSide")));
    side.CopyObjectParametersFrom(source);
    side.CopyTransformFrom(source);
    return side;
}

SpriteCutterObject SpriteCutterObject::CreateAsInstantiatedCopyOf(const Object& source, bool secondSide) {
    // Lives until the return, so it spans both the making of the object and the copying of its
    // contents.
    const Wiring wiring;
    const SpriteCutterObject side = CreateNew(source, secondSide);
    copyContents(source, *side.sceneObject);
    return side;
}

void SpriteCutterObject::AssignMeshFilter(const FlatMesh& mesh) const {
    // Works for a bare side, which gets its renderer here, and for a source that was a mesh
    // already, whose geometry is replaced.
    auto& renderer = sceneObject->getOrAdd<FlatMeshRenderer>();
    renderer.vertices = mesh.vertices;
    renderer.triangles = mesh.triangles;
}

void SpriteCutterObject::AssignMeshRendererFrom(const RendererParametersRepresentation& look) const {
    look.PasteTo(sceneObject->getOrAdd<FlatMeshRenderer>());
}

void SpriteCutterObject::BuildCollidersFrom(const ColliderList& colliders) const {
    // The loop runs over a separate list, so removing colliders does not disturb it. An empty
    // `colliders` leaves the object with none.
    for (Collider2D* old : collidersOf(*sceneObject)) old->remove();
    for (const auto& collider : colliders) collider.PasteTo(sceneObject->add<PolygonCollider>());
}

void SpriteCutterObject::CopyObjectParametersFrom(const Object& source) const {
    sceneObject->setLayer(source.layer()).setTag(source.tag());
}

void SpriteCutterObject::CopyTransformFrom(const Object& source) const {
    sceneObject->setPosition(source.position()).setRotation(source.rotation()).setScale(source.scale());
}

void SafeSpriteRendererRemoverBehaviour::RemoveAndWaitOneFrame(SpriteRenderer& renderer, OnFinish onFinish) {
    // Made on first use and again if it has gone. It sits under the persistent root, so the
    // routine does not run on the object being cut.
    if (!instance_) {
        instance_ =
            scenes::persistentRoot().addChild("SpriteRendererConverter").add<SafeSpriteRendererRemoverBehaviour>();
    }
    // The duplicate has to come before the renderer is disabled: it copies the enabled flag too
    // and would otherwise be invisible.
    Object& duplicate = CreateDuplicatedSpriteRenderer(renderer);
    renderer.setEnabled(false);
    renderer.remove();
    instance_->run(EndRemovalAfterOneFrame(duplicate, std::move(onFinish)));
}

Object& SafeSpriteRendererRemoverBehaviour::CreateDuplicatedSpriteRenderer(const SpriteRenderer& renderer) {
    Object& duplicate = scenes::root().addChild("temporaryDuplicatedSpriteRenderer");
    // Copies the placement but not the tag, so the duplicate does not pass for a piece when pieces
    // are searched by tag.
    SpriteCutterObject::CreateAs(duplicate).CopyTransformFrom(renderer.object());
    copySprite(renderer, duplicate);
    return duplicate;
}

// The arguments are held by value because the routine goes on after its caller has returned.
Routine SafeSpriteRendererRemoverBehaviour::EndRemovalAfterOneFrame(Ref<Object> duplicate, OnFinish onFinish) {
    co_await endOfFrame();
    if (onFinish) onFinish();
    if (duplicate) duplicate->destroy();
}

} // namespace fb::cut_in_half
