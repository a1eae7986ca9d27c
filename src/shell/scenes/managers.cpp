/*
 * Creates the manager objects and fills their fields with the panels, audio sources and level
 * names they work with. The canvases for the countdown, the covers and the idle panel are children
 * of the game manager's object, so they last as long as it does. Each builder adds its component
 * first and then stores references in it, which leaves the showing and hiding to the manager.
 */
#include "engine/audio/audio.hpp"
#include "engine/core/persistent.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/top_layer.hpp"
#include "engine/ui/ui.hpp"
#include "kit/kit.hpp"
#include "monetization/monetization.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/hub/companions.hpp"
#include "shell/hub/tiles.hpp"
#include "shell/packs/play_assets_delivery_manager.hpp"
#include "shell/scenes/scenes.hpp"

namespace fb::shell {
namespace {

/// Keeps the game manager's object for the run, which the manager does not do for itself.
class ManagerKeeper : public Component {
    // Shared by all keepers, so that one that awakes later can be told from the first.
    static inline Ref<ManagerKeeper> first;

    void awake() override { keepFirst(first, *this); }
};

/// Keeps the idle panel's button clear of the medium rectangle: below it, or beside it on a screen that has turned.
class BesideMrec : public Component {
    // The orientation is read at each activation, so a turn of the screen between two showings is
    // picked up at the next one.
    void onEnable() override {
        const bool portrait = screen::orientation() == screen::Orientation::Portrait;
        // The card of 980 by 846 at y -8 ends at y -431 and x 490. The button of 420 by 160 begins
        // at y -480 in portrait, 49 units below it, and at x 515 otherwise, 25 units beside it.
        object().rect().setAnchoredPosition(portrait ? Vec2{0, -560} : Vec2{725, 0});
    }
};

// Both covers are made here and look alike; only their names differ.
Object& addCover(Canvas& canvas, std::string name) {
    Object& cover = addBackdrop(canvas, std::move(name)).object();
    cover.add<TopLayer>();
    addImage(cover, "ToyBox", "shell/toy_box", {.at = {0, 110}, .size = {608, 576}});
    kit::label(cover, "Caption", "Loading...", {.at = {0, -270}, .size = {700, 110}}, {.size = 80});
    return cover.setActive(false);
}

void addCountdown(Object& owner, GameManager& manager) {
    // Its order of 110 lies below the 120 of the covers, so a cover shown at the same time hides
    // the countdown.
    Canvas& canvas = addCanvas(owner, "Countdown", {.order = order::countdown});
    auto panel = kit::panel(canvas, "LoadingWhenAds", {.title = "Short Break", .hue = kit::sky, .width = 800});
    panel.picture("shell/tea_break", 220);
    panel.caption("Advertisement in");
    manager.CoffeTxt = panel.bigNumber();
    manager.LoadingWhenAds = panel.object();
    panel.object().add<TopLayer>();
}

Object& addIdlePanel(Canvas& canvas, GameManager& manager) {
    // Switched off first, so the components below are added to an inactive object.
    Object& panel = kit::shield(canvas, "MrecIdlePanal", kit::ink.lip.withAlpha(0.88f)).setActive(false);
    panel.add<TopLayer>();
    panel.add<ShowMrecBanner>(true);
    panel.add<NoAdsShowOnPanal>();
    kit::label(panel, "Title", "Taking a break?", {.at = {0, 478}, .size = {900, 110}}, {.size = 84});
    Image& card = addImage(panel, "Card", "kit/card", {.at = {0, -8}, .size = {980, 846}});
    kit::icon(card, "Picture", "shell/tea_break", {.size = {400, 400}});

    // Gets a size but no position here, because BesideMrec sets the position whenever the button
    // is enabled.
    Button& close = kit::button(panel, "CloseIdlePanel", {.size = {420, 160}}, {.label = "Play on"});
    close.onClick(manager, &GameManager::DisableMrecIdlePanal).object().add<BesideMrec>();
    return panel;
}

void addGameManager(Object& scene) {
    Object& owner = scene.addChild("GameManager");
    owner.add<ManagerKeeper>();
    auto& manager = owner.add<GameManager>();
    addCountdown(owner, manager);

    Canvas& covers = addCanvas(owner, "Covers", {.order = order::covers});
    manager.MrecIdlePanal = addIdlePanel(covers, manager);
    manager.LoadingScreen = addCover(covers, "LoadingScreen");
    manager.DummyLoading = addCover(covers, "DummyLoading");
}

void addSoundManager(Object& scene) {
    Object& owner = scene.addChild("SoundManager");
    auto& sounds = owner.add<SoundManager>();
    addAudioSource(owner);
    // The return type is spelled out because a lambda would otherwise deduce a value and return a
    // copy instead of the source itself.
    const auto effects = [&owner](const char* name) -> AudioSource& { return addAudioSource(owner.addChild(name)); };
    const auto music = [&owner](const char* name, AudioClip clip) -> AudioSource& {
        // Each track loops at volume 0, so it stays silent until something raises its volume.
        return addAudioSource(owner.addChild(name), {.clip = clip, .volume = 0, .loop = true});
    };

    sounds.ClickAudioSource = effects("ClickAudioSource");
    sounds.PopItAudio = effects("PopItAudio");
    sounds.PlayWithClipAudioSource = effects("PlayWithClipAudioSource");
    sounds.GameOverAudioSource = effects("GameOverAudioSource");
    sounds.LoopAudioSource = effects("LoopAudioSource");
    sounds.GridClearAudio = effects("GridClearAudio");
    // Holds the same source as the field above, so it must be filled after that field is set.
    sounds.ClickAudioSources = {sounds.ClickAudioSource};
    sounds.BgAudioSource = music("BgAudioSource", "shell/music_hub");
    sounds.BgAudioSourceVirEvuv = music("BgAudioSourceVirEvuv", "shell/music_vir_evuv");
    sounds.BgAudioSourceVuzuVaDodev = music("BgAudioSourceVuzuVaDodev", "shell/music_vuzu_va_dodev");
    kit::clicked->subscribe(sounds, &SoundManager::PlayButtonClickSound);
}

void addPackManager(Object& scene) {
    // The fallback without the pack needs levels 11, 21 and 31, and level 41 is loaded by name.
    constexpr int lastBuiltInLevel = 31;
    auto& packs = scene.addChild("PlayAssetsDeliveryManager").add<PlayAssetsDeliveryManager>();
    // The bound is included, so this adds Level1 to Level31. Level41 follows directly as the 32nd
    // name, so beyond the first 31 a name's place no longer gives its level number.
    for (int level = 1; level <= lastBuiltInLevel; ++level) packs.LocalLvl.push_back(fmt::format("Level{}", level));
    packs.LocalLvl.emplace_back("Level41");
}

} // namespace

void addManagers(Object& scene) {
    addGameManager(scene);
    addSoundManager(scene);
    addPackManager(scene);
    // The overlay's sceneName is filled from the same tileScenes(), which keeps the two lists
    // alike.
    scene.addChild("GamesManager").add<GamesManager>().games = tileScenes();
}

} // namespace fb::shell
