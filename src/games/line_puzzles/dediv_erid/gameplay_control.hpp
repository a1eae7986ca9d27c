#pragma once

#include "engine/assets/audio_clip.hpp"
#include "games/line_puzzles/dediv_erid/block.hpp"
#include "games/line_puzzles/dediv_erid/size_table.hpp"

namespace fb {
class Image;
class ShakeEffect;
class Text;
} // namespace fb

namespace fb::dediv_erid {

/// The play of one level: it builds the board, grows and erases the path, gives hints and runs the win.
class VirEvuvGameplayControl : public Component {
public:
    static inline Ref<VirEvuvGameplayControl> instance;

    void StartNewGame(const std::string& DifficultyLvlName);
    /// A missing or malformed file leaves the scene without a board.
    void LoadLevel(const std::string& folder, int number);
    Routine CreateGameBoard(int startBlockId);

    void HandlePointerDown(Vec2 position);
    void HandleDrag(Vec2 position);
    void HandlePointerUp();
    /// Erases the whole path, for a tap on the start block.
    void UndoActAsInitialBlock();

    void UseHint();
    void RewardHint() { setHintCount(1); }
    void UndoOption();
    void ReplayFun();
    void NextFun() const;

    /// The note of a cell, by its number.
    void PlayAudio(AudioSource& audioSource, int CallerInt) const;
    void PlayAudioOff(AudioSource& audioSource, int CallerInt) const { PlayAudio(audioSource, CallerInt); }
    void PlayAudioToturial(AudioSource& audioSource, int CallerInt) const { PlayAudio(audioSource, CallerInt); }
    Color darkColor() const;
    Color lightColor() const;

    int Level = 0;
    std::string Diffculty;
    int boardWidth = 0;
    int boardHeight = 0;
    std::vector<int> blockOrder;
    std::vector<int> blockOrderToturial;
    /// Every block, in the order of the solution if there is one.
    std::vector<Ref<VirEvuvBlock>> listBlocks;
    /// The path, and its end. Both are empty until the board is built.
    std::vector<Ref<VirEvuvBlock>> listCurrentBlocks;
    Ref<VirEvuvBlock> currentBlock;
    /// The cells entered during this press.
    std::vector<int> TestingNo;
    bool isDraging = false;
    /// Locks the board: it is finished, or the path is being erased.
    bool CanWin = false;
    bool IsUsinghint = false;
    bool YesBarParticleNextTileImage = false;
    int hintCount = 0;
    /// The hints that a new player has.
    int hintStep = 3;
    SizeTable sizes;

    std::vector<Color> darkColors;
    std::vector<Color> lightColors;
    std::vector<AudioClip> TileAudio;
    Ref<Object> Parent;
    /// The lacquered tray that the board lies in; it is sized to each board.
    Ref<SpriteRenderer> frame;
    Ref<ShakeEffect> shake;
    Ref<SpriteRenderer> DotBlockSpRendere;
    Ref<Object> TracingObject;
    Ref<SpriteRenderer> TracingImageColor;
    Ref<Object> HandIndi;
    Ref<Image> redFactor;
    Ref<Text> hintCountText;
    Ref<Object> rewardedHintButton;

    Ref<Object> WinButtonPressStoped;
    Ref<Object> WinPopup;
    Ref<Object> MoveTextOnWinLvlTop;
    Ref<Object> GlowParticleOnWinLvlTop;
    std::vector<Ref<ParticleSystem>> winTextParticles;
    Ref<AudioSource> FinishAudio;
    Ref<AudioSource> SwitchAudio;

private:
    void awake() override { instance = *this; }
    void start() override;

    void chooseColors();
    void fitCamera() const;
    void fitFrame() const;
    /// One level of the first pack sits half a cell to the right.
    bool isShiftedLevel() const;
    void traceSolutionWithHand() const;

    bool takesTouches() const;
    bool takesButtons() const;
    bool isOnPath(const VirEvuvBlock& block) const;
    bool canEnter(const VirEvuvBlock& block) const;
    bool HasNoFurtherMove() const;
    void processPosition(Vec2 position);
    void connect(VirEvuvBlock& block);
    void RemoveLastBlock();
    void eraseAtOnce();
    void redrawLines();
    Routine RemoveAllBlocksExceptFirstAuto();
    Routine eraseStepByStep();
    Routine eraseFromStartBlock();

    SizeBand sizeBand() const { return sizes.bandOf(static_cast<int>(listBlocks.size())); }
    void setHintCount(int count);
    Routine CorrectHintPath();
    void CheckWin();
    Routine PlayWinAnimationSequentially();
    Routine showWinPopup();

    Vec2 previousPosition{0};
    bool undoing_ = false;
};

} // namespace fb::dediv_erid
