/*
 * Looks up emoji in a JSON package and gives them out as standalone SVG documents. The first
 * lookup reads the text and indexes its entries by name, as views into that text; after that, a
 * lookup parses just the entries it needs, following aliases to the drawing they share. Because
 * the index points into the text, the text must not change once it is read.
 */
#include "bake/emoji.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace fb::bake {

namespace {

constexpr int gridSize = 32;

/// A few emoji skew a gradient by a right angle, which is infinite and stops the renderer.
std::string withoutEndlessSkews(std::string drawing) {
    for (const std::string_view skew : {"skewX(90)", "skewX(-90)", "skewY(90)", "skewY(-90)"}) {
        for (auto at = drawing.find(skew); at != drawing.npos; at = drawing.find(skew, at))
            drawing.erase(at, skew.size());
    }
    return drawing;
}

} // namespace

// Runs once even if several threads ask together; should reading throw, the next call tries again.
// The scan relies on the exact indentation: a deeper key has a third tab where the quotation mark
// is expected, and so does not match.
const std::map<std::string, std::string_view>& EmojiSet::entries() {
    std::call_once(opened_, [this] {
        // The package is indented with tabs, and every emoji and alias is an object at the second level.
        constexpr std::string_view opening = "\n\t\t\"";
        constexpr std::string_view closing = "\n\t\t}";
        text_ = readFile(file_);
        const std::string_view text = text_;
        for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
            const auto name = at + opening.size();
            const auto object = text.find('{', name);
            at = text.find(closing, name);
            if (at == text.npos) break;
            // The view runs from the opening brace through the closing one, so it parses as an
            // object by itself.
            entries_.emplace(text.substr(name, text.find('"', name) - name),
                             text.substr(object, at + closing.size() - object));
        }
    });
    return entries_;
}

// An unknown name fails with up to eight names that contain its last part: for "big-cat", those
// with "cat".
std::string EmojiSet::body(const std::string& name) {
    const auto found = entries().find(name);
    if (found == entries().end()) {
        const Words parts = splitWords(name, "-");
        Words similar = search(parts.empty() ? name : parts.back());
        similar.resize(std::min<std::size_t>(similar.size(), 8));
        fail("there is no emoji \"{}\" (similar: {})", name, fmt::join(similar, ", "));
    }
    const auto entry = nlohmann::json::parse(found->second);
    // An alias has a parent in place of a drawing, and the parent may be an alias too. Each flip
    // on the way is applied around what lies below it.
    std::string drawing = entry.contains("parent") ? body(entry["parent"]) : entry["body"].get<std::string>();
    if (!entry.value("hFlip", false)) return drawing;
    // Mirrors within the grid: x becomes 32 - x, so 5 lands on 27.
    return fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", gridSize, drawing);
}

std::string EmojiSet::svg(std::string name, int size) {
    std::ranges::replace(name, '_', '-');
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{0}" height="{0}" viewBox="0 0 {1} {1}">{2}</svg>)",
                       size, gridSize, withoutEndlessSkews(body(name)));
}

// Matches any part of a name, with regard to case, and gives the names in the map's sorted order.
Words EmojiSet::search(std::string_view word) {
    Words names;
    for (const auto& [name, entry] : entries()) {
        if (name.find(word) != name.npos) names.push_back(name);
    }
    return names;
}

} // namespace fb::bake
