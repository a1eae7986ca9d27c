#pragma once

#include <deque>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/core.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace fb::vuzu_va_dodev {

/// The body of the drawn line. It hangs still until the drawer lets it go.
class DrawLine : public Component, public ContactListener2D {
public:
    Ref<Body2D> rb2d;
    bool isCollided = false;

private:
    void awake() override;
    void onCollisionEnter(const Collision2D&) override;
};

/// A bead, which pops in when it is laid. Its first child is its glow.
class LinePointEffect : public Component {
    void onEnable() override;
    void onDisable() override;
    void hideGlow();
};

/// Lays beads along the player's stroke, and drops them as one body when the finger lifts.
class BeadDrawer : public Component {
public:
    static inline Ref<BeadDrawer> instance;

    void UpdatePooledBeadSprite(const Sprite& currentSprite);

    /// Oldest first.
    std::deque<Ref<SpriteRenderer>> drawnBeads;
    Ref<Object> parentObject;
    bool IsGameStarted = false;
    bool IsLineDrawn = false;

    float constantDistance = 0.35f;
    int maxBeads = 200;
    Template beadTemplate;
    /// These two come from the level. With `cantHitBorder`, a stroke that leaves the area drops there.
    Ref<BoxCollider> drawArea;
    bool cantHitBorder = false;
    /// Wide spacing, and a line that never falls.
    bool testMode = false;
    AudioClip beadSound;
    Ref<AudioSource> myAudioSource;

private:
    void awake() override { instance = *this; }
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    void OnGameStarts();
    void IsLineDrawingComplete() { IsLineDrawn = true; }
    void StartDrawing(Vec2 point);
    void ContinueDrawing(Vec2 point);
    void StopDrawing();
    void layBead(Vec2 point);
    void dropLine();

    std::vector<Ref<SpriteRenderer>> beadPool;
    PhysicsMaterial linePhysicsMat;
    Vec2 previousPoint{0};
    int beadsSpawned = 0;
    bool isDrawing = false;
    bool hasMoved = false;
};

} // namespace fb::vuzu_va_dodev
