#pragma once

#include "engine/assets/audio_clip.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/core/color.hpp"
#include "engine/core/object.hpp"

#include <map>

namespace fb {
class Animator;
class AudioSource;
class Text;
} // namespace fb

namespace fb::dediv_erid {

class VirEvuvBlock;

inline constexpr const char* sceneName = "DedivEridPuzlle";
inline constexpr const char* overallLevelKey = "CurrentLvl";

/// The overall counter that the player sees, across the packs.
int storedOverallLevel();
bool soundIsOn();

enum class PackType { Beginner, Medium, Hard };

struct TexuterTheme {
    Sprite ThemeSprite;
    Color ThemeColor;
    /// What the theme's glow and burst are made of.
    Sprite motif;
    AudioClip ThemeBgClip;
    bool CanBgThemeSound = false;
    float BgThemeVolume = 1;
    bool CanColorOrTexture = false;
};

struct ThemeController {
    bool isThemeOn = true;
    int currentThemeIndex = 0;
    int themeSwitchCounter = 0;
};

/// The three packs with their stored progress and themes. It picks the level and has the board build it.
class GameDefine : public Component {
public:
    static inline Ref<GameDefine> instance;

    Routine LoadDifficultyCo();
    void LoadDifficultyFun() { run(LoadDifficultyCo()); }
    /// Chooses a pack and starts its level.
    void SetDifficulty(PackType pack);
    /// Only chooses.
    void Setdifficulty(int index);
    void LoadDifficulty();
    void StartLevel();

    /// Past the last level, this goes back to one of three earlier ones and stores it.
    int GetCurrentLevel();
    int GetDisplayLevel(PackType pack) const;
    /// Every save also raises the overall counter.
    void SaveCurrentLevel(int packLevel);
    void showOverallLevel() const;
    void report(const char* step) const;

    void IncrementThemeCounter();
    void ApplyTheme(int index) const;
    Color GetCurrentThemeColor() const { return themeAt(0).ThemeColor; }
    Sprite GetCurrentThemeSrite() const { return themeAt(0).ThemeSprite; }
    Color GetCurrentThemeColorNext() const { return themeAt(1).ThemeColor; }
    Sprite GetCurrentThemeSriteNext() const { return themeAt(1).ThemeSprite; }
    Sprite GetCurrentThemeSritePreviuse() const { return themeAt(-1).ThemeSprite; }
    bool GetCurrentThemeIsValid() const { return !themeAt(0).CanColorOrTexture; }

    int GetAmountHint() const;
    void SetAmountHint(int amount);
    std::string GetTimeLoginVirEvuv() const;
    void SetTimeLoginVirEvuv(std::string_view time) const;
    void SetFillAmount(float parts) { AmountToFill = 1 / parts; }

    void NextLevelOnCurrentGamePlay();
    void NextButtonONWinScreen() const;
    void ReplayOnWinScreen();

    /// The hint button pulses once the board has been left alone after a release.
    void PointerDown();
    void PointerDrag();
    void PointerUp();

    PackType currentDifficulty = PackType::Beginner;
    int level = 1;
    std::vector<TexuterTheme> texuterThemes;
    std::map<PackType, ThemeController> themeStates;
    bool IsCurrentThemeOnTexture = false;
    /// While set, dragging back along the path does not erase it.
    bool IsUndoOption = false;
    bool CanTrails = false;
    /// Several cells are being erased at once, and keep quiet.
    bool CanPlayBackWordTrackingAnim = false;
    bool IsToturialFirstTimeClosed = false;
    Ref<VirEvuvBlock> StartBlcok;
    Ref<VirEvuvBlock> CurrentStartObject;
    float AmountToFill = 0;
    Event<> OnHintCountChange;

    bool DebugMode = false;
    bool DebugModeWihPrefes = false;
    int DebugLevel = 1;

    Ref<Text> levelLabel;
    Ref<Animator> hintButton;
    Ref<Object> startParticles;
    Ref<AudioSource> startAudio;

private:
    void awake() override { instance = *this; }
    void update() override;

    std::string packKey(std::string_view suffix = {}) const;
    void choose(PackType pack);
    void rebuildThemeStates();
    void restoreThemeState();
    const TexuterTheme& themeAt(int offset) const;

    float holdThreshold = 1.5f;
    float holdTime = 0;
    bool isHolding = false;
    bool CanHintPlayAmin = false;
};

} // namespace fb::dediv_erid
