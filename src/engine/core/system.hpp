#pragma once

/// The core's share of a frame. Only the application calls these.
namespace fb::core {

/// Durations are written as floats, so a moment counts as reached when the clock is this close to it.
inline constexpr double timeTolerance = 1e-5;

void beginFrame(double realSeconds);
/// Tells whether another physics step is due in this frame, and if so enters it.
bool nextFixedStep();
/// Makes the steps of a new scene fall alike, whenever it was loaded.
void restartFixedSteps();

void runStarts();
void runFixedUpdates();
void runUpdates();
void runLateUpdates();

void resumeRoutines();
void resumeAfterPhysics();
void resumeAtEndOfFrame();
void freeEndedTasks();

void destroyDoomed();
/// Carries out the frame's last scene request up to the wake of the new scene, and tells whether there was one.
bool switchScene();
void announceScene();
void destroyEverything();

} // namespace fb::core
