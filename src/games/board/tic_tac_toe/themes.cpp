/*
 * Dresses the result panel and the objects that follow the theme when they start or are enabled.
 * The panel takes its outcome from WinLoseDrawIndux and its theme from GameManager, so both have
 * to be set before it opens.
 */
#include "games/board/tic_tac_toe/themes.hpp"

#include "kit/choices.hpp"
#include "kit/showing.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::tic_tac_toe {

int storedTheme() {
    return kit::storedIndex(themeKey, ThemeCount);
}

void WinOrLosePanalTicTacToe::onEnable() {
    const bool won = WinLoseDrawIndux == PlayerWon;
    const bool lost = WinLoseDrawIndux == ComputerWon;
    const bool drawn = WinLoseDrawIndux == Drawn;
    winFace->setActive(won);
    LoseFace->setActive(lost);
    DrawFace->setActive(drawn);
    // A draw shows both marks; a win shows only the circle and a loss only the cross.
    Circle->setActive(!lost);
    Cross->setActive(!won);
    GreenLine->setActive(won);
    RedLine->setActive(lost);
    GreenRedLine->setActive(drawn);

    const int theme = GameManager::Instance->TicTacToeTheme;
    const bool framedByOutcome = theme != WoodTheme && theme != MetalTheme;
    BorderWood->setActive(theme == WoodTheme);
    BorderMetalik->setActive(theme == MetalTheme);
    Win->setActive(framedByOutcome && won);
    Lose->setActive(framedByOutcome && lost);
    Draw->setActive(framedByOutcome && drawn);
    RectPos->rect().setAnchoredPosition(drawn ? DrawPos : SinglePos);
}

void ReplaceSpriteBasedOnLvl::start() {
    TicTacToeIndux = storedTheme();
    if (switchesObjects) {
        kit::showOnly(ObectOn, TicTacToeIndux);
    } else {
        image->setSprite(AppliedSprite[TicTacToeIndux]);
        firtTime = true;
    }
}

// Before start has run there is no theme to apply. In switching mode firtTime stays false, so the
// unset image is not touched.
void ReplaceSpriteBasedOnLvl::onEnable() {
    if (firtTime) image->setSprite(AppliedSprite[TicTacToeIndux]);
}

} // namespace fb::tic_tac_toe
