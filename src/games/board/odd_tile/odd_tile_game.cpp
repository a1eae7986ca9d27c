/*
 * Plays rounds of finding the one tile that differs. Each round draws a position and a pair of
 * looks, has the subclass dress the tiles, and grows them into view. A tap shrinks them all, then
 * leads after a short delay either to a new round with a higher score or to the game over panel.
 * Continuing from that panel deals a new round and keeps the score.
 */
#include "games/board/odd_tile/odd_tile_game.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::odd_tile {
namespace {

constexpr float growTime = 0.2f;
constexpr float shrinkTime = 0.03f;
constexpr float answerDelay = 0.025f;
constexpr int buzzMilliseconds = 55;

} // namespace

void OddTileGame::start() {
    BestScore->setNumber(storedBest());
    AssingColorToaImage();
    AdjustTrackingManager->Level = 0;
    reportStart();
    sendGameEvent(currentGameType(), "Start");
}

void OddTileGame::onDisable() {
    sendGameEvent(currentGameType(), "End");
}

int OddTileGame::storedBest() const {
    return settings::getCount(names_.bestKey);
}

void OddTileGame::scaleTiles(float scale, float duration) {
    for (const Ref<Image>& tile : tiles()) tween::scale(tile, scale, duration).ease(Ease::Linear);
}

void OddTileGame::AssingColorToaImage() {
    const int count = static_cast<int>(tiles().size());
    differentImageIndex = dice().range(0, count);
    ColorIndux = dice().range(0, pairCount());
    // The whole grid is dressed afresh, which also clears the odd look left from the round before.
    for (int i = 0; i < count; ++i) dress(*tiles()[i], i == differentImageIndex);
    scaleTiles(1, growTime);
}

void OddTileGame::OnImageClicked(int index) {
    // The tiles shrink for either answer. After a wrong one they stay hidden until the player
    // continues, as only a new round grows them.
    scaleTiles(0, shrinkTime);
    if (index != differentImageIndex) {
        after(answerDelay, &OddTileGame::ShowgameOver);
        GameUiController::Ins->TapPeekVibrate();
        SoundManager::Instance->PlayColorMatchFailedsound();
        return;
    }
    // The burst is shared by the whole grid, so it is moved to the tapped tile before it plays.
    BubbleBlastParitcle->object().setPosition(tiles()[index]->object().position());
    BubbleBlastParitcle->play();
    after(answerDelay, &OddTileGame::AssingColorToaImage);
    UpdateScore();
    GameUiController::Ins->TapVibrateCustom(buzzMilliseconds);
    SoundManager::Instance->PlayColorMatchsound();
    GameManager::Instance->ShowInterStatialAds({.raw = names_.rawPlacement, .placement = names_.placement});
}

void OddTileGame::UpdateScore() {
    ++ScoreInt;
    Score->setNumber(ScoreInt);
    ScoreOverScreen->setNumber(ScoreInt);
    kit::bump(Score, 0.3f);
}

void OddTileGame::ShowgameOver() {
    // A tie is no new best: with 12 stored, 12 points leave the badge off and 13 turn it on. The
    // badge is set both ways because the panel can open again after a continue.
    const bool isNewBest = storedBest() < ScoreInt;
    BestTages->setActive(isNewBest);
    if (isNewBest) {
        BestScore->setNumber(ScoreInt);
        settings::setInt(names_.bestKey, ScoreInt);
        kit::celebrate();
    }
    GameOver->setActive(true);
}

void OddTileGame::ConTinuseToReplayGame() {
    GameOver->setActive(false);
    AssingColorToaImage();
}

void FindColor::dress(Image& tile, bool isOdd) const {
    const colorClass& pair = colorClasses[ColorIndux];
    tile.setColor(isOdd ? pair.DifferentColor : pair.SameColor);
}

void FindEmoji::dress(Image& tile, bool isOdd) const {
    const EmojiClass& pair = EmojiClasses[ColorIndux];
    tile.setSprite(isOdd ? pair.DifferentEmoji : pair.SameEmoji);
}

void FindEmoji::reportStart() const {
    AdjustTrackingManager->LevelStartEvent();
}

} // namespace fb::odd_tile
