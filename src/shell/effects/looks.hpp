#pragma once

#include "engine/particles/particles.hpp"
#include "engine/render/line_renderer.hpp"

// Components that change how something is drawn.
namespace fb {

/// Holds a renderer at one place in the drawing order.
class ChangeSortingOrder : public Component {
public:
    Ref<Renderer> MyMesh;
    SortingLayer sortingLayerName = SortingLayer::Default;
    int sortingOrder = 2;

private:
    void start() override { update(); }
    void update() override;
};

/// Swaps each sprite on show, "door" or "door@any", for its twin with another suffix where there is one.
class ChangeQuality : public Component {
public:
    static void SetQuality(std::string_view suffix);

private:
    void start() override { SetQuality("HD"); }
};

/// Fades its object's renderer from white to nothing.
class Fader : public Component {
public:
    void StartFade() { run(fade()); }

    float speed = 0.25f;
    float ratio = 0;

private:
    Routine fade();
};

/// Flashes lines to the bass of whatever is heard.
class Main : public Component {
public:
    std::vector<Ref<LineRenderer>> rends;

private:
    void update() override;
};

/// Draws its object's line back to the previous sibling, so that a row of siblings makes a stroke. On an object named
/// "PreDictLine" the line leads to the pointer.
class LineRendParent : public Component {
    void start() override;
    void update() override;
    const Object& previousSibling();

    Ref<LineRenderer> lines;
    std::string nameofTransfroms;
    int lastIndex_ = 0;
};

/// Sizes its object's camera so that a unit of the world is a fixed number of pixels.
class PixelPerfectCamera : public Component {
public:
    float pixelsToUnits = 100;

private:
    void update() override;
};

/// An aid to a scene's builder, which gives each particle system one sprite.
class ParticleTextureSheetOnValidate : public Component {
public:
    /// Acts only when `clearOnValidate` has been cleared, and sets it again.
    void OnValidate();

    std::vector<Sprite> sprites;
    std::vector<Ref<ParticleSystem>> particleSystems;
    bool clearOnValidate = true;
};

} // namespace fb
