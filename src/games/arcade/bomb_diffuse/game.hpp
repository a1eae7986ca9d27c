#pragma once

#include "engine/core/object.hpp"
#include "engine/physics2d/physics2d.hpp"

#include <array>

namespace fb {
class CameraShake;
class Canvas;
class CanvasGroup;
class ParticleSystem;
class Text;
} // namespace fb

namespace fb::bomb_diffuse {

inline constexpr const char* bombKey = "CurrentBomb";
inline constexpr const char* markerTag = "Cross";
inline constexpr int lineCount = 3;
inline constexpr int bombCount = 4;

/// A marker that glides to and fro between two points, easing at both ends.
class MoveObjectBackAndForth : public Component {
public:
    Ref<Object> pointA;
    Ref<Object> pointB;
    float moveSpeed = 1;
    float t = 0;
    bool movingToB = true;
    /// While this is set, the marker stands still.
    bool canMove = false;

private:
    void update() override;
};

/// Arms one bomb after another. Three presses on green defuse one; a miss or its timer blows it up.
class BombDiffuseScripts : public Component {
public:
    Routine StartBombAgain();
    void TimeIncrease();
    void OnPointerDownFun();
    void Failed();
    void RetryOnBlast();
    Routine Fade(float target);
    void FadeIn() { startFade(1); }
    void FadeOut() { startFade(0); }
    void CamVibrate();
    void UpdateTextFiled();

    std::array<Ref<MoveObjectBackAndForth>, lineCount> backforthScritps;
    std::array<Ref<Object>, lineCount> GreenSport;
    /// Where a line's marker appears. The first line's are not used.
    std::array<Ref<Object>, 2> LineOneSport;
    std::array<Ref<Object>, 2> LineTwoSport;
    std::array<Ref<Object>, 2> LineThreeSport;
    Ref<Object> BlueLinerect;
    Ref<Object> YellowLineRet;
    Ref<Object> RedLineRect;
    Vec2 StartBlueLinePos{0};
    Vec2 StartYellowLinePos{0};
    Vec2 StartRedLinePos{0};
    bool MovelineOnCorrectPos = false;
    Ref<Object> CurrentGreenPort;
    /// Markers stopped on green for this bomb.
    int MoveKillCount = 0;

    std::array<Ref<Object>, bombCount> bombObject;
    std::array<Ref<Text>, bombCount> BombTextValue;
    std::array<float, bombCount> LevelTime{};
    /// The bombs' times under the remote variation.
    std::array<int, bombCount> ArrayValue{30, 25, 20, 15};
    Ref<Object> currentBomb;
    int CurrentBombIndux = 0;
    float CurrntBomblvlTime = 0;
    int BombDiffusedCounter = 0;

    Ref<CanvasGroup> canvasGroup;
    float fadeDuration = 1;
    Ref<Text> MombDiffusedCounerText;
    Ref<ParticleSystem> BlastParticle;
    Ref<ParticleSystem> HitCorrectSportParticle;
    std::vector<Ref<ParticleSystem>> WinParticle;
    Ref<Object> Button;
    Ref<Object> BombBottomPlace;
    Ref<CameraShake> Camshake;
    std::vector<Ref<Canvas>> MyCanVause;

private:
    void start() override;
    void onDisable() override;
    void shuffleLines();
    void showTime();
    void startFade(float target);
    void defuse();

    TaskHandle tick_;
    TaskHandle fade_;
};

/// A green spot, which tells the game while the marker is over it.
class BombDiffuseTrigger : public Component, public ContactListener2D {
public:
    Ref<BombDiffuseScripts> bombDiffuse;

private:
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;
};

} // namespace fb::bomb_diffuse
