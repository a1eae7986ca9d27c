#pragma once

#include "shell/ui/dialogue_base_class.hpp"

namespace fb::vir_evuv {

class HintIndicationScript;

/// Shows how to play. Its first closing lets the rest of the game start: the countdown, the map and the challenges.
class TutorialPopUp : public DialogueBaseClass {
public:
    void OpenPanel() override;
    using DialogueBaseClass::ClosePanel;
    /// The action is not used.
    void ClosePanel(Action) override { GotItBtn(); }
    void GotItBtn();
    void StartTutorial();
    /// The end of an ordinary closing, and a closing that is neither seen nor heard.
    void ClosePanalAferToturials();
    void AferToturials();

    Ref<HintIndicationScript> hintIndicationScript;

private:
    void onEnable() override;
    void finishFirstRun();
    void hide();
};

/// Asks for stars, and sends a pleased player on to the store's review.
class RatePopUp : public DialogueBaseClass {
public:
    /// Takes the number of stars.
    void RateBtn(int rateIndex);
    void CrossBtn() { close(); }

    std::vector<Ref<Image>> rateBtns;

private:
    void start() override { lightStars(0); }
    void lightStars(int count);
};

/// Offers the hint for nothing.
class HintPopUp : public DialogueBaseClass {
public:
    void WatchAdToGetHint();
    using DialogueBaseClass::ClosePanel;
    void ClosePanel(Action) override;
};

class CantDrawPopUp : public DialogueBaseClass {};

/// Offers new lives. The way out appears only after a while.
class OutOfLivesPanel : public DialogueBaseClass {
public:
    void OpenPanel() override;
    void getLives();

    Ref<Object> nothanksBtn;
};

} // namespace fb::vir_evuv
