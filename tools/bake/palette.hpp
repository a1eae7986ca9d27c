#pragma once

#include "bake/support.hpp"

#include <map>

namespace fb::bake {

/// The values that `$names` in a drawing stand for: the house colours, and those of the variant being baked.
class Palette {
public:
    /// Lines of a name and its light, main and lip colours.
    explicit Palette(std::string_view text);

    /// Adds `$variant` and, for a colour, `$light`, `$main` and `$lip`. A variant is "mint", "red=#E5383B" or any word.
    Palette forVariant(const std::string& variant) const;

    /// Leaves unknown names as they are.
    std::string substitute(std::string_view text) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace fb::bake
