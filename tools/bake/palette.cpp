/*
 * Keeps a table of named colours and writes them into drawings in place of `$names`. The
 * constructor fills it from the palette's text, forVariant returns a copy extended for one
 * variant, and substitute looks names up in whichever palette it is called on.
 */
#include "bake/palette.hpp"

#include <cmath>

namespace fb::bake {

namespace {

std::string mix(const std::string& colour, int target, float amount) {
    if (colour.size() != 7 || colour[0] != '#' ||
        colour.find_first_not_of("0123456789abcdefABCDEF", 1) != colour.npos) {
        fail("\"{}\" is not a colour such as #E5383B", colour);
    }
    std::string mixed = "#";
    for (const int start : {1, 3, 5}) {
        const int channel = std::stoi(colour.substr(start, 2), nullptr, 16);
        // Moves the channel towards the target by the given share. #E5383B mixed with 255 by 0.4
        // gives #EF8889: E5 is 229, and 229 + 26 * 0.4 rounds to 239, or EF.
        mixed += fmt::format("{:02X}", std::lround(channel + (target - channel) * amount));
    }
    return mixed;
}

} // namespace

Palette::Palette(std::string_view text) {
    for (const auto& [number, words] : splitLines(text)) {
        if (words.size() != 4) fail("palette.txt:{}: a line is a name and three colours", number);
        values_[words[0] + "-light"] = words[1];
        values_[words[0]] = words[2];
        values_[words[0] + "-lip"] = words[3];
    }
}

Palette Palette::forVariant(const std::string& variant) const {
    constexpr float lightening = 0.4f;
    constexpr float darkening = 0.3f;
    const auto equals = variant.find('=');
    const std::string name = variant.substr(0, equals);

    Palette palette = *this;
    palette.values_["variant"] = name;
    if (equals != variant.npos) {
        const std::string colour = variant.substr(equals + 1);
        palette.values_["light"] = mix(colour, 255, lightening);
        palette.values_["main"] = colour;
        palette.values_["lip"] = mix(colour, 0, darkening);
    } else if (values_.contains(name + "-lip")) {
        palette.values_["light"] = values_.at(name + "-light");
        palette.values_["main"] = values_.at(name);
        palette.values_["lip"] = values_.at(name + "-lip");
    }
    return palette;
}

std::string Palette::substitute(std::string_view text) const {
    std::string result;
    for (auto dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        // Takes the longest run of lowercase letters and hyphens. If that is unknown, the part
        // before the first hyphen is tried, so `$main-dark` can become the main colour followed by
        // "-dark".
        std::string_view name = text.substr(0, text.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"));
        if (!values_.contains(name)) name = name.substr(0, name.find('-'));
        if (const auto value = values_.find(name); value != values_.end()) {
            // Goes straight to the result, so a `$` inside a value is not expanded again.
            result += value->second;
            text.remove_prefix(name.size());
        } else {
            result += '$';
        }
    }
    return result.append(text);
}

} // namespace fb::bake
