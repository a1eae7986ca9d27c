/*
 * Cuts text at each separator and keeps empty pieces, so there is one piece more than there are
 * separators.
 */
#include "engine/core/strings.hpp"

namespace fb {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

} // namespace fb
