#pragma once

#include <string>

namespace fb {

/// The game on screen, as interstitial pacing and analytics know it. The order matters: ranges of it are tested.
enum class GameType {
    VirEvuv,
    VeveviZorezi,
    VuzuVaDodev,
    ZozevAdu,
    vozazErediz,
    TictacToe,
    FruitMerg,
    FigetPopit,
    DalgonaCandy,
    CatchTheStick,
    DedivEridPuzlle,
    NumberMerg,
    BombDiffused,
    Chopit,
    NumberSwipe,
    CutinHalf,
    FindColor,
    BasketBall,
    Snooker,
    FindEmoji,
    PingBall,
    FlipCard,
    teethGame,
    keyboard,
    GlassCrack,
    BlackBoard,
    LightingBlub,
    ReziZaredo,
    Screwtap,
    PianoGame,
    Speaker,
    CookieTap,
    HammerTap,
    InsectsKiller,
    NewTons_Pendolum,
    Stamp,
    MirrorCleaning,
    BubbleUp,
    Gyroball,
    LeafRotate,
    PopitGame,
    NailTap,
    FigetSpinner,
    SteakerPeels,
    loadingAd,
    MainSelection,
    ZORB,
    EmojiPuzzle,
    Hammer3d,
    VizozEro,
    PopIt3d,
    GridClear,
    None,
};

/// The enumerator's name, which analytics and placements carry.
std::string nameOf(GameType type);

/// The phase that a game is in.
enum class GameState { Intro, Play, Pause, End, Toturials, None };

} // namespace fb
