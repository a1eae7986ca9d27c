#pragma once

/// What the interface needs to know of scene changes, apart from the scene's own header.
namespace fb::scenes {

/// Whether a scene has been asked for and is not yet entered.
bool loadRequested();
/// How many scenes have been entered in this run, the first one included.
int entered();

} // namespace fb::scenes
