#pragma once

#include <stdexcept>

namespace fb {

/// Something in the content is missing or malformed. The message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace fb
