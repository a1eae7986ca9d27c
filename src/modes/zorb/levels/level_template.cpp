/*
 * Builds the object tree of a level from its `Level`, and registers a template for each level's
 * file. `buildLevel` sets up the controller and a `Stage` first, then adds things, dots, targets,
 * help and celebration, and lets the level's act adjust the result. The builders don't show or
 * hide anything at the win themselves: they set the first state of each object and enter it in the
 * lists of the `LevelController`. Order matters throughout, since later children cover earlier
 * ones and an act needs the things to exist.
 */
#include "modes/zorb/levels/level_template.hpp"

#include "engine/assets/assets.hpp"
#include "engine/core/template.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/ui.hpp"
#include "kit/kit.hpp"
#include "modes/zorb/gameplay/mode_state.hpp"
#include "modes/zorb/levels/acts.hpp"
#include "modes/zorb/levels/ink.hpp"
#include "modes/zorb/levels/level.hpp"
#include "modes/zorb/levels/targets.hpp"

namespace fb::zorb {
namespace {

constexpr std::string_view levelFolder = "zorb/levels/";
constexpr std::string_view packFolder = "zorb/levels/pack/";

constexpr int handWaypoints = 13;
const Vec2 dotSize{38, 38};

const Place captionPlace{.at = {0, 440}, .size = {880, 96}, .anchor = anchor::bottom};

// Sets whether the object is seen at first and enters it in the controller's lists. A `Briefly`
// object goes into two: it is shown by the win and hidden some time after. A `Faded` one starts
// active, because the inactive layer that holds it keeps it hidden until the fade.
void schedule(LevelController& controller, Object& object, Showing showing) {
    object.setActive(showing == Showing::Always || showing == Showing::Before || showing == Showing::Faded);
    if (showing == Showing::Before) controller.objects_to_be_hide.emplace_back(object);
    if (showing == Showing::After || showing == Showing::Briefly) controller.objects_to_be_show.emplace_back(object);
    if (showing == Showing::Briefly) controller.objects_to_be_hide_after_some_time.emplace_back(object);
    if (showing == Showing::Later) controller.objects_to_be_show_after_some_time.emplace_back(object);
}

void addPicture(LevelController& controller, Object& holder, const Thing& thing) {
    // The width is given and the height follows: a picture of 400 by 200 at a width of 760 becomes
    // 760 by 380.
    const Vec2 size = thing.picture.pixelSize() * (thing.width / thing.picture.pixelSize().x);
    Object& whole = addImage(holder, "Picture", thing.picture, {.size = size}).object();
    if (thing.flipped) whole.setScale(Vec2{-1, 1});
    if (thing.showing == Showing::After || thing.showing == Showing::Later) kit::popInWhenShown(whole);
    if (thing.gap.empty()) return;

    // With a gap there are two images in the same place, and the win swaps the lacking one for the
    // whole. The area is around `thing.at`, not around the holder's origin, because the gap is in
    // stage coordinates. `thing.showing` still governs the holder of both.
    const Sprite lacking = cutOut(thing.picture, Rect::around(thing.at, size), thing.gap);
    schedule(controller, whole, Showing::After);
    schedule(controller, addImage(holder, "Lacking", lacking, {.size = size}).object(), Showing::Before);
}

void addThing(Stage& stage, Object& parent, const Thing& thing) {
    // The subject sits at the pivot, so its children must be placed relative to it: with the pivot
    // at (0, 60), a thing at (76, 136) gets (76, 76). The other parents lie at the origin.
    Object& holder = addBox(parent, thing.name, {.at = thing.at - Vec2(parent.localPosition())});
    if (thing.picture) {
        addPicture(stage.controller, holder, thing);
    } else {
        Path line = thing.line;
        for (Vec2& point : line) point -= thing.at;
        addBox(holder, "Line", {})
            .add<Ink>(line, thing.width, thing.color, thing.filled ? Ink::Look::Filled : Ink::Look::Rounded);
    }
    // The motions run on the holder, so they don't overwrite the flip, which is set on the picture
    // inside.
    auto& animator = holder.add<Animator>(thing.idle);
    if (thing.joy.length() > 0) stage.whenAlive(animator, thing.joy);
    schedule(stage.controller, holder, thing.showing);
}

void addThings(Stage& stage, const Level& level) {
    Object& faded = addBox(stage.picture, "AfterFade", {}).setActive(false);
    stage.controller.showObj_after_fade = faded;
    for (const Thing& thing : level.things) {
        // The held things share one layer, which is that of the first of them.
        if (thing.held && stage.subject.childCount() == 0) stage.subject.moveToFront();
        // `Faded` wins over `held`: such a thing goes to the faded layer and does not move with
        // the subject.
        addThing(stage, thing.showing == Showing::Faded ? faded : thing.held ? stage.subject : stage.picture, thing);
    }
    // The layer was made before the things, which would otherwise cover it.
    faded.moveToFront();
}

void addDots(Stage& stage, const Level& level) {
    if (level.dots == 0) return;
    Object& dots = addBox(stage.picture, "Dots", {});
    // The box lies at the origin, so the points of the stroke serve as positions unchanged.
    for (const Vec2& point : spread(level.stroke, level.dots)) {
        Image& rim =
            addPlate(dots, "Dot", {.at = point, .size = dotSize}, {.color = colors::white, .radius = dotSize.x});
        addPlate(rim, "Centre", fillParent(7), {.color = kit::coral.main, .radius = dotSize.x});
    }
    schedule(stage.controller, dots, Showing::Before);
}

// Makes a dashed copy of the stroke that stays inactive until the controller shows it, and whose
// clip fades it in over 0.3 seconds.
Object& addGuide(Object& root, std::string name, const Path& stroke) {
    Object& guide = addBox(root, std::move(name), {}).setActive(false);
    addBox(guide, "Dashes", {}).add<Ink>(stroke, 12.f, colors::white, Ink::Look::Dashed);
    auto& group = guide.add<CanvasGroup>();
    guide.add<Animator>(Clip().alpha(group, {{0, 0}, {0.3f, 1}}));
    return guide;
}

void addHelp(Object& root, LevelController& controller, const Level& level) {
    controller.hint_img = addGuide(root, "Hint", level.stroke);
    // The hint starts hidden too, but a player may have it open when the win comes.
    controller.objects_to_be_hide.push_back(controller.hint_img);
    if (level.hasTutorial) {
        Object& tutorial = addGuide(root, "Tutorial", level.stroke);
        // 13 waypoints divide the stroke into 12 parts of equal length, so the hand gets evenly
        // spaced points however unevenly the path's own points lie.
        kit::hand(tutorial, {.path = spread(level.stroke, handWaypoints)});
        controller.level_tutorial = tutorial.require<Animator>();
    }
    schedule(controller, *kit::pill(root, "Riddle", level.caption, captionPlace).object().parent(), Showing::Before);
}

void addCelebration(Stage& stage, const Level& level) {
    // Five bursts: at both ends of the stroke and at each quarter between.
    for (const Vec2& point : spread(level.stroke, 5)) {
        ParticleSystem& sparkles =
            kit::addBurst(stage.onWin, "Sparkles", {.kind = kit::Burst::Sparkles, .radius = 130, .count = 8});
        // `onWin` is inactive until the win, so playing by themselves ties the bursts to its
        // appearance.
        sparkles.options.autoPlay = true;
        sparkles.object().setLocalPosition(point);
    }
    // The answer takes the place of the riddle, which the same win hides.
    Place place = captionPlace;
    place.size.x = 520;
    kit::popInWhenShown(
        kit::pill(stage.onWin, "Answer", level.name + "!", place, {.hue = kit::cream}).object().parent());

    Image& tick = addImage(stage.root, "Tick", "kit/disc_mint", {.size = {200, 200}});
    kit::icon(tick, "Check", "kit/check", {.at = {0, 6}, .size = {110, 110}});
    stage.controller.tickObj = tick.object().setActive(false);
}

void configure(LevelController& controller, const Level& level) {
    controller.level_name = level.name;
    controller.ASPECT_HEIGHT_1 = level.fit == Fit::Height;
    controller.ASPECT_WIDTH_0 = level.fit == Fit::Width;
    // The controller keeps a flag beside each time, so a wave or fade at 0 seconds still differs
    // from none.
    controller.are_objs_show_after = level.secondWave.has_value();
    controller.time_to_show = level.secondWave.value_or(0);
    controller.showFadeEffectInLevel = level.fade.has_value();
    controller.time_to_show_fade_effect = level.fade.value_or(0);
    controller.tickDelay = level.tickDelay;
    // `Level::read` refuses a delay below 1, so for levels from a file this is at least 0.9.
    controller.timeToPlayCompletionParticles = level.tickDelay - 0.1f;

    if (level.ambience) {
        controller.levelSound = addAudioSource(controller.object(), {.clip = level.ambience, .loop = true});
        controller.is_bg_off_in_start = true;
    }
    controller.change_game_bg_with_level_bg = level.replacesMusic;
    controller.changeSoundPitch = level.raisesPitch;
    controller.is_bg_off_on_completion = level.endsInSilence;
    controller.reset_bg_volume_on_next_btn = !level.endsInSilence;
}

/// An act looks for the things that it moves by their names, and for sounds, which the level's file may lack.
void wire(Act act, Stage& stage, const Level& level, std::string_view file) {
    // Adds the file and the act to the message of a failed lookup. Other exceptions pass through
    // unchanged.
    try {
        act(stage);
    } catch (const std::out_of_range& missing) {
        throw AssetError(fmt::format("{}: the act \"{}\" {}", file, level.act, missing.what()));
    }
}

int numberOf(const std::string& file) {
    // "zorb/levels/pack/12" gives 12. `stoi` stops at the first character that is no digit, so an
    // extension does no harm, but it throws if the name doesn't begin with a number.
    return std::stoi(file.substr(file.rfind('/') + 1));
}

} // namespace

void buildLevel(Object& root, const Level& level, std::string_view file) {
    root.rect().setPlace(fillParent());
    auto& controller = root.add<LevelController>();
    configure(controller, level);
    addBackdrop(root, level.setting);

    Object& picture = addBox(root, "Picture", {});
    Object& onWin = addBox(root, "OnWin", {.anchor = anchor::fill});
    Stage stage{.root = root,
                .picture = picture,
                .subject = addBox(picture, "Subject", {.at = level.pivot}),
                .onWin = onWin,
                .controller = controller,
                .character = addBox(root, "Character", {}).add<DogAnimationController>(),
                .waker = onWin.add<changeAnimationStateScript>()};
    // The controller must be given its objects before the level runs; `onWin` in particular is
    // shown only through the list that `schedule` fills.
    controller.picture = picture;
    stage.waker.event_name = Stage::alive;
    schedule(controller, onWin, Showing::After);
    stage.whenAlive(stage.subject.add<Animator>(), level.joy);
    stage.cues.event(0.1f, stage.character, &DogAnimationController::play_the_sound, level.sound);

    addThings(stage, level);
    addDots(stage, level);
    addTargets(controller, level);
    addHelp(root, controller, level);
    addCelebration(stage, level);
    if (const Act act = findAct(level.act)) wire(act, stage, level, file);
    // This comes last because the act may add events to `cues` through the stage; a clip handed
    // over earlier would lack them.
    stage.whenAlive(stage.character.object().add<Animator>(), stage.cues);
}

void defineLevels() {
    for (const std::string& file : assets::list(levelFolder)) {
        // The file's name is captured by value, since the list is gone when the template is built.
        // The file is loaded and checked only then, so a faulty level does not keep the others
        // from being defined.
        const auto build = [file](Object& root) { buildLevel(root, Level::read(Data::load(file)), file); };
        const std::string number = std::to_string(numberOf(file));
        if (file.starts_with(packFolder)) {
            templates::define(number, build, levelPack);
        } else {
            templates::define(levelResources + number, build);
        }
    }
}

std::vector<int> builtInLevels() {
    std::vector<int> numbers;
    for (const std::string& file : assets::list(levelFolder)) {
        // The listing covers the pack's folder as well, which lies within the level folder. The
        // numbers keep the order of the listing.
        if (!file.starts_with(packFolder)) numbers.push_back(numberOf(file));
    }
    return numbers;
}

} // namespace fb::zorb
