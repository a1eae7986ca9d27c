/*
 * Gives the mode's tests a fixture that stores progress, launches a scene, solves a level by
 * dragging along its hint checkpoints and moves between scenes by button name. begin() has to run
 * before the level helpers, which use the level controller's instance.
 */
#pragma once

#include "engine/ui/graphic.hpp"
#include "harness/game_test.hpp"
#include "modes/zorb/gameplay/level_controller.hpp"
#include "modes/zorb/gameplay/line_controller.hpp"
#include "modes/zorb/gameplay/mode_state.hpp"

namespace fb::zorb {

class ZorbTest : public GameTest {
protected:
    void begin(int won, const char* scene = classicScene) {
        set(keys::top, won);
        set(keys::position, won);
        launch(scene);
        wait(0.5);
    }

    static LevelController& level() { return *LevelController::instance; }

    // Follows the order of hintColliders, which is the order of the stroke.
    static std::vector<Spot> solution() {
        std::vector<Spot> spots;
        for (const Ref<Object>& checkpoint : level().hintColliders) spots.push_back(atWorld(checkpoint->position()));
        return spots;
    }

    // A failed assertion leaves only this helper, so the calling test still goes on.
    void win() {
        drag(solution(), 0.5);
        ASSERT_TRUE(level().isLevelDone);
    }

    void goOn(const char* button) {
        waitFor(button);
        wait(0.4);
        press(button);
        waitForLoad();
        wait(0.5);
    }

    int reported(std::string_view text) const { return record.events(text, "appmetrica"); }

    /// Whether a short note that shows this text has faded in.
    static bool notes(std::string_view text) {
        const Object* label = findShown(text);
        // The label can be found while its note is still transparent, so the parent's alpha
        // decides.
        return label && label->parent()->require<CanvasGroup>().alpha() > 0.5f;
    }
};

} // namespace fb::zorb
