#include "engine/core/layer.hpp"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace fb {
namespace {

// Not per run, so that a layer can be a constant.
std::deque<std::string>& names() {
    static std::deque<std::string> known{"Default"};
    return known;
}

} // namespace

Layer::Layer(const char* name) {
    auto& known = names();
    index_ = static_cast<int>(std::ranges::find(known, name) - known.begin());
    if (index_ == most) throw std::length_error(std::string("no room for the layer ") + name);
    if (index_ == std::ssize(known)) known.emplace_back(name);
}

LayerMask::LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) bits_ |= std::uint64_t{1} << layer.index();
}

} // namespace fb
