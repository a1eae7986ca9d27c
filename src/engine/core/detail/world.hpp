#pragma once

#include "engine/core/object.hpp"

namespace fb {

/// Owns every object, and decides when components wake, start, step and die. Only the core uses it directly.
class World {
public:
    std::uint64_t nextId() { return ++lastId_; }
    Object& sceneRoot();
    Object& persistentRoot();
    /// In order of creation, the two roots included.
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    Object& create(std::string name, Object* parent);

    void beginWiring() { ++wiringDepth_; }
    void endWiring();
    void wakeWhenWired(Component& component);
    /// Puts a component that has just been enabled in line for its start and its steps.
    void schedule(Component& component);
    void runStarts();
    void runFixedUpdates() { runStep(Component::FixedUpdate, &Component::fixedUpdate); }
    void runUpdates() { runStep(Component::Update, &Component::update); }
    void runLateUpdates() { runStep(Component::LateUpdate, &Component::lateUpdate); }

    void destroyAtEndOfFrame(Object& object) { doomedObjects_.emplace_back(object); }
    void destroyLater(Object& object, float delay);
    void removeAtEndOfFrame(Component& component) { doomedComponents_.emplace_back(component); }
    void destroyDoomed();
    /// Destroys everything below a root at once.
    void clear(Object& root);

private:
    struct StepList {
        std::vector<Ref<Component>> components;
        bool sorted = true;
    };
    struct DelayedDestruction {
        Ref<Object> object;
        double due;
    };

    static void sortByExecutionOrder(std::vector<Ref<Component>>& components);
    void runStep(Component::Step step, void (Component::*hook)());
    void destroyNow(const std::vector<Ref<Object>>& branches);
    void markDead(Object& object);

    std::vector<std::unique_ptr<Object>> objects_;
    Ref<Object> sceneRoot_;
    Ref<Object> persistentRoot_;
    std::uint64_t lastId_ = 0;
    int wiringDepth_ = 0;
    std::vector<Ref<Component>> beingWired_;
    std::vector<Ref<Component>> unstarted_;
    StepList steps_[Component::StepCount];
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<DelayedDestruction> delayed_;
};

World& world();

} // namespace fb
