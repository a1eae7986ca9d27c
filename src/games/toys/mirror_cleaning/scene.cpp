/*
 * Builds the mirror scene: a toy object that carries the card, its manager and its progress, and a
 * canvas with the mirrors, choices, sponge and bar. The order of the calls matters. The card
 * exists first, so that each mirror can add its dirt to the card's list; the choices come after
 * the mirrors, because they copy their pictures; and the bar needs the card's progress to listen
 * to. No dirt is set up for wiping until the toy starts and hangs a mirror.
 */
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/ui.hpp"
#include "games/toys/mirror_cleaning/erase_progress.hpp"
#include "games/toys/mirror_cleaning/mirror.hpp"
#include "kit/choices.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::mirror_cleaning {
namespace {

struct Mirror {
    const char* shape;
    float brushScale;
};

// The position here is the index that is stored under chosenKey, sent in the event and used in the
// card's list. Reordering the entries would give players with a stored choice another mirror.
constexpr Mirror mirrors[] = {{"oval", 2.3f}, {"arch", 2.6f}, {"round", 2.2f}, {"heart", 2.1f}};
const Place wallPlace{.at = {0, 220}, .size = {900, 1020}};

void addScratchCard(MirrorCleaningMain& toy) {
    auto& card = toy.object().add<ScratchCard>();
    card.toy = toy;
    card.MaskQuality = ScratchCard::Quality::Medium;
    card.manager = toy.object().add<ScratchCardManager>();
    card.manager->Card = card;
    // ScratchCard::awake subscribes to this component, so the link has to be set by then.
    card.progress = toy.object().add<EraseProgress>();
    card.progress->Card = card;
    toy.scratchCard = card;
}

void addMirror(Canvas& canvas, MirrorCleaningMain& toy, const Mirror& mirror) {
    const Sprite clean = fmt::format("mirror_cleaning/mirror_{}", mirror.shape);
    // MirrorSoundHook checks for this tag; without it a wipe makes no squeak.
    Object& glass = addImage(canvas, "Mirror", clean, wallPlace).object().setTag("Ball");
    Image& dirt = addImage(glass, "Dirt", fmt::format("mirror_cleaning/dirt_{}", mirror.shape), fillParent());
    toy.Mirrors.emplace_back(glass);
    // Grows in step with Mirrors, so one index finds both the glass and its dirt.
    toy.scratchCard->multipleTexuterWorkings.push_back({dirt.object(), mirror.brushScale});

    glass.add<MirrorSoundHook>(toy);
}

void addChoices(Canvas& canvas, MirrorCleaningMain& toy) {
    kit::ChoiceRowLook look{.key = chosenKey};
    for (const Ref<Object>& mirror : toy.Mirrors) look.pictures.push_back(mirror->require<Image>().sprite());
    auto& row = kit::choiceRow(canvas, "MirrorChoice", look);
    row.picked.subscribe(toy, &MirrorCleaningMain::ChangeMirror);
    // The lock goes on the last tile, which is the heart.
    addRewardLock(*row.tiles.back(), {.placement = "MirrorShape"});
}

void addSponge(Canvas& canvas) {
    auto& sponge = addBox(canvas, "Sponge", {}).add<MirrorCleanDot>();
    sponge.initialPos = {330, -410};
    // Glow and bubbles share this box, so one setActive shows or hides both.
    Object& foam = addBox(sponge, "Foam", {}).setActive(false);
    addImage(foam, "Glow", "kit/glow", {.size = {340, 340}});
    addParticles(foam, "Bubbles",
                 {.sprites = {"mirror_cleaning/bubble"},
                  .rate = 36,
                  .radius = 70,
                  .life = {0.5f, 1},
                  .speed = {30, 140},
                  .size = {24, 70},
                  .gravity = -120});
    addImage(sponge, "Picture", "mirror_cleaning/sponge");
    sponge.Particle = foam;
}

void buildScene(Object& scene) {
    addCamera(scene, {.size = 5});
    addBackdrop(scene, "mirror_cleaning/bathroom");
    addNextGameIcon(scene);

    auto& toy = scene.addChild("Toy").add<MirrorCleaningMain>();
    addScratchCard(toy);
    Canvas& canvas = addCanvas(scene, "Wall", {.mode = CanvasMode::Camera});
    for (const Mirror& mirror : mirrors) addMirror(canvas, toy, mirror);
    addChoices(canvas, toy);
    addSponge(canvas);

    Object& centre = addBox(canvas, "Celebration", {.at = wallPlace.at});
    toy.FinalParticle = {kit::addBurst(centre, "Sparkles", {.kind = kit::Burst::Sparkles, .radius = 520, .count = 40}),
                         kit::addBurst(centre, "Confetti", {.kind = kit::Burst::Confetti, .radius = 560, .count = 70})};
    auto& bar = kit::bar(canvas, "Progress", {.at = {0, -104}, .size = {560, 60}, .anchor = anchor::top}, kit::sky);
    bar.object().add<ScratchDemoUI>(*toy.scratchCard->progress, bar);
    kit::hand(canvas, {.path = {{-160, 380}, {160, 260}, {-160, 140}},
                       .caption = "Wipe it clean",
                       .captionAt = {0, -220},
                       .hidesAtFirstTouch = true});
}

} // namespace

void install() {
    scenes::define("MirrorCleaning", buildScene);
}

} // namespace fb::mirror_cleaning
