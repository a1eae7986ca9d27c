/*
 * Gives UI tests a canvas and buttons that note their own names when clicked, on top of the finger
 * fixture.
 */
#pragma once

#include "engine/input/finger_test.hpp"
#include "engine/ui/ui.hpp"

namespace fb {

using testing::ElementsAre;
using testing::IsEmpty;

class UiTest : public FingerTest {
protected:
    Button& button(ObjectArg parent, const std::string& name, const Place& place = {.size = {200, 200}}) {
        return addButton(parent, name, place).onClick(note(name));
    }

    Canvas& canvas = addCanvas(scene(), "Canvas");
};

} // namespace fb
