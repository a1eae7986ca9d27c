#pragma once

#include "engine/assets/texture.hpp"
#include "engine/input/handlers.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace fb::blackboard {

/// Paints square dabs, in the colour of the chosen chalk, into its object's image, which must span the screen.
class MouseDraw : public Component, public HoverHandler {
public:
    /// The points from one to another, `spacing` apart, ending on the second.
    static std::vector<Vec2> GetLinearPositions(Vec2 first, Vec2 second, float spacing);
    /// The square of a dab, without row 0 and column 0.
    static std::vector<Vec2> GetNeighbouringPixels(Vec2 textureSize, Vec2 position, int radius);

    void Init();
    void WritePixels(Vec2 screenPosition);
    /// Fills the painting with the image's tint.
    void ClearTexture();
    void SetPenColour(Color colour);
    void SetPenRadius(int radius) { penRadius = radius; }
    /// The system's own pointer shows while the pen's does not.
    void TogglePenPointerVisibility(bool visible);
    void SetPenPointerPosition(Vec2 screenPosition);
    /// Saves the painting, on black, in the directory's "Pixel Drawings", and opens that folder.
    void ExportSketch(const std::string& directory, const std::string& fileName) const;

    const Texture& painting() const { return *texture_; }

    Ref<Canvas> HostCanvas;
    Ref<Image> penPointer;
    /// Half the side of a dab, in pixels of the painting.
    int penRadius = 10;
    std::vector<Color> penColour;
    Color eraseColour = colors::black;
    bool IsEraser = false;

private:
    void onEnable() override { m_image = object().require<Image>(); }
    /// A painter that goes while a finger is on it must not leave the system's pointer hidden.
    void onDisable() override;
    void start() override { Init(); }
    void update() override;
    void onPointerEnter(const PointerEvent&) override { setFocus(true); }
    void onPointerExit(const PointerEvent&) override { setFocus(false); }
    void setFocus(bool inFocus);

    bool IsInFocus = false;
    /// Pixels of the screen for each one of the painting.
    float m_scaleFactor = 10;
    Ref<Image> m_image;
    std::shared_ptr<Texture> texture_;
    std::optional<Vec2> m_lastPos;
};

} // namespace fb::blackboard
