#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/mesh3d/mesh_renderer.hpp"

namespace fb::vizoz_ero {

/// Banknotes a second, for each shape of the gun.
inline constexpr std::array<float, 5> sprayRates{30, 50, 70, 100, 100};
inline constexpr int shapeCount = sprayRates.size();

/// The money gun: it sprays while a finger is down, and turns as that finger moves.
class VizozEroController : public Component {
public:
    void ChangeGuns(int shape);

    Ref<Object> vizozEro;
    /// Degrees for each pixel of a drag and each second of the frame.
    float rotationSpeed = 100;
    Vec2 xClamp{-55, 55};
    Vec2 yClamp{-90, 90};
    /// Pitch and yaw.
    Vec2 currentRotation{0};
    Vec2 lastInputPosition{0};
    bool isDragging = false;
    Ref<ParticleSystem> ParicleMoney;
    /// The last shape's extra spray.
    Ref<ParticleSystem> ParicleMoney2;
    Ref<AudioSource> AudioSourceSound;
    /// The first shape, and the others.
    Ref<MeshRenderer> MyGuns;
    std::vector<Ref<Object>> GunsHolds;
    Ref<Animator> recoil;

private:
    void update() override;
    void turn(Vec2 drag);
    void startSpraying();
    void stopSpraying();
};

} // namespace fb::vizoz_ero
