#pragma once

#include "engine/core/component.hpp"
#include "engine/core/layer.hpp"
#include "engine/core/math.hpp"
#include "engine/core/rect_transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene's tree, with a pose and components. A scene is itself the root object of its tree.
class Object : public Tracked {
public:
    ~Object();

    const std::string& name() const { return name_; }
    Object& setName(std::string name);
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    Object& setTag(std::string tag);
    Layer layer() const { return layer_; }
    Object& setLayer(Layer layer);
    /// Counts up in order of creation.
    std::uint64_t id() const { return id_; }
    /// The names from the scene down to this object, for messages.
    std::string path() const;

    Object& addChild(std::string name, Vec2 at = {0, 0});
    Object& addChild(std::string name, Vec3 at);
    /// Null only for the root of a scene and for that of the persistent objects.
    Object* parent() const { return parent_; }
    /// Copy the list before a loop that adds, reorders or reparents children.
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// These two throw if there is no such child.
    Object& child(int index) const;
    Object& child(std::string_view name) const;
    /// The first of that name below this object, active or not, nearest first.
    Object* find(std::string_view name) const;
    /// Whether this is `ancestor` or lies below it.
    bool isWithin(const Object& ancestor) const;
    void setParent(Object& parent, Keep keep = Keep::WorldPose);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void moveToFront() { setSiblingIndex(parent_->childCount()); }
    /// Moves the object out of the scene, so that it outlives scene loads.
    void makePersistent();
    /// Changes whenever a child comes, goes, changes its place in the order or is switched on or off.
    std::uint32_t childrenVersion() const { return childrenVersion_; }

    /// Whether the object and everything above it are switched on.
    bool isActive() const { return active_; }
    bool activeSelf() const { return activeSelf_; }
    Object& setActive(bool active);
    /// Destroys the object and all below it at the end of the frame, or after a delay in game time.
    void destroy(float delay = 0);
    void destroyChildren();
    /// Whether it will be gone at the end of the frame.
    bool isDoomed() const;

    /// Adds a component. It wakes at once, unless a scene or a template is being wired.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a `T`, which may be an interface, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The same, but throws if there is none.
    template <class T>
    T& require() const {
        T* found = get<T>();
        if (!found) throwMissing("component");
        return *found;
    }
    template <class T>
    T& getOrAdd() {
        T* found = get<T>();
        return found ? *found : add<T>();
    }
    /// These three look at the object itself first, and include inactive objects.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }
    template <class T>
    T* getInChildren() const {
        T* found = get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->getInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> allInChildren() const {
        std::vector<T*> all;
        for (Component* component : componentsInTree()) {
            if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }
    /// Calls `visit` for each live component that is a `T`, reporting what it throws. Tells whether there was one.
    template <class T, class Visit>
    bool forEach(Visit&& visit) const {
        bool any = false;
        // A visit may add components, which can move the vector; those wait for the next pass.
        // NOLINTNEXTLINE(modernize-loop-convert): a range-for would read the moved vector.
        for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
            auto* found = components_[i]->isLive() ? dynamic_cast<T*>(components_[i].get()) : nullptr;
            if (found) guarded(name_, [&] { visit(*found); });
            any = any || found;
        }
        return any;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A setter that takes a Vec2 leaves z as it is.
    Vec3 localPosition() const { return localPosition_; }
    Object& setLocalPosition(Vec3 position);
    Object& setLocalPosition(Vec2 position) { return setLocalPosition(Vec3{position, localPosition_.z}); }
    Vec3 position() const { return worldMatrix()[3]; }
    Object& setPosition(Vec3 position);
    Object& setPosition(Vec2 point) { return setPosition(Vec3{point, position().z}); }
    Object& moveBy(Vec3 offset) { return setPosition(position() + offset); }
    Object& moveBy(Vec2 offset) { return moveBy(Vec3{offset, 0}); }

    Vec3 scale() const { return scale_; }
    Object& setScale(Vec3 scale);
    Object& setScale(Vec2 scale) { return setScale(Vec3{scale, scale_.z}); }
    Object& setScale(float scale) { return setScale(Vec3{scale}); }
    /// The product of the scales from the root down.
    Vec3 worldScale() const;

    /// Local angles read back exactly as they were set, also beyond a full turn.
    Vec3 localEuler() const { return localEuler_; }
    Object& setLocalEuler(Vec3 angles);
    float localAngle() const { return localEuler_.z; }
    Object& setLocalAngle(float angle) { return setLocalEuler({localEuler_.x, localEuler_.y, angle}); }
    Quat localRotation() const { return localRotation_; }
    Object& setLocalRotation(Quat rotation);
    Quat rotation() const;
    Object& setRotation(Quat rotation);
    /// The turn about z in the world, from 0 up to 360.
    float angle() const;
    Object& setAngle(float angle);
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    Object& lookAt(Vec3 point) { return setRotation(lookRotation(point - position())); }

    const Mat4& worldMatrix() const {
        if (moved_) refreshPose();
        return worldMatrix_;
    }
    Vec3 toWorld(Vec3 point) const { return worldMatrix() * Vec4{point, 1}; }
    Vec3 toWorld(Vec2 point) const { return toWorld(Vec3{point, 0}); }
    /// An axis whose scale is zero gives 0.
    Vec3 toLocal(Vec3 point) const;
    Vec3 toLocal(Vec2 point) const { return toLocal(Vec3{point, position().z}); }
    /// Changes whenever the world pose or the rectangle does.
    std::uint32_t poseVersion() const {
        if (moved_) refreshPose();
        return poseVersion_;
    }

    /// The interface rectangle, which the object gets when it is first asked for.
    RectTransform& rect();
    bool hasRect() const { return rect_ != nullptr; }

private:
    friend class RectTransform;
    friend class World;

    Object(std::string name, Object* parent);

    Component& attach(std::unique_ptr<Component> component);
    std::vector<Component*> componentsInTree() const;
    void collectComponents(std::vector<Component*>& into) const;
    void refreshActive();
    void spreadActive(std::vector<Component*>& affected);
    void leaveParent();
    void markMoved();
    void refreshPose() const;
    bool isUnturnedAbove() const;
    [[noreturn]] void throwMissing(std::string_view what) const;

    std::string name_;
    std::string tag_ = "Untagged";
    Layer layer_;
    std::uint64_t id_;
    Object* parent_;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<RectTransform> rect_;
    std::uint32_t childrenVersion_ = 0;
    bool activeSelf_ = true;
    bool active_;
    bool doomed_ = false;
    bool dead_ = false;

    Vec3 localPosition_{0};
    Vec3 localEuler_{0};
    Quat localRotation_ = noRotation;
    Vec3 scale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable Quat worldRotation_ = noRotation;
    mutable std::uint32_t poseVersion_ = 0;
    mutable bool moved_ = true;
};

/// A parameter that takes an object or one of its components, by reference, pointer or handle. It may be empty.
class ObjectArg {
public:
    ObjectArg() = default;
    ObjectArg(Object& object) : object_(&object) {}
    ObjectArg(Object* object) : object_(object) {}
    ObjectArg(const Component& component) : object_(&component.object()) {}
    ObjectArg(const Component* component) : object_(component ? &component->object() : nullptr) {}
    ObjectArg(const RectTransform& rect) : object_(&rect.object()) {}
    template <class T>
    ObjectArg(const Ref<T>& handle) : ObjectArg(handle.get()) {}

    Object* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    Object& operator*() const { return deref(object_); }
    Object* operator->() const { return &**this; }

private:
    Object* object_ = nullptr;
};

} // namespace fb
