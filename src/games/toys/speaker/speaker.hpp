#pragma once

#include "engine/animation/animator.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "games/toys/speaker/cable.hpp"

namespace fb::speaker {

inline constexpr int cableCount = 7;

/// A socket. Sockets, cables and colours are all numbered from 1.
class TriSpotId : public Component {
public:
    int IdSelf = 0;
    /// The cable that is in it or touching it, or -1.
    int IdTrigger = -1;
    bool Booked = false;
    /// Its own colour, and that of the cable in it.
    int RandomWinValue = 0;
    int RandomWinValueOther = 0;

    Ref<ParticleSystem> Particle;
    /// The ring that shows which colour belongs here.
    Ref<SpriteRenderer> RingRendere;
    /// The picture of a plug that is in, its coloured part and its lead.
    Ref<Object> SpotedObjects;
    Ref<SpriteRenderer> SpotedRingRendere;
    Ref<LineRenderer> pluggedLead;
    /// Lights up while a plug goes in or comes out.
    Ref<Renderer> RingMask;
    Ref<Object> BackPos;
};

/// Deals the colours, takes plugs into sockets, and plays when all seven are right.
class SpeakerScripts : public Component {
public:
    static inline Ref<SpeakerScripts> Instance;

    /// Snaps a released plug into the socket that it touches, or sends it back to rest.
    void MoveOnSpot(int id, Vec3 rest);
    /// Frees the socket that holds a cable, and stops the music.
    void ClearList(int id);

    /// No plug is held, and a plug touches a free socket.
    bool CanDrapUp = false;
    bool CanInter = false;

    std::vector<int> ComareRandomValue;
    std::vector<Ref<SpeakerCabDrag>> speakerCabDrags;
    std::vector<Ref<TriSpotId>> triSpotIds;
    // One sprite for each colour.
    std::vector<Sprite> SpotedRing, RingSp, HockSp;
    std::vector<Ref<Animator>> ANim;
    std::vector<Ref<ParticleSystem>> Particel;
    std::vector<Ref<Canvas>> MyCanVause;

private:
    void awake() override { Instance = this; }
    void start() override;
    void onDisable() override;

    void AppliedRandomValue();
    TriSpotId* socketOf(int id, bool booked) const;
    Routine FullyMoved(int id, int socketNumber);
    void judge();
    void Winner();
    void StopSoundAndAim();

    Tween shake_;
};

} // namespace fb::speaker
