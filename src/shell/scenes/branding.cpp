/*
 * Builds the backdrop and the logo that the shell's screens share.
 */
#include "engine/ui/ui.hpp"
#include "kit/kit.hpp"
#include "shell/scenes/scenes.hpp"

namespace fb::shell {

Image& addBackdrop(ObjectArg parent, std::string name) {
    Image& backdrop = addImage(parent, std::move(name), "shell/backdrop", fillParent());
    // Makes the backdrop catch touches that nothing in front of it takes.
    backdrop.setTakesTouches(true);
    return backdrop;
}

// The splash finds "ToyBox" by this name to animate it, so the two must change together.
Object& addLogo(ObjectArg parent, Vec2 at) {
    Object& logo = addBox(parent, "Logo", {.at = at});
    addImage(logo, "Glow", "kit/glow", {.size = {1080, 1080}}, {.color = kit::violet.main.withAlpha(0.5f)});
    addImage(logo, "ToyBox", "shell/toy_box");
    kit::label(logo, "Name", "Fiddlebox", {.at = {0, -460}, .size = {940, 200}}, {.size = 168});
    return logo;
}

} // namespace fb::shell
