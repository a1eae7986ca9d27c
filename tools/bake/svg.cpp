/*
 * Turns an SVG file into finished pictures, one for each symbol and variant, or one for the whole
 * file if it has no symbols. The file is parsed once and listed as orders, which are then drawn in
 * parallel. For each order a new document is composed: the drawing is copied, colours are filled
 * in, and whatever it refers to is pulled in from its file or the shared definitions. The studio
 * renders that text to a PNG. The source documents are only read while threads run, since every
 * change is made to copies.
 */
#include "bake/pictures.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace fb::bake {

namespace {

using Node = pugi::xml_node;

constexpr int largestTexture = 4096;
constexpr std::string_view emojiScheme = "emoji:";
constexpr std::string_view brightColours = "coral amber mint sky violet";

bool is(Node node, std::string_view name) {
    return node.name() == name;
}

// Assigning to the result sets the attribute whether or not it was there before.
pugi::xml_attribute ensured(Node node, const char* name) {
    return node.attribute(name) ? node.attribute(name) : node.append_attribute(name);
}

std::vector<float> numbersIn(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : splitWords(text, " ,\t\n")) numbers.push_back(toNumber(word));
    return numbers;
}

// Lists the nodes level by level, the list growing as it is walked. Because it is complete before
// the caller changes anything, nodes added later are not visited through it.
std::vector<Node> subtree(Node root) {
    std::vector<Node> nodes{root};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const Node child : nodes[i].children()) nodes.push_back(child);
    }
    return nodes;
}

/// The sprites of a sheet do not count, so that one named "glow" does not hide the gradient of that name.
Node withId(Node root, std::string_view id) {
    const auto isSprite = [root](Node node) { return is(node, "symbol") && node.parent() == root; };
    return root.find_node([&](Node node) { return node.attribute("id").value() == id && !isSprite(node); });
}

Node parse(pugi::xml_document& document, const std::string& text) {
    const auto result = document.load_string(text.c_str());
    // The line is one more than the number of line breaks before the place where parsing stopped.
    if (!result)
        fail("line {}: {}", 1 + std::count(text.begin(), text.begin() + result.offset, '\n'), result.description());
    if (!document.child("svg")) fail("there is no <svg> element");
    return document.child("svg");
}

/// An element's `width` and `height`, or else those of its `viewBox`.
glm::vec2 designSize(Node node) {
    const std::vector<float> box = numbersIn(node.attribute("viewBox").value());
    glm::vec2 size(node.attribute("width").as_float(), node.attribute("height").as_float());
    if (box.size() == 4 && box[2] > 0 && box[3] > 0) {
        // A missing side follows the proportions of the viewBox. With "0 0 200 100" and only a
        // height of 50, the width is 50 * 200 / 100 = 100; with neither side given, the size is
        // 200 x 100.
        if (size.x <= 0) size.x = size.y > 0 ? size.y * box[2] / box[3] : box[2];
        if (size.y <= 0) size.y = size.x * box[3] / box[2];
    }
    if (size.x <= 0 || size.y <= 0) fail("<{}> needs a viewBox, or a width and a height", node.name());
    return size;
}

/// How many pixels one unit at `node` covers, as far as its ancestors tell.
float magnification(Node node) {
    float factor = 1;
    for (; node; node = node.parent()) {
        const std::string_view transform = node.attribute("transform").value();
        if (const auto scale = transform.find("scale("); scale != transform.npos) {
            // A mirrored scale such as "scale(-2 2)" still covers 2 pixels a unit, hence the
            // absolute value. Only the first number of the first scale is read.
            factor *= std::abs(std::strtof(transform.data() + transform.find('(', scale) + 1, nullptr));
        }
        const std::vector<float> box = numbersIn(node.attribute("viewBox").value());
        // An element 200 wide with the viewBox "0 0 100 100" shows each of its units at twice the
        // size. At the root the width is already in pixels, so the product ends up in pixels too.
        if (box.size() == 4) factor *= designSize(node).x / box[2];
    }
    return factor;
}

