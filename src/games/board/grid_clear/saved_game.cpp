/*
 * Stores one unfinished game per mode in the settings, as XML, and checks it when reading it back.
 * The text of a template is checked once, in awake; each save parses it afresh, fills in the state
 * of the running game and writes the result under the key of the current mode. Reading parses that
 * text, brings some of the numbers into range, and then has canBeRestored compare the ids with the
 * shapes that exist. A failed check yields no game at all rather than part of one.
 */
#include "games/board/grid_clear/saved_game.hpp"

#include "engine/assets/asset_error.hpp"
#include "engine/assets/assets.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/strings.hpp"
#include "engine/settings/settings.hpp"
#include "games/board/grid_clear/game_play.hpp"
#include "games/board/grid_clear/score.hpp"
#include "games/board/grid_clear/screen_host.hpp"
#include "shell/util/helpers.hpp"

#include <pugixml.hpp>

#include <climits>
#include <sstream>

namespace fb::grid_clear {
namespace {

constexpr auto boardTemplate = "grid_clear/data/BoardTemplate.xml";
// SaveGame writes into these but does not create them. In pugixml, setting the text of a missing
// node does nothing, so the value would be lost without a word.
constexpr std::array requiredElements{"ModeName",        "ShapeInfo",           "Score",
                                      "TotalRescueDone", "TotalFreeRescueDone", "MovesCount"};
/// A stored board beyond this is damaged, and is not built.
constexpr std::size_t longestSide = 64;
// Leaves room for more than a billion further moves before MoveCount, which each placement
// increments, could overflow.
constexpr int mostMoves = INT_MAX / 2;

/// The template holds these too: the time that a timed game restores with is the template's own.
constexpr std::array templateElements{"RemainingTime"};
/// The elements of the template that a save writes its board and its bombs into.
constexpr std::array filledElements{"GridClearBlockData", "PlacedBombs"};

// In classic mode this is GameProgressCLASSIC, so saving or clearing one mode leaves the others
// alone.
std::string progressKey() {
    return "GameProgress" + nameOf(currentMode());
}

int numberIn(pugi::xml_node root, const char* name) {
    return Extentions::TryParseInt(root.child_value(name), 0);
}

std::string idsOf(const Line& row) {
    std::string ids;
    // The comma goes before each id but the first, so the ids 3, -1 and 7 become 3,-1,7.
    for (const Cell& cell : row) ids += fmt::format("{}{}", ids.empty() ? "" : ",", cell->GridClearBlockID);
    return ids;
}

// Needs a live BlockShapeSpawner, whose shapes decide which ids are known. A negative id stands
// for nothing and passes.
bool canBeRestored(const PreviousSessionData& data) {
    const BlockShapeSpawner& spawner = *BlockShapeSpawner::Instance;
    const auto isKnown = [&](int id) { return id < 0 || spawner.findShape(id); };

    if (data.GridClearBlockGridInfo.size() > longestSide) return false;
    for (const std::string& row : data.GridClearBlockGridInfo) {
        const std::vector<std::string> tokens = split(row, ',');
        if (tokens.size() > longestSide) return false;
        for (const std::string& token : tokens) {
            if (!isKnown(Extentions::TryParseInt(token, 0))) return false;
        }
    }

    // An offered token that is not a number turns into this rather than 0, which could be the id
    // of a shape.
    constexpr int notAnId = INT_MAX;
    const std::vector<std::string> offered = split(data.shapeInfo, ',');
    return offered.size() <= spawner.ShapeContainers.size() && std::ranges::all_of(offered, [&](const auto& token) {
               return isKnown(Extentions::TryParseInt(token, notAnId));
           });
}

} // namespace

// Hands the text back unchanged; the parsed document serves only the checks.
std::string checkBoardTemplate(std::string text, std::string_view path) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(text.c_str());
    if (!parsed) throw AssetError(fmt::format("{} is not XML: {}", path, parsed.description()));
    const pugi::xml_node root = document.document_element();
    const auto require = [&](const char* name) {
        const pugi::xml_node element = root.child(name);
        if (element.empty()) throw AssetError(fmt::format("{} has no <{}>", path, name));
        return element;
    };
    std::ranges::for_each(requiredElements, require);
    std::ranges::for_each(templateElements, require);
    for (const char* name : filledElements) {
        // GetPreviousSessionData reads each Row below the element, so one in the template would
        // come back ahead of the saved ones: one there and eight saved make nine. Blank text
        // between the tags is not an element and passes.
        if (require(name).find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; })) {
            throw AssetError(fmt::format("{} has elements in <{}>, where a save writes its own", path, name));
        }
    }
    return text;
}

