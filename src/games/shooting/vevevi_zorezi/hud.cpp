/*
 * Builds the canvas of a level in code: counters, buttons, offers, win and loss panels, exit panel
 * and fade. Each helper creates its objects, connects their clicks to GameUI or the level manager,
 * and leaves references in those two for later use. The order of the calls in addHud matters, both
 * for which panel covers which and because some helpers rely on what earlier ones stored. Panels
 * are built hidden or handed over ready-made, and other code decides when they appear. A separate
 * overlay canvas carries the bucks that fly to the counter.
 */
#include "games/shooting/vevevi_zorezi/hud.hpp"

#include "engine/animation/animation.hpp"
#include "engine/assets/data.hpp"
#include "engine/particles/particles.hpp"
#include "engine/ui/ui.hpp"
#include "games/shooting/vevevi_zorezi/flying_items.hpp"
#include "games/shooting/vevevi_zorezi/game_play.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "games/shooting/vevevi_zorezi/level_manager.hpp"
#include "games/shooting/vevevi_zorezi/player_controller.hpp"
#include "games/shooting/vevevi_zorezi/props.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"
#include "games/shooting/vevevi_zorezi/ui_parts.hpp"
#include "kit/kit.hpp"
#include "monetization/app/placements.hpp"
#include "shell/flow/game_ui_controller.hpp"

