/*
 * Assembles the playable scene in code: the pen, the heads-up display, the hard level banner, the
 * settings column and the shop. addGameplay first creates the objects that the rest depends on and
 * gathers references to them in a Gameplay. The add functions then hang their widgets on its
 * canvases and store references to them in the pen and the interface, which receive most of the
 * clicks. trackPresses has to run last, because it only reaches objects that exist by then.
 */
#include "engine/animation/animator.hpp"
#include "engine/tween/tween.hpp"
#include "kit/kit.hpp"
#include "modes/zorb/gameplay/level_controller.hpp"
#include "modes/zorb/gameplay/pencil_rotation.hpp"
#include "modes/zorb/gameplay/shop_button.hpp"
#include "modes/zorb/scenes/scenes.hpp"
#include "modes/zorb/shell/settings_drop_down.hpp"

namespace fb::zorb {
namespace {

const Vec2 sideButton{124, 124};
// Offsets count from the anchor, so the sign depends on the edge. The home button sits at +92 from
// the left and the settings column at -92 from the right, both at -290 from the top, while
// bottomRow is positive because it counts up from the bottom.
constexpr float sideInset = 92;
constexpr float secondRow = -290;
constexpr float bottomRow = 280;

// Reports presses and releases on its object to the UI_Controller. A release is dropped when there
// is no controller instance, whereas a press needs one. Two trackers on one object would report
// the same press twice.
class PressTracker : public Component, public PressHandler {
    void onPointerDown(const PointerEvent&) override { UI_Controller::instance->isAnyButtonDown_press_fun(); }

