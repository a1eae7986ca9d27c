#pragma once

#include "engine/assets/texture.hpp"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace fb {

/// The edges of a sliced sprite that keep their size when it is stretched, in design pixels.
struct SliceBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

/// A part of a texture, from its bottom left to its top right, where the whole is (0, 0) to (1, 1).
struct UvRect {
    glm::vec2 min{0, 0};
    glm::vec2 max{1, 1};

    glm::vec2 at(glm::vec2 fraction) const { return min + (max - min) * fraction; }
};

struct SpriteOptions {
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SliceBorder border;
};

/// A picture, as a small value: `Sprite ball = "snooker/ball";`. Naming one decodes nothing, and an unknown name
/// throws. A default sprite, like one named "", is empty: it has no size and no texture.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    /// The whole of a run-time texture.
    Sprite(std::shared_ptr<Texture> texture, SpriteOptions options = {});

    static bool exists(std::string_view name);

    bool empty() const { return !details_; }
    explicit operator bool() const { return !empty(); }
    bool operator==(const Sprite&) const = default;

    const std::string& name() const { return details().name; }
    /// In design pixels, whatever the scale at which it was baked.
    glm::vec2 pixelSize() const { return details().pixelSize; }
    /// In world units.
    glm::vec2 size() const { return pixelSize() / pixelsPerUnit(); }
    float pixelsPerUnit() const { return details().options.pixelsPerUnit; }
    /// As a fraction of the size, from the bottom left.
    glm::vec2 pivot() const { return details().options.pivot; }
    const SliceBorder& border() const { return details().options.border; }
    /// True when no pixel lets anything through, so that it can be drawn without blending.
    bool opaque() const { return details().opaque; }
    const std::shared_ptr<Texture>& texture() const { return details().texture; }
    const UvRect& uv() const { return details().uv; }

    Sprite withPivot(glm::vec2 pivot) const;
    /// A part of this picture as a sprite of its own, given in fractions of it from the bottom left.
    Sprite part(const UvRect& fractions) const;
    /// The texel at a fraction of the size, from the bottom left; transparent outside. Decodes the page.
    Pixel pixelAt(glm::vec2 fraction) const;
    /// A writable copy of the sprite's texels.
    std::shared_ptr<Texture> copyPixels() const;

private:
    struct Details {
        std::string name;
        glm::vec2 pixelSize{0, 0};
        SpriteOptions options;
        bool opaque = false;
        std::shared_ptr<Texture> texture;
        UvRect uv;
    };
    struct Catalogue;

    explicit Sprite(Details details);
    static const Details& none();
    const Details& details() const { return details_ ? *details_ : none(); }

    std::shared_ptr<const Details> details_;
};

} // namespace fb
