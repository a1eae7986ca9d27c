#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/color.hpp"
#include "engine/core/object.hpp"

namespace fb {
class Animator;
class Button;
class Image;
} // namespace fb

namespace fb::dediv_erid {

/// The how-to-play panel, which holds the board still while it is open. Its start is also what starts the level.
class ToTurialBtnBackPanalNew : public Component {
public:
    void ShowToturialOnBtnStart() { run(SetBtn(Savedindux, true)); }
    void ShowToturialOnBtn() { LeftRightBtn(Savedindux); }
    void LeftRightBtn(int page);
    void OkBtnOnToturial();
    void ScalenextBtn() const;
    void OkBtnScale() const;

    std::vector<Ref<Button>> Buttn;
    std::vector<Ref<Object>> Totoruals;
    std::vector<Ref<Object>> ToturialBtnOn;
    Ref<Object> ToturialBackPanalOpen;
    Ref<Image> ToturialBackPanalOpenBackImage;
    Color back;
    Ref<Object> InGameInitialToturial;
    Ref<Image> LeftBtn;
    Ref<Image> RightBtn;
    Sprite GreenBtn;
    Sprite DarkBtn;
    Ref<Object> OkBtn;
    int Savedindux = 0;

private:
    void start() override;
    Routine SetBtn(int Indux, bool CanScale);
    void showOnly(int page) const;
};

/// The panel's little board that solves itself. Each step's animation asks for the next.
class ToturialScripts : public Component {
public:
    static constexpr int steps = 11;

    void PlayAnim();

    std::vector<Ref<Animator>> Anim;
    /// The empty faces, each of which its step takes away.
    std::vector<Ref<Image>> InnterSprite;
    int Indux = 0;

private:
    void onEnable() override { run(startOver(0)); }
    Routine startOver(float delay);
};

/// Adds the panel, hidden, and the overlay of the first visit.
ToTurialBtnBackPanalNew& addHowToPlay(Object& canvas);

} // namespace fb::dediv_erid
