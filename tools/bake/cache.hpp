#pragma once

#include "bake/support.hpp"

namespace fb::bake {

/// Keeps whatever was costly to make, under the hash of all that went into it. Any number of bakes may share one.
class Cache {
public:
    explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

    /// What `make` returned for these inputs, now or in an earlier bake.
    std::string remember(std::string_view inputs, const std::function<std::string()>& make) const;

    /// Keeps a baked file, and returns the name under which a manifest lists it.
    std::string store(std::string_view bytes, std::string_view extension) const;

    fs::path pathOf(std::string_view name) const { return folder_ / name; }

private:
    fs::path folder_;
};

} // namespace fb::bake
