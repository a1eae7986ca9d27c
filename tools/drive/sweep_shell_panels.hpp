#pragma once

#include "drive/session.hpp"

#include <functional>
#include <string>
#include <vector>

namespace fb::drive {

/// A panel that the shell or the consent forms put over the hub or a game on their own schedule or on a key.
struct ShellPanel {
    const char* name;
    /// The scene that it comes over.
    const char* scene;
    /// Launches the game and brings the panel as a player meets it: by touches, the back key, time untouched or a
    /// launch condition that a player can have. Throws if it never comes.
    std::function<void(Session&)> bring;
    /// Whether the harness may ride out full-screen advertisements and tap the idle panel away while it is swept.
    bool ridesOutAds = true;
};

/// The panels to sweep among these scenes, each once.
std::vector<const ShellPanel*> shellPanels(const std::vector<std::string>& scenes);

/// Brings the panel and lets it settle.
void bringPanel(Session& game, const ShellPanel& panel);

} // namespace fb::drive
