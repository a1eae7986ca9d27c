/*
 * Drives a slider, a text field and a joystick through simulated touches and typed text, and
 * checks the values they report. The controls sit on the canvas of the shared fixture, which also
 * records the told() story.
 */
#include "engine/ui/ui_test.hpp"

namespace fb {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, ASliderJumpsToThePressButItsHandleIsGrippedWhereItIs) {
    Object& bar = addBox(canvas, "Bar", {.size = {1000, 100}});
    Object& fill = addBox(bar, "Fill");
    Object& handle = addBox(bar, "Handle", {.size = {80, 80}});
    auto& slider = bar.add<Slider>(SliderOptions{.max = 100, .wholeNumbers = true, .fill = fill, .handle = handle});
    std::vector<float> values;
    slider.changed.subscribe([&](float value) { values.push_back(value); });

    // The bar is 1000 wide for 100 steps, so 3 to the right of the middle rounds to 50.
    tap(middle + Vec2{3, 0});
    EXPECT_EQ(fill.rect().size().x, 500);
    EXPECT_THAT(ui::screenPosition(handle), IsNear(middle));
    // Within the handle, which reaches 40 to each side: it is gripped 30 off its centre and no
    // value changes. Moving on by 100 then gives 60.
    down(middle + Vec2{30, 0});
    move(middle + Vec2{130, 300});
    move({1080, 0});
    up();
    EXPECT_THAT(values, ElementsAre(50, 60, 100));
}

TEST_F(ControlsTest, ATextFieldEditsWholeLettersWhileItIsSelected) {
    TextField& field = addTextField(canvas, "Name", {.size = {400, 100}}, {.letterLimit = 4});
    field.finished.subscribe([this](const std::string& text) { story.push_back(text); });
    const auto type = [this](const char* text) {
        input::feed::text(text);
        frames();
    };
    type("deaf");
    tap(middle);
    EXPECT_TRUE(input::feed::wantsText());
    // The first backspace meets an empty field, the second removes the two bytes of ë as one
    // letter, and the s is refused by the limit of 4.
    type("\bZoë\béys");
    EXPECT_EQ(field.text(), "Zoéy");
    // The line break finishes the field, so the rest is ignored.
    type("\b\nlate");
    EXPECT_THAT(told(), ElementsAre("Zoé"));
    EXPECT_FALSE(input::feed::wantsText());
}

TEST_F(ControlsTest, AJoystickFloatsToTheFinger) {
    auto& stick = addBox(canvas, "Stick").add<Joystick>(JoystickOptions{.radius = 100, .snapY = true});
    down({200, 300});
    EXPECT_EQ(stick.direction(), Vec2(0, 0));
    move({250, 305});
    EXPECT_THAT(stick.direction(), IsNear(Vec2(0.5f, 0)));
    move({-100, -100});
    // The finger is (-300, -400) from where it went down, cut to length 1 as (-0.6, -0.8). The
    // snap then turns y into -1.
    EXPECT_THAT(stick.direction(), IsNear(Vec2(-0.6f, -1)));
    up();
    EXPECT_EQ(stick.direction(), Vec2(0, 0));
}

} // namespace
} // namespace fb
