/*
 * Gives a fruit its body and looks, and decides from physics callbacks when two merge and when the
 * game is lost. One of two equal fruits in contact asks the manager for the new fruit and the
 * score; a slow fruit in the top bar starts a timed watch that may end the game.
 */
#include "games/board/fruit_merge/fruit.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tween.hpp"
#include "games/board/fruit_merge/game_manager.hpp"
#include "kit/palette.hpp"

namespace fb::fruit_merge {
namespace {

constexpr float growTime = 0.045f;
constexpr float restingSpeed = 0.01f;
constexpr float graceInTopBar = 2;
constexpr float gravityScale = 1.6f;

} // namespace

void FruitMergFruit::start() {
    // Fruits from merges leave this unset and can collide from the start; a held fruit gets its
    // collider back in DelayedDrop.
    if (CanScale) {
        collider2d->setEnabled(false);
        tween::scale(*this, object().scale(), growTime).from(0.f).ease(Ease::Linear);
    }
    game = FruitMergGameManager::Instance;
    if (game->IsNotWoodThemeFruitMerg) {
        Anim->setSpeed(dice().range(0.6f, 0.7f));
        CirCleAnim->setSpeed(dice().range(0.6f, 0.9f));
    }
}

void FruitMergFruit::onCollisionEnter(const Collision2D& collision) {
    auto* other = collision.object().get<FruitMergFruit>();
    if (!other || other->id != id || id == largestKind) return;
    // Both fruits hear of the contact, and the older one acts for the pair.
    if (object().id() > other->object().id() || merged_ || other->merged_) return;

    // Both linger for lingerTime and could touch a third equal meanwhile; the marks keep that from
    // making another fruit. Two of kind 2 make one of kind 3, and addScore(2) adds 3.
    merged_ = other->merged_ = true;
    game->InstantiateFruitSpot(collision.point, id + 1);
    game->addScore(id, true);
    object().destroy(FruitMergGameManager::lingerTime);
    other->object().destroy(FruitMergGameManager::lingerTime);
}

void FruitMergFruit::onTriggerStay(Collider2D& trigger) {
    const bool falls = Rb2d->gravityScale() >= 1;
    if (falls && isResting() && !isTouchingTopBar && trigger.object().name() == topBarName) run(watchForRest());
}

// A fruit at the top of a bounce is slow for a moment too, so the speed is read again after the
// grace. Several watches may run at once, and ShowGameoverFun lets only the first through.
Routine FruitMergFruit::watchForRest() {
    co_await seconds(graceInTopBar);
    if (!isResting()) co_return;
    game->IsgameOver = true;
    isTouchingTopBar = true;
    game->ShowGameoverFun();
}

bool FruitMergFruit::isResting() const {
    return std::abs(Rb2d->velocity().y) < restingSpeed;
}

void FruitMergFruit::SetFruitUpDrade() {
    // The caller must rule out the largest kind: id + 1 would be 11, for which at() throws.
    game->InstantiateFruitSpot(object().position(), id + 1);
    game->addScore(id, true);
}

void FruitMergFruit::SetCrackSprite() {
    Anim->setEnabled(false);
    MySprite->sprite = CrackSp;
}

Template fruitTemplate(const Theme& theme, int kind) {
    // Holds the theme by reference, so the theme must outlive the template, as the constants in
    // kinds.cpp do.
    return {"Fruit", [&theme, kind](Object& object) {
                const float radius = radii.at(kind);
                auto& fruit = object.add<FruitMergFruit>();
                fruit.id = kind;
                fruit.collider2d =
                    addCircleCollider(object, radius, {.material = {.friction = 0.25f, .bounce = 0.12f}});
                fruit.Rb2d =
                    addBody2D(object, {.mass = 1 + 2 * radius, .gravityScale = gravityScale, .angularDamping = 0.8f});

                fruit.MySprite = addSprite(object, theme.picture(kind), {.width = radius * pictureWidth, .order = 2});
                fruit.CrackSp = theme.picture(kind, "cracked");
                const Clip breathe = Clip().stretch({{0, {1, 1}}, {0.6f, {1.03f, 0.97f}}, {1.2f, {1, 1}}}).loop();
                fruit.Anim = fruit.MySprite->object().add<Animator>(breathe);

                // At 2.4 radii the ring is a fifth wider than the fruit; showTargets turns it on
                // while a booster waits for a tap.
                auto& circle =
                    addSprite(object, "kit/ring", {.width = radius * 2.4f, .order = 3, .color = kit::sky.main});
                fruit.CircleChild = circle.object().setActive(false);
                fruit.CirCleAnim =
                    fruit.CircleChild->add<Animator>(Clip().scale({{0, 1}, {0.3f, 0.88f}, {0.6f, 1}}).loop());
            }};
}

} // namespace fb::fruit_merge
