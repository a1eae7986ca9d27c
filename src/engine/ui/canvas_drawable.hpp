#pragma once

namespace fb {

class Painter;

/// A component that the canvas above it paints, after its object's parent and before its object's children.
class CanvasDrawable {
public:
    /// The painter comes with the object's transform, the alpha of the groups above and their masks.
    virtual void paint(Painter& painter) = 0;
    virtual bool maskable() const { return true; }

protected:
    ~CanvasDrawable() = default;
};

} // namespace fb
