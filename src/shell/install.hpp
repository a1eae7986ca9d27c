#pragma once

#include <string>

/// The shell as the application sees it.
namespace fb::shell {

/// Defines the hub and the loading scene. Called at each launch, before the first scene.
void install();

/// Whether the splash is over and the hub takes touches.
bool isHubRevealed();

/// Opens a scene as a tile would, through the loading scene. If the splash is still up, this waits for the privacy
/// policy and then cuts the splash short.
void openScene(std::string name);

} // namespace fb::shell