void GameProgressManager::awake() {
    if (!Instance) Instance = this;
    // Without a template no game is saved; one that is there must be one that a save can be written from.
    if (assets::exists(boardTemplate)) {
        boardTemplateText_ = checkBoardTemplate(assets::text(boardTemplate), boardTemplate);
    }
    // The event also reports the end of a pause, and the component may already be marked for
    // destruction; neither case may store a game.
    lifecycle::pauseChanged->subscribe(*this, [this](bool paused) {
        if (paused && !isDoomed()) SaveGame();
    });
}

void GameProgressManager::SaveGame() const {
    if (boardTemplateText_.empty()) return;
    // Each save starts from a fresh document, since rows and bombs are appended and would pile up
    // in one that was kept.
    pugi::xml_document document;
    if (!document.load_string(boardTemplateText_.c_str())) {
        log::error("Failed to parse BoardTemplate XML.");
        return;
    }
    const Ref<GridClearGamePlay> play = GridClearGamePlay::Instance;
    // If a part of the running game is gone, the save that is already stored stays as it is.
    if (!GameBoardGenerator::Instance || !play || !BlockShapeSpawner::Instance || !ScoreManager::Instance) return;

    const pugi::xml_node root = document.document_element();
    root.child("ModeName").text() = nameOf(currentMode()).c_str();
    for (const Line& row : play->GridClearBlockGridArray) {
        CreateXElement(root.child("GridClearBlockData"), "Row", idsOf(row));
    }
    root.child("ShapeInfo").text() = BlockShapeSpawner::Instance->GetAllOnBoardShapeNames().c_str();
    root.child("Score").text() = ScoreManager::Instance->Score;
    root.child("TotalRescueDone").text() = play->TotalRescueDone;
    root.child("TotalFreeRescueDone").text() = play->TotalFreeRescueDone;
    // Bombs are written whatever the mode; whether they are read back depends on hasBombs.
    for (const Cell& cell : play->GridClearBlockGrid) {
        if (cell->isBomb) CreateBombElement(root.child("PlacedBombs"), cell->rowID, cell->columnID, cell->bombCounter);
    }
    root.child("MovesCount").text() = play->MoveCount;

    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    settings::setText(progressKey(), text.str());
}

std::optional<PreviousSessionData> GameProgressManager::GetPreviousSessionData() const {
    pugi::xml_document document;
    // Empty text does not parse either, so it too means that there is no game.
    if (!document.load_string(settings::getText(progressKey()).c_str())) return std::nullopt;
    const pugi::xml_node root = document.document_element();
    const std::optional<GameMode> storedMode = modeNamed(root.child_value("ModeName"));
    const auto isMissing = [&](const char* name) { return root.child(name).empty(); };
    if (!storedMode || std::ranges::any_of(requiredElements, isMissing)) return std::nullopt;

    PreviousSessionData data{.currentMode = *storedMode,
                             .shapeInfo = root.child_value("ShapeInfo"),
                             .score = std::max(numberIn(root, "Score"), 0),
                             .totalRescueDone = numberIn(root, "TotalRescueDone"),
                             .totalFreeRescueDone = numberIn(root, "TotalFreeRescueDone"),
                             .movesCount = std::clamp(numberIn(root, "MovesCount"), 0, mostMoves)};
    for (const pugi::xml_node row : root.child("GridClearBlockData").children("Row")) {
        data.GridClearBlockGridInfo.emplace_back(row.child_value());
    }
    // The mode being played decides what is read, not the one named in the stored text, which only
    // has to be a known one.
    const GameMode mode = currentMode();
    if (hasBombs(mode)) {
        for (const pugi::xml_node bomb : root.child("PlacedBombs").children("Bomb")) {
            data.placedBombInfo.push_back(ConverToPlacedBombInfo(bomb));
        }
    }
    if (mode == GameMode::TIMED || mode == GameMode::CHALLENGE) data.remainingTime = numberIn(root, "RemainingTime");
    // Comes last because it judges the assembled data, so a caller gets either a game that passed
    // or nothing.
    if (!canBeRestored(data)) return std::nullopt;
    return data;
}

void GameProgressManager::ClearProgress() const {
    settings::remove(progressKey());
}

void GameProgressManager::CreateXElement(pugi::xml_node parent, const char* name, const std::string& text) {
    parent.append_child(name).text() = text.c_str();
}

void GameProgressManager::CreateBombElement(pugi::xml_node parent, int row, int column, int counter) {
    pugi::xml_node bomb = parent.append_child("Bomb");
    bomb.append_attribute("rowID") = row;
    bomb.append_attribute("columnID") = column;
    bomb.append_attribute("bombCounter") = counter;
}

// A missing attribute gives 0. The names have to match those that CreateBombElement writes. Only
// the counter is bounded, so a stored -2 becomes 0, while row and column come through as stored.
PlacedBomb GameProgressManager::ConverToPlacedBombInfo(pugi::xml_node element) {
    const auto read = [&](const char* name) { return Extentions::TryParseInt(element.attribute(name).value(), 0); };
    return {read("rowID"), read("columnID"), std::max(read("bombCounter"), 0)};
}

} // namespace fb::grid_clear