/// One sprite as a complete document, holding only what it refers to, so that an edit elsewhere does not redraw it.
class Composition {
public:
    Composition(Studio& studio, Node drawing, Node shared, Palette palette, glm::ivec2 pixels)
        : studio_(studio), file_(drawing.root().child("svg")), shared_(shared), palette_(std::move(palette)) {
        root_ = document_.append_child("svg");
        // The root needs its pixel size before anything is resolved, because placeEmoji measures
        // against it.
        describeRoot(drawing, pixels);
        definitions_ = root_.append_child("defs");
        // A symbol does not contain the styles of its file, so they are copied along. A whole file
        // brings its own among its children.
        if (drawing != file_) {
            for (const auto& style : file_.select_nodes("style | defs/style")) definitions_.append_copy(style.node());
        }
        for (const Node child : drawing.children()) root_.append_copy(child);
        resolve(root_);
    }

    std::string text() const {
        std::ostringstream stream;
        document_.save(stream, "", pugi::format_raw);
        return stream.str();
    }

private:
    void describeRoot(Node drawing, glm::ivec2 pixels) {
        ensured(root_, "xmlns") = "http://www.w3.org/2000/svg";
        ensured(root_, "xmlns:xlink") = "http://www.w3.org/1999/xlink";
        ensured(root_, "font-family") = "Fredoka";
        ensured(root_, "font-weight") = "600";
        // Later sources win: the defaults above give way to the file's attributes, and those to
        // the drawing's own.
        for (const Node source : {file_, drawing}) {
            for (const auto attribute : source.attributes()) ensured(root_, attribute.name()) = attribute.value();
        }
        // A symbol without a viewBox would otherwise keep the one just taken over from its file.
        if (!drawing.attribute("viewBox")) {
            const glm::vec2 size = designSize(drawing);
            ensured(root_, "viewBox") = fmt::format("0 0 {} {}", size.x, size.y).c_str();
        }
        root_.remove_attribute("id");
        ensured(root_, "width") = pixels.x;
        ensured(root_, "height") = pixels.y;
        // Rounding to whole pixels can change the proportions a little, say from 33.3 x 10 to 33 x
        // 10. Stretching fills the picture to its edges in place of leaving a thin gap.
        ensured(root_, "preserveAspectRatio") = "none";
    }

    // Makes a copied subtree complete: fills in the colours, then brings in what it refers to.
    // Copies that are added on the way go through here themselves, so references are followed to
    // any depth.
    void resolve(Node top) {
        for (Node node : subtree(top)) {
            // The text of a style element can hold colours and addresses as well.
            if (node.type() != pugi::node_element) {
                node.set_value(palette_.substitute(node.value()).c_str());
                includeAddresses(node.value());
                continue;
            }
            // From here on the code looks for `href` alone, so the older name has to be changed
            // first.
            if (auto oldStyle = node.attribute("xlink:href")) oldStyle.set_name("href");
            for (auto attribute : node.attributes()) {
                const std::string value = palette_.substitute(attribute.value());
                if (value.find('$') != value.npos) fail("{}=\"{}\" names an unknown colour", attribute.name(), value);
                attribute = value.c_str();
                includeAddresses(value);
            }
            // This is a copy, so it still reads "emoji:" after placeEmoji has replaced the
            // attribute, and the second test stays false.
            const std::string link = node.attribute("href").value();
            if (link.starts_with(emojiScheme)) placeEmoji(node, link.substr(emojiScheme.size()));
            if (link.starts_with('#')) follow(node, link.substr(1));
        }
    }

