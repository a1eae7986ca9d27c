#pragma once

#include "modes/zorb/decor/character.hpp"
#include "modes/zorb/decor/props.hpp"
#include "modes/zorb/gameplay/level_controller.hpp"

namespace fb::zorb {

/// A level's template while it is being built.
struct Stage {
    static constexpr char alive[] = "alive";

    /// The thing to which the level's file gives this name. Throws if there is none.
    Object& thing(std::string_view name) const;
    /// Has an animator play a clip from the win on.
    void whenAlive(Animator& animator, Clip clip) const;

    Object& root;
    /// Holds all things, and `subject` those that are held.
    Object& picture;
    Object& subject;
    /// Shown by the win.
    Object& onWin;
    LevelController& controller;
    DogAnimationController& character;
    changeAnimationStateScript& waker;
    /// The events that follow the win.
    Clip cues;
};

/// Wires what is special to one level.
using Act = void (*)(Stage&);
/// Null for an unknown name.
Act findAct(std::string_view name);

} // namespace fb::zorb
