#pragma once

/// Sound's share of a frame. Only the application and its hosts call these.
namespace fb::audio {

/// Makes this run audible. Without this call, or where there is no device, it runs silently.
void openDevice();

void beginFrame(double realSeconds);
void endFrame();
/// Holds all sound, at once, while the application is in the background or covered.
void setSuspended(bool suspended);

} // namespace fb::audio
