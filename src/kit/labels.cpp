#include "kit/labels.hpp"

namespace fb::kit {

std::string grouped(long long number) {
    std::string text = std::to_string(number);
    const std::ptrdiff_t firstDigit = number < 0 ? 1 : 0;
    for (std::ptrdiff_t at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

} // namespace fb::kit
