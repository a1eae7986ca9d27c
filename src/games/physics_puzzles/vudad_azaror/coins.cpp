/*
 * Animates changes of the coin balance and stores them in the settings. A change arrives through
 * OnCoinUpdate, sends ten pooled coins across the screen and waits in unstoredAward or
 * unstoredSpend until it is written. Awards are written by GiveCoins on a timer, spends by
 * finishSpend when the last coin lands. Whichever method writes an amount also zeroes it, so that
 * disabling the counter midway neither loses nor doubles it.
 */
#include "games/physics_puzzles/vudad_azaror/coins.hpp"

#include "engine/core/persistent.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vudad_azaror/audio.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "games/physics_puzzles/vudad_azaror/shop.hpp"
#include "kit/showing.hpp"
#include "shell/util/feedback.hpp"

namespace fb::vudad_azaror {
namespace {

using Counter = VudadAzarorCoinsManager;

constexpr int coinsInAFlight = 10;
constexpr float changeLabelLife = 1.5f;
constexpr float pulseLength = 0.008f;

void addToBalance(int amount) {
    if (amount == 0) return;
    // Writes back the balance as coinBalance reads it, so the addition starts from the same number
    // that the counter shows.
    settings::setInt(keys::coins, coinBalance());
    settings::addInt(keys::coins, amount);
}

void chime(std::string_view sound) {
    // Without an audio manager the vibration is dropped along with the sound.
    if (!VudadAzarorAudioManager::instance) return;
    playOneShot(sound);
    shell::vibrateIfAllowed(50);
}

} // namespace

int coinBalance() {
    return settings::getCount(keys::coins);
}

void awardFreeCoins(Button& button, Action onComplete) {
    // Switched off before the flight, so a second press cannot claim the reward again.
    button.setInteractable(false);
    *Counter::isCoinAnimationON = true;
    events->OnCoinUpdate(freeCoins, button.object().position(), Counter::instance->coinImgTr->position(),
                         {-1.2f, 1.2f, 0}, {-0.3f, 0.3f, 0}, std::move(onComplete));
}

void PersistantCoinPool::awake() {
    keepFirst(instance, *this);
}

Object& PersistantCoinPool::take(const Template& recipe) {
    if (coinPool.empty()) {
        Object& coin = instantiate(recipe, object());
        // Raised once, when the coin is made; a reused coin keeps its order.
        ++coin.require<SpriteRenderer>().order;
        return coin;
    }
    Object& coin = *coinPool.front();
    coinPool.pop_front();
    return coin;
}

void PersistantCoinPool::giveBack(Object& coin) {
    coinPool.emplace_back(coin.setActive(false));
}

void Counter::onEnable() {
    events->OnCoinUpdate.subscribe(whileEnabled(*this), &Counter::CoinTextUpdates);
}

void Counter::onDisable() {
    // A pending award of 125 and a pending spend of -50 are stored together as 75.
    addToBalance(std::exchange(unstoredAward, 0) + std::exchange(unstoredSpend, 0));
    for (const Ref<Object>& coin : std::exchange(flying, {})) {
        tween::kill(coin);
        if (coin && PersistantCoinPool::instance) PersistantCoinPool::instance->giveBack(*coin);
    }
    *isCoinAnimationON = false;
    *HandSelctionScript::isCoinsAnimRunning = false;
}

void Counter::CoinTextUpdates(int coins, Vec3 startPos, Vec3 endPos, Vec3 minRandLimit, Vec3 maxRandLimit,
                              Action onComplete) {
    Tween last;
    for (int i = 0; i < coinsInAFlight; ++i) {
        const float x = startPos.x + dice().range(minRandLimit.x, minRandLimit.y);
        const float y = startPos.y + dice().range(maxRandLimit.x, maxRandLimit.y);
        // Each coin flies for one second after its delay, so the tenth lands last, at 1.18
        // seconds, and its tween can carry the completion.
        last = flyCoin({x, y, 0}, endPos, static_cast<float>(i) * 0.02f);
    }
    if (coins < 0) {
        unstoredSpend += coins;
        last.onComplete(*this, &Counter::finishSpend, coins, std::move(onComplete));
        return;
    }
    coinsToAdd = coins;
    unstoredAward += coins;
    // Falls due about when the first coin lands. If two awards overlap, the first call stores both
    // and the second finds zero.
    after(1, &Counter::GiveCoins);
    last.onComplete(*this, &Counter::finishAward, std::move(onComplete));
    isCoinSoundPlayed = false;
    chime("CoinsAppear");
}

Tween Counter::flyCoin(Vec3 scatterPoint, Vec3 end, float delay) {
    const Ref<Object> coin = flying.emplace_back(PersistantCoinPool::instance->take(coinTemplate));
    const auto land = [this, coin] {
        shell::vibrateIfAllowed(40);
        // Taken off the list before it returns to the pool, so onDisable cannot hand the same coin
        // back twice.
        std::erase(flying, coin);
        PersistantCoinPool::instance->giveBack(*coin);
    };
    return tween::sequence(coin)
        .interval(delay)
        .append(tween::move(coin, scatterPoint, 0.5f).ease(Ease::Linear))
        .call([coin] { kit::show(coin); })
        .append(tween::move(coin, end, 0.5f).ease(Ease::InBack))
        .call(land)
        .owner(*this);
}

void Counter::GiveCoins() {
    const int award = std::exchange(unstoredAward, 0);
    addToBalance(award);
    // One pulse per coin, 0.008 seconds apart: 125 coins keep the counter beating for about a
    // second. The full award is already stored by then, so the number does not climb with the
    // pulses.
    for (int coin = 0; coin < award; ++coin) {
        const Tween pulse = tween::scale(object(), Vec3{0.8f, 0.8f, 0}, pulseLength);
        pulse.delay(static_cast<float>(coin) * pulseLength).owner(*this).onComplete([this] {
            showBalance();
            tween::scale(object(), Vec3{1, 1, 0}, 0.05f);
        });
    }
}

void Counter::finishAward(const Action& onComplete) {
    // For 125 coins the iterator is 9, and 9 + 1 is short of 125, so showChange leaves hiding the
    // label and running onComplete to this method.
    showChange(coinsToAdd, coinsInAFlight - 1, onComplete);
    after(changeLabelLife, &Counter::HideScoreAddingText);
    if (onComplete) onComplete();
}

void Counter::finishSpend(int coins, const Action& onComplete) {
    addToBalance(std::exchange(unstoredSpend, 0));
    tween::sequence(object())
        .append(tween::scale(object(), Vec3{0.9f, 0.9f, 0}, 0.1f))
        .append(tween::scale(object(), Vec3{1, 1, 0}, 0.1f))
        .onComplete(*this, &Counter::showBalance);
    // Made positive for the comparison in showChange: a spend of -50 gives 50 and an iterator of
    // 49, so there the label's animation ends the sequence and runs onComplete.
    coinsToAdd = -coins;
    showChange(coins, coinsToAdd - 1, onComplete);
    chime("Coin");
    chime("CoinsAppear");
}

void Counter::showChange(int amount, int iterator, const Action& onComplete) {
    if (coinsBarParticles) coinsBarParticles->play();
    if (!scoresToAdd) return;
    // Only the plus sign is added, as to_string writes the minus itself.
    kit::show(scoresToAdd->setText((amount >= 0 ? "+" : "") + std::to_string(amount)));
    const bool endsSequence = iterator + 1 >= coinsToAdd;
    const auto end = [this, endsSequence, onComplete] {
        if (!endsSequence) return;
        if (!std::exchange(isCoinSoundPlayed, true)) playOneShot("CoinsAppear");
        after(changeLabelLife, &Counter::HideScoreAddingText);
        if (onComplete) onComplete();
    };
    tween::sequence(*this)
        .append(tween::scale(scoresToAdd, Vec3{0.6f, 0.6f, 0}, 0.1f))
        .append(tween::scale(scoresToAdd, 0.825f, 0.1f))
        .onComplete(end);
}

void Counter::HideScoreAddingText() {
    kit::show(scoresToAdd, false);
}

void Counter::PlayCoinCounterSound() {
    playOneShot(coinsToAdd == 50 ? "CoinCounterSound_Short" : "CoinCounterSound");
}

void Counter::showBalance() {
    coinText->setNumber(coinBalance());
}

} // namespace fb::vudad_azaror
