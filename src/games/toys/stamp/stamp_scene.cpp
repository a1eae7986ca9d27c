/*
 * Builds the stamp desk and registers both scenes of this toy. The papers, the stamp with its
 * button, and the row of stamp choices are made in turn, and each step hands its objects to
 * StampScripts, which runs the game from them. The position of an entry in the table of choices is
 * the stamp's number throughout: it selects the imprint, the ink and the ring, and it is what gets
 * saved.
 */
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "engine/ui/layout.hpp"
#include "games/toys/stamp/paper_peels.hpp"
#include "games/toys/stamp/stamp_scripts.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::stamp {
namespace {

constexpr int paperCount = 8;
const Vec2 stackCentre{-70, 60};
const Vec2 imprintPlace{0, -120};

struct Choice {
    const char* button;
    const char* hue;
    void (StampScripts::*choose)(int);
    bool locked;
};

// Reordering these rows changes which stamp a saved number means, and addChoices picks the green,
// red and gold tiles by position 2, 3 and 4.
constexpr Choice choices[] = {
    {"StampSky", "sky", &StampScripts::SetBallOnReward, false},
    {"StampViolet", "violet", &StampScripts::SetBallOnReward, false},
    {"StampGreenLock", "mint", &StampScripts::SetBallOnRewardgreen, true},
    {"StampRedLock", "coral", &StampScripts::SetBallOnRewardRecd, true},
    {"StampGoldLock", "amber", &StampScripts::SetBallOnReward, true},
};

Sprite imprintOf(const Choice& choice) {
    return fmt::format("stamp/imprint_{}", choice.hue);
}

void addPapers(Canvas& canvas, StampScripts& toy) {
    // Shifted by paperPlace so that a paper lying at paperPlace inside the stack appears at
    // stackCentre: (-197, 284) + (127, -224) = (-70, 60).
    Object& stack = addBox(canvas, "Stack", {.at = stackCentre - StampScripts::paperPlace});
    for (int i = 0; i < paperCount; ++i) {
        // Gives -3 to 3 in a scattered but fixed order: -3, 2, 0, -2, 3, 1, -1, -3 for the eight
        // papers. Paper 4 gets 3, so it lies (18, -12) off its place and is turned by 3.6 degrees.
        const auto untidiness = static_cast<float>(i * 5 % 7 - 3);
        const Place place{.at = StampScripts::paperPlace + Vec2{6, -4} * untidiness};
        Image& sheet = addImage(stack, "Paper", fmt::format("stamp/letter_{}", kit::brightHues[i % 5].name), place);
        // These papers carry ApplyStencil only for the imprint. They have no TutorialPositions,
        // which its drag handler reads, so they must not receive touches.
        sheet.setTakesTouches(false);
        Object& paper = sheet.object().setLocalAngle(untidiness * 1.2f);

        auto& stencil = paper.add<ApplyStencil>();
        for (const Choice& choice : choices) stencil.StampSp.push_back(imprintOf(choice));
        stencil.StampImage = addImage(paper, "Imprint", stencil.StampSp[0], {.at = imprintPlace});
        stencil.StampImage->object().setLocalAngle(9).setActive(false);

        // Lasts 0.22 s, the time that StempGoDesiredPos waits before it hides the paper. Change
        // both together.
        const Clip flyOff = Clip()
                                .offset({{0, {0, 0}}, {0.22f, {-1000, 420}, Ease::InQuart}})
                                .angle({{0, 0}, {0.22f, 30, Ease::InCubic}});
        auto& flip = paper.add<Animator>().onTrigger("Def", flyOff, Then::Hold).onTrigger("Def1", Clip());
        // Stays off until the paper has been stamped; StempGoDesiredPos enables it just before the
        // trigger.
        flip.setEnabled(false);
        toy.PaperRect.emplace_back(paper);
        toy.stempObject.emplace_back(flip);
        toy.ApplyTensile.emplace_back(stencil);
    }
}

void addStamp(Canvas& canvas, StampScripts& toy) {
    toy.ApproveInk = addImage(canvas, "Ink", "stamp/ink_sky", {.at = {370, -270}});
    toy.StempInitialPos = addBox(canvas, "Rest", {.at = {300, 430}});
    // The handle lands 110 above the centre of the imprint, at (-70, 50).
    toy.DesiredStempPos = addBox(canvas, "Landing", {.at = stackCentre + imprintPlace + Vec2{0, 110}});
    toy.Stemp = addImage(canvas, "Stamp", "stamp/handle", toy.StempInitialPos->rect().place()).object();
    // The squash takes 0.08 s and must fit into the 0.09 s for which StempGoDesiredPos keeps this
    // animator on.
    toy.StempAnim = toy.Stemp->add<Animator>(Clip().stretch({{0, {1, 1}}, {0.04f, {1.08f, 0.84f}}, {0.08f, {1, 1}}}));
    toy.StempAnim->setEnabled(false);

    const Place place{.at = {0, 460}, .size = {560, 150}, .anchor = anchor::bottom};
    Button& button = kit::button(canvas, "StampButton", place, {.label = "Stamp!", .hue = kit::coral, .silent = true});
    button.onClick(button.object().add<StampDragHendler>(toy), &StampDragHendler::BtnClickFun);
    kit::breathe(button, 0.03f);
}

/// Every tile, locked or not, rings itself when chosen.
void addChoices(Canvas& canvas, StampScripts& toy) {
    Object& row = addBox(canvas, "Choices", {.at = {0, 272}, .size = {1040, 160}, .anchor = anchor::bottom});
    std::vector<Ref<Object>> tiles;
    for (int n = 0; const Choice& choice : choices) {
        Button& button = kit::choice(row, choice.button, {.size = {160, 150}}, imprintOf(choice));
        // RewardActive comes second because it reads the StampIndux that the first handler writes.
        button.onClick(toy, choice.choose, n++).onClick(toy, &StampScripts::RewardActive);
        toy.FigetReward.emplace_back(button.object().child("Chosen"));
        if (choice.locked) addRewardLock(button, {.placement = choice.button});
        toy.InkSp.emplace_back(fmt::format("stamp/ink_{}", choice.hue));
        tiles.emplace_back(button.object());
    }
    row.add<RowLayout>(LineLayoutOptions{.spacing = 50});
    toy.SwipeReward = {tiles[2], tiles[3]};
    toy.RewardedBtn = tiles[4];
}

void buildStampScene(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "stamp/desk");
    addNextGameIcon(scene);

    auto& toy = scene.addChild("Toy").add<StampScripts>();
    Canvas& canvas = addCanvas(scene, "Desk");
    // These three calls fill the lists that StampScripts::start reads, so they must be finished
    // before it runs.
    addPapers(canvas, toy);
    addStamp(canvas, toy);
    addChoices(canvas, toy);
    toy.StempCountText = kit::pill(canvas, "Count", "0", kit::topCentre, {.icon = "stamp/handle"});
}

} // namespace

void install() {
    scenes::define("Stamp", buildStampScene);
    scenes::define("SteakerPeels", buildStickerScene);
}

} // namespace fb::stamp
