#pragma once

#include "engine/core/color.hpp"
#include "engine/core/object.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb {

class ScrollView;

/// Runs the hub: its list of tiles, the two tabs and the mystery box. Each visit has a new one.
class GameSelection : public Component {
public:
    /// A tile's old and new picture, of which the remote settings choose one.
    using IconVariants = std::vector<Ref<Object>>;

    /// The one on the main camera, or null away from the hub.
    static GameSelection* find();

    /// A tile's press. "Level1" stands for whichever of Vevevi Zorezi's levels the player is at.
    void LoadGames(const std::string& Gamename);
    void FruitMergCallerWithAbTesting();
    /// Chooses a game without going there.
    void LoadGamesAcene(const std::string& Gamename);
    /// The mystery box presses a tile at random, once a visit.
    void LoadRandomGame();
    void ShowTostMsg();
    /// A tab's press: 0 for the games, anything else for the toys.
    void GameOrToy(int indux);

    void MiniGameEventsClicked(const std::string& Gamename);
    void ToyeGameEvents(const std::string& Gamename);
    void Game_id(int Id);
    void DebulgerMethod();

    /// Applies the remote order, visibility and pictures of the tiles again.
    void UpdateSiblingIndux();
    /// Open the locks of the games and of the toys.
    void MiniGameRewardCallingAb();
    void ToyRewardedCallingAb();
    void ShowAppOpenStandBy();

    void IcanonFruitMerg(bool On);
    void IcononNumberMerg(bool On);
    void IconOnDedivErid(bool On);

    Ref<Object> ScrollView;
    Ref<fb::ScrollView> ScrollRects;
    Ref<Object> ContentRect;
    Ref<Component> ContentSizefitter;
    Ref<Component> GridLayoutgroup;
    Vec2 GamePos{0};
    Vec2 ToyPos{0};

    Ref<Button> gameBtn;
    Ref<Button> ToyBtn;
    Ref<Image> gameimage;
    Ref<Image> toyimage;
    Color btncolorAc = colors::white;
    Color btncolorDis = colors::white.withAlpha(0);

    /// Every tile, in the order that the remote lists count in.
    std::vector<Ref<Object>> SelectionSiblingIndux;
    /// The tiles that the mystery box picks from.
    std::vector<Ref<Button>> SelectionBtn;
    std::vector<Ref<RewardedVideoAdCaller>> MiniRewardedCaller;
    std::vector<Ref<RewardedVideoAdCaller>> ToyRewardedCaller;
    IconVariants FruitMergIcon;
    IconVariants NumberMergIcon;
    IconVariants DedivEridIcon;
    /// Switched on once the layout is frozen.
    std::vector<Ref<Object>> BoxToHide;

    Ref<Animator> TostMsg;
    Ref<Object> AppOpenTandyby;

private:
    void start() override;
    void update() override;

    void choose(const std::string& scene);
    void loadToScene();
    void reportMysteryPick();
    void colourTabs(bool onToys);
    void setScrollingEnabled(bool enabled);
    void setLayoutEnabled(bool enabled);
    Routine UpdateSiblingAndPerFormes();

    SceneSource LoadFromSarver = SceneSource::BuiltIn;
    bool CanRandomGameClicked = false;
};

} // namespace fb
