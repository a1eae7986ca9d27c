#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace fb {

/// A checked view of a JSON level. Whatever is missing or of the wrong kind throws an `AssetError` that names the
/// file and the field.
///
///     const Data level = Data::load("snooker/levels/rack.json");
///     const int shots = level.get("shots", 10);
///     for (const Data& ball : level["balls"].items()) addBall(ball["at"].vec2(), ball["colour"].text());
class Data {
public:
    static Data load(std::string_view path);
    /// `source` stands for the file's name in errors. Comments are allowed.
    static Data parse(std::string_view json, std::string_view source);

    bool has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    Data operator[](int index) const;
    int size() const;
    std::vector<Data> items() const;
    /// The items of a list that may be left out.
    std::vector<Data> items(std::string_view key) const;

    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isObject() const;

    bool boolean() const;
    int integer() const;
    int integer(int least, int most) const;
    float number() const;
    std::string text() const;
    glm::vec2 vec2() const;
    glm::ivec2 ivec2() const;
    glm::vec3 vec3() const;

    /// Any of the above, a type made from a text (`Sprite`, `AudioClip`), or a `std::vector` of these.
    template <class T>
    T as() const;

    /// A member that may be left out.
    template <class T>
    T get(std::string_view key, T fallback) const {
        return has(key) ? (*this)[key].template as<T>() : std::move(fallback);
    }
    std::string get(std::string_view key, const char* fallback) const { return get<std::string>(key, fallback); }

    /// The value that a text stands for: `wall["kind"].choice<Kind>({{"wood", Kind::Wood}, {"ice", Kind::Ice}})`.
    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> options) const;

    /// Rejects this field for a reason of the game's own.
    [[noreturn]] void fail(std::string_view reason) const;

private:
    struct Node;
    explicit Data(Node node);

    std::shared_ptr<const Node> node_;
};

template <class T>
T Data::as() const {
    if constexpr (std::is_same_v<T, bool>) {
        return boolean();
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(integer());
    } else if constexpr (std::is_floating_point_v<T>) {
        return number();
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return vec2();
    } else if constexpr (std::is_same_v<T, glm::ivec2>) {
        return ivec2();
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return vec3();
    } else if constexpr (std::is_constructible_v<T, std::string>) {
        return T(text());
    } else {
        T list;
        for (const Data& item : items()) list.push_back(item.as<typename T::value_type>());
        return list;
    }
}

template <class T>
T Data::choice(std::initializer_list<std::pair<std::string_view, T>> options) const {
    const std::string chosen = text();
    std::string reason = "must be one of:";
    for (const auto& [name, value] : options) {
        if (name == chosen) return value;
        reason.append(" ").append(name);
    }
    fail(reason);
}

} // namespace fb
