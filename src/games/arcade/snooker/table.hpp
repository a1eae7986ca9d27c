#pragma once

#include "engine/tween/ease.hpp"
#include "games/arcade/snooker/cue.hpp"

namespace fb {
class ParticleSystem;
class Text;
} // namespace fb

namespace fb::snooker {

/// Counts the pocketed balls, and racks a new table once they are all down.
class GameStateManager : public Component {
public:
    static inline Ref<GameStateManager> Instance;

    void UpdateMovesCount();
    bool AreAllBallsPocketed() const;
    void ShowWinScreen();
    void ReplayGame();
    void Eventof(const std::string& text);
    /// Leaves this table for another scene.
    void LoadNewGame(const std::string& sceneName);
    void CheckTimeToOne();

    /// The object balls.
    std::vector<Ref<Object>> balls;
    Ref<Object> winScreen;
    Ref<Text> movesCount;
    Ref<ParticleSystem> MyParticlePlay;
    Ref<Snooker2D> snooker;

    int movesCountVal = 0;
    bool gameCompleted = false;

private:
    void awake() override;
    void start() override;
    void update() override;
};

/// Draws in the balls that reach it. An object ball is counted and vanishes; the cue ball is a foul and comes back.
class Pocket : public Component, public ContactListener2D {
public:
    Pocket() : Pocket({.slide = 0.35f, .shrink = 0.2f, .shrinkDelay = 0.1f, .foulHasInterstitial = true}) {}

protected:
    struct Manner {
        float slide = 0;
        float shrink = 0;
        float shrinkDelay = 0;
        Ease shrinkEase = Ease::Linear;
        bool foulHasInterstitial = false;
    };

    explicit Pocket(const Manner& manner) : manner_(manner) {}

private:
    void onTriggerEnter(Collider2D& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider2D& other) override;
    void takeObjectBall(Object& ball);
    void takeCueBall(Object& ball);
    void drawIn(Object& ball, void (Pocket::*then)(Ref<Object>));
    void ResetColorBall(Ref<Object> ball);
    void ResetCueBall(Ref<Object> ball);
    void removeFromTable(Ref<Object> ball);
    void returnCueBall(Ref<Object> ball);

    Manner manner_;
    /// The cue ball is being taken.
    bool once = false;
    /// The object balls that have been counted and have not vanished yet.
    std::vector<Ref<Object>> sinking_;
};

/// A brisker pocket, whose fouls bring no interstitial.
class Pocket1 : public Pocket {
public:
    Pocket1() : Pocket({.shrink = 0.13f, .shrinkEase = Ease::Flash}) {}
};

} // namespace fb::snooker