namespace fb::vevevi_zorezi {
namespace {

using Manager = DarErerevGameManager;

// Shared by the counter in the level and the target on the bucks overlay. Were the two to differ,
// the flying bucks would land beside the counter.
const Place bucksPlace{.at = {-108, -100}, .size = {184, 90}, .anchor = anchor::topRight};

// Makes a round from two stacked pictures: child 0 is the dimmed spent one, child 1 the bright one
// above it. Manager::CheckBullets hides child 1 when the round is fired, so this order has to
// stay.
Template ammunitionIcon(const char* picture) {
    return {"Round", [picture](Object& icon) {
                addImage(icon, "Spent", art("round_plain"), {}, {.color = colors::black.withAlpha(0.35f)});
                addImage(icon, "Unspent", art(picture));
            }};
}

// The top row, between the overlay's corners: restart and pause, the level with its bullets, skip.
constexpr float restartX = -272;
constexpr float pauseX = -140;
constexpr float levelX = 62;
// Half of this on either side of levelX reaches from -66 to 190. With buttons 120 wide, that
// leaves 14 units to the pause button, which ends at -80, and 12 to the skip button, which starts
// at 202.
constexpr float levelWidth = 256;
constexpr float skipX = 262;

// Takes the full path of the icon, unlike addBottomButton, which passes its own through art().
// Buttons are silent by default because their handlers play the click; a button whose handler
// doesn't must pass false, as Pause does.
Button& addTopButton(GameUI& ui, const char* name, float x, const char* icon, const kit::Hue& hue, bool silent = true) {
    const Place place{.at = {x, -104}, .size = {120, 120}, .anchor = anchor::top};
    return kit::button(ui.TopBar, name, place, {.icon = icon, .hue = hue, .silent = silent});
}

Button& addBottomButton(GameUI& ui, const char* name, int slot, const char* icon, const kit::Hue& hue) {
    // Slots count from the middle, 212 units apart. A width of 160 leaves gaps of 52, so slots -2
    // to 2 cover -504 to 504.
    const Place place{.at = {slot * 212, 254}, .size = {160, 140}, .anchor = anchor::bottom};
    Button& button = kit::button(ui.BottomBarHolds, name, place, {.icon = art(icon), .hue = hue, .silent = true});
    button.object().find("Icon")->setScale(1.3f);
    return button;
}

void addCounters(GameUI& ui) {
    ui.levelText =
        kit::pill(ui.TopBar, "Level", "", {.at = {levelX, -68}, .size = {levelWidth, 96}, .anchor = anchor::top},
                  {.hue = kit::cream});
    ui.BucksTexts = kit::pill(ui.TopBar, "Bucks", "0", bucksPlace, {.icon = art("bucks")});
    // The animator goes on the label's parent, so the whole pill swells rather than the digits
    // alone. It starts disabled, and GameUI::pulseCounter switches it on and off.
    auto& pulse =
        ui.BucksTexts->object().parent()->add<Animator>(Clip().scale({{0, 1}, {0.1f, 1.15f}, {0.2f, 1}}).loop());
    pulse.setEnabled(false);
    ui.pasykNotekiAnim = {pulse};

    ui.BulletBar =
        addBox(ui.TopBar, "BulletBar", {.at = {levelX, -164}, .size = {levelWidth, 80}, .anchor = anchor::top});
    // The manager builds its row of rounds from these three 0.02 s after its start, so they have
    // to be set by then.
    ui.manager->bulletHold = ui.BulletBar;
    ui.manager->blackBullet = ammunitionIcon("round_plain");
    ui.manager->goldenBullet = ammunitionIcon("round_gold");
}

kit::Panel addOffer(GameUI& ui, const char* name, const kit::PanelLook& look, const char* pitch) {
    auto panel = kit::panel(ui.canvas, name, look);
    panel.caption(pitch);
    return panel;
}

Button& addWatchButton(kit::Panel& panel, const char* name, const char* label) {
    return panel.button(name, {.label = label, .icon = "kit/video", .silent = true});
}

/// Silent, since its handler plays the click.
Button& addRefusal(kit::Panel& panel, const char* label = "No thanks") {
    Button& button = panel.textButton("NoThanks", label);
    // Clearing drops every handler, so it has to happen before a caller adds its own with onClick.
    button.clicked.clear();
    return button;
}

// A refusal that needs nothing but its panel closed. Where refusing must also restore play, as on
// the skip offer, use addRefusal with a handler of its own.
Button& addCloser(kit::Panel& panel) {
    auto& closer = panel.object().add<DarErerevButtonManager>();
    closer.DisableObject = panel.object();
    return addRefusal(panel).onClick(closer, &DarErerevButtonManager::ClickBtn);
}

// Adds the lock, the hint and the hidden lesson to a weapon's button. Both weapon.button and
// ui.UpPanal must exist already.
void addWeaponLessons(GameUI& ui, WeaponButton& weapon, ToturialClicable::Step step) {
    weapon.lock = kit::badge(weapon.button, "kit/lock");
    weapon.lockedHint = addBox(weapon.button, "LockedHint", {.at = {0, 130}}).setActive(false);
    kit::pill(weapon.lockedHint, "Hint", "Locked", {.size = {220, 80}});
    // The lesson takes over the button's place under another parent. It lies exactly on the button
    // only as long as the cover and the bottom bar share the same frame.
    weapon.tutorial = addBox(ui.UpPanal, "Lesson", weapon.button->rect().place()).setActive(false);
    kit::hand(weapon.tutorial, {.caption = "Try it!", .captionAt = {0, 220}});
    auto& lesson = weapon.tutorial->add<ToturialClicable>();
    lesson.ClickAbleIndux = step;
    lesson.OffObjects = weapon.tutorial;
}

// Gathers the parts of a button that change with the weapon's state. The lock, hint, lesson and
// offer are still unset in the result; addWeaponLessons and addWeaponOffers fill them in.
WeaponButton makeWeaponButton(Button& button) {
    // The group lets unlock() set the opacity of the button and its children together.
    WeaponButton weapon{.button = button, .group = button.object().getOrAdd<CanvasGroup>()};
    weapon.image = button.object().find("Icon")->require<Image>();
    weapon.plusSign = addPlate(button, "Count", {.at = {-8, -8}, .size = {64, 64}, .anchor = anchor::topRight},
                               {.color = kit::mint.main, .radius = 32})
                          .object();
    weapon.counter = kit::label(weapon.plusSign, "Number", "", fillParent(), {.size = 46});
    return weapon;
}

void addWeaponOffers(GameUI& ui) {
    auto rocket = addOffer(ui, "BazookaOffer", {.title = "Bazooka", .icon = art("bazooka_icon"), .hue = kit::sky},
                           "One rocket with a big blast");
    addWatchButton(rocket, "BuyBazooka", "Get it").onClick(ui, &GameUI::BuyBazukaFun);
    auto grenade = addOffer(ui, "GrenadeOffer", {.title = "Grenade", .icon = art("grenade_icon"), .hue = kit::sky},
                            "Lob it over any wall");
    addWatchButton(grenade, "BuyGrenade", "Get it").onClick(ui, &GameUI::BuyGernateFun);
    // Walks over pointers so that both offers get the same closer and behaviours without copying
    // the panels.
    for (kit::Panel* offer : {&rocket, &grenade}) {
        addCloser(*offer);
        offer->object().add<CheckIfPlayOrNot>();
        offer->object().add<PlaySound>();
    }
    ui.bazooka.offer = rocket.object();
    ui.grenade.offer = grenade.object();
}

void addAvatarOffer(GameUI& ui) {
    for (int avatar = 0; avatar < avatarCount; ++avatar) {
        // Both lists are filled in the same order, so one avatar index picks matching bright and
        // dull portraits.
        ui.charToFillFull.push_back(art(fmt::format("portrait_{}", avatar)));
        ui.charToFillDull.push_back(art(fmt::format("portrait_dull_{}", avatar)));
    }
    auto panel = kit::panel(ui.canvas, "AvatarOffer", {.title = "New Hero", .hue = kit::violet});
    ui.CharImageDull = panel.picture(ui.charToFillDull[0], 420);
    // The bright portrait is a child that fills the dull one. Fading it between 1 and 0.3 in the
    // tease below lets the dull picture show through.
    ui.CharImage = addImage(ui.CharImageDull, "Full", ui.charToFillFull[0], fillParent(), {.preserveAspect = true});
    ui.CharParticle =
        kit::addBurst(ui.CharImageDull, "Confetti", {.kind = kit::Burst::Confetti, .radius = 420, .count = 50});
    const Clip tease = Clip().alpha(ui.CharImage, {{0, 1}, {0.9f, 0.3f}, {1.8f, 1}}).loop();
    const Clip unlock = Clip().scale({{0, 1}, {0.25f, 1.3f, Ease::OutBack}, {0.6f, 1}});
    // GameUI::AfterClarCallBackFun fires "char", so the two names must match. The unlock swells to
    // 1.3 at 0.25 s, settles at 1 by 0.6 s and then holds instead of going back to the tease.
    ui.newUnlockCharAnim = ui.CharImageDull->object().add<Animator>(tease).onTrigger("char", unlock, Then::Hold);
    panel.caption("Joins you from the next level");
    ui.ClaimBtn = addWatchButton(panel, "ClaimAvatar", "Unlock").onClick(ui, &GameUI::ClaimChar).object();
    ui.noThanksBtnOnCharPanal = addCloser(panel);
    panel.object().add<CheckIfPlayOrNot>();
    ui.CharPanal = panel.object();
}

void addButtons(GameUI& ui) {
    Button& skip = addTopButton(ui, "Skip", skipX, "kit/skip", kit::amber).onClick(ui, &GameUI::ShowSkipLvl);
    Button& retry =
        addTopButton(ui, "Restart", restartX, "kit/replay", kit::sky).onClick(ui.manager, &Manager::Restart);
    Button& pause =
        addTopButton(ui, "Pause", pauseX, "kit/pause", kit::violet, false).onClick(ui, &GameUI::ExitPanalShow);
    Button& bazooka =
        addBottomButton(ui, "Bazooka", -1, "bazooka_icon", kit::sky).onClick(ui, &GameUI::ShowBazukaPopupFun);
    Button& grenade =
        addBottomButton(ui, "Grenade", 0, "grenade_icon", kit::sky).onClick(ui, &GameUI::ShowGernatePopupFun);
    Button& machineGun =
        addBottomButton(ui, "MachineGun", 1, "machine_gun_icon", kit::sky).onClick(ui, &GameUI::BuyMacheneFun);
    Button& special = addBottomButton(ui, "SpecialLevel", 2, "saucer", kit::coral).onClick(ui, &GameUI::PlaySpecialLvl);
    Button& avatar = addBottomButton(ui, "Avatar", -2, "hero_cool", kit::violet).onClick(ui, &GameUI::showAvatarOffer);
    kit::badge(avatar, "kit/gift", 64);
    ui.avatarButton = avatar.object();
    kit::badge(machineGun, "kit/video", 64);
    kit::badge(special, "kit/video", 64);
    // This is the whole button, not its badge, so CheckIfMachenGunAvailable hides the offer
    // altogether while the machine gun is held.
    ui.RewardofmachineGun = machineGun.object();
    ui.ScreenPlayBtn = {skip, special, avatar, retry, bazooka, grenade, machineGun, pause};

    // Created after both bars, so that the cover lies over their buttons, and before the lessons,
    // which become its children.
    ui.UpPanal = kit::shield(ui.canvas, "LessonCover").setActive(false);
    ui.bazooka = makeWeaponButton(bazooka);
    ui.grenade = makeWeaponButton(grenade);
    addWeaponLessons(ui, ui.bazooka, ToturialClicable::Step::Bazooka);
    addWeaponLessons(ui, ui.grenade, ToturialClicable::Step::Grenade);
}

/// One star for the win, one for a bullet to spare, and one for using none but the golden ones.
void awardStar(int index) {
    const int plain = levelManager().InitialBlackBullets;
    // With 3 plain bullets the stars need 0, 1 and 3 left. Golden ones are spent first, so 3 left
    // means no plain one was fired. The minimum keeps the second star within reach on a level
    // without plain bullets, where all three need 0.
    const int needed[] = {0, std::min(plain, 1), plain};
    if (shooter().ammo < needed[index]) return;
    hud().stars[index]->setActive(true);
    sounds().PlayStarSound();
}

void addWinPanel(GameUI& ui) {
    Object& panel = addBox(ui.canvas, "Win", {.at = {0, 330}}).setActive(false);
    kit::popInWhenShown(panel);
    Object& ribbon = kit::slab(panel, "Ribbon", {.size = {760, 180}}, kit::coral);
    ui.goodJobText = kit::label(ribbon, "Verdict", "", {.at = {0, 8}, .size = {700, 140}}, {.size = 104});

    Clip show;
    show.event(0, [] {
        kit::celebrate();
        sounds().PlayGameWinSound();
    });
    for (int i = 0; i < 3; ++i) {
        // The middle star is larger and 30 units higher. Its half width of 105 and a neighbour's
        // 85 add up to the step of 190, so the stars just touch.
        const Place place{.at = {(i - 1) * 190, i == 1 ? 205 : 175}, .size = Vec2(i == 1 ? 210 : 170)};
        kit::icon(panel, "EmptyStar", "kit/star", place).setColor(kit::ink.main.withAlpha(0.45f));
        ui.stars[i] = kit::icon(panel, "Star", "kit/star", place).object();
        kit::popInWhenShown(ui.stars[i]);
        // The stars come at 0.2, 0.38 and 0.56 s. The index is captured by value, because the
        // event runs long after the loop has ended.
        show.event(0.2f + 0.18f * i, [i] { awardStar(i); });
    }
    panel.add<Animator>(show);

    // Both buttons get the same spot, so they must not show together; the chooser below is given
    // the two of them.
    const Place below{.at = {0, -200}, .size = {520, 140}};
    Button& bucks = kit::button(panel, "DoubleBucks", below, {.label = "+100", .icon = art("bucks"), .silent = true});
    kit::badge(bucks.onClick(ui, &GameUI::DoublingBucks), "kit/video");
    Button& next = kit::button(panel, "Next", below, {.label = "Next", .icon = "kit/next", .silent = true});
    next.onClick(ui.manager, &Manager::NextLevel);
    auto& chooser = panel.add<ActiveRewardOrBuckBtn>();
    chooser.RewardBtn = bucks.object();
    chooser.NextBtn = next.object();
    ui.WinPanalBtn = {bucks, next};
    ui.winPanel = panel;
}

// The loss comes in two steps. Refusing the reload runs GameUI::NoThanks, which closes the first
// panel and leads on to the game over.
void addLossPanels(GameUI& ui) {
    auto refill = addOffer(ui, "OutOfBullets", {.title = "Out of Bullets", .icon = art("rounds"), .hue = kit::amber},
                           "Reload and finish the job");
    addWatchButton(refill, "ClaimBullets", "Reload").onClick(ui, &GameUI::ClaimBullets);
    addRefusal(refill).onClick(ui, &GameUI::NoThanks);
    ui.OutOfBullet = refill.object();

    auto over =
        addOffer(ui, "GameOver", {.title = "Game Over", .icon = art("goblin_icon")}, "The goblins are still standing");
    over.button("Retry", {.label = "Try again", .icon = "kit/replay", .silent = true})
        .onClick(ui.manager, &Manager::RestartFixedAds);
    addRefusal(over, "Home").onClick(ui.manager, &Manager::Exit);
    // The clip moves nothing; its single event at 0 plays the sounds when the panel opens.
    over.object().add<Animator>(Clip().event(0, [] {
        sounds().PlayGameOverSound();
        sounds().PlayCharCrrying();
    }));
    ui.gameOverPanel = over.object();
}

void addSkipPanel(GameUI& ui) {
    auto panel = addOffer(ui, "SkipOffer", {.title = "Skip Level", .icon = art("goblin_icon"), .hue = kit::amber},
                          "Leave these goblins be");
    addWatchButton(panel, "SkipLevel", "Skip").onClick(ui, &GameUI::SkipLvlFun);
    // DisableSkipLvl rather than the plain closer, because ShowSkipLvl suspended play and disabled
    // the canvas group, and both have to be restored.
    addRefusal(panel).onClick(ui, &GameUI::DisableSkipLvl);
    ui.SkipLvl = panel.object();
}

void addSpecialLevelPanels(GameUI& ui) {
    ui.BonusTxt = addBox(ui.canvas, "BonusTitle", {.at = {0, 250}}).setActive(false);
    kit::label(kit::slab(ui.BonusTxt, "Ribbon", {.size = {760, 180}}, kit::violet), "Title", "Bonus Level",
               fillParent(20), {.size = 96});
    kit::popInWhenShown(ui.BonusTxt);
    auto& fanfare = ui.BonusTxt->add<CongratulationSoundAndParitlce>();
    fanfare.IsSoundPlay = true;
    fanfare.clip = "vevevi_zorezi/reward";
    fanfare.Panal = ui.BonusTxt;

    auto panel = addOffer(ui, "BonusOver", {.title = "Time's Up", .icon = "kit/gift", .hue = kit::violet},
                          "A rocket and a grenade are yours");
    panel.button("Continue", {.label = "Continue", .silent = true}).onClick(ui, &GameUI::HideBonuslvlOnTapToContinuse);
    ui.BonusLvlPopup = panel.object();
}

/// The level's own exit panel, which stops the game. A medium rectangle shows on its card while it is open.
void addExitPanel(GameUI& ui) {
    Object& panel = kit::shield(ui.canvas, "ExitMenu").setActive(false);
    panel.add<ShowMrecBanner>(true);
    panel.add<NoAdsShowOnPanal>();

    Image& card = addImage(panel, "Card", "kit/card", {.size = {980, 830}});
    kit::icon(card, "Picture", art("hero_cool"), {.at = {0, 50}, .size = {400, 400}});
    kit::label(card, "Caption", "The goblins will wait", {.at = {0, -280}, .size = {800, 80}},
               {.size = 56, .color = kit::ink.main});
    kit::popInWhenShown(card);
    Object& ribbon = kit::slab(panel, "Ribbon", {.at = {0, 492}, .size = {640, 168}}, kit::violet);
    kit::label(ribbon, "Title", "Paused", {.at = {0, 6}, .size = {570, 124}}, {.size = 84});
    kit::popInWhenShown(ribbon);

    // Just outside the advertisement's corner, which takes every touch that lands on it.
    Button& closer =
        kit::button(panel, "CloseMrec", {.at = {430, 440}, .size = {120, 120}}, {.icon = "kit/close", .hue = kit::ink});
    ui.MrecCloser = closer.onClick(ui, &GameUI::HideMRec).object();

    const auto rowButton = [&panel](const char* name, float x, const kit::ButtonLook& look) -> Button& {
        // Three buttons 300 wide at steps of 330 stand 30 apart. Their tops at -485 clear the
        // card's lower edge at -415 by 70.
        return kit::button(panel, name, {.at = {x, -560}, .size = {300, 150}}, look);
    };
    rowButton("Quit", -330, {.label = "Quit", .icon = "kit/back", .hue = kit::coral, .silent = true})
        .onClick(ui, &GameUI::ApplicationQuit);
    rowButton("Rate", 0, {.label = "Rate", .icon = "kit/star", .hue = kit::amber, .silent = true})
        .onClick(ui, &GameUI::RateUsGameFun);
    // Resuming takes two handlers, since the advertisement has to go along with the panel.
    rowButton("Resume", 330, {.label = "Resume", .icon = "kit/play", .silent = true})
        .onClick(ui, &GameUI::ExitPanalHide)
        .onClick(ui, &GameUI::HideBigBanner);
    ui.ExitPanal = panel;
}

void addFade(GameUI& ui) {
    // The negative inset makes the veil reach 20 units past each edge of the canvas, so no strip
    // stays uncovered.
    Image& veil = addPlate(ui.canvas, "Fade", fillParent(-20), {.color = kit::ink.main});
    auto& events = veil.object().setActive(false).add<DarErerevAnimOff>();
    // The opening clip is the animator's default: the veil clears in 0.3 s and then reports to the
    // component made above, which therefore has to exist first.
    const Clip open = Clip().alpha(veil, {{0, 1}, {0.3f, 0}}).event(0.3f, events, &DarErerevAnimOff::AnimOf);
    // At 0.22 s the veil is opaque just before the manager's fadeTime of 0.25 s runs out and the
    // next scene loads.
    const Clip close = Clip().alpha(veil, {{0, 0}, {0.22f, 1}});
    // There are two ways to close: GameUI::FadeEffects sets the "fadeIn" flag, while
    // Manager::FadeIn fires "End", which holds the veil closed.
    events.Anim = veil.object().add<Animator>(open).onValue("fadeIn", 1, close).onTrigger("End", close, Then::Hold);
    ui.LoadingEffects = veil.object();
    ui.LoadingEffectsAnim = events.Anim;
    ui.manager->fadeAnim = events.Anim;
}

} // namespace

void addHud(Object& scene, Manager& manager) {
    Canvas& canvas = addCanvas(scene, "Hud", {.mode = CanvasMode::Camera});
    auto& ui = canvas.object().add<GameUI>();
    ui.canvas = canvas;
    // Has to precede the helpers, which write to the manager and connect buttons to it.
    ui.manager = manager;
    ui.url = Data::load("vevevi_zorezi/data/settings.json")["storePage"].text();
    ui.TopBar = addBox(canvas, "TopBar");
    ui.BottomBarHolds = addBox(canvas, "BottomBar");
    ui.ToturialTxt =
        kit::hand(canvas,
                  {.path = {{60, -60}, {300, -470}}, .caption = "Drag to aim, let go to fire", .captionAt = {0, 220}})
            .setActive(false);

    addCounters(ui);
    // Must run before addWeaponOffers. It assigns ui.bazooka and ui.grenade as a whole, which
    // would wipe offers stored earlier.
    addButtons(ui);
    addWinPanel(ui);
    addWeaponOffers(ui);
    addAvatarOffer(ui);
    addLossPanels(ui);
    addSkipPanel(ui);
    addSpecialLevelPanels(ui);
    addFade(ui);
    // Above the fade, which stands still with game time when the panel opens as a level begins or ends.
    addExitPanel(ui);
}

void addBucksOverlay(Object& hub) {
    // One step below the kit's effects, so those still draw over the flying bucks.
    Canvas& canvas = addCanvas(hub, "BucksOverlay", {.order = kit::effectsOrder - 1});
    auto& overlay = canvas.object().add<OverLayCalling>();
    overlay.CenterPoint = addBox(canvas, "Centre", {});
    // All three starting points are the same box, so bucks set out from the centre whatever earned
    // them.
    overlay.CenterPointspinWheel = overlay.CenterPoint;
    overlay.CenterPointsMorebuck = overlay.CenterPoint;
    overlay.ReachedPoint = addBox(canvas, "Counter", bucksPlace);
    overlay.CoinsExample = canvas.object().add<Example>();

    const Template icon{"Buck", [](Object& buck) {
                            addImage(buck, "Picture", art("bucks"), {.size = {110, 110}});
                            buck.add<GetItem>();
                        }};
    canvas.object().add<GetItemEffect>().mGetItem = {
        {.mItemName = "coin", .mItemTemplate = icon, .mItemToWhere = overlay.ReachedPoint}};
}

} // namespace fb::vevevi_zorezi
