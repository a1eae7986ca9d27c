/*
 * Keeps the scenes by name and replaces the running one on request. `load` and a prepared
 * `loadAsync` just leave a name in `requested`; `core::switchScene` later takes it, empties the
 * world, builds the new scene and lets it wake. Scene names are looked up by their part after the
 * last slash. The object searches walk the world afresh at each call.
 */
#include "engine/core/scene.hpp"

#include "engine/core/scene_state.hpp"

#include "engine/core/detail/world.hpp"
#include "engine/core/system.hpp"
#include "engine/core/template.hpp"

#include <map>
#include <optional>

namespace fb {
namespace {

struct Scenes {
    std::vector<std::string> buildOrder;
    std::map<std::string, Builder, std::less<>> builders;
    std::string active;
    std::optional<std::string> requested;
    std::optional<scenes::AsyncLoad> preparing;
    int entered = 0;
};

PerRun<Scenes> state;

std::string_view withoutPack(std::string_view path) {
    // Without a slash, `rfind` gives npos, and adding 1 wraps to 0, which keeps the whole path. In
    // "fruitmerg/FruitMerg" the slash is at 9, so the name starts at 10.
    return path.substr(path.rfind('/') + 1);
}

bool checkExists(std::string_view name) {
    if (!scenes::exists(name)) log::notice(fmt::format("there is no scene \"{}\"", name));
    return scenes::exists(name);
}

template <class Test>
std::vector<Object*> activeWhere(Test test) {
    std::vector<Object*> found;
    for (const auto& object : world().objects()) {
        // An active object without a parent is left out too.
        if (object->isActive() && object->parent() && test(*object)) found.push_back(object.get());
    }
    return found;
}

Object* firstOf(const std::vector<Object*>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

void advanceAsyncLoad() {
    auto& load = state->preparing;
    if (!load) return;
    // The first call raises progress from 0 to 0.9 and sees that it was not ready; the next sees
    // 0.9 and may request the scene. A request already made keeps its place.
    const bool wasReady = std::exchange(load->progress, scenes::AsyncLoad::ready) > 0;
    if (wasReady && load->mayEnter && !state->requested) state->requested = load->scene;
}

} // namespace

Object* findObject(std::string_view name) {
    return firstOf(activeWhere([name](const Object& object) { return object.name() == name; }));
}

Object* findTagged(std::string_view tag) {
    return firstOf(findAllTagged(tag));
}

std::vector<Object*> findAllTagged(std::string_view tag) {
    return activeWhere([tag](const Object& object) { return object.hasTag(tag); });
}

std::vector<Object*> activeObjects() {
    return activeWhere([](const Object&) { return true; });
}

namespace scenes {

void setBuildOrder(std::vector<std::string> names) {
    state->buildOrder = std::move(names);
}

void define(std::string name, Builder build) {
    state->builders.insert_or_assign(std::move(name), std::move(build));
}

bool exists(std::string_view name) {
    return state->builders.contains(withoutPack(name));
}

std::vector<std::string> names() {
    std::vector<std::string> defined = state->buildOrder;
    std::erase_if(defined, [](const std::string& name) { return !exists(name); });
    return defined;
}

int indexOf(std::string_view name) {
    const auto& order = state->buildOrder;
    const auto found = std::ranges::find(order, withoutPack(name));
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

bool load(std::string_view name) {
    if (!checkExists(name)) return false;
    state->requested = withoutPack(name);
    return true;
}

bool load(int buildIndex) {
    const bool listed = buildIndex >= 0 && buildIndex < std::ssize(state->buildOrder);
    // A number out of range becomes a name such as "number 7", so that it is reported and refused
    // like an unknown scene.
    return load(listed ? state->buildOrder[buildIndex] : fmt::format("number {}", buildIndex));
}

void reload() {
    load(activeName());
}

bool loadRequested() {
    return state->requested.has_value();
}

int entered() {
    return state->entered;
}

Ref<AsyncLoad> loadAsync(std::string_view name) {
    if (!checkExists(name)) return nullptr;
    // Replaces any load in preparation; an unknown name has returned before this and leaves that
    // one alone.
    AsyncLoad& load = state->preparing.emplace();
    load.scene = withoutPack(name);
    return load;
}

const std::string& activeName() {
    return state->active;
}
int activeIndex() {
    return indexOf(activeName());
}
Object& root() {
    return world().sceneRoot();
}
Object& persistentRoot() {
    return world().persistentRoot();
}

} // namespace scenes

bool core::switchScene() {
    advanceAsyncLoad();
    auto& requested = state->requested;
    if (!requested) return false;
    const std::string name = std::move(*requested);
    // Emptied before the build, so that a request made by the builder stays for the next switch.
    requested.reset();
    state->preparing.reset();

    Object& root = scenes::root();
    world().clear(root);
    (*scenes::unloaded)();
    restartFixedSteps();
    state->active = name;
    ++state->entered;
    root.setName(name);
    // Lives until the function returns, so components wake after the whole scene is built.
    const Wiring wiring;
    guarded(name, [&] { state->builders.at(name)(root); });
    return true;
}

void core::announceScene() {
    (*scenes::loaded)(scenes::activeName());
}

} // namespace fb
