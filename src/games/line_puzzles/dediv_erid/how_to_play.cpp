/*
 * Builds the how-to-play panel and the first-visit overlay, and runs both. A page number ties the
 * parts together: 0 is the demo board and 1 the tips, and the same number indexes the pages and
 * their arrow buttons. Opening the panel sets the game status to Intro, which makes the board
 * refuse touches, and OK gives play back or loads the level. The demo is a chain in which the end
 * of one step's clip starts the next, until startOver clears the board for another round.
 */
#include "games/line_puzzles/dediv_erid/how_to_play.hpp"

#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/builders.hpp"
#include "games/line_puzzles/dediv_erid/block.hpp"
#include "games/line_puzzles/dediv_erid/game_define.hpp"
#include "kit/kit.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/util/feedback.hpp"

#include <array>

namespace fb::dediv_erid {
namespace {

constexpr const char* firstVisitKey = "IsToturialInGameDone";
constexpr const char* pageSeenKey = "IsToturialHowToPlayDone";
// Equals no page index, so showOnly hides both pages and the shared controls when given this.
constexpr int noPage = -1;

// Reads the global input rather than clicks on its own object, so a press elsewhere on the screen
// hides it as well.
class HiddenByTouch : public Component {
    void update() override {
        if (input::pressed()) object().setActive(false);
    }
};

void nudge(Object& button) {
    tween::scale(button, button.scale(), 0.5f).from(1.1f).ease(Ease::Linear).loops(3, Loop::Yoyo);
}

// Maps a step to its place on a board four cells wide and three high. Step 5 is cell 1, column 1
// of row 0, which gives (-0.5, 1) x 140 + (0, 80) = (-70, 220). Neighbouring steps must be
// neighbouring cells, because one straight line joins them, and the list needs one cell more than
// ToturialScripts::steps.
Vec2 demoPoint(int step) {
    constexpr std::array cells{0, 4, 8, 9, 5, 1, 2, 3, 7, 6, 10, 11};
    constexpr float pitch = 140;
    return Vec2(cells[step] % 4 - 1.5f, 1 - cells[step] / 4) * pitch + Vec2{0, 80};
}

Image& addDemoBlock(Object& page, int step, Color color) {
    return addImage(page, "Block", "dediv_erid/block", {.at = demoPoint(step), .size = {140, 140}}, {.color = color});
}

void addDemoStep(Object& page, ToturialScripts& demo, int step) {
    constexpr float thickness = 42;
    constexpr float duration = 0.24f;
    const Vec2 from = demoPoint(step - 1);
    const Vec2 to = demoPoint(step);
    // The plate is centred between both points and is longer than their distance by its thickness,
    // so lines overlap at the corners. Two cells side by side give 182 by 42.
    Image& line = addPlate(page, "Line", {.at = (from + to) / 2.f, .size = glm::abs(to - from) + thickness},
                           {.color = kit::mint.lip.withAlpha(0), .radius = thickness});
    // The line appears while the empty face of the block it reaches fades out, both within the
    // first half. The event at the end calls PlayAnim, which starts the next step.
    const Clip draw = Clip("Draw")
                          .alpha(line, {{0, 0}, {duration / 2, 1}})
                          .alpha(demo.InnterSprite[step - 1], {{0, 1}, {duration / 2, 0}})
                          .event(duration, demo, &ToturialScripts::PlayAnim);
    demo.Anim.emplace_back(line.object().add<Animator>().addState(draw));
}

Object& addDemoPage(Object& pages) {
    Object& page = addBox(pages, "DrawPage");
    auto& demo = page.add<ToturialScripts>();
    for (int step = 0; step <= ToturialScripts::steps; ++step) {
        addDemoBlock(page, step, kit::mint.light);
        // The start block gets no empty face, as the demo begins there. The face of step n is
        // therefore at index n - 1, as is its animator.
        if (step > 0) demo.InnterSprite.emplace_back(addDemoBlock(page, step, restColor));
    }
    for (int step = 1; step <= ToturialScripts::steps; ++step) addDemoStep(page, demo, step);
    kit::icon(page, "Start", "dediv_erid/smile", {.at = demoPoint(0), .size = {90, 90}});
    kit::label(page, "Words", "Fill every block\nwith one line", {.at = {0, -230}, .size = {700, 140}},
               {.size = 52, .color = kit::ink.main});
    return page.setActive(false);
}

Object& addTipsPage(Object& pages) {
    constexpr std::array<std::array<const char*, 2>, 3> tips{
        {{"dediv_erid/smile", "Tap the start block to clear the line"},
         {"kit/hand", "Lift your finger any time, then carry on"},
         {"kit/bulb", "A hint draws the next few steps"}}};
    Object& page = addBox(pages, "TipsPage");
    float y = 200;
    for (const auto& [picture, words] : tips) {
        addPlate(page, "Plate", {.at = {0, y}, .size = {720, 170}},
                 {.color = kit::cream.lip.withAlpha(0.55f), .radius = 44});
        kit::icon(page, "Icon", picture, {.at = {-265, y}, .size = {120, 120}});
        kit::label(page, "Words", words, {.at = {80, y}, .size = {500, 140}}, {.size = 46, .color = kit::ink.main});
        // The rows land at 200, 5 and -190, which leaves 25 between plates 170 high.
        y -= 195;
    }
    return page.setActive(false);
}

Image& addArrow(Object& row, ToTurialBtnBackPanalNew& help, int page) {
    Image& disc = addImage(row, page == 0 ? "PreviousPage" : "NextPage", help.GreenBtn,
                           {.at = {page == 0 ? -110 : 110, 0}, .size = {124, 124}});
    kit::icon(disc, "Icon", "kit/play", {.size = {52, 52}}).object().setLocalAngle(page == 0 ? 180 : 0);
    Button& tab = kit::pressable(disc, true).onClick(callback(help, &ToTurialBtnBackPanalNew::LeftRightBtn, page));
    // Buttn is indexed by page, so the arrow for page 0 has to be added before the one for page 1.
    help.Buttn.emplace_back(tab);
    return disc;
}

} // namespace

void ToTurialBtnBackPanalNew::start() {
    if (settings::getInt(firstVisitKey) == 0) InGameInitialToturial->setActive(true);
    // Set before the level loads, so that the next OK resumes play instead of loading the level
    // again.
    GameDefine::instance->IsToturialFirstTimeClosed = true;
    settings::setInt(firstVisitKey, 1);
    GameDefine::instance->LoadDifficultyFun();
}

Routine ToTurialBtnBackPanalNew::SetBtn(int Indux, bool CanScale) {
    constexpr float fadeTime = 0.35f;
    // takesTouches asks for Play, so this stops drags, hints and undo on the board behind the
    // panel.
    GameManager::Instance->GameStatus = GameState::Intro;
    ToturialBackPanalOpen->setActive(true);
    if (CanScale) {
        // Starts from the clear colour again, or a second opening would begin with the backdrop
        // already dark.
        ToturialBackPanalOpenBackImage->setColor(back);
        tween::fade(ToturialBackPanalOpenBackImage, 0.91f, fadeTime).ease(Ease::Linear);
        co_await seconds(fadeTime);
    }
    showOnly(Indux);
    // The arrow that leads to the page on show is dark, and showOnly makes it unpressable too.
    // Savedindux then lets the panel reopen on the same page.
    LeftBtn->setSprite(Indux == 0 ? DarkBtn : GreenBtn);
    RightBtn->setSprite(Indux == 0 ? GreenBtn : DarkBtn);
    Savedindux = Indux;
    settings::setInt(pageSeenKey, 1);
}

void ToTurialBtnBackPanalNew::showOnly(int page) const {
    for (const Ref<Object>& control : ToturialBtnOn) control->setActive(page != noPage);
    for (int i = 0; i < std::ssize(Totoruals); ++i) {
        Buttn[i]->setInteractable(i != page);
        Totoruals[i]->setActive(i == page);
    }
}

// Also opens the panel when called through ShowToturialOnBtn, since SetBtn activates it. Passing
// false skips the backdrop fade and its wait.
void ToTurialBtnBackPanalNew::LeftRightBtn(int page) {
    shell::click();
    run(SetBtn(page, false));
}

void ToTurialBtnBackPanalNew::OkBtnOnToturial() {
    shell::click();
    ToturialBackPanalOpen->setActive(false);
    showOnly(noPage);
    // Reads the old flag and leaves it true in one go. If it was true, the level is already loaded
    // and play resumes; otherwise closing the panel is what loads it.
    if (std::exchange(GameDefine::instance->IsToturialFirstTimeClosed, true)) {
        GameManager::Instance->GameStatus = GameState::Play;
    } else {
        GameDefine::instance->LoadDifficultyFun();
    }
}

void ToTurialBtnBackPanalNew::ScalenextBtn() const {
    nudge(Buttn.at(1)->object());
}

void ToTurialBtnBackPanalNew::OkBtnScale() const {
    nudge(*OkBtn);
}

void ToturialScripts::PlayAnim() {
    // The last clip's end event still calls this with Indux at 11, and must not read past the end
    // of Anim.
    if (Indux >= steps) return;
    Anim[Indux]->setEnabled(true);
    Anim[Indux]->play("Draw");
    // The restart is scheduled as the last clip starts, not as it ends, so the 0.5 seconds cover
    // 0.24 of drawing and 0.26 of the finished board. A full round takes about 3.4 seconds.
    if (++Indux == steps) run(startOver(0.5f));
}

Routine ToturialScripts::startOver(float delay) {
    if (delay > 0) co_await seconds(delay);
    Indux = 0;
    for (const Ref<Animator>& step : Anim) {
        step->reset();
        step->setEnabled(false);
    }
    // The clips faded these out, so they are made opaque again to show an empty board before the
    // first step.
    for (const Ref<Image>& face : InnterSprite) face->setAlpha(1);
    co_await seconds(0.5f);
    PlayAnim();
}

ToTurialBtnBackPanalNew& addHowToPlay(Object& canvas) {
    auto& help = canvas.addChild("HowToPlay").add<ToTurialBtnBackPanalNew>();
    Object& welcome = kit::slab(canvas, "FirstVisit", {.at = {0, 560}, .size = {860, 170}}, kit::cream);
    kit::label(welcome, "Words", "Fill every block with one line!", fillParent(30), {.color = kit::ink.main});
    welcome.add<HiddenByTouch>();
    help.InGameInitialToturial = welcome.setActive(false);

    auto panel = kit::panel(canvas, "HowToPlayPanel", {.title = "How to play", .hue = kit::violet, .lift = 40});
    help.ToturialBackPanalOpen = panel.object();
    help.ToturialBackPanalOpenBackImage = panel.object().getInChildren<Image>();
    help.back = kit::ink.lip.withAlpha(0);
    help.GreenBtn = "kit/disc_mint";
    help.DarkBtn = "kit/disc_ink";
    Object& pages = panel.row("Pages", 610);
    // The order here fixes the page numbers that the arrows pass to LeftRightBtn.
    help.Totoruals = {addDemoPage(pages), addTipsPage(pages)};
    Object& arrows = panel.row("Arrows", 124);
    help.LeftBtn = addArrow(arrows, help, 0);
    help.RightBtn = addArrow(arrows, help, 1);
    // Silent because OkBtnOnToturial makes the click itself.
    help.OkBtn = panel.button("Ok", {.label = "OK", .silent = true})
                     .onClick(help, &ToTurialBtnBackPanalNew::OkBtnOnToturial)
                     .object();
    help.ToturialBtnOn = {arrows, help.OkBtn};
    return help;
}

} // namespace fb::dediv_erid