    void onPointerUp(const PointerEvent&) override {
        if (UI_Controller::instance) UI_Controller::instance->isAnyButtonDown_release_fun();
    }
};

// Finds the background image by the child name "Slab", so it works only on buttons whose kit
// object has a child of that name.
Image& slabOf(Button& button) {
    return button.object().child("Slab").require<Image>();
}

// Puts the collider, the LineController, the trail, the specks and the pencil picture on one tip
// object or below it, so that they move together. The miss sound and the level containers hang on
// the scene instead and stay put when the tip moves.
LineController& addPen(Object& scene) {
    Object& tip = scene.addChild("Pen");
    addCircleCollider(tip, 0.1f, {.trigger = true, .swept = true});
    auto& pen = tip.add<LineController>();
    pen.dragged_object = tip;
    auto& trail = tip.addChild("Trail").add<PenTrail>();
    trail.width = 0.18f;
    trail.color = colors::white;
    trail.ink = kit::coral.main;
    trail.edgeColor = kit::cream.main;
    trail.edge = 0.035f;
    // The draw orders stack up: trail 10, specks 11, pencil 12 through pencilOrder. Keep them in
    // this sequence if one of them changes.
    trail.order = 10;
    pen.trail_dragged_object = trail;
    pen.line_particles = addParticles(tip, "Specks",
                                      {.sprites = {"kit/spark"},
                                       .colors = {kit::amber.light, colors::white},
                                       .life = {0.3f, 0.6f},
                                       .speed = {0.4f, 1.4f},
                                       .size = {0.18f, 0.36f},
                                       .order = 11,
                                       .autoPlay = false});
    pen.sprite_dragged_object =
        addSprite(tip, "zorb/Pencils_amber",
                  {.height = pencilHeight, .order = pencilOrder, .angle = PencilRotationController::restAngle});
    // Only the sprite component is off, so the tip object and its collider remain active while the
    // pencil is hidden.
    pen.sprite_dragged_object->setEnabled(false);
    pen.missSound = addSound(scene, {.clip = "zorb/miss"});

    // The three containers differ only in how their canvas scales: match 1 follows the screen
    // height, 0 the width, and 0.5 lies halfway between.
    const auto addContainer = [&scene](const char* name, float match) -> Object& {
        return addCanvas(scene, name, {.mode = CanvasMode::Camera, .match = match}).object();
    };
    pen.levelParent = addContainer("LevelParent", 0.5f);
    pen.levelParent_Aspect_Height_1 = addContainer("LevelParentByHeight", 1);
    pen.levelParent_Aspect_Width_0 = addContainer("LevelParentByWidth", 0);
    return pen;
}

void addHintButton(const Gameplay& game) {
    const Place place{.at = {-130, bottomRow}, .size = {160, 150}, .anchor = anchor::bottomRight};
    Button& hint = kit::button(game.hud, "Hint", place, {.icon = "kit/bulb", .silent = true});
    hint.onClick(game.interface, &UI_Controller::showTheHint);
    kit::badge(hint, "kit/video");
    game.pen.hintBtn = hint.object();
    game.interface.btnBg_hints = slabOf(hint);
    // Created paused, so the button keeps still until something plays the tween.
    game.interface.hintBtnShakeAnim = tween::punchAngle(hint, 14, 0.7f).pause();
}

// The row and the Next button inside it are hidden separately. Activating the row alone shows just
// the replay button; Next appears once it is activated too. With both shown the content is 500 +
// 50 + 160 = 710 wide, which fits the row's 780.
void addNextRow(const Gameplay& game) {
    LineController& pen = game.pen;
    Object& row = addBox(game.hud, "NextRow", {.at = {90, bottomRow}, .size = {780, 160}, .anchor = anchor::bottom})
                      .setActive(false);
    pen.horizontal_layout = row.add<RowLayout>(LineLayoutOptions{.spacing = 50});
    kit::popInWhenShown(row);

    Button& next =
        kit::button(row, "Next", {.size = {500, 150}}, {.label = "Next", .icon = "kit/next", .silent = true});
    pen.nextBtns = next.onClick(pen, &LineController::nextBtnFun);
    pen.nextBtn = next.object().setActive(false);
    pen.nextBtn_arrow = next.object().child("Icon");
    game.interface.btnBg_next = slabOf(next);

    Button& replay = kit::button(row, "Replay", {.size = {160, 150}}, {.icon = "kit/replay", .silent = true});
    pen.replay_Btns = replay.onClick(pen, &LineController::replayBtnFun);
    pen.replay_Btn = replay.object();
    game.interface.restartBtn = slabOf(replay);
}

void addHardBanner(const Gameplay& game) {
    Object& banner =
        kit::slab(game.hud, "HardLevel", {.at = {0, -430}, .size = {560, 130}, .anchor = anchor::top}, kit::coral);
    kit::label(banner, "Label", "Hard Level", {.at = {0, 6}, .size = {500, 100}}, {.size = 72});
    // The offsets are relative to the banner's resting place. It enters from 900 to the left and
    // arrives after 0.5 seconds; the closing state carries it from there to 900 on the right.
    auto& animator =
        banner.setActive(false).add<Animator>(Clip().offset({{0, {-900, 0}}, {0.5f, {0, 0}, Ease::OutBack}}));
    animator.addState(Clip(hard_level_panel::closing).offset({{0, {0, 0}}, {0.5f, {900, 0}, Ease::InBack}}));
    banner.add<hard_level_panel>().anim = animator;
    game.pen.hard_level_panel = banner;
}

void addSettings(const Gameplay& game) {
    using Settings = settingsBtnScript;
    constexpr float pitch = 146;
    auto& settings = game.settingsColumn.add<Settings>();
    // The pivot at the top edge makes the list unfold downwards from the gear. Its height is 3 *
    // 146 + 84 = 522, and the toggles sit 146, 292 and 438 below the top. A further toggle needs a
    // larger factor here.
    Object& list = addPlate(game.settingsColumn, "DropDown", {.size = {148, 3 * pitch + 84}, .pivot = {0.5f, 1}},
                            {.color = kit::ink.main.withAlpha(0.8f), .radius = 44})
                       .object();
    list.add<PressTracker>();
    // A vertical scale of 0 keeps the list folded at the start although its object is active.
    settings.settingsDropDown = list.setScale(Vec3{1, 0, 0});

    // Creates two buttons on the same spot, one for each state of a setting, and both call the
    // same flip method. Rows count from 1, because the space of row 0 lies under the gear. The off
    // button differs by its hue and the slanted stroke.
    const auto addToggle = [&](const std::string& name, int row, const Sprite& icon, void (Settings::*flip)()) {
        const Place place{.at = {0, -pitch * static_cast<float>(row)}, .size = sideButton, .anchor = anchor::top};
        Button& on = kit::button(list, name + "On", place, {.icon = icon, .silent = true});
        Button& off = kit::button(list, name + "Off", place, {.icon = icon, .hue = kit::ink, .silent = true});
        addPlate(off, "Stroke", {.size = {104, 12}}, {.color = kit::coral.main, .radius = 6})
            .object()
            .setLocalAngle(45);
        return std::pair<Ref<Button>, Ref<Button>>(on.onClick(settings, flip), off.onClick(settings, flip));
    };
    std::tie(settings.vib_on, settings.vib_off) =
        addToggle("Vibration", 1, "kit/vibrate", &Settings::vibration_btn_fun);
    std::tie(settings.sound_on, settings.sound_off) = addToggle("Sound", 2, "kit/sound", &Settings::sound_btn_fun);
    std::tie(settings.music_on, settings.music_off) = addToggle("Music", 3, "kit/music", &Settings::music_btn_fun);

    // The gear turns, so the slab below it is no part of the button.
    kit::slab(game.settingsColumn, "GearSlab", {.size = sideButton}, kit::violet);
    Object& gear = addBox(game.settingsColumn, "Settings", {.at = {0, 5}, .size = sideButton});
    kit::icon(gear, "Icon", "kit/gear", {.size = {80, 80}});
    Button& button = kit::pressable(gear, true);
    // One click goes to two receivers: the settings script, which also gets the button itself, and
    // the pen.
    button.onClick(settings, &Settings::settingsBtnFun, Ref(button)).onClick(game.pen, &LineController::settingsBtnFun);
}

// One shop offer. The event name also names the row and the Get button, so it should differ
// between packs. With hints at 0 the pack grants no hints and shows a plain thank-you.
struct Pack {
    const char* eventName;
    const char* label;
    const char* picture;
    int hints;
};

void addPack(kit::Panel& panel, const Pack& pack) {
    Object& row = panel.row(pack.eventName, 190);
    addPlate(row, "Plate", fillParent(), {.color = kit::cream.lip.withAlpha(0.45f), .radius = 40});
    kit::icon(row, "Picture", pack.picture, {.at = {-270, 0}, .size = {130, 130}});
    kit::label(row, "Label", pack.label, {.at = {-60, 0}, .size = {270, 140}}, {.color = kit::ink.main});

    auto& script = row.add<shop_button_script>();
    script.event_name = pack.eventName;
    script.how_many_hints = pack.hints;
    script.add_the_hints = pack.hints > 0;
    script.shop_canvas_group = panel.object().require<CanvasGroup>();

    // A pale slab takes any tint, so that the grant can turn it grey.
    Image& face =
        kit::slab(row, "Get", {.at = {215, 0}, .size = {240, 130}}, kit::cream).child("Slab").require<Image>();
    face.setColor(kit::mint.main);
    face.object().setName(fmt::format("Get_{}", pack.eventName));
    Image& icon = kit::icon(face, "Icon", "kit/video", {.at = {-62, 14}, .size = {64, 64}});
    Text& label = kit::label(face, "Label", "Get", {.at = {36, 14}, .size = {130, 90}});
    // The button rests for the first second, tilts to 4 and then -4 degrees, and is level again at
    // 1.4 seconds, where the loop restarts.
    face.object().add<Animator>(Clip().angle({{1, 0}, {1.1f, 4}, {1.25f, -4}, {1.4f, 0}}).loop());
    kit::pressable(face, true)
        .onClick(script, &shop_button_script::selectedShopBtn_fun)
        .onClick(script, &shop_button_script::shop_hint_on_reward);
    script.buttonsToDeactivate = {face};

    ParticleSystem& bulbs = kit::addBurst(row, "Granted", {.radius = 420, .picture = pack.picture});
    // The burst plays by itself but its object starts inactive, so activating
    // completionAnimationObj is what sets it off.
    bulbs.options.autoPlay = true;
    script.completionAnimationObj = bulbs.object().setActive(false);

    // The grey button says that the pack is taken, and the note that it is back at the next level.
    constexpr const char* trigger = "Show";
    const std::string thanks =
        pack.hints > 0 ? fmt::format("+{} hints! More next level", pack.hints) : "Thanks! Cheer again next level";
    Object& note =
        kit::notice(panel.card(), thanks, {.at = {0, -100}, .size = {800, 120}, .anchor = anchor::bottom}, trigger);
    // The note is both the owner of the subscription and captured by plain reference, so the
    // handler must not outlive it. The icon and the label are held through Ref instead. The note
    // hangs on the panel's card, not on the row.
    script.granted.subscribe(note, [&note, icon = Ref(icon), label = Ref(label)] {
        icon->setSprite("kit/check");
        label->setText("Done");
        note.require<Animator>().setTrigger(trigger);
    });
}

// Opening and closing each take two handlers: one informs the interface, the other switches the
// panel object. Both are needed to keep the two in step.
void addShop(const Gameplay& game) {
    auto panel = kit::panel(game.panels, "ShopPanel", {.title = "Shop", .hue = kit::amber});
    addPack(panel, {"Hints_Pack", "3 hints", "kit/bulb", 3});
    addPack(panel, {"Support_Pack", "Cheer us", "kit/heart", 0});
    kit::button(panel.card(), "ShopBack", {.at = {-30, -20}, .size = sideButton, .anchor = anchor::topRight},
                {.icon = "kit/close", .hue = kit::coral, .silent = true})
        .onClick(game.interface, &UI_Controller::backBtn_shopFun)
        .onClick(panel.object(), &Object::setActive, false);
    kit::button(game.hud, "Shop", {.at = {130, bottomRow}, .size = {160, 150}, .anchor = anchor::bottomLeft},
                {.icon = "kit/cart", .hue = kit::amber, .silent = true})
        .onClick(game.interface, &UI_Controller::shopBtnFun)
        .onClick(panel.object(), &Object::setActive, true);
}

UI_Controller& addInterface(Object& scene, Camera& camera) {
    auto& interface = scene.addChild("Interface").add<UI_Controller>();
    interface.camera_color = camera;
    interface.default_color = kit::sky.light;
    interface.default_btnBg = "kit/slab_mint";
    interface.default_restartBtn = "kit/slab_sky";
    interface.GreyScaleBtnColor = rgb(0xA9B0C6);
    return interface;
}

} // namespace

// The camera comes first because the interface stores it, and the HUD because the settings column
// is its child. The initialisers of the Gameplay run in the order written. The result holds
// references only, so a copy is cheap but is valid only as long as the scene's objects.
Gameplay addGameplay(Object& scene) {
    Camera& camera = addFrame(scene);
    Canvas& hud = addCanvas(scene, "Hud");
    const Gameplay game{.pen = addPen(scene),
                        .interface = addInterface(scene, camera),
                        .hud = hud,
                        .panels = addCanvas(scene, "Panels", {.order = 10}),
                        .settingsColumn =
                            addBox(hud, "SettingsColumn", {.at = {-sideInset, secondRow}, .anchor = anchor::topRight})};

    game.pen.transitionScreen = addPlate(hud, "Transition", fillParent(), {.color = kit::ink.lip.withAlpha(0)});
    // The settings column is already a child of the HUD, so index 0 is needed to put the
    // transition plate behind it and behind the widgets added later.
    game.pen.transitionScreen->object().setActive(false).setSiblingIndex(0);
    game.pen.topLevelNum =
        kit::pill(hud, "Level", "", {.at = {0, -110}, .size = {340, 110}, .anchor = anchor::top}, {.hue = kit::cream});
    game.pen.levelCompletionParticles =
        kit::addBurst(hud, "Confetti", {.kind = kit::Burst::Confetti, .radius = 620, .count = 70});
    kit::button(hud, "ModeHome", {.at = {sideInset, secondRow}, .size = sideButton, .anchor = anchor::topLeft},
                {.icon = "kit/list", .hue = kit::violet, .silent = true})
        .onClick(game.interface, &UI_Controller::homeBtnFun);
    addHintButton(game);
    addNextRow(game);
    addHardBanner(game);
    addSettings(game);
    addShop(game);
    return game;
}

// Controls are handled first, then images that explicitly take touches; an image without a setting
// counts as not taking them. getOrAdd in the second pass keeps an object that is both, or that was
// given a tracker earlier like the settings list, from getting another.
void trackPresses(Object& root) {
    for (Control* control : root.allInChildren<Control>()) control->object().add<PressTracker>();
    for (Image* image : root.allInChildren<Image>()) {
        if (image->takesTouches().value_or(false)) image->object().getOrAdd<PressTracker>();
    }
}

void buildClassicScene(Object& scene) {
    addGameplay(scene);
    trackPresses(scene);
}

} // namespace fb::zorb
