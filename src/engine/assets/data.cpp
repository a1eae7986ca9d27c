/*
 * Gives checked access to parsed JSON, with errors that say where in the document they arose.
 * `parse` makes the document and a view of its root, and each step into a member or item makes a
 * new view with a longer field path. All views of one document share its ownership, so any of them
 * may outlive the one it came from. The typed readers check the kind of the value first and report
 * through `fail`.
 */
#include "engine/assets/data.hpp"

#include "engine/assets/assets.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace fb {

using Json = nlohmann::ordered_json;

// What one view stands for: a value inside a document, and the way to it.
struct Data::Node {
    struct Document {
        std::string source;
        Json root;
    };

    Data member(const Json& child, std::string_view key) const {
        // Extends the path, so `at` under `balls[2]` becomes `balls[2].at`; at the root there is
        // no leading dot.
        return Data({document, &child, fmt::format("{}{}{}", field, field.empty() ? "" : ".", key)});
    }

    // Keeps alive the tree that `value` points into. The tree must not change once views exist, or
    // their pointers could dangle.
    std::shared_ptr<const Document> document;
    const Json* value = nullptr;
    std::string field;
};

Data::Data(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Data Data::load(std::string_view path) {
    return parse(assets::text(path), path);
}

Data Data::parse(std::string_view json, std::string_view source) {
    auto document = std::make_shared<Node::Document>();
    document->source = source;
    try {
        document->root = Json::parse(json, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        // The parser's own exceptions become the `AssetError` that callers expect, with the source
        // in front.
        throw AssetError(fmt::format("{}: {}", source, error.what()));
    }
    return Data({document, &document->root, {}});
}

void Data::fail(std::string_view reason) const {
    const std::string& field = node_->field;
    throw AssetError(fmt::format("{}: {}{}{}", node_->document->source, field, field.empty() ? "" : " ", reason));
}

bool Data::has(std::string_view key) const {
    if (!isObject()) fail("must be an object");
    return node_->value->contains(std::string(key));
}

Data Data::operator[](std::string_view key) const {
    // Makes a view of the missing member just for its path, so that the error reads like
    // `rack.json: balls[2].at is missing`. Its value is the parent's and is not read.
    if (!has(key)) node_->member(*node_->value, key).fail("is missing");
    return node_->member(node_->value->at(std::string(key)), key);
}

Data Data::operator[](int index) const {
    // `size` has already thrown here if this is not a list, unless the index is negative, which is
    // refused for any kind.
    if (index < 0 || index >= size()) fail(fmt::format("has no item {}", index));
    return Data({node_->document, &node_->value->at(index), fmt::format("{}[{}]", node_->field, index)});
}

int Data::size() const {
    if (!isList()) fail("must be a list");
    return static_cast<int>(node_->value->size());
}

std::vector<Data> Data::items() const {
    std::vector<Data> all;
    all.reserve(size());
    for (int index = 0; index < size(); ++index) all.push_back((*this)[index]);
    return all;
}

std::vector<Data> Data::items(std::string_view key) const {
    // Only absence gives an empty list. A member that is there but is no list still throws, as
    // does asking something that is not an object.
    return has(key) ? (*this)[key].items() : std::vector<Data>();
}

bool Data::isNumber() const {
    return node_->value->is_number();
}

bool Data::isText() const {
    return node_->value->is_string();
}

bool Data::isList() const {
    return node_->value->is_array();
}

bool Data::isObject() const {
    return node_->value->is_object();
}

bool Data::boolean() const {
    if (!node_->value->is_boolean()) fail("must be true or false");
    return node_->value->get<bool>();
}

int Data::integer() const {
    return integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Data::integer(int least, int most) const {
    // Goes by how the number is written: 3 passes, but 3.0 is refused.
    if (!node_->value->is_number_integer()) fail("must be a whole number");
    // A double holds every `int` exactly and does not wrap for larger values. So 3000000000 is
    // compared as itself and rejected, where reading it as an `int` could have turned it into a
    // negative number within the range.
    const double value = node_->value->get<double>();
    if (value < least || value > most) fail(fmt::format("must be from {} to {}", least, most));
    return static_cast<int>(value);
}

float Data::number() const {
    if (!isNumber()) fail("must be a number");
    // One beyond a float's range would become infinite, and no length, time or count of the game can be that.
    const double value = node_->value->get<double>();
    // Written as a negation so that a NaN, for which every comparison is false, would fail too.
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) fail("is too large a number");
    return static_cast<float>(value);
}

std::string Data::text() const {
    if (!isText()) fail("must be a text");
    return node_->value->get<std::string>();
}

glm::vec2 Data::vec2() const {
    // Asks for a list first, since `size` would otherwise throw its own, less exact message.
    if (!isList() || size() != 2) fail("must be [x, y]");
    return {(*this)[0].number(), (*this)[1].number()};
}

glm::ivec2 Data::ivec2() const {
    if (!isList() || size() != 2) fail("must be [x, y]");
    return {(*this)[0].integer(), (*this)[1].integer()};
}

glm::vec3 Data::vec3() const {
    if (!isList() || size() != 3) fail("must be [x, y, z]");
    return {(*this)[0].number(), (*this)[1].number(), (*this)[2].number()};
}

} // namespace fb
