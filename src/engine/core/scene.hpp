#pragma once

#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"

namespace fb {

/// Adds children and components to an object. None of them wakes before the builder has returned.
using Builder = std::function<void(Object&)>;

/// Searches of the scene and the persistent objects. They see active objects only, in order of creation.
Object* findObject(std::string_view name);
Object* findTagged(std::string_view tag);
std::vector<Object*> findAllTagged(std::string_view tag);
std::vector<Object*> activeObjects();

template <class T>
std::vector<T*> findComponents() {
    std::vector<T*> all;
    for (const Object* object : activeObjects()) {
        if (T* found = object->get<T>()) all.push_back(found);
    }
    return all;
}

template <class T>
T* findComponent() {
    const std::vector<T*> all = findComponents<T>();
    return all.empty() ? nullptr : all.front();
}

} // namespace fb

namespace fb::scenes {

/// Gives each scene its build index. The first is the one that the application starts in.
void setBuildOrder(std::vector<std::string> names);
void define(std::string name, Builder build);
/// A pack's path to a scene, such as "fruitmerg/FruitMerg", serves wherever a name does.
bool exists(std::string_view name);
/// The defined scenes, in build order.
std::vector<std::string> names();
/// -1 for a scene that is not in the build order.
int indexOf(std::string_view name);

/// Asks for a scene, which replaces this one at the end of the frame; the last request wins. Gives false, and
/// logs an error, if there is no such scene.
bool load(std::string_view name);
bool load(int buildIndex);
void reload();

/// A load that is prepared in the background. It ends, and its handle reads as empty, when the scene is entered or
/// another load takes its place.
struct AsyncLoad : Tracked {
    /// How far `progress` gets before the scene is entered.
    static constexpr float ready = 0.9f;

    std::string scene;
    float progress = 0;
    /// While false, the prepared scene is held back.
    bool mayEnter = true;
};
Ref<AsyncLoad> loadAsync(std::string_view name);

const std::string& activeName();
int activeIndex();
Object& root();
Object& persistentRoot();

/// Raised with the scene's name, after its components have woken and before they start.
inline PerRun<Event<const std::string&>> loaded;
/// Raised between two scenes, when the old one is gone and the new one is not yet built.
inline PerRun<Event<>> unloaded;

} // namespace fb::scenes
