/*
 * Owns the objects and takes their components through waking, starting, stepping and dying. A
 * component is wired first, waits in the unstarted list until `runStarts`, and is then listed for
 * the steps it wants. Destruction is deferred: requests gather in the doomed lists until
 * `destroyDoomed` runs the last callbacks, marks whole branches dead and frees them. The lists
 * hold handles, which read as empty once their target expires. The functions in `core` pass the
 * frame's calls on to the one world.
 */
#include "engine/core/detail/world.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/system.hpp"

namespace fb {
namespace {
PerRun<World> theWorld;
}

World& world() {
    return *theWorld;
}

Object& World::sceneRoot() {
    if (!sceneRoot_) sceneRoot_ = create("", nullptr);
    return *sceneRoot_;
}

Object& World::persistentRoot() {
    if (!persistentRoot_) persistentRoot_ = create("Persistent", nullptr);
    return *persistentRoot_;
}

// Objects are held by pointer, so the returned reference stays good when the list grows.
Object& World::create(std::string name, Object* parent) {
    return *objects_.emplace_back(std::unique_ptr<Object>(new Object(std::move(name), parent)));
}

// Opens a wiring of its own. Alone, the depth goes 0, 1, 0 and the component wakes at once; inside
// another wiring it goes 1, 2, 1 and the component waits for the outermost end.
void World::wakeWhenWired(Component& component) {
    beginWiring();
    beingWired_.emplace_back(component);
    endWiring();
}

void World::endWiring() {
    if (--wiringDepth_ > 0) return;
    // Taken out first, so that components wired during a `refresh` below fill a new list instead
    // of the one being walked.
    std::vector<Ref<Component>> wired = std::exchange(beingWired_, {});
    sortByExecutionOrder(wired);
    // All are marked before any is refreshed, so whichever wakes first finds the others wired.
    for (const Ref<Component>& component : wired) component->wired_ = true;
    for (const Ref<Component>& component : wired) component->refresh();
}

void World::sortByExecutionOrder(std::vector<Ref<Component>>& components) {
    // Empty handles must go first, since the sort key reads through them. Ids break ties: order 0
    // with id 9 comes before order 1 with id 3.
    std::erase(components, nullptr);
    std::ranges::sort(components, {}, [](const Ref<Component>& c) { return std::pair{c->executionOrder_, c->id_}; });
}

void World::schedule(Component& component) {
    // Steps have to wait for the start; `runStarts` calls this again once `started_` is set.
    if (!component.started_) {
        unstarted_.emplace_back(component);
        return;
    }
    for (int step = 0; step < Component::StepCount; ++step) {
        // The flag keeps a component that is disabled and enabled again from being listed, and so
        // stepped, twice.
        if (!component.wantsStep_[step] || std::exchange(component.listedForStep_[step], true)) continue;
        steps_[step].components.emplace_back(component);
        steps_[step].sorted = false;
    }
}

void World::runStarts() {
    // A start may bring in further components, so batches are taken until none are left.
    while (!unstarted_.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(unstarted_, {});
        sortByExecutionOrder(batch);
        for (const Ref<Component>& component : batch) {
            // Skips those disabled or doomed while waiting, and a second entry for one already
            // started.
            if (!component->live_ || component->started_ || component->isDoomed()) continue;
            // Must come before `schedule`, which would otherwise put the component back among the
            // unstarted and keep this loop going for ever.
            component->started_ = true;
            schedule(*component);
            component->invoke(&Component::start);
        }
    }
}

void World::runStep(Component::Step step, void (Component::*hook)()) {
    // Comes before the count is taken, so a component started here still gets this step in the
    // same frame.
    runStarts();
    StepList& list = steps_[step];
    if (!std::exchange(list.sorted, true)) sortByExecutionOrder(list.components);
    // A hook may start components, which can move the list; those wait for the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert): a range-for would read the moved list.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i].get();
        if (component && component->live_) component->invoke(hook);
    }
    // Drops the dead, the disabled and those that no longer want the step. Clearing the flag with
    // the entry lets `schedule` list them again later.
    std::erase_if(list.components, [step](const Ref<Component>& component) {
        if (!component) return true;
        component->listedForStep_[step] = component->live_ && component->wantsStep_[step];
        return !component->listedForStep_[step];
    });
}

