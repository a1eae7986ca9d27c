/*
 * Links objects into a tree by plain parent and child pointers and keeps activity, components and
 * interface rectangles in step with it. Each object caches whether it and everything above it are
 * switched on, so a change of parent or switch runs refreshActive() to spread the result
 * downwards. An object owns its components and its rectangle but not its children, whose creation
 * and destruction go through world().
 */
#include "engine/core/object.hpp"

#include "engine/core/detail/world.hpp"

#include <stdexcept>

namespace fb {

Object::Object(std::string name, Object* parent)
    : name_(std::move(name)), id_(world().nextId()), parent_(parent), active_(!parent || parent->active_) {
    if (!parent_) return;
    parent_->children_.push_back(this);
    ++parent_->childrenVersion_;
}

Object::~Object() = default;

Object& Object::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Object& Object::setTag(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

Object& Object::setLayer(Layer layer) {
    layer_ = layer;
    return *this;
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

Object& Object::addChild(std::string name, Vec2 at) {
    return addChild(std::move(name), Vec3{at, 0});
}
Object& Object::addChild(std::string name, Vec3 at) {
    return world().create(std::move(name), this).setLocalPosition(at);
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) throwMissing(fmt::format("child {}", index));
    return *children_[index];
}

Object& Object::child(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Object::name_);
    if (found == children_.end()) throwMissing(fmt::format("child \"{}\"", name));
    return **found;
}

Object* Object::find(std::string_view name) const {
    // Breadth first: children join the end of the queue, so nearer levels are tried first. The
    // loop counts by index because insert() may move the queue's storage.
    std::vector<Object*> queue = children_;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* candidate = queue[i];
        if (candidate->name_ == name) return candidate;
        queue.insert(queue.end(), candidate->children_.begin(), candidate->children_.end());
    }
    return nullptr;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Object::setParent(Object& parent, Keep keep) {
    if (&parent == parent_) return;
    // A root stays a root, and a move below itself would close a loop in which path() and
    // isWithin() never end.
    if (!parent_ || parent.isWithin(*this)) throw std::logic_error(path() + " cannot move under " + parent.path());
    // Read before the link changes, since afterwards these would come from the new parent.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    const Vec2 oldSize = rect_ ? rect_->size() : Vec2{0};

    leaveParent();
    parent_ = &parent;
    parent.children_.push_back(this);
    ++parent.childrenVersion_;
    markMoved();
    if (rect_) rect_->followParent();

    if (keep == Keep::WorldPose) {
        const Vec3 above = parent.worldScale();
        // World scale 2 under a parent of world scale 4 needs a local 0.5. Where the parent's is
        // zero, no local scale can restore it, so the present one stays.
        const auto keptScale = [&](int axis) { return above[axis] == 0 ? scale_[axis] : oldScale[axis] / above[axis]; };
        if (rect_) rect_->setSize(oldSize);
        setScale(Vec3{keptScale(0), keptScale(1), keptScale(2)});
        // Setting an equal rotation could still recompute the local angles and lose a value such
        // as 370.
        if (rotation() != oldRotation) setRotation(oldRotation);
        // Position comes last because setSize() places the object again from its anchor.
        setPosition(oldPosition);
    }
    refreshActive();
    for (Component* component : componentsInTree()) {
        if (component->awoken_ && !component->finished_) component->invoke(&Component::onReparented);
    }
}

void Object::leaveParent() {
    std::erase(parent_->children_, this);
    ++parent_->childrenVersion_;
}

int Object::siblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Object::setSiblingIndex(int index) {
    if (!parent_) return;
    leaveParent();
    // The object is already out of the list, so the index is its final place. Of four siblings
    // three remain, and the 4 that moveToFront() passes is clamped to 3, the end.
    parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->childCount()), this);
}

void Object::makePersistent() {
    setParent(world().persistentRoot());
}

Object& Object::setActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return *this;
    if (parent_) ++parent_->childrenVersion_;
    refreshActive();
    return *this;
}

void Object::refreshActive() {
    // The whole branch changes before any callback runs, so that each of them sees the finished state.
    std::vector<Component*> affected;
    spreadActive(affected);
    for (Component* component : affected) component->refresh();
}

void Object::spreadActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dead_ && (!parent_ || parent_->active_);
    // Below an object whose state stays the same nothing changes, so a branch that is switched off
    // by itself is left out.
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) {
        if (!active) component->stopRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : children_) child->spreadActive(affected);
}

void Object::destroy(float delay) {
    if (!parent_) throw std::logic_error("a scene ends by loading another");
    // A delayed call leaves doomed_ unset, so isDoomed() does not report it during the wait, and a
    // later call without delay still takes effect.
    if (delay > 0) {
        world().destroyLater(*this, delay);
    } else if (!std::exchange(doomed_, true)) {
        world().destroyAtEndOfFrame(*this);
    }
}

void Object::destroyChildren() {
    for (Object* child : children_) child->destroy();
}

bool Object::isDoomed() const {
    return doomed_ || (parent_ && parent_->isDoomed());
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // The component must know its object before it can wake.
    attached.object_ = this;
    world().wakeWhenWired(attached);
    return attached;
}

std::vector<Component*> Object::componentsInTree() const {
    std::vector<Component*> all;
    collectComponents(all);
    return all;
}

void Object::collectComponents(std::vector<Component*>& into) const {
    for (const auto& component : components_) into.push_back(component.get());
    for (const Object* child : children_) child->collectComponents(into);
}

RectTransform& Object::rect() {
    if (!rect_) {
        rect_ = std::make_unique<RectTransform>(*this);
        // rect_ is set first because child rectangles that follow look it up. The current local
        // position becomes the offset from the anchor.
        rect_->followParent();
    }
    return *rect_;
}

void Object::throwMissing(std::string_view what) const {
    throw std::out_of_range(fmt::format("{} lacks the {}", path(), what));
}

} // namespace fb
