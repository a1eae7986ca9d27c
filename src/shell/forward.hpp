#pragma once

// What the shell's headers only hold handles to. Every game includes those headers, so they stay light.
namespace fb {

class Animator;
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class RewardedVideoAdCaller;
class Text;

} // namespace fb
