/*
 * Types, deletes and shows the text of an on-screen keyboard. A press arrives through two
 * overloads, one for the look of the key and one for its text, and a release restores the cap and
 * ends deleting. Monitor then adjusts the view after the text has changed.
 */
#include "games/toys/keyboard/keyboard.hpp"

#include "engine/input/input.hpp"
#include "engine/tween/tween.hpp"
#include "shell/flow/game_manager.hpp"

#include <cctype>

namespace fb::keyboard {
namespace {

constexpr const char* hideTrailCall = "HideTrail";
constexpr float trailLinger = 0.2f;
constexpr float fadeTime = 0.1f;
constexpr float deleteInterval = 0.1f;

bool frozen() {
    return GameManager::Instance->StopPlay;
}

} // namespace

void keyboardGameScript::update() {
    // The call has a name so that a new press within 0.2 s can cancel it and keep the trail
    // alight.
    if (input::released()) after(hideTrailCall, trailLinger, callback(TrailsParticle, &Object::setActive, false));
}

void keyboardGameScript::onPointerDownFun(Image& image) {
    cancelCalls(hideTrailCall);
    TrailsParticle->setPosition(image.object().position()).setActive(true);
    if (!frozen()) fadeKey(image, 0);
}

void keyboardGameScript::onPointerDownFun(const std::string& text) {
    if (frozen()) return;
    if (text == deleteText) return StartDeleting();
    std::string typed = text == enterText ? "\n" : text;
    // The letter keys send capitals, so caps lock off has to lower them. A space or a line break
    // passes through unchanged.
    for (char& letter : typed) letter = static_cast<char>(isCapsLockOn ? std::toupper(letter) : std::tolower(letter));
    monitorText->setText(monitorText->text() + typed);
}

void keyboardGameScript::onPointerUpFun(Image& image) {
    // There is no check for frozen here, so a key that was held when play stopped still gets its
    // cap back.
    fadeKey(image, 1);
    isDeleting = false;
}

void keyboardGameScript::fadeKey(Image& image, float alpha) {
    tween::kill(image);
    tween::fade(image, alpha, fadeTime).ease(easeType);
}

void keyboardGameScript::ToggleCapsLock() {
    if (frozen()) return;
    isCapsLockOn = !isCapsLockOn;
    capsLamp->setActive(isCapsLockOn);
}

void keyboardGameScript::StartDeleting() {
    // Stops an earlier loop first, as two at once would delete at double speed.
    deleting_.stop();
    deleting_ = run(DeleteText());
}

Routine keyboardGameScript::DeleteText() {
    isDeleting = true;
    // The first character goes at once, then one every 0.1 s until release. Testing for empty text
    // keeps size() - 1 from wrapping round.
    while (isDeleting && !monitorText->text().empty()) {
        monitorText->setText(monitorText->text().substr(0, monitorText->text().size() - 1));
        co_await seconds(deleteInterval);
    }
    isDeleting = false;
}

void Monitor::lateUpdate() {
    const auto& text = object().require<Text>();
    const Vec2 room = text.rect().size();
    // Text 560 high in a room of 440 moves up by 120, which brings its last line into view.
    // Shorter text stays at 0.
    text.rect().setAnchoredPosition({0, std::max(0.f, text.preferredSize(room.x).y - room.y)});
    prompt->setActive(text.text().empty());
}

} // namespace fb::keyboard