void World::destroyLater(Object& object, float delay) {
    delayed_.push_back({object, clock::now() + delay});
}

void World::destroyDoomed() {
    std::erase_if(delayed_, [](const DelayedDestruction& entry) {
        if (entry.object && clock::now() < entry.due - core::timeTolerance) return false;
        if (entry.object) entry.object->destroy();
        return true;
    });
    // The last callbacks may doom more objects or components, so this repeats until both lists
    // stay empty.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            component->finish();
            // Ended routines are freed while their component still exists.
            core::freeEndedTasks();
            std::erase_if(component->object_->components_,
                          [gone = component.get()](const auto& c) { return c.get() == gone; });
        }
        destroyNow(std::exchange(doomedObjects_, {}));
    }
    core::freeEndedTasks();
}

void World::clear(Object& root) {
    // A dying component may leave new objects behind.
    while (root.childCount() > 0 || !root.components_.empty()) {
        root.destroyChildren();
        for (const auto& component : root.components_) component->remove();
        destroyDoomed();
    }
}

void World::destroyNow(const std::vector<Ref<Object>>& branches) {
    if (branches.empty()) return;
    // All are disabled before any is destroyed, and all are destroyed before any is freed, so that the callbacks can
    // still reach one another.
    for (const Ref<Object>& branch : branches) {
        if (branch) branch->setActive(false);
    }
    for (const Ref<Object>& branch : branches) {
        if (!branch) continue;
        for (Component* component : branch->componentsInTree()) component->finish();
    }
    // Each parent lets go of its dead children in one pass, so that clearing thousands of siblings stays quick.
    std::vector<Object*> parents;
    for (const Ref<Object>& branch : branches) {
        // Marking a branch empties the handles to everything below it, so a child doomed along
        // with its parent is skipped if the parent came first.
        if (!branch) continue;
        if (branch->parent_) parents.push_back(branch->parent_);
        markDead(*branch);
    }
    // A parent appears once for each doomed child; sorting and removing repeats leaves one sweep
    // per parent.
    std::ranges::sort(parents);
    parents.erase(std::ranges::unique(parents).begin(), parents.end());
    for (Object* parent : parents) {
        std::erase_if(parent->children_, [](const Object* child) { return child->dead_; });
        ++parent->childrenVersion_;
    }
    core::freeEndedTasks();
    // Components of every dead object go before any object is freed, so their destructors can
    // still reach the objects.
    for (const auto& object : objects_) {
        if (object->dead_) object->components_.clear();
    }
    std::erase_if(objects_, [](const auto& object) { return object->dead_; });
}

// Empties the handles to a whole branch but frees nothing, so plain pointers into it hold until
// `destroyNow` erases the objects.
void World::markDead(Object& object) {
    object.dead_ = true;
    object.expire();
    for (const auto& component : object.components_) {
        // Delayed calls outlast deactivation, so they have to be cancelled here.
        component->cancelCalls();
        component->expire();
    }
    for (Object* child : object.children_) markDead(*child);
}

namespace core {

void runStarts() {
    world().runStarts();
}
void runFixedUpdates() {
    world().runFixedUpdates();
}
void runUpdates() {
    world().runUpdates();
}
void runLateUpdates() {
    world().runLateUpdates();
}
void destroyDoomed() {
    world().destroyDoomed();
}

void destroyEverything() {
    world().clear(world().sceneRoot());
    world().clear(world().persistentRoot());
    // Components dying under the persistent root may have left new objects in the scene.
    world().clear(world().sceneRoot());
}

} // namespace core
} // namespace fb
