/*
 * Applies a chosen theme to the whole match and slides the theme bar in and out. A pick is saved
 * first, then ThemeChanges repaints everything, shares the index through GameManager and starts a
 * new game.
 */
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/board/tic_tac_toe/match.hpp"
#include "kit/showing.hpp"
#include "shell/shell.hpp"

namespace fb::tic_tac_toe {
namespace {

constexpr float barSlideTime = 0.15f;

} // namespace

// The index selects from each sprite set, so it must be below ThemeCount. initiateGame comes last,
// once the sprites and the shared theme are set.
void TicTacToeScripts::ThemeChanges(int indux) {
    ThemeIndux = indux;
    for (const Ref<Image>& image : CircleImage) image->setSprite(circleSp[indux]);
    for (const Ref<Image>& image : CrossImage) image->setSprite(CrossSp[indux]);
    for (const Ref<Image>& image : bottomPanal) image->setSprite(bottomPanalSprite[indux]);
    bg->sprite = bgsprtie[indux];
    RigthBtnImage->setSprite(RigthBtnSprite[indux]);
    Player->setSprite(PlayeSp[indux]);
    Ai->setSprite(AiSp[indux]);
    NextGameBtnImage->setSprite(nextbtnSp[indux]);
    HomeBtnSprite->setSprite(HomeBtnSp[indux]);
    NextGameBtnImageArrow->setSprite(ArrowSp[indux]);
    kit::showOnly(ThemeActive, indux);
    StarParticel->setActive(indux == StarTheme);
    GameManager::Instance->TicTacToeTheme = indux;
    initiateGame();
}

void TicTacToeScripts::ChangeThemeofTictac(int InduxofTheme) {
    SoundManager::Instance->PlayButtonClickSound();
    settings::setInt(themeKey, InduxofTheme);
    ThemeChanges(InduxofTheme);
}

void TicTacToeScripts::HideRewardBar() {
    SoundManager::Instance->PlayButtonClickSound();
    // One handler serves both buttons. An active RightBarBtn means that the bar is away, so this
    // press brings it to x 0. Both buttons stay off during the slide, until showBarButton turns
    // one on.
    const bool hides = !RightBarBtn->activeSelf();
    (hides ? LeftbarBtn : RightBarBtn)->setActive(false);
    tween::anchoredMoveX(KnifeBarRect, hides ? hiddenBarX : 0, barSlideTime)
        .ease(Ease::Linear)
        .onComplete(*this, &TicTacToeScripts::showBarButton, hides);
}

void TicTacToeScripts::showBarButton(bool barIsHidden) {
    RightBarBtn->setActive(barIsHidden);
    LeftbarBtn->setActive(!barIsHidden);
}

} // namespace fb::tic_tac_toe