    void includeAddresses(std::string_view text) {
        constexpr std::string_view opening = "url(#";
        // In "url(#glow)" the id runs from after the "#" to the bracket, giving "glow". The search
        // then goes on from there, as one value can hold several addresses.
        for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
            at += opening.size();
            include(text.substr(at, text.find(')', at) - at));
        }
    }

    // A `use` of a sprite in the same sheet gets a copy under an alias: "#star" becomes
    // "#sprite-star". Thus a sprite and a gradient can share a name without clashing in the
    // composed document. Other links go to include under their own id.
    void follow(Node link, const std::string& id) {
        const Node sprite = is(link, "use") ? file_.find_child_by_attribute("symbol", "id", id.c_str()) : Node();
        if (!sprite) return sizeUse(link, include(id));

        const std::string alias = "sprite-" + id;
        ensured(link, "href") = ("#" + alias).c_str();
        sizeUse(link, sprite);
        // The copy gets its alias before it is resolved, so sprites that are used repeatedly, or
        // refer back to each other, are copied once and the recursion ends.
        if (withId(root_, alias)) return;
        const Node copy = definitions_.append_copy(sprite);
        ensured(copy, "id") = alias.c_str();
        resolve(copy);
    }

    Node include(std::string_view id) {
        // A definition is present as soon as it is copied, before its own references are resolved.
        // This ends the recursion when two definitions name each other.
        if (const Node present = withId(root_, id)) return present;
        // The file's own definition takes precedence over a shared one with the same id.
        const Node source = withId(file_, id) ? withId(file_, id) : withId(shared_, id);
        if (!source) fail("nothing has the id \"{}\"", id);
        const Node copy = definitions_.append_copy(source);
        resolve(copy);
        return copy;
    }

    /// Left to SVG's own rules, a symbol used without a size would fill the whole picture.
    static void sizeUse(Node use, Node target) {
        if (!is(use, "use") || !is(target, "symbol") || !target.attribute("viewBox")) return;
        const glm::vec2 size = designSize(target);
        if (!use.attribute("width")) {
            // With the viewBox "0 0 40 20" and a height of 10, the width becomes 10 * 40 / 20 =
            // 20. With neither given, the height counts as 20 and the width becomes 40, from which
            // the next step derives the height.
            ensured(use, "width") = use.attribute("height").as_float(size.y) * size.x / size.y;
        }
        if (!use.attribute("height")) ensured(use, "height") = use.attribute("width").as_float() * size.y / size.x;
    }

    /// Emoji go in as pixels: each has dozens of filters, which are slow on a large picture and go astray when turned.
    void placeEmoji(Node use, const std::string& name) {
        // One given side is enough, and the other is made equal to it.
        const float width = use.attribute("width").as_float(use.attribute("height").as_float());
        if (width <= 0) fail("emoji:{} needs a width", name);
        ensured(use, "width") = width;
        if (!use.attribute("height")) ensured(use, "height") = width;

        // The size in the picture's pixels decides how large a rendering is asked for: a width of
        // 20 under a magnification of 2 asks for 40.
        const auto covered = static_cast<int>(width * magnification(use));
        use.set_name("image");
        ensured(use, "href") = dataAddress(studio_.renderEmoji(name, covered)).c_str();
    }

    Studio& studio_;
    Node file_;
    Node shared_;
    Palette palette_;
    pugi::xml_document document_;
    Node root_;
    Node definitions_;
};

/// A bake attribute of a symbol, or else of its file.
std::string setting(Node drawing, const char* name, const char* fallback = "") {
    // For a whole file the parent is the document itself, which has no attributes, so the fallback
    // applies.
    return drawing.attribute(name).as_string(drawing.parent().attribute(name).as_string(fallback));
}

// The result is in the order left, bottom, right, top, unlike the written one: "1 2 3 4" becomes
// {1, 4, 3, 2}, and "5 8" becomes {5, 8, 5, 8}.
std::array<float, 4> sliceBorder(const std::vector<float>& numbers) {
    switch (numbers.size()) {
    case 1: return {numbers[0], numbers[0], numbers[0], numbers[0]};
    case 2: return {numbers[0], numbers[1], numbers[0], numbers[1]};
    case 4: return {numbers[0], numbers[3], numbers[2], numbers[1]};
    default: fail("slice is one number, \"sides ends\" or \"left top right bottom\"");
    }
}

