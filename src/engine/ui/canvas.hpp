#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace fb {

enum class CanvasMode {
    /// Above everything that the cameras draw. World positions on it are screen pixels.
    Overlay,
    /// Fills a camera's view, in the world, and sorts among the sprites there. Without a camera it is an overlay.
    Camera,
    /// Stays wherever its object is put.
    World,
};

struct CanvasOptions {
    CanvasMode mode = CanvasMode::Overlay;
    int order = 0;
    SortingLayer sortingLayer = SortingLayer::Default;
    /// The screen in the canvas's own units. It turns when the screen does.
    Vec2 referenceSize{1080, 1920};
    /// For a reference of another shape than the screen: 0 keeps its width and 1 its height.
    float match = 0;
    /// How far in front of the camera the canvas is. At 10 the usual 2D camera has it at z = 0.
    float planeDistance = 10;
    /// The main camera when empty.
    Ref<Camera> camera;
    /// A canvas below another sorts by its own order, and escapes the masks above. Without this it is drawn in turn.
    bool overrideSorting = true;
};

/// The root of an interface: it paints the graphics below it, parents first, and offers them to the fingers.
/// A canvas below another one has that one's mode and scale.
class Canvas final : public Renderer {
public:
    static constexpr float worldUnitsPerPixel = 0.01f;

    explicit Canvas(const CanvasOptions& options = {});

    /// The live canvases that draw by themselves, topmost first.
    static std::vector<Canvas*> topToBottom();
    static void fitAll();

    RectTransform& rect() const { return object().rect(); }
    const Canvas& root() const;
    bool isRoot() const { return &root() == this; }
    bool sortsItself() const { return overrideSorting || isRoot(); }

    CanvasMode mode() const { return root().mode_; }
    /// A canvas that goes over to `World` stays where the camera sees it now.
    void setMode(CanvasMode mode);
    /// The camera that shows it, or null for an overlay.
    Camera* camera() const;
    void setCamera(Camera& camera);
    /// Screen pixels for each of the canvas's units.
    float scaleFactor() const;
    /// Takes its place and size from the screen and the camera, as it does every frame.
    void fit();

    Vec2 referenceSize;
    float match;
    float planeDistance;
    bool overrideSorting;

    void draw(Painter& painter) override;
    RenderPass pass() const override;
    bool isShownBy(const Camera& camera) const override;

private:
    void awake() override;
    void onEnable() override;

    CanvasMode mode_;
    Ref<Camera> camera_;
};

} // namespace fb
