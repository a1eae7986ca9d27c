#pragma once

#include "engine/animation/animator.hpp"
#include "engine/assets/audio_clip.hpp"
#include "engine/core/template.hpp"
#include "engine/input/handlers.hpp"
#include "shell/forward.hpp"

#include <string_view>

namespace fb {
class ParticleSystem;
}

namespace fb::rezi_zaredo {

inline constexpr char resourceFolder[] = "ReziZaredo/";
/// Every gun, in the order of their indices. The scene reads it as it is built, so that a damaged file stops only this
/// game, with an error that names the file, and cannot keep the collection from starting.
inline constexpr char arsenalFile[] = "rezi_zaredo/levels/arsenal.json";
/// By folder number. The rifles lie in "S" and "ShotGuns" and the shotguns in "R" and "Rifles", which is what makes
/// the tabs and the analytics agree with the pictures.
inline constexpr std::array objectNames{"Pistols", "Rifles", "ShotGuns"};
inline constexpr std::array folderMapping{"P", "R", "S"};

int folderOf(int gun);
std::string gunPath(int folder, int gun);

/// Describes a gun, and answers the events of its fire animation.
class GunFire : public Component {
public:
    void PlayFireParticle();
    void SpeshOff();

    Ref<ParticleSystem> FireParticel;
    Ref<ParticleSystem> SmokeParticel;
    AudioClip FireClip;
    /// A display gun, which fires by itself and in silence.
    bool CanAutioAnimPlay = false;
    Ref<Animator> AnimFire;
    Clip AnimClipLength;
    /// What each shot ejects, and where.
    Template myParticles;
    Ref<Object> BulletSpownPosition;
    float GunAnimSpeed = 1;
    bool IsSingleShoot = false;
    /// Seconds between shots.
    float FireRate = 0.1f;

private:
    void onEnable() override;
    Routine showOff();
};

/// Clears away a spent shell.
class GunParticleAutoDestroy : public Component {
    void onEnable() override { object().destroy(1.7f); }
};

/// A gun's button in a list.
class PlayBtnAnim : public Component, public TouchHandler {
public:
    void SelectGun(int gun);
    void playAnim();
    void PlayBulbParticle();
    void StopBulbParticle();
    void SoundPlayArrowSondPlay();

    Ref<Animator> Anim;
    Ref<Object> BulbParticle;

private:
    void onTouchDown() override { playAnim(); }
};

/// Runs the range: the panel from which a gun is picked, and the fire button.
class GunFireMain : public Component {
public:
    static inline Ref<GunFireMain> Instance;

    void ShowGunScroll();
    void MajorGunSelectionFun(int tab);
    void ChangeGunFun(int folder, int gun);
    void PlayFunAnim() { canGunFire = true; }
    void PointerUp();
    void HomeBtnFunOnGunFire();
    void NextBtnFromGunFire();

    Ref<GunFire> GunFires;
    Ref<Animator> CurrentGun;
    bool IsSingeShoot = false;
    float fireRate = 0.1f;
    double nextFireTime = 0;
    bool canGunFire = false;
    int CurrentGunIndux = 0;
    int PistalCounter = 0;
    Ref<Object> currentLoadedObject;
    Ref<Object> currentLoadedObjectForGun;

    Ref<Object> GunPanalObejectoChange;
    Ref<CanvasGroup> GunPanalObejectoChangeCanvasGroup;
    Ref<Object> FireBtn;
    Ref<Object> HomeBtn;
    Ref<Object> NextBtn;
    std::vector<Ref<Object>> HomeAndNextBtn;
    /// The tabs, with their highlighted and their dimmed pictures.
    Ref<Image> Pistols, Rifles, ShotGuns;
    Sprite Pistols1, Rifles1, ShotGuns1;
    Sprite PistolsD, RiflesD, ShotGunsD;
    Ref<Object> ScrollChild;
    Ref<Text> CounterText;
    Ref<Object> Splesh;
    std::vector<Ref<Canvas>> MyCanVause;
    Ref<Image> GunBackImageFaded;

private:
    void awake() override;
    void start() override { run(opening()); }
    void update() override;

    Routine opening();
    void openPanel();
    void closePanel();
    void loadList(int list);
    void loadGun(int folder, int gun);
    void shoot();
};

/// Defines the template of every gun and of the three lists from the text of `arsenalFile`. A text that is not a sound
/// arsenal is an `AssetError` that names the file.
void defineArsenal(std::string_view text);

} // namespace fb::rezi_zaredo
