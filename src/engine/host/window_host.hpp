#pragma once

#include <string>

namespace fb {

class Application;

/// The host that a player meets: a resizable window on the real clock.
namespace desktop {

/// Opens the window and runs the application in it, until it quits or the window is closed.
/// Throws, with one line for the player, where there is no display or no OpenGL ES 3.
void run(Application& application, const char* title);

/// Hands an address to the system's browser. No shell is involved.
void openAddress(const std::string& address);

/// The user's own directory for a program's data.
std::string dataDirectory(const std::string& program);

} // namespace desktop
} // namespace fb