// Reads and checks the bake attributes before any drawing is done, so a bad one fails without a
// rendering.
Picture describe(Node drawing) {
    const glm::vec2 size = designSize(drawing);
    const std::vector<float> pivot = numbersIn(setting(drawing, "pivot", "0.5 0.5"));
    const std::string texture = setting(drawing, "texture", "atlas");
    if (pivot.size() != 2) fail("pivot is two fractions, from the bottom left");
    if (texture != "atlas" && texture != "alone" && texture != "repeat") fail("texture is atlas, alone or repeat");

    const assets::SpriteEntry entry{
        .repeat = texture == "repeat",
        .designWidth = size.x,
        .designHeight = size.y,
        .pixelsPerUnit = toNumber(setting(drawing, "ppu", "100")),
        .pivotX = pivot[0],
        .pivotY = pivot[1],
        .border = sliceBorder(numbersIn(setting(drawing, "slice", "0"))),
    };
    const auto [left, bottom, right, top] = entry.border;
    if (left + right > size.x || bottom + top > size.y) fail("the slice border is larger than the picture");
    if (entry.pixelsPerUnit <= 0) fail("ppu must be above 0");
    return {.entry = entry, .wantsOwnPage = texture != "atlas"};
}

// The node points into a document owned by drawSvg, which must outlive the order. An empty variant
// means the plain picture.
struct Order {
    std::string name;
    Node drawing;
    std::string variant;
};

std::vector<Order> ordersIn(Node file, const std::string& stem) {
    std::vector<Node> drawings;
    for (const Node symbol : file.children("symbol")) drawings.push_back(symbol);
    if (drawings.empty()) drawings.push_back(file);

    std::vector<Order> orders;
    for (const Node drawing : drawings) {
        const std::string name = drawing == file ? stem : drawing.attribute("id").value();
        if (name.empty()) fail("a <symbol> has no id");
        Words variants;
        for (const std::string& word : splitWords(setting(drawing, "variants"))) {
            // "palette" stands for all the bright colours, so a symbol "gem" yields "gem_coral",
            // "gem_amber" and so on.
            std::ranges::copy(splitWords(word == "palette" ? brightColours : word), std::back_inserter(variants));
        }
        if (variants.empty()) orders.push_back({name, drawing});
        for (const std::string& variant : variants) {
            // Only the part before "=" goes into the name, while the whole word is kept for
            // choosing the palette. Without "=" the name takes the entire word.
            orders.push_back({name + "_" + variant.substr(0, variant.find('=')), drawing, variant});
        }
    }
    return orders;
}

Picture draw(Studio& studio, const Order& order, Node shared) {
    Picture picture = describe(order.drawing);
    picture.name = order.name;
    // Scale changes the pixels but not the design size in the entry: 100 x 50 at a scale of 2 is
    // drawn at 200 x 100 pixels.
    const glm::vec2 exact = designSize(order.drawing) * toNumber(setting(order.drawing, "scale", "1"));
    const glm::ivec2 pixels(std::lround(exact.x), std::lround(exact.y));
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > largestTexture) {
        fail("{} x {} pixels is outside 1 to {}; change its scale", pixels.x, pixels.y, largestTexture);
    }
    const Composition composition(studio, order.drawing, shared, studio.palette.forVariant(order.variant), pixels);
    picture.image = Image::fromPng(studio.render(composition.text()));
    return picture;
}

} // namespace

std::vector<Picture> drawSvg(Studio& studio, const fs::path& file) {
    // The nodes in `shared` and `orders` refer to these two documents, so both have to live until
    // the last picture is drawn.
    pugi::xml_document sharedDocument;
    pugi::xml_document document;
    const Node shared = within("shared/defs.svg", [&] { return parse(sharedDocument, studio.sharedDefinitions); });
    const std::vector<Order> orders =
        within(file.string(), [&] { return ordersIn(parse(document, readFile(file)), file.stem().string()); });

    // Each thread fills its own slot, which keeps the pictures in the order of the file.
    std::vector<Picture> pictures(orders.size());
    inParallel(orders.size(), [&](std::size_t i) {
        pictures[i] = within(file.string() + ": " + orders[i].name, [&] { return draw(studio, orders[i], shared); });
    });
    return pictures;
}

} // namespace fb::bake
