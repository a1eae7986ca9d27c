#pragma once

#include "engine/core/event.hpp"

#include <cstdint>

namespace fb {

struct LaunchOptions {
    std::uint64_t seed = 0;
    /// The date at launch, in seconds since 1970.
    double unixTime = 1'800'000'000;
    /// Defines the scenes and starts whatever must exist before the first of them.
    Action beforeFirstScene;
    /// Runs when the first scene's components have woken, before they start.
    Action afterFirstScene;
};

/// One run of the program, from its first scene until it quits. A host feeds it frames. There is one at a time, and
/// when it ends nothing of it is left, so that another can be launched.
class Application {
public:
    explicit Application(const LaunchOptions& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs one frame, calling `draw` at the point where the picture is complete.
    void frame(double realSeconds, const Action& draw = {});

    /// A host runs no frames in the background, and lets real time pass instead.
    void setBackground(bool background);
    bool inBackground() const { return background_; }

    /// For a host that can run no more frames and cannot come back to its caller: does what a quit does that needs
    /// neither frames nor the screen. The game is paused, which is when it keeps what it would otherwise lose, the
    /// services are told that the run ends, which stops their threads, and the store commits and closes. Nothing is
    /// destroyed.
    void abandon();

private:
    void refreshPause();
    void suspendedFrame(const Action& draw);
    void fixedStep();
    void endFrame();

    bool background_ = false;
    bool paused_ = false;
};

} // namespace fb
