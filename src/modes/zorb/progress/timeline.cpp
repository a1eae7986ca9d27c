/*
 * Moves the badge scene's timeline on by one win and hands out what lies at the end of each
 * segment. A load restores the strip, the finished segments and the part-filled one from the
 * settings. A win then scrolls the strip if it is due, fills the segment and, at every fifth
 * level, opens a gift or raises a badge. The current segment is chosen at load and stays fixed, so
 * the win that completes it still finds it. Background music rises as a reward grows and falls
 * once it has arrived.
 */
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "modes/zorb/gameplay/line_controller.hpp"
#include "modes/zorb/progress/player_and_badges.hpp"
#include "modes/zorb/shell/persistent_state.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"

namespace fb::zorb {
namespace {

constexpr char fillKey[] = "CurrentTimeLineValue";
// Five steps of 0.2 may not add up to exactly 1 in floating point. Four of them, 0.8, stay well
// below this.
constexpr float fullEnough = 0.98f;
constexpr int levelsPerBadge = 10;

struct Scroll {
    int afterLevel;
    float x;
    const char* doneKey;

    bool isDone() const { return settings::getInt(doneKey) == 1; }
};

// The strip moves with the first win of a new segment. After 36 wins, segment 7 is filling; it
// starts at 44 + 7 * 95 = 709, which this offset brings to 4, the window's left edge. After 71
// wins, segment 14 starts at 1374 and lands at 44.
constexpr Scroll firstScroll{36, -705, "is_first_timeline_move_done"};
constexpr Scroll secondScroll{71, -1330, "is_second_timeline_move_done"};

// Keeps the stored value within 0 and 1, as addToFill stores its sum unclamped.
float storedFill() {
    const float fill = settings::getFloat(fillKey);
    return fill > 0 ? std::min(fill, 1.f) : 0;
}

void showTaken(Image& item, Image& grey) {
    item.object().setActive(false);
    grey.object().setActive(true);
}

} // namespace

void PlayerAndBadgesController::awake() {
    registerFirst(instance, *this);
}

void PlayerAndBadgesController::start() {
    const int won = levelsWon();
    // Read once at load. During a replay of a level, updateTheTimelineFillerValue then adds
    // nothing.
    restartLvlBoolSave = *ZorbPersistentState::isLevelRestarted;
    pencilOffsetValue = 0;
    restoreCollections();
    if (won == 0) inside_badge_avatar->object().setActive(false);
    restoreScroll();
    restoreItemsInUse();
    // Picks the segment whose part fill the next line restores. Beyond the timeline's end there is
    // none, hence the test.
    assignGreenFillerFun();
    if (greenFiller_timeline) greenFiller_timeline->setFillAmount(storedFill());
    // From the tenth win on, assignGreenFillerFun has already shown a later badge, which this must
    // not replace.
    if (won >= 1 && won < levelsPerBadge) showTopBadge(first_badge_yellow);
    if (won >= 1) showTaken(*first_badge, *first_badge_greyScale);
}

void PlayerAndBadgesController::restoreScroll() {
    const int won = levelsWon();
    RectTransform& strip = timelineToMove->rect();
    const auto scrollTo = [&strip](float x) { strip.setAnchoredPosition({x, strip.anchoredPosition().y}); };
    if (firstScroll.isDone()) {
        clipStripStart();
        // Both ranges include 71 wins. If the second scroll is done, the block below then
        // overrides this position; if not, the strip stays at the first one.
        if (won >= firstScroll.afterLevel && won <= secondScroll.afterLevel) scrollTo(firstScroll.x);
    }
    if (secondScroll.isDone() && won >= secondScroll.afterLevel) {
        clipStripStart();
        scrollTo(secondScroll.x);
    }
}

// Lets the window cut off the images at the strip's start, which would otherwise show beside it
// once the strip has moved left.
void PlayerAndBadgesController::clipStripStart() {
    const timelineObjs& first = timelineData.front();
    for (const Ref<Image>& image : {first.parent_obj, first.green_filler, first.outline_green_filler, first.itemToOpen,
                                    first_badge, first_badge_greyScale}) {
        image->setMaskable(true);
    }
}

void PlayerAndBadgesController::assignGreenFillerFun() {
    // With 12 wins the index is 12 / 5 = 2. With 100 it would be 20, one past the last segment, so
    // the filler stays empty and later wins leave the timeline alone.
    if (levelsWon() < timelineLevels) {
        timelineData_index_for_item = levelsWon() / levelsPerSegment;
        greenFiller_timeline = currentSegment().green_filler;
    }
    for (const timelineObjs& segment : timelineData) {
        if (settings::getInt(segment.green_filler->object().name()) != 1) continue;
        segment.green_filler->setFillAmount(1);
        showTaken(*segment.itemToOpen, *segment.itemToOpenGreyScale);
        // Segments run in order, so the last finished badge is the one that stays on top.
        if (isNamed(*segment.itemToOpen, "badges")) showTopBadge(segment.badgesYellowIcon);
    }
}

void PlayerAndBadgesController::showTopBadge(const Sprite& picture) {
    top_badge_for_appear->setSprite(picture).object().setActive(true);
}

void PlayerAndBadgesController::updateTheTimelineFillerValue() {
    if (restartLvlBoolSave || !greenFiller_timeline) return;
    for (const Scroll& scroll : {firstScroll, secondScroll}) {
        if (levelsWon() != scroll.afterLevel) continue;
        settings::setInt(scroll.doneKey, 1);
        clipStripStart();
        run(scrollThenFill(scroll.x));
        return;
    }
    run(fillThenReward());
}

Routine PlayerAndBadgesController::scrollThenFill(float x) {
    PLAY_MY_SOUND(scrolling_sound);
    co_await tween::anchoredMoveX(timelineToMove, x, 2).ease(Ease::Linear);
    scrolling_sound->stop();
    // Next can follow the fill directly: 36 and 71 are not multiples of 5, so rewardMilestone does
    // nothing here.
    addToFill().onComplete(LineController::instance, &LineController::showNextBtn);
    rewardMilestone();
}

Routine PlayerAndBadgesController::fillThenReward() {
    co_await addToFill();
    rewardMilestone();
    if (levelsWon() == 1) moveTheBadgeUp_forFirstLevel();
}

Tween PlayerAndBadgesController::addToFill() {
    filler = storedFill() + filler_value;
    // Stored before the animation, so that leaving the scene midway keeps the win.
    settings::setFloat(fillKey, filler);
    return tween::fill(greenFiller_timeline, filler, 0.3f).ease(Ease::Linear);
}

void PlayerAndBadgesController::rewardMilestone() {
    if (levelsWon() % levelsPerSegment != 0) return;
    // Marks the segment as complete under its filler's name and empties the stored fill, so that
    // the next segment starts from 0 after a load.
    if (filler >= fullEnough) {
        settings::setInt(greenFiller_timeline->object().name(), 1);
        settings::setFloat(fillKey, 0);
    }
    showTheUnlockingScreen();
    // Levels 5, 15 and 25 end at a gift, and 10, 20 and 30 at a badge, so one win doesn't start
    // both.
    if (levelsWon() % levelsPerBadge == 0) moveTheBadgeUp();
}

Tween PlayerAndBadgesController::grow(Image& item) {
    ZorbSoundsManager::instance->fadeInTheBgMusic();
    // Unmasked, because at 1.5 times its size the item would be cut off by the timeline's window.
    item.setMaskable(false);
    vibrate(progressBuzz);
    PLAY_MY_SOUND(scaling_sound);
    return tween::scale(item, 1.5f, 0.5f).ease(Ease::OutBack);
}

void PlayerAndBadgesController::showTheUnlockingScreen() {
    // A segment that ends in a badge is left to moveTheBadgeUp.
    if (isNamed(*currentSegment().itemToOpen, "gift")) run(growGift());
}

Routine PlayerAndBadgesController::growGift() {
    co_await grow(*currentSegment().itemToOpen);
    co_await seconds(0.3f);
    invoke_unlocking_screen();
}

void PlayerAndBadgesController::giftToOpenBounceBack() {
    run(settleGift());
}

Routine PlayerAndBadgesController::settleGift() {
    co_await seconds(0.2f);
    vibrate(progressBuzz);
    co_await tween::scale(currentSegment().itemToOpen, 1, 0.5f).ease(Ease::InBack);
    showTaken(*currentSegment().itemToOpen, *currentSegment().itemToOpenGreyScale);
    LineController::instance->showNextBtn();
}

void PlayerAndBadgesController::moveTheBadgeUp() {
    run(raiseBadge(currentSegment().itemToOpen, currentSegment().badgesYellowIcon));
}

void PlayerAndBadgesController::moveTheBadgeUp_forFirstLevel() {
    inside_badge_avatar->object().setActive(true);
    run(raiseBadge(first_badge, first_badge_yellow));
}

Routine PlayerAndBadgesController::raiseBadge(Ref<Image> badge, Sprite picture) {
    co_await grow(*badge);
    // Out of the strip and under the top badge's parent, so that the jump below can end at {0,
    // -50}, where the top badge itself sits. The swap of the two then goes unnoticed.
    badge->setSprite(picture).object().setParent(*TopBadgeParent);
    PLAY_MY_SOUND(badge_going_up);
    tween::jump(badge, {0, -50, 0}, 1, {.height = 100, .local = true});
    co_await tween::scale(badge, 1, 1);

    badge->object().setActive(false);
    showTopBadge(picture);
    tween::scale(top_badge_for_appear, 1.15f, 0.25f).loops(2, Loop::Yoyo);
    topBadgeParticles->play();
    PLAY_MY_SOUND(unlocking_particles_sound);
    LineController::instance->showNextBtn();
    vibrate(progressBuzz);
    ZorbSoundsManager::instance->fadeOutTheBgMusic();
}

void PlayerAndBadgesController::showTheTimelineObj() {
    LineController::instance->showNextBtn();
}

void PlayerAndBadgesController::PLAY_MY_SOUND(Ref<AudioSource> source) {
    if (isOn(keys::sound)) source->play();
}

} // namespace fb::zorb
