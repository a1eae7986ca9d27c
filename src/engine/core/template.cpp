#include "engine/core/template.hpp"

#include "engine/core/detail/world.hpp"

#include <stdexcept>
#include <unordered_map>

namespace fb {
namespace {

PerRun<std::unordered_map<std::string, Template>> registry;

std::string keyOf(std::string_view path, std::string_view pack) {
    return fmt::format("{}:{}", pack, path);
}

} // namespace

Wiring::Wiring() {
    world().beginWiring();
}
Wiring::~Wiring() {
    world().endWiring();
}

Object& instantiate(const Template& recipe, ObjectArg parent) {
    if (!recipe) throw std::invalid_argument("an empty template cannot be instantiated");
    const Wiring wiring;
    Object& object = (parent ? *parent : scenes::root()).addChild(recipe.name);
    try {
        recipe.build(object);
    } catch (...) {
        // What was made of it goes before it wakes, so that its components cannot fail for what the build never got
        // to, and the error that stopped the build is the one that is told.
        object.destroy();
        throw;
    }
    return object;
}

Object& instantiate(const Template& recipe, Vec3 position, Quat rotation, ObjectArg parent) {
    const Wiring wiring;
    return instantiate(recipe, parent).setPosition(position).setRotation(rotation);
}

namespace templates {

void define(std::string_view path, Builder build, std::string_view pack) {
    const std::string name(path.substr(path.rfind('/') + 1));
    registry->insert_or_assign(keyOf(path, pack), Template{name, std::move(build)});
}

Template find(std::string_view path, std::string_view pack) {
    const auto found = registry->find(keyOf(path, pack));
    return found == registry->end() ? Template{} : found->second;
}

Template require(std::string_view path, std::string_view pack) {
    Template found = find(path, pack);
    if (!found) throw std::out_of_range(fmt::format("there is no template \"{}\"", path));
    return found;
}

} // namespace templates
} // namespace fb
