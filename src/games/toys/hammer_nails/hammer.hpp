#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/handlers.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/mesh3d/mesh_renderer.hpp"
#include "engine/ui/text.hpp"

namespace fb::hammer_nails {

/// How far the view slides between two sets. A second stump stands there, so that the jump back does not show.
inline constexpr float slideDistance = 23.9f;

/// A nail that sinks by a step at each blow and turns red at the last. A red nail is made fresh when next shown.
class Nails : public Component, public TouchHandler {
public:
    enum class Blow { Step, LastStep, AlreadyDone };

    Blow NailDownFun();

    Ref<Object> Nail;
    Ref<MeshRenderer> NailMesh;
    Ref<BoxCollider3D> MyCollider;
    std::vector<float> yPosOfNail;
    Color _color{1, 0, 0, 1};
    int NailPos = 0;
    bool NailPosDone = false;

private:
    void onEnable() override;
    void start() override { nailsInitialPos = object().position(); }
    void onTouchDown() override;

    Color _colorStored;
    Vec3 nailsInitialPos{0};
};

/// Brings the hammer down on bare wood.
class EmptyTriggerDownFun : public Component, public TouchHandler {
    void onTouchDown() override;
};

struct nailsHoldsClass {
    std::vector<Ref<Object>> nailObjet;
};

/// Swings the hammer, counts the nails that are done, and slides on to the next set.
class HammerNailController : public Component {
public:
    static inline Ref<HammerNailController> Instance;

    /// Strikes a nail or, given none, a point of the board.
    void HammerHittingFun(Ref<Nails> nail, Vec2 point);
    void CurrentSelectedNailsOn();
    void PlayParticleOutNail();

    std::vector<hammer_nails::nailsHoldsClass> nailsHoldsClass;
    Ref<Object> Hammer;
    Ref<Animator> HammerAnim;
    Clip HammerClip;
    Ref<ParticleSystem> HammerNailHitparticle;
    Ref<ParticleSystem> HammerOutnailParticle;
    Ref<AudioSource> NailsAudio;
    Ref<AudioSource> OtherWoodAudio;
    Ref<Text> NailDownCounttext;
    Ref<Object> CamMove;

    /// The set on show.
    int RandomPlayCount = 0;
    int HammerNaillPutAllItDownCount = 0;
    int NailDownCount = 0;
    bool CanHammerClickAble = false;

private:
    void awake() override { Instance = this; }
    void start() override;
    Routine strike();
    Routine driveNail();
    Routine slideToNextSet();
    void showImpact(ParticleSystem& particles, AudioSource& sound);
    const std::vector<Ref<Object>>& currentNails() const { return nailsHoldsClass.at(RandomPlayCount).nailObjet; }

    Vec3 HammerInitialPostion{0};
    Ref<Nails> nailsS;
    Vec2 MousePos{0};
};

} // namespace fb::hammer_nails
