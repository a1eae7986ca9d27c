/*
 * Shows a block's number and plays its effects, drawing on one shared object for looks and
 * spawning. Blocks reach that object through NumberDropGame::Instance, so it must have awoken,
 * with its tables filled, before setNumber runs. Colours and sprites share one lookup by power of
 * two, and each table decides for itself what a value outside it gets.
 */
#include "games/board/number_merge/block.hpp"

#include "shell/shell.hpp"

#include <bit>

namespace fb::number_merge {
namespace {

constexpr int leastCombo = 64;
constexpr int middlingMerge = 32;
constexpr int hugeMerge = 1024;

// The index is the exponent less one: 2 gives 0, 8 gives 2 and 1024 gives 9. Zero, negatives,
// values such as 6 and powers past the table's end give nothing.
std::optional<std::size_t> tableIndex(int value, std::size_t tableSize) {
    const auto bits = static_cast<unsigned>(value);
    if (value < 2 || !std::has_single_bit(bits)) return std::nullopt;
    const auto index = static_cast<std::size_t>(std::countr_zero(bits) - 1);
    return index < tableSize ? std::optional(index) : std::nullopt;
}

} // namespace

void Block::start() {
    object().setName(std::to_string(NumberDropGame::Instance->BlockNumber++));
}

void Block::setNumber(int number) {
    number_ = number;
    txtNumber->setNumber(number);
    imgBlock->setSprite(NumberDropGame::Instance->GetBlockSprite(number));
}

void Block::Blink() {
    if (animator) animator->setTrigger("Blink");
}

void Block::PunchScale() {
    if (animator) animator->setTrigger("PunchScale");
}

void Block::AnimBlinkLoop() {
    if (animator) animator->setBool("BlinkLoop", true);
}

void Block::AnimDefault() {
    if (animator) animator->setBool("BlinkLoop", false);
}

void Block::PlayParticle(bool CanMerg) {
    NumberDropGame& game = *NumberDropGame::Instance;
    SoundManager& sounds = *SoundManager::Instance;
    if (CanMerg) {
        const Vec2 position = rectTransform().anchoredPosition();
        // MoveBlock calls this before the number is doubled, so number_ is still the old value:
        // two 64s set off the combo, two 32s do not.
        if (number_ >= leastCombo) game.PlayComboEffects(position);
        game.PlayNubmerEffects(position);
        sounds.PlayNumberMergSound();
        // The ranges meet at 32, which plays both sounds. From 1024 up only the third joins the
        // common merge sound.
        if (number_ <= middlingMerge) sounds.PlayNumberMerg1Sound();
        if (number_ >= middlingMerge && number_ < hugeMerge) sounds.PlayNumberMerg2Sound();
        if (number_ >= hugeMerge) sounds.PlayNumberMerg3Sound();
        GameUiController::Ins->TapNopeVibrate();
    } else {
        sounds.PlayNumberDropSound();
    }
    Particle->options.colors = {game.GetBlockColor(number_), colors::white};
    Particle->play();
}

void NumberDropGame::awake() {
    if (!Instance) Instance = this;
}

Color NumberDropGame::GetBlockColor(int value) const {
    const auto index = tableIndex(value, NumberDropColor.size());
    return index ? NumberDropColor[*index] : colors::white;
}

Sprite NumberDropGame::GetBlockSprite(int value) const {
    // A value outside the table takes the first sprite, so the table must not be empty.
    return NuberSprite[tableIndex(value, NuberSprite.size()).value_or(0)];
}

void NumberDropGame::PlayComboEffects(Vec2 position) {
    instantiate(dice().pick(ComboEffects), blockParent).rect().setAnchoredPosition(position);
}

void NumberDropGame::PlayNubmerEffects(Vec2 position) {
    instantiate(ScoreFloating, blockParent).rect().setAnchoredPosition(position);
}

void NumberDropGame::reload(std::string raw) {
    SoundManager::Instance->PlayButtonClickSound();
    GameManager::Instance->ShowInterStatialAds(
        {.then = AfterAd::Reload, .raw = std::move(raw), .placement = "NumberMerg"});
}

void DestroyFloatingNumber::start() {
    ScoreededText->setText("+" + std::to_string(NumberDropGame::Instance->curentScore));
}

} // namespace fb::number_merge
