/*
 * Runs the entrance, pulse and click animations of buttons. The pop-in classes record the resting
 * scale and alpha of their elements once in awake, and each enable animates from zero to those
 * values, so an interrupted run cannot distort them. The heartbeat passes control between update
 * and a coroutine through animationFlag. The click punch uses a flag of its own to ignore clicks
 * until it has finished.
 */
#include "shell/ui/button_animations.hpp"

#include "engine/core/clock.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"

namespace fb {
namespace {

constexpr float shortWait = 0.05f;
constexpr float longWait = 0.2f;
constexpr float popOutSpeed = 1.4f;

constexpr float beatPause = 0.1f;
constexpr float growSpeed = 5.5f;
constexpr float shrinkSpeed = 2;

} // namespace

// Has to run before the first popIn, or the zeroes set there would be recorded as the resting
// values. Null entries are left out, so the later loops need no check for them.
PopInAnimator::Elements PopInAnimator::record(const std::vector<Ref<Object>>& objects) {
    Elements elements;
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        CanvasGroup& group = object->getOrAdd<CanvasGroup>();
        elements.push_back({object, group, object->scale(), group.alpha()});
    }
    return elements;
}

void PopInAnimator::stopScaling(const Elements& elements) {
    // Ends the tweens bound to the object, which are the scales; the fades are bound to the group.
    for (const Element& element : elements) tween::killOnly(element.object);
}

// Takes the elements by value because the coroutine goes on after its caller has returned.
Routine PopInAnimator::popIn(Elements elements, float wait) {
    for (const Element& element : elements) {
        // Hidden before the wait, or the elements would stand there at full size until it ends.
        element.object->setScale(0);
        element.group->setAlpha(0);
    }
    co_await seconds(wait);
    for (float startsIn = 0; const Element& element : elements) {
        tween::scale(element.object, element.scale, duration).delay(startsIn).ease(Ease::OutBack);
        tween::fade(element.group, element.alpha, duration).delay(startsIn).ease(Ease::OutBack);
        // With the defaults, three elements start at 0, 0.1 and 0.2 seconds, and the last one
        // settles after 0.7.
        startsIn += delay;
    }
}

Routine PopInAnimator::popOut(Elements elements, Action OnComplete) {
    const float each = duration / popOutSpeed;
    std::ranges::reverse(elements);
    float startsIn = 0;
    for (const Element& element : elements) {
        tween::scale(element.object, 0.f, each).delay(startsIn).ease(Ease::InBack);
        tween::fade(element.group, 0, each).delay(startsIn).ease(Ease::InBack);
        startsIn += delay;
    }
    // The loop adds one delay too many, which is taken off here. Three elements at the defaults
    // take 0.357 + 0.3 - 0.1 = 0.557 seconds.
    co_await seconds(each + startsIn - delay);
    if (OnComplete) OnComplete();
}

void ButtonAnimator::awake() {
    elements_ = record(buttons);
}

void ButtonAnimator::onEnable() {
    // A run still in its wait would otherwise start its tweens on top of the new ones.
    animationRoutine.stop();
    animationRoutine = run(popIn(elements_, shortWait));
}

void ButtonAnimator::onDisable() {
    stopScaling(elements_);
}

void ButtonAnimator::ClosePanel(Action OnComplete) {
    run(popOut(elements_, std::move(OnComplete)));
}

void ButtonAnimatorwithAll::awake() {
    images_ = record(buttons);
    texts_ = record(text);
}

void ButtonAnimatorwithAll::onEnable() {
    animationRoutinetext.stop();
    animationRoutine.stop();
    animationRoutinetext = run(popIn(texts_, shortWait));
    animationRoutine = run(popIn(images_, longWait));
}

void ButtonAnimatorwithAll::onDisable() {
    stopScaling(images_);
    stopScaling(texts_);
}

void HeartBeatAnimationEffect::onEnable() {
    if (!canAtiveSomeTime) return;
    if (CanScaleOne) object().setScale(0.9f);
    after(1, &HeartBeatAnimationEffect::startPlayAnim);
}

void HeartBeatAnimationEffect::start() {
    if (!canAtiveSomeTime) startPlayAnim();
}

void HeartBeatAnimationEffect::startPlayAnim() {
    // Rest is whatever scale the object has now: after CanScaleOne it is 0.9, and the default peak
    // 0.99.
    rest_ = object().scale();
    peak_ = rest_ * intensity;
    animationFlag = true;
}

void HeartBeatAnimationEffect::update() {
    // Taking the flag down starts one beat, and the beat raises it again when it ends.
    if (std::exchange(animationFlag, false)) run(beat());
}

// Other code that scales the object in mid-beat ends the pulse.
Routine HeartBeatAnimationEffect::beat() {
    co_await seconds(beatPause);
    co_await swell(rest_, peak_, growSpeed);
    if (object().scale().x >= peak_.x) co_await swell(peak_, rest_, shrinkSpeed);
    // The flag stays down on this return, so the pulse is off until startPlayAnim runs again.
    if (object().scale().x > rest_.x) co_return;
    co_await seconds(beatPause);
    animationFlag = true;
}

Routine HeartBeatAnimationEffect::swell(Vec2 from, Vec2 to, float speed) {
    for (float time = 0; time <= 1;) {
        time += clock::delta() * speed * animSpeed;
        // The last step writes the target itself, which lets beat compare the scale with peak_ and
        // rest_ exactly.
        object().setScale(time >= 1 ? to : lerp(from, to, glm::smoothstep(0.f, 1.f, time)));
        co_await nextFrame();
    }
}

void PlayButtonAnimation::start() {
    object().require<Button>().onClick(*this, &PlayButtonAnimation::PlayAnim);
}

void PlayButtonAnimation::PlayAnim() {
    if (std::exchange(_isScaleBack, true)) return;
    tween::rewind(object());
    // The punch takes 1 as the resting scale and leaves the button there, whatever its scale was
    // before.
    object().setScale(1);
    tween::punchScale(object(), 0.2f, 0.3f, {.vibrato = 10, .elasticity = 1})
        .onComplete(*this, &PlayButtonAnimation::ShowComplete);
}

void PlayButtonAnimation::ShowComplete() {
    object().setScale(1);
    _isScaleBack = false;
}

} // namespace fb
