#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/ui/image.hpp"
#include "games/toys/blackboard/draw_line_on_chalk.hpp"

namespace fb::blackboard {

/// Knocks when the chalk or the duster lands on the board, and tells the manager that they have been used.
class WritingPad : public Component {
public:
    void StartDrawing();
    void EndDrawing();
    void StartEraser();
    void EndErase();

    bool isDrawing = true;
    bool isEraserMode = false;

private:
    void update() override;
};

/// Keeps a tool under the pointer, except over the interface. With a trigger it wipes the segments that it touches.
class GotoMouse : public Component, public ContactListener2D {
    void update() override;
    void onDisable() override { object().setLocalPosition(Vec2{0}); }
    void onTriggerEnter(Collider2D& other) override;
};

/// Plays a source while the finger moves, higher and louder the faster it goes.
class DragSoundController : public Component {
public:
    Ref<AudioSource> audioSource;
    float maxPitch = 3;
    float minPitch = 0.5f;
    float maxVolume = 1;
    float minVolume = 0.1f;
    float sensitivity = 0.005f;
    /// In pixels a frame.
    float positionChangeThreshold = 1;
    float idleStopDelay = 0.2f;

private:
    void update() override;
    void followSpeed(float pixelsPerSecond);

    bool isDragging = false;
    Vec2 lastMousePosition{0};
    float idleTimer = 0;
};

/// Switches between the chalks and the duster.
class DrawingManager : public Component {
public:
    static inline Ref<DrawingManager> instance;
    /// Where the duster lies on the ledge.
    static inline const Vec2 dusterRest{-301, -634};

    void OnClickChawkButton(int chalk);
    void OnClickDusterButton();
    /// Slides the chosen stick out of the row.
    void OnSelectedChalk();
    /// Draw the eye to a tool that is not being used.
    void ShakeChalk();
    void ShakeDuster();

    int selectedChawk = 0;
    bool isdusterObj = false;
    bool clickedOnChalk = false;
    bool clickedOnDuster = false;

    // One entry for each chalk.
    std::vector<Color> colors;
    std::vector<Sprite> chalkSpr;
    std::vector<Ref<Object>> chalkListRect;
    std::vector<float> chalkListValue;

    Ref<Object> chalkObj;
    Ref<Image> chalkObjImg;
    Ref<Object> dusterObj;
    Ref<Object> DustorBtn;
    Ref<AudioSource> chalkMusicObj;
    AudioClip chalkClip;
    AudioClip eraseClip;
    Ref<WritingPad> writingPad;
    Ref<DrawLineOnChalk> drawlineonCharScripts;

private:
    void awake() override { instance = this; }
    void start() override { OnClickChawkButton(0); }
    void onDisable() override;
    void setWiping(bool wiping);
};

} // namespace fb::blackboard
