/*
 * Builds the interface that lies over the games: the home and next-game buttons on one canvas, and
 * the rating and exit panels on one canvas each. Everything hangs under a single GameUiController.
 * The builders store references in its fields and bind the clicks to its methods, so the
 * controller decides what is shown. The two buttons share a CanvasGroup and can be faded together,
 * while the panels stay outside that group.
 */
#include "engine/animation/animation.hpp"
#include "engine/ui/top_layer.hpp"
#include "engine/ui/ui.hpp"
#include "kit/kit.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_ui_controller.hpp"
#include "shell/flow/in_app_review.hpp"
#include "shell/flow/overlay_panels.hpp"
#include "shell/hub/tiles.hpp"
#include "shell/scenes/scenes.hpp"
#include "shell/ui/reward_lock.hpp"

namespace fb::shell {
namespace {

constexpr int starCount = 5;
constexpr float starPitch = 140;

void addHomeButton(Canvas& canvas, GameUiController& overlay) {
    // These come before the picture below, which takes OtherSprite as its first look.
    overlay.OtherSprite = "shell/home_violet";
    overlay.VuzuVaDodevSprite = "shell/home_amber";
    overlay.TictactoeSprite = "shell/home_sky";
    overlay.NumberMerg = "shell/home_coral";

    Object& home = addBox(canvas, "HomeBtn", {.at = {105, -110}, .size = {160, 160}, .anchor = anchor::topLeft});
    overlay.HomeBtnSprite = addImage(home, "Picture", overlay.OtherSprite, {.at = {0, -4}});
    kit::pressable(home, true).onClick(overlay, &GameUiController::LoadSelectionScreen);
    // Starts hidden; the controller shows it through this reference.
    overlay.HomeBtn = home.setActive(false);
}

void addNextGameButton(Canvas& canvas, GameUiController& overlay) {
    // The face and the arrow below start with the "Other" pair, so the names must be set before
    // those images are made.
    overlay.OtherSpriteNext = "shell/next_face_mint";
    overlay.OtherSpriteeArrow = "shell/next_arrow_amber";
    overlay.TictactoeSpriteNext = "shell/next_face_sky";
    overlay.TictactoeSpriteeArrow = "shell/next_arrow_coral";

    Object& holder = addBox(canvas, "nextGame", {.at = {-110, -110}, .size = {168, 150}, .anchor = anchor::topRight});
    // The holder is what gets shown and hidden, and carries the pop-in. The click belongs to the
    // box inside it, so the two effects are attached to different objects.
    overlay.nextGame = holder.setActive(false);
    kit::popInWhenShown(holder);

    Object& next = addBox(holder, "NextGameBtn");
    overlay.NextGameBtnImage = addImage(next, "Face", overlay.OtherSpriteNext, {.at = {0, -4}});
    overlay.nextGameIcon = kit::icon(next, "Icon", "shell/mystery_box", {.at = {0, 8}, .size = {168, 96}});
    overlay.NextGameBtnImageArrow =
        addImage(next, "Arrow", overlay.OtherSpriteeArrow, {.at = {62, -54}, .size = {76, 76}});
    overlay.NextGameBtn = kit::pressable(next, true).onClick(overlay, &GameUiController::OnClickNextGameButton);

    // The unlock belongs to the next game and is stored under its key, never under this button's name.
    auto& lock = addRewardLock(*overlay.NextGameBtn, {.placement = "NextGame", .raw = "nextGame", .once = true});
    // The lock is switched off in two places: the component here and its button below. Both have
    // to be switched on before the reward is asked for.
    lock.setEnabled(false);
    // Relies on addRewardLock giving its button at least one child.
    lock.btn_obj->child(0).add<RewardedSwitching2>();
    overlay.rewardvideoaddCallernextGame = lock;
    overlay.nextGamereward = lock.btn_obj->setActive(false);
}

Animator& addStar(Object& row, int position, GameUiController& overlay) {
    // Positions count from 0, so with five stars x runs from (0 - 2) * 140 = -280 through 0 to
    // 280. The row is centred only for an odd count; an even one would sit half a pitch to the
    // left.
    const int middle = starCount / 2;
    const float x = static_cast<float>(position - middle) * starPitch;
    Image& socket = addImage(row, fmt::format("Star{}", position + 1), "shell/star_socket", {.at = {x, 0}});
    // Passes the position from 0 to 4, although the objects are named Star1 to Star5.
    kit::pressable(socket, true).onClick(overlay, &GameUiController::ShowRateGameFun, position);

    // At scale 0 the lit star is invisible and only the socket shows, until its animator is
    // enabled.
    Object& lit = addImage(socket, "Lit", "shell/star_lit").object().setScale(0);
    // The clip animates one number, so the scale is read from x alone.
    const auto size = [](const Object& star) { return star.scale().x; };
    const auto resize = [](Object& star, float scale) { star.setScale(scale); };
    // The star grows from 0 to 1.05 in 0.3 seconds while it turns from 50 degrees to upright.
    // OutBack overshoots before it settles, and the star then rests slightly larger than its
    // normal size.
    auto& animator = lit.add<Animator>(Clip()
                                           .value<float>(lit, size, resize, {{0, 0}, {0.3f, 1.05f, Ease::OutBack}})
                                           .angle({{0, 50}, {0.3f, 0, Ease::OutQuad}}));
    animator.setEnabled(false);
    return animator;
}

void addRateUsPanel(Canvas& canvas, GameUiController& overlay) {
    auto panel = kit::panel(canvas, "RateUsPanal", {.title = "Rate Us", .icon = "shell/delighted", .hue = kit::amber});
    panel.object().add<TopLayer>();
    panel.object().add<DisableRateusPanal>();
    panel.paragraph("Having fun with Fiddlebox?\nTap a star to tell us!");
    Object& stars = panel.row("Stars", 140);
    // The animators are appended in the order of the positions that the stars pass on a click, so
    // the two must keep the same sequence.
    for (int position = 0; position < starCount; ++position)
        overlay.Anim.emplace_back(addStar(stars, position, overlay));

    Button& later = panel.textButton("RateLater", "Not now");
    // Removes the handlers that the button came with, which leaves RateusClose as the only one.
    later.clicked.clear();
    later.onClick(overlay, &GameUiController::RateusClose);
    overlay.RateUsPanal = panel.object();
}

void addExitPanel(Canvas& canvas, GameUiController& overlay) {
    // Set low, so that its last button stays clear of a medium rectangle in the middle of the screen.
    auto panel = kit::panel(canvas, "ExitPanal", {.title = "Leaving?", .icon = "shell/goodbye", .lift = -140});
    panel.paragraph("Do you want to quit the game?", 1);
    panel.button("ExitYes", {.label = "Quit", .hue = kit::coral, .silent = true})
        .onClick(overlay, &GameUiController::Exit);
    panel.button("ExitNo", {.label = "Keep playing", .silent = true}).onClick(overlay, &GameUiController::ExitOff);

    panel.object().add<TopLayer>();
    panel.object().add<NoAdsShowOnPanal>();
    // Game time stands still while it is open, so it must not start out transparent.
    panel.object().add<ExitPanel>().mainCanvasGroup = panel.object().require<CanvasGroup>();
    overlay.ExitPanal = panel.object();
}

} // namespace

void addOverlay(Object& scene) {
    Object& owner = scene.addChild("GameUiController");
    auto& overlay = owner.add<GameUiController>();
    owner.add<InAppReview>();
    overlay.sceneName = tileScenes();

    Canvas& buttons = addCanvas(owner, "OverlayButtons", {.order = order::overlayButtons});
    overlay.CanvasGroupToBtn = buttons.object().add<CanvasGroup>();
    addHomeButton(buttons, overlay);
    addNextGameButton(buttons, overlay);

    // Order belongs to a canvas, so each panel needs its own: the buttons at 100 lie below the
    // covers at 120, the rating panel at 130 above them.
    addRateUsPanel(addCanvas(owner, "RateUsCanvas", {.order = order::rateUs}), overlay);
    addExitPanel(addCanvas(owner, "ExitCanvas", {.order = order::exitPanel}), overlay);
}

} // namespace fb::shell
