/*
 * Grants one pack of the shop in two steps: a tap stores the button in ZorbGameManager and a
 * reward is requested, then call_back_shop_button pays out, greys the pack and clears the
 * selection. The pack stays spent because its buttons are disabled, and nothing here stores that.
 */
#include "modes/zorb/gameplay/shop_button.hpp"

#include "engine/animation/animator.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/button.hpp"
#include "modes/zorb/gameplay/mode_state.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"
#include "modes/zorb/shell/ui_controller.hpp"

namespace fb::zorb {

void shop_button_script::selectedShopBtn_fun() {
    playClick();
    ZorbGameManager->selectedShopBtn = this;
}

void shop_button_script::shop_hint_on_reward() {
    UI_Controller::instance->requestReward(rewards::shop, event_name);
}

void shop_button_script::call_back_shop_button() {
    report("Shop", event_name + "_Bought");
    if (add_the_hints) {
        // The canvas ignores touches for 1.25 seconds, until updateTheHintsText turns them on
        // again; the hints are stored before that wait.
        shop_canvas_group->takesTouches = false;
        settings::addInt(keys::hints, how_many_hints);
        completionAnimationObj->setActive(true);
        after(1.25f, &shop_button_script::updateTheHintsText);
    }
    deactivateTheItems();
    ZorbGameManager->selectedShopBtn = nullptr;
    granted();
}

void shop_button_script::deactivateTheItems() {
    for (const Ref<Image>& image : buttonsToDeactivate) {
        image->setColor(UI_Controller::instance->GreyScaleBtnColor);
        Object& button = image->object();
        auto& animator = button.require<Animator>();
        animator.reset();
        animator.setEnabled(false);
        button.require<Button>().setEnabled(false);
        button.setLocalRotation(noRotation);
    }
}

} // namespace fb::zorb
