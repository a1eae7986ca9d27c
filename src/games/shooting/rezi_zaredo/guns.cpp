/*
 * Runs a gun range on one shared GunFireMain, which awake publishes as Instance before any gun or
 * list button can reach it. A list button leads through ChangeGunFun to loadGun, which copies the
 * gun's fire settings, and then the panel closes. Holding the fire button sets canGunFire, update
 * paces the shots, and the gun's animation events come back to GunFire for flash, sound and shell.
 * Opening the panel destroys the gun in hand.
 */
#include "games/shooting/rezi_zaredo/guns.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/screen.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/util/feedback.hpp"

namespace fb::rezi_zaredo {
namespace {

constexpr char gunKey[] = "CurrentGun";
// Indexed by folder number, not by the order of the gun indices: gun 12 lies in folder 2 and is
// reported as "Rifles_12".
constexpr std::array eventLabels{"Pistols_", "Shortguns_", "Rifles_"};
constexpr int firstRifle = 9;
constexpr int firstShotgun = 17;
constexpr int shotBuzzMilliseconds = 55;
constexpr float displayPause = 1.2f;

// Guards the unchecked indexing by folder and by tab further down; std::ssize keeps the comparison
// signed.
bool isFolder(int folder) {
    return folder >= 0 && folder < std::ssize(folderMapping);
}

} // namespace

// Guns 0 to 8 give folder 0, 9 to 16 give 2, and 17 upwards give 1. Gun 12 is thus loaded from
// "ReziZaredo/S/12".
int folderOf(int gun) {
    if (gun < firstRifle) return 0;
    return gun < firstShotgun ? 2 : 1;
}

std::string gunPath(int folder, int gun) {
    return std::string(resourceFolder) + folderMapping.at(folder) + "/" + std::to_string(gun);
}

void GunFire::onEnable() {
    if (CanAutioAnimPlay) run(showOff());
}

Routine GunFire::showOff() {
    while (true) {
        AnimFire->setTrigger("fire");
        // A clip of 0.8 s makes the display gun fire every 2 s.
        co_await seconds(AnimClipLength.length() + displayPause);
    }
}

void GunFire::PlayFireParticle() {
    FireParticel->play();
    // A display gun stops here, because the flash, sound and vibration belong to the gun in hand.
    if (CanAutioAnimPlay) return;
    SoundManager::Instance->PlaySoundWithClip(FireClip);
    GameUiController::Ins->TapVibrateCustom(shotBuzzMilliseconds);
    GunFireMain::Instance->Splesh->setActive(true);
    instantiate(myParticles, BulletSpownPosition->position());
}

void GunFire::SpeshOff() {
    // The flash is shared by the whole range, so a display gun must not put it out.
    if (!CanAutioAnimPlay) GunFireMain::Instance->Splesh->setActive(false);
}

void PlayBtnAnim::SelectGun(int gun) {
    GunFireMain::Instance->ChangeGunFun(folderOf(gun), gun);
}

void PlayBtnAnim::playAnim() {
    if (Anim) Anim->setTrigger("btn");
}

void PlayBtnAnim::PlayBulbParticle() {
    if (Anim) BulbParticle->setActive(true);
}

void PlayBtnAnim::StopBulbParticle() {
    if (Anim) BulbParticle->setActive(false);
}

void PlayBtnAnim::SoundPlayArrowSondPlay() {
    shell::click();
}

void GunFireMain::awake() {
    Instance = this;
    screen::setOrientation(screen::Orientation::Landscape);
}

Routine GunFireMain::opening() {
    CurrentGunIndux = settings::getInt(gunKey);
    for (const auto& canvas : MyCanVause) {
        canvas->fit();
        canvas->setMode(CanvasMode::World);
    }
    openPanel();
    tween::fade(GunBackImageFaded, 0, 0.3f)
        .delay(0.2f)
        .ease(Ease::Linear)
        .onComplete(GunBackImageFaded->object(), &Object::setActive, false);
    // The cover starts to fade at 0.2 s and is gone at 0.5 s, so the list appears while it is
    // still clearing.
    co_await seconds(0.3f);
    loadList(0);
}

void GunFireMain::openPanel() {
    if (currentLoadedObjectForGun) currentLoadedObjectForGun->destroy();
    // A gun that goes in mid-shot never reaches the event that ends its flash.
    Splesh->setActive(false);
    GunPanalObejectoChange->setActive(true);
    for (const auto& button : HomeAndNextBtn) button->setActive(false);
    HomeBtn->setActive(true);
    FireBtn->setActive(false);

    const Ref<CanvasGroup> group = GunPanalObejectoChangeCanvasGroup;
    group->interactable = false;
    // A closing fade that is still running would otherwise hide the reopened panel when it
    // completes.
    tween::killOnly(group);
    tween::fade(group, 1, 0.5f).ease(Ease::OutSine).onComplete([group] { group->interactable = true; });
}

void GunFireMain::closePanel() {
    HomeBtn->setActive(false);
    for (const auto& button : HomeAndNextBtn) button->setActive(true);
    FireBtn->setActive(true);

    const Ref<CanvasGroup> group = GunPanalObejectoChangeCanvasGroup;
    group->interactable = false;
    tween::fade(group, 0, 0.35f).ease(Ease::OutSine).onComplete(*GunPanalObejectoChange, &Object::setActive, false);
}

void GunFireMain::ShowGunScroll() {
    shell::clickAndBuzz();
    GameManager::Instance->ShowInterStatialAds({.raw = "Ingame", .placement = "ReziZaredo"});
    openPanel();
}

void GunFireMain::MajorGunSelectionFun(int tab) {
    shell::clickAndBuzz();
    // The pictures themselves record which tab is lit; a tap on the lit tab clicks but reloads
    // nothing.
    const std::array highlighted{Pistols->sprite() == Pistols1, ShotGuns->sprite() == ShotGuns1,
                                 Rifles->sprite() == Rifles1};
    if (!isFolder(tab) || highlighted[tab]) return;
    Pistols->setSprite(tab == 0 ? Pistols1 : PistolsD);
    ShotGuns->setSprite(tab == 1 ? ShotGuns1 : ShotGunsD);
    Rifles->setSprite(tab == 2 ? Rifles1 : RiflesD);
    loadList(tab);
}

void GunFireMain::loadList(int list) {
    const Template found = templates::find(std::string(resourceFolder) + objectNames.at(list));
    // The lookup comes before the destruction, so a missing template leaves the old list in place.
    if (!found) return;
    if (currentLoadedObject) currentLoadedObject->destroy();
    currentLoadedObject = instantiate(found, ScrollChild);
}

void GunFireMain::ChangeGunFun(int folder, int gun) {
    settings::setInt(gunKey, gun);
    CurrentGunIndux = gun;
    // An unknown folder loads and reports nothing, but the index is still saved and the panel
    // still closes.
    if (isFolder(folder)) {
        loadGun(folder, gun);
        sendGameEvent(currentGameType(), eventLabels[folder] + std::to_string(gun));
    }
    GameManager::Instance->ShowInterStatialAds({.raw = "Ingame", .placement = "ReziZaredo"});
    closePanel();
}

void GunFireMain::loadGun(int folder, int gun) {
    const Template found = templates::find(gunPath(folder, gun));
    if (!found) return;
    if (currentLoadedObjectForGun) currentLoadedObjectForGun->destroy();
    currentLoadedObjectForGun = instantiate(found);
    GunFires = currentLoadedObjectForGun->require<GunFire>();
    CurrentGun = GunFires->AnimFire->setSpeed(GunFires->GunAnimSpeed);
    // These are copies, so changing the GunFire afterwards has no effect on update or shoot until
    // the gun is loaded again.
    IsSingeShoot = GunFires->IsSingleShoot;
    fireRate = GunFires->FireRate;
}

void GunFireMain::update() {
    if (!canGunFire || clock::now() < nextFireTime) return;
    shoot();
    // Counted from the shot just fired: at a rate of 0.1, a shot at 10.00 allows the next at
    // 10.10. There is at most one shot per frame, and quick taps cannot beat the interval.
    nextFireTime = clock::now() + fireRate;
}

void GunFireMain::shoot() {
    // A single-shot gun needs a new press, since only PlayFunAnim sets this again.
    if (IsSingeShoot) canGunFire = false;
    if (CurrentGun) CurrentGun->setTrigger("fire");
    ++PistalCounter;
    if (CounterText) CounterText->setNumber(PistalCounter);
    if (!GunFires || !GunFires->SmokeParticel) return;
    // Smoke is held back while shots are being fired; PointerUp starts it on release.
    GunFires->SmokeParticel->stop();
    GunFires->SmokeParticel->object().setActive(false);
}

void GunFireMain::PointerUp() {
    canGunFire = false;
    if (!GunFires || !GunFires->SmokeParticel) return;
    GunFires->SmokeParticel->object().setActive(true);
    GunFires->SmokeParticel->play();
}

void GunFireMain::HomeBtnFunOnGunFire() {
    GameUiController::Ins->LoadSelectionScreen();
}

void GunFireMain::NextBtnFromGunFire() {
    // Hidden first, so that a second press cannot ask for another game.
    NextBtn->setActive(false);
    GameUiController::Ins->OnClickNextGameButton();
}

} // namespace fb::rezi_zaredo
