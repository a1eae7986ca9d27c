#pragma once

#include "engine/core/component.hpp"
#include "games/board/grid_clear/rules.hpp"

namespace pugi {
class xml_node;
}

namespace fb::grid_clear {

struct PlacedBomb {
    int rowID = 0;
    int columnID = 0;
    int bombCounter = 0;
};

struct PreviousSessionData {
    GameMode currentMode = GameMode::CLASSIC;
    /// Each row, and the row of containers, is shape ids between commas, with -1 for nothing.
    std::vector<std::string> GridClearBlockGridInfo;
    std::string shapeInfo;
    int score = 0;
    int totalRescueDone = 0;
    int totalFreeRescueDone = 0;
    std::vector<PlacedBomb> placedBombInfo;
    int remainingTime = 0;
    int movesCount = 0;
};

/// The board template that every save is written from, as read from the file at the path. Throws an `AssetError` that
/// names the path unless a save written from it can be read back.
std::string checkBoardTemplate(std::string text, std::string_view path);

/// Stores the game as XML whenever the application pauses, for the next play screen to take up.
class GameProgressManager : public Component {
public:
    static inline Ref<GameProgressManager> Instance;

    void SaveGame() const;
    /// Nothing if no game is stored, or if it cannot be restored as a whole.
    std::optional<PreviousSessionData> GetPreviousSessionData() const;
    void ClearProgress() const;

    static void CreateXElement(pugi::xml_node parent, const char* name, const std::string& text);
    static void CreateBombElement(pugi::xml_node parent, int row, int column, int counter);
    static PlacedBomb ConverToPlacedBombInfo(pugi::xml_node element);

private:
    void awake() override;

    std::string boardTemplateText_;
};

} // namespace fb::grid_clear
