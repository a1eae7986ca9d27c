/*
 * Plays out a throw, from the knife leaving the hand to the log bursting. A flying knife that
 * touches wood hands itself to the log, which pins it to the rim and counts it; one that touches
 * another knife glances off and ends the run. When the count reaches the stage's number, the log
 * flings its knives and apples away and asks the game for the next level. The flags isFire and
 * isHitted on a knife, with the shared state->isGameOver, decide who may still act.
 */
#include "games/shooting/zozev_adu/pieces.hpp"

#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/shooting/zozev_adu/game_play_manager.hpp"
#include "kit/showing.hpp"
#include "shell/flow/game_ui_controller.hpp"

namespace fb::zozev_adu {
namespace {

constexpr float stuckScale = 1.24f;
// Added to the log's radius, so an apple's origin sits this far outside the bark, while a knife's
// origin sits on it.
constexpr float appleSpacing = 0.28f;
constexpr float fadeSeconds = 2;
constexpr float fallGravity = 2.5f;
constexpr int hitBuzzMilliseconds = 45;
constexpr float throwVolume = 0.5f;
constexpr float knifeScatter = 10;
constexpr float appleScatter = 6;
constexpr float secondsFromMissToOffer = 0.5f;
constexpr float juiceSeconds = 3;
constexpr float bossShakeSeconds = 0.7f;
constexpr float debrisSeconds = 1.5f;

ZozevAduGamePlayManager& game() {
    return *ZozevAduGamePlayManager::instance;
}

void play(const AudioClip& clip, float volume = 1) {
    KnifeSoundManager::instance->PlaySingle(clip, volume);
}

// The body has to become dynamic and lose its freeze before the spin and the push can move it. The
// spin falls between -700 and 700, and the push is always upward, so pieces rise before gravity
// takes them.
void fling(Body2D& body, float sideways) {
    body.setType(BodyType::Dynamic).setGravityScale(fallGravity).setFreeze({});
    body.setAngularVelocity(dice().range(-20.f, 20.f) * 35);
    body.addImpulse({dice().range(-sideways, sideways), dice().range(3.f, 10.f)});
}

} // namespace

void KnifeKnife::start() {
    // A waiting knife must be kinematic, or gravity would pull it out of the hand.
    if (!isFire) rb->setType(BodyType::Kinematic);
    SetCurrentImage(currentSkin());
    for (const auto& crack : CracksSp) crack->color = game().CrackColor;
}

void KnifeKnife::SetCurrentImage(int skin) {
    for (int i = 0; i < std::ssize(MySp); ++i) {
        MySp[i]->object().setActive(i == skin);
        // The override goes to every skin's renderer, hidden ones included, so it also holds after
        // a change of skin.
        if (game().KnifeSprtie) MySp[i]->sprite = game().KnifeSprtie;
    }
}

void KnifeKnife::ActiveRandomCracks() {
    dice().pick(Cracks)->setActive(true);
}

void KnifeKnife::setSolid(bool solid) {
    col1->setEnabled(solid);
    col2->setEnabled(solid);
}

void KnifeKnife::hideEffects() {
    TrailsRendere->setActive(false);
    Particel->setActive(false);
}

void KnifeKnife::ThrowKnife() {
    // One knife can be thrown once, and none after a miss.
    if (isFire || state->isGameOver) return;
    isFire = true;
    // It may still be sliding into the hand, which would hold it back.
    tween::complete(object());
    setSolid(true);
    TrailsRendere->setActive(true);
    Particel->setActive(false);
    rb->setType(BodyType::Dynamic).addImpulse({0, speed});
    play(ThrowKnifeSfx, throwVolume);
}

void KnifeKnife::onCollisionEnter(const Collision2D& collision) {
    // Knives in the log have isHitted set, so of two touching knives only the flying one reacts.
    // The test of isGameOver keeps a knife still in the air from scoring after a miss.
    if (!isFire || isHitted || state->isGameOver) return;
    if (collision.hasTag(knifeTag)) {
        glanceOff();
    } else if (collision.hasTag(woodTag)) {
        collision.object().require<KnifeCircle>().OnZozevAdu(*this);
    }
}

void KnifeKnife::glanceOff() {
    isHitted = true;
    // Set at once, well before the offer appears, so that no throw or hit gets through in the
    // meantime.
    state->isGameOver = true;
    // Without colliders the knife can tumble past the log and the other knives.
    setSolid(false);
    play(zozevAdusfx);
    instantiate(game().clashParticle, object().position());
    hideEffects();
    KnifeSoundManager::instance->playVibrate();
    rb->setFreeze({}).stop().setAngularVelocity(dice().range(20.f, 50.f) * 25);
    rb->addImpulse({dice().range(-5.f, 5.f), -30});
    DestroyMe();
    // The delay must stay shorter than fadeSeconds: the knife is destroyed after 2 seconds and has
    // to be there at 0.5 to make this call.
    after(secondsFromMissToOffer, &KnifeKnife::gameOver);
}

void KnifeKnife::DestroyMe() {
    for (const auto& picture : MySp) tween::fade(picture, 0, fadeSeconds);
    object().destroy(fadeSeconds);
}

void KnifeKnife::gameOver() {
    game().GameOver();
}

void Apple::onTriggerEnter(Collider2D& other) {
    // The collider is switched off by the first cut, so a second contact finds it disabled and
    // does nothing.
    if (!other.object().hasTag(knifeTag) || !collider2Ds->enabled()) return;
    play(appleHitSfx);
    // Away from the log, the juice stays where the apple was cut instead of turning with the rim,
    // and scatterChildren() no longer meets this apple.
    object().setParent(scenes::root());
    collider2Ds->setEnabled(false);
    Sprite->setEnabled(false);
    splatApple->play();
    object().destroy(juiceSeconds);
}

void KnifeCircle::start() {
    if (!RandomRotation.empty()) turnOn();
    if (!RandomLevels.empty()) applyLayout();
    if (CanBgApplied) game().AppliedBg(BackgroundSp);
    if (KnifeOfThisLevel) game().KnifeSprtie = KnifeOfThisLevel;
    game().CrackColor = KnifeCrackColor;
    game().KnifeScale = KnifeScale;
    kit::show(Paticle);
    // The stage's record replaces the default of 5.
    totalKnife = game().entry().knives;
    // The entry opens as soon as this log appears, not when it breaks.
    if (IsSetPrefSrt) settings::setInt(PrefesStr, 1);
}

// Turns one leg and calls itself when the leg ends, so the legs go round in a loop. The index
// moves on before it is used: with three legs the order is 1, 2, 0.
void KnifeCircle::turnOn() {
    currentRoationIndex = (currentRoationIndex + 1) % static_cast<int>(RandomRotation.size());
    const RotationVariation& leg = RandomRotation[currentRoationIndex];
    // The angle is brought back under 360 before each leg, so it can't grow without limit. From
    // 350, a leg of 90 runs to 440, and the next one starts at 80.
    const float angle = repeat(object().localAngle(), 360);
    turn = tween::localRotate(object(), angle + leg.z, leg.time).from(angle).ease(leg.curve);
    turn.onComplete(*this, &KnifeCircle::turnOn);
}

void KnifeCircle::applyLayout() {
    currentLevelndex = dice().range(0, static_cast<int>(RandomLevels.size()));
    const LevelVariation& layout = RandomLevels[currentLevelndex];
    // One roll decides for the whole layout: either all its apples appear or none.
    if (dice().chance(layout.applePosibility)) {
        for (const float angle : layout.AppleAngles) {
            placeOnRim(instantiate(game().ApplePrefab.at(AppleIndux), object()), angle, appleSpacing, -90);
        }
    }
    for (const float angle : layout.KnifeAngles) {
        auto& knife = instantiate(game().knifePrefab, object()).require<KnifeKnife>();
        // Marked as thrown and landed, a ready-stuck knife ignores throws and contacts. It isn't
        // added to hitedKnife, so it doesn't count towards breaking the log.
        knife.isFire = true;
        knife.isHitted = true;
        knife.setSolid(true);
        placeOnRim(knife.object().setScale(stuckScale), angle, 0, 90);
    }
}

// `angle` runs clockwise, hence the minus signs. At 90 on a rim of radius 1, a knife lands at (0,
// -1), the bottom, with a local angle of 90 - 90 = 0. `offset` turns the piece to suit its
// picture: 90 for knives, -90 for apples.
void KnifeCircle::placeOnRim(Object& thing, float angle, float spacing, float offset) const {
    const float radius = object().require<CircleCollider>().radius() + spacing;
    thing.setLocalPosition(direction(-angle) * radius).setLocalAngle(offset - angle);
}

void KnifeCircle::OnZozevAdu(KnifeKnife& knife) {
    knife.rb->setType(BodyType::Kinematic).stop();
    knife.isHitted = true;
    // As a child the knife turns with the log, and its local position, read next, is measured from
    // the log's centre.
    knife.object().setParent(object());
    // The solver stops the point at the bark, so the blade is driven home here.
    placeOnRim(knife.object().setScale(stuckScale), -angleOf(Vec2(knife.object().localPosition())), 0, 90);
    hitedKnife.emplace_back(knife);
    knife.after(0.02f, &KnifeKnife::hideEffects);

    instantiate(hitParticle, knife.object().position());
    // The two yoyo loops lift the log by 0.1 and bring it back. Starting from 0 each time keeps
    // quick hits from adding up to a drift.
    tween::localMoveY(object(), 0.1f, 0.05f).from(0.f).loops(2, Loop::Yoyo);
    // The new knife is already in the list, so with a total of 7 the seventh hit is the one that
    // breaks the log.
    if (std::ssize(hitedKnife) < totalKnife) {
        instantiate(splashParticle, game().circleSpawnPoint->position());
        play(woodHitSfx);
        GameUiController::Ins->TapVibrateCustom(hitBuzzMilliseconds);
    } else if (!state->isGameOver) {
        run(RelaseAllKnife());
        play(LasthitSfx);
    }
    ++state->score;
    game().UpdateLable();
}

Routine KnifeCircle::RelaseAllKnife() {
    // The rotation must end here, or its completion would start the next leg on a breaking log.
    tween::kill(object());
    if (isBoss) {
        game().CamVibrate();
        GameUiController::Ins->TapNopeVibrate();
        co_await seconds(bossShakeSeconds);
    }
    // A boss always bursts into the first kind. Otherwise the last digit of the stage decides: 11
    // to 14 use the first, 15 to 19 the second.
    instantiate(isBoss || state->stage % 10 < 5 ? WoodSplatParticle : BlueWoodSplatParticle, object().position());
    kit::show(SpriteMaskObject, false);
    kit::show(Paticle, false);
    object().require<SpriteRenderer>().setEnabled(false);
    game().cheer();
    co_await seconds(0.02f);
    scatterChildren();
    object().require<CircleCollider>().setEnabled(false);
    // The flung pieces fade over 2 seconds, so the next level is asked for while they are still
    // faintly visible.
    co_await seconds(debrisSeconds);
    game().NextLevel();
}

// Sends off both the thrown knives and those the layout placed, along with the apples that weren't
// cut. The colliders go first so the pieces don't knock against each other, and the raised order
// draws them in front of their neighbours.
void KnifeCircle::scatterChildren() {
    for (const Object* child : object().children()) {
        if (auto* knife = child->get<KnifeKnife>()) {
            knife->setSolid(false);
            fling(*knife->rb, knifeScatter);
            for (const auto& picture : knife->MySp) ++picture->order;
            knife->DestroyMe();
        } else if (auto* apple = child->get<Apple>()) {
            apple->collider2Ds->setEnabled(false);
            fling(*apple->rb, appleScatter);
            ++apple->Sprite->order;
            tween::fade(apple->Sprite, 0, fadeSeconds);
        }
    }
}

void KnifeCircle::destroyMeAndAllKnives() {
    for (const auto& knife : hitedKnife) {
        // A reference may be empty by now, as knives that were scattered destroy themselves.
        if (knife) knife->object().destroy();
    }
    object().destroy();
}

} // namespace fb::zozev_adu
