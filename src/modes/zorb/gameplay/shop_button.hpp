#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/image.hpp"

namespace fb::zorb {

/// One pack of the shop, which a rewarded advertisement grants once for each load of the scene.
class shop_button_script : public Component {
public:
    void selectedShopBtn_fun();
    void shop_hint_on_reward();
    void call_back_shop_button();
    void updateTheHintsText() { shop_canvas_group->takesTouches = true; }
    void deactivateTheItems();

    /// The advertisement's placement, and the pack's name in analytics.
    std::string event_name;
    bool add_the_hints = false;
    int how_many_hints = 0;
    Ref<CanvasGroup> shop_canvas_group;
    Ref<Object> completionAnimationObj;
    /// Each has an animator and a button on its object.
    std::vector<Ref<Image>> buttonsToDeactivate;
    /// Raised once the pack is granted, for the scene to tell the player.
    Event<> granted;
};

} // namespace fb::zorb
