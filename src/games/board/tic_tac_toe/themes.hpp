#pragma once

#include "engine/ui/image.hpp"

#include <array>

namespace fb::tic_tac_toe {

enum Theme { WoodTheme, PlainTheme, StarTheme, MetalTheme, ThemeCount };
enum Outcome { PlayerWon, ComputerWon, Drawn };

inline constexpr const char* themeKey = "tictactoeGraphicIndux";
/// Where the theme bar waits, off the screen.
inline constexpr float hiddenBarX = 1200;

using ThemeSprites = std::array<Sprite, ThemeCount>;
using ThemeObjects = std::array<Ref<Object>, ThemeCount>;

int storedTheme();

/// Dresses the result panel for the outcome and the theme, each time that it opens.
class WinOrLosePanalTicTacToe : public Component {
public:
    int WinLoseDrawIndux = PlayerWon;
    Ref<Object> winFace, LoseFace, DrawFace;
    Ref<Object> Cross, Circle;
    /// The ribbons.
    Ref<Object> GreenLine, RedLine, GreenRedLine;
    /// The frames.
    Ref<Object> Win, Lose, Draw, BorderWood, BorderMetalik;
    Ref<Object> RectPos;
    Vec2 DrawPos{0};
    Vec2 SinglePos{0};

private:
    void onEnable() override;
};

/// Follows the theme that is stored when it starts, by showing one of some objects or by changing a picture.
class ReplaceSpriteBasedOnLvl : public Component {
public:
    bool switchesObjects = false;
    ThemeObjects ObectOn;
    Ref<Image> image;
    ThemeSprites AppliedSprite;

private:
    void start() override;
    void onEnable() override;

    int TicTacToeIndux = 0;
    bool firtTime = false;
};

} // namespace fb::tic_tac_toe
