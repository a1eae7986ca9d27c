#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/particles/particles.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "games/board/fruit_merge/dropper.hpp"

namespace fb::fruit_merge {

/// The game's name in analytics events and advertisement placements.
inline constexpr const char* gameName = "FruitMerg";

/// Where the hammer waits, off the screen.
inline const Vec2 hammerRest{-7.5f, -2.14f};

/// Each holds 1 once its booster's free use is spent.
namespace keys {
inline constexpr const char* hammerUsed = "HammerFruit";
inline constexpr const char* upgradeUsed = "FruitUpgrade";
inline constexpr const char* cleanUsed = "CleanFruitFree";
} // namespace keys

/// One play: the fruit in the container, the score, the game over with its last chance (game_manager.cpp), the queue
/// of coming fruit with its preview (preview.cpp) and the three boosters (boosters.cpp).
class FruitMergGameManager : public Component {
public:
    static inline Ref<FruitMergGameManager> Instance;
    /// How long a fruit stays beside the one that replaces it.
    static constexpr float lingerTime = 0.01f;

    /// Makes the fruit at the head of the queue, for the dropper.
    FruitMergFruit& InstantiateFruit(Vec2 position, bool newItem);
    /// Makes the result of a merge or an upgrade.
    void InstantiateFruitSpot(Vec2 position, int id);
    /// Scores a merge of two fruits of that kind if `callingDiff`, and otherwise a removal.
    void addScore(int id, bool callingDiff);
    void CleanUpNullFruits();

    void NextFruitIndux();
    void MoveUpItems();

    void ShowGameoverFun();
    void LastChangeBtnFunCaller();
    void NoThanksFruitMerg() { replay("NoTnaks"); }
    void RePlayBtnClick() { replay("Replay"); }

    void HammerFunCaller();
    void FruitUpGrade();
    void CleanFunCaller() { run(CleanFruitFromSect()); }

    int score = 0;
    /// The coming kinds; the dropper gets the first.
    std::vector<int> spownFruits;
    /// Oldest first. A fruit that is gone leaves an empty entry until the next clean-up.
    std::vector<Ref<FruitMergFruit>> fruitMergFruits;
    bool CanDragFruit = false;
    bool IsgameOver = false;
    bool CanHammerHit = false;
    bool CanFruitUpGrade = false;

    bool IsNotWoodThemeFruitMerg = true;
    /// Pins the dropper where it is.
    bool gameOver = false;

    // One entry for each kind.
    std::vector<Template> fruitPrefabs;
    std::vector<Ref<ParticleSystem>> Particle;
    std::vector<Sprite> FruitOpenFaceSp;
    std::vector<Sprite> FruitSprite;
    std::vector<Vec2> PostedFruit;

    Ref<FruitMergDropper> fruitMergDropper;
    Ref<Object> SquireLine;
    Ref<Text> scoreText;
    /// Where the preview shows the next fruit and the held one, and the two icons that take turns there.
    std::array<Ref<Object>, 2> RectPos;
    std::array<Ref<Image>, 2> MoveRect;
    Ref<Object> LastChangePananl;
    Ref<Object> GameOverPanal;
    std::vector<Ref<Text>> finalScores;

    std::vector<Ref<AudioSource>> MyAudio;
    /// For small and for large merges.
    std::array<AudioClip, 2> FruitMergClip;
    AudioClip FruitMergClip2;

    Ref<Animator> TostMsg;
    Ref<Object> DropDropOnHammer;
    Ref<Object> tapPrompt;
    std::vector<Ref<Object>> DisableObjectOnHammer;
    Ref<Object> HammerTrans;
    Ref<Animator> HammerAnim;

private:
    /// Below `manyFruits`, a clean or a last chance removes `fewestRemoved` in place of its share.
    static constexpr int manyFruits = 6;
    static constexpr int fewestRemoved = 3;

    void awake() override;
    void start() override;
    void update() override;

    void playOnFreeSource(const AudioClip& clip);
    void splash(int id, Vec2 position);
    Routine removeOldest(std::size_t count);
    Routine CleanFruitFromSect2();
    void replay(const char* step);

    Routine FromStartCaller();
    Routine CanMoveToPos();
    void showKind(Image& slot, int id);
    void growIn(Image& slot, float duration);

    bool allowBooster();
    void arm(bool& armed, const char* key, const char* step);
    void showTargets(bool shown);
    void showBoosterButtons(bool shown);
    bool canUpgradeAny() const;
    Routine HammerfunCo(Ref<FruitMergFruit> fruit);
    Routine FruitUpGradeCo(Ref<FruitMergFruit> fruit);
    Routine CleanFruitFromSect();

    Ref<Object> newSpownFruit;
    Ref<AudioSource> MyAudoCurrent;
    bool CallingOnce = false;
    bool CanOneOnSpoted = false;
};

} // namespace fb::fruit_merge
