#pragma once

#include "engine/particles/particles.hpp"
#include "games/toys/mirror_cleaning/scratch_card.hpp"

namespace fb::mirror_cleaning {

inline constexpr const char* chosenKey = "MirrorCurrent";

/// The toy: which mirror hangs on the wall, and the celebration when it is clean.
class MirrorCleaningMain : public Component {
public:
    void ChangeMirror(int n);
    void CompalteMirrorCleanining();

    int CurrentGunIndux = 0;
    bool CanDone = false;

    Ref<ScratchCard> scratchCard;
    std::vector<Ref<Object>> Mirrors;
    std::vector<Ref<ParticleSystem>> FinalParticle;

private:
    void start() override;
    void hang(int n);
};

/// The sponge, which follows the finger and trails foam.
class MirrorCleanDot : public Component {
public:
    void PlayMirrorSound();
    void Stop();

    Vec2 initialPos{0};
    Ref<Object> Particle;

private:
    void start() override { object().rect().setAnchoredPosition(initialPos); }
    void update() override;
};

/// The squeak of the glass, for as long as there is dirt on it. It follows the card, so that a wipe squeaks
/// wherever the finger came down.
class MirrorSoundHook : public Component {
public:
    explicit MirrorSoundHook(MirrorCleaningMain& toy) : mirrorCleaningMain(toy) {}

    void PlayMirrorSound();
    void Stop();

private:
    void update() override;

    Ref<MirrorCleaningMain> mirrorCleaningMain;
    bool wiping_ = false;
};

} // namespace fb::mirror_cleaning
