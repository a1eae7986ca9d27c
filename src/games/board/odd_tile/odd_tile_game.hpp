/*
 * Declares the odd-one-out game and its two variants, one told apart by colours and one by
 * sprites. The base class runs the rounds, the score and the stored best, and reaches the looks
 * only through virtual calls. Tiles and pairs must be filled in before the game starts, as the
 * first round is dealt then.
 */
#pragma once

#include "engine/particles/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace fb::odd_tile {

/// A run of rounds in which all tiles but one look alike. A subclass says what they look like.
class OddTileGame : public Component {
public:
    void AssingColorToaImage();
    void OnImageClicked(int index);
    void UpdateScore();
    void ShowgameOver();
    void ConTinuseToReplayGame();

    // Returned for changing, since the scene's builder appends the tiles through it. A tile's
    // place in the list is the index that its tap reports.
    virtual std::vector<Ref<Image>>& tiles() = 0;

    Ref<ParticleSystem> BubbleBlastParitcle;
    Ref<Object> GameOver;
    Ref<Text> Score;
    Ref<Text> ScoreOverScreen;
    Ref<Text> BestScore;
    Ref<Object> BestTages;

    int differentImageIndex = 0;
    /// The pair of looks in this round.
    int ColorIndux = 0;
    // Right answers so far; continuing after a mistake doesn't reset it.
    int ScoreInt = 0;

protected:
    // Holds bare pointers, so the strings must outlive the game. The subclasses pass literals.
    struct Names {
        const char* bestKey;
        const char* rawPlacement;
        const char* placement;
    };

    explicit OddTileGame(const Names& names) : names_(names) {}

private:
    // The round's pair is drawn below this count and indexes the subclass's list.
    virtual int pairCount() const = 0;
    // Must set the look for both cases, because tiles are reused from round to round.
    virtual void dress(Image& tile, bool isOdd) const = 0;
    virtual void reportStart() const {}

    void start() override;
    void onDisable() override;
    int storedBest() const;
    void scaleTiles(float scale, float duration);

    Names names_;
};

struct colorClass {
    Color SameColor;
    Color DifferentColor;
};

class FindColor : public OddTileGame {
public:
    FindColor() : OddTileGame({"BestScore_ColorMatch", "retry", "FindColor"}) {}

    std::vector<Ref<Image>>& tiles() override { return ColorImage; }

    std::vector<Ref<Image>> ColorImage;
    std::vector<colorClass> colorClasses;

private:
    int pairCount() const override { return static_cast<int>(colorClasses.size()); }
    void dress(Image& tile, bool isOdd) const override;
};

struct EmojiClass {
    Sprite SameEmoji;
    Sprite DifferentEmoji;
};

class FindEmoji : public OddTileGame {
public:
    FindEmoji() : OddTileGame({"BestScore_EmojiMatch", "Ingame", "FindEmoji"}) {}

    std::vector<Ref<Image>>& tiles() override { return EmojiImage; }

    std::vector<Ref<Image>> EmojiImage;
    std::vector<EmojiClass> EmojiClasses;

private:
    int pairCount() const override { return static_cast<int>(EmojiClasses.size()); }
    void dress(Image& tile, bool isOdd) const override;
    void reportStart() const override;
};

} // namespace fb::odd_tile
