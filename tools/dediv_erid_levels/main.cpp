/*
 * Designs the boards of three packs and writes two text files per level number into a folder for
 * the pack. One Designer serves a whole pack and carries its random state and used shapes along,
 * so a level's board depends on how many levels come before it in the list. An exception ends the
 * run with status 1 and leaves the files written so far.
 */
#include "boards.hpp"
#include "tuning/records.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace fb::dediv_erid_levels {
namespace {

struct Pack {
    std::string_view folder;
    std::uint64_t seed;
    int pace;
};

constexpr std::array<Pack, 3> packs{{{"beginner", 11, 75}, {"medium", 12, 100}, {"Hard", 13, 170}}};

/// The game shifts this one board by half a cell, so it needs an empty column to stand in the middle.
constexpr std::string_view shiftedFolder = "beginner";
constexpr int shiftedFile = 4;

void addEmptyColumn(Board& board) {
    // A cell is row * width + column, so one more column adds the row number to it. With width 5,
    // cell 7 (row 1, column 2) becomes 8, which is 1 * 6 + 2. The old width must still stand here.
    for (int& cell : board.path) cell += cell / board.width;
    ++board.width;
}

void write(const std::filesystem::path& file, const std::string& text) {
    // Without the flush, a failed write could stay hidden until the stream's destructor, which
    // reports nothing.
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error(file.string() + " cannot be written");
}

void writePack(const std::filesystem::path& folder, const Pack& pack) {
    std::filesystem::create_directories(folder);
    Designer designer(pack.seed, pack.pace);
    int position = 0;
    for (const int file : default_records::dedivErid().Level) {
        Board board = designer.design(position++);
        if (pack.folder == shiftedFolder && file == shiftedFile) addEmptyColumn(board);
        if (!board.isOnePath()) throw std::runtime_error(fmt::format("{} {} is not one path", pack.folder, file));

        std::vector<int> others = board.sortedCells();
        // The start is written last on the line, apart from the sorted cells.
        std::erase(others, board.path.front());
        write(folder / fmt::format("Level_{}", file),
              fmt::format("{},{},{},{}", board.width, board.height, fmt::join(others, ","), board.path.front()));
        write(folder / fmt::format("Toturial_{}", file), fmt::format("{}", fmt::join(board.path, ",")));
    }
}

} // namespace
} // namespace fb::dediv_erid_levels

int main(int argc, char** argv) try {
    using namespace fb::dediv_erid_levels;
    if (argc != 2) throw std::runtime_error("Give the folder to write the packs into");
    for (const Pack& pack : packs) writePack(std::filesystem::path(argv[1]) / pack.folder, pack);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
