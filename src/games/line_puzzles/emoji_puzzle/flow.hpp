#pragma once

#include "engine/core/template.hpp"

namespace fb {
class AudioSource;
class Text;
} // namespace fb

namespace fb::emoji_puzzle {

class PuzzleEmojiLevel;

inline constexpr const char* sceneName = "PuzzleEmoji";
inline constexpr const char* levelKey = "puzzleEmojiCurrentLevel";

/// Counted from 0. It counts on past the end of the list.
int storedLevel();
void advanceStoredLevel();

/// Holds the list of levels and puts the stored one on the screen.
class puzzleGameController : public Component {
public:
    static inline Ref<puzzleGameController> instance;

    void instantiateTheLevel();
    /// Lights up the first pair whose left cell is not linked yet.
    void hintOptionInEmojiPuzzle() const;

    std::vector<Template> myLevels;
    int currentLevel = 0;
    Ref<Object> levelsParent;
    Ref<Object> instantiateLevel;
    Ref<PuzzleEmojiLevel> puzzleEmojiLevelOBJ;
    Ref<Text> levelText;
    Ref<AudioSource> levelCompleteSound;
    Ref<AudioSource> levelFailedSound;
    Ref<AudioSource> tapSound;
    std::vector<Ref<AudioSource>> voiceSounds;

private:
    void awake() override;
    void start() override { instantiateTheLevel(); }
};

/// Leads from a board's verdict to the next level or to the game-over panel.
class LevelWinOrLoose : public Component {
public:
    static inline Ref<LevelWinOrLoose> Instance;

    void LevelWinCallerFromMiniGames(std::string name, bool isWin);

    void RestartFun() const;
    void SkipFun() const;
    /// Loads the same level again, without an advertisement.
    void NextlvelFun() const;
    void switchTheScene() const;
    void disablePopups() const { GameOverPanal->setActive(false); }
    void LoadNewSceneAdditively(std::string_view name) const { scenes::load(name); }
    void UnloadAdditiveScene(std::string_view name) const;

    Ref<Object> GameOverPanal;
    std::string MinigameName;
    bool IsWinOrLose = false;

private:
    void awake() override;
    Routine win();
    Routine lose();
};

/// The level's number, and the hint and skip buttons that show from the second level on.
class EmojiPuzzleHud : public Component {
public:
    static inline Ref<EmojiPuzzleHud> instance;

    void hint_rewardFun() const;
    void skipLevelBtnFun() const { callBack_globalSkipBtnFun(); }
    void callBack_globalSkipBtnFun() const;

    Ref<Text> levelText;
    Ref<Object> hintBtn;
    Ref<Object> skipBtn;

private:
    void awake() override;
    void start() override;
};

class EmojiPuzzleGameManager : public Component {
public:
    static inline Ref<EmojiPuzzleGameManager> Instance;

    /// The level, counted from 1, that repeats once the list has run out.
    int LimitEndLvlLoaderValue = 30;

private:
    void awake() override;
};

class EmojiPuzzleCanvas : public Component {
public:
    static inline Ref<EmojiPuzzleCanvas> instance;

private:
    void awake() override;
};

} // namespace fb::emoji_puzzle
