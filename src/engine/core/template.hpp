#pragma once

#include "engine/core/scene.hpp"

namespace fb {

/// While one of these exists, new components wait; when the last one ends, they wake in their execution order.
/// A function that builds a piece of a scene at run time begins with `const Wiring wiring;`.
class Wiring {
public:
    Wiring();
    ~Wiring();
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;
};

/// A recipe for an object and all that is below it.
struct Template {
    std::string name;
    Builder build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Makes an object from a template, in the scene unless a parent is given. It has woken when the call returns. A build
/// that throws leaves nothing that wakes: what it made is destroyed, and the error goes on to the caller.
Object& instantiate(const Template& recipe, ObjectArg parent = {});
/// The same at a pose in the world, which the components already see when they wake.
Object& instantiate(const Template& recipe, Vec3 position, Quat rotation = noRotation, ObjectArg parent = {});

} // namespace fb

/// Templates that are looked up at run time: by resource path, by address, or by name within a pack.
namespace fb::templates {

/// The object is named after the last part of the path.
void define(std::string_view path, Builder build, std::string_view pack = {});
/// An empty template if there is none.
Template find(std::string_view path, std::string_view pack = {});
/// Throws an error that names the path if there is none.
Template require(std::string_view path, std::string_view pack = {});

} // namespace fb::templates
