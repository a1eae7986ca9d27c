// Dediv Erid's level files: the board's width and height and its blocks between commas, and the tutorial's solution
// in a file of its own. An input holds both, the solution after a line of its own that says "solution". A level that
// the reader takes is written over the first level of every pack and played, with its tutorial, as the first level of
// the pack that a fresh game opens (the remote theme's, medium by default).
#include "fuzz/fuzz.hpp"
#include "games/line_puzzles/dediv_erid/level_file.hpp"

#include <fmt/format.h>

using namespace fb;

namespace {

constexpr std::string_view solutionMark = "\nsolution\n";
constexpr const char* folders[] = {"beginner", "medium", "Hard"};
/// The file of the first level in the order that ships.
constexpr int firstFile = 0;

std::vector<std::string> filesOf(std::string_view kind) {
    std::vector<std::string> paths;
    for (const char* folder : folders) paths.push_back(fmt::format("data/virevuv/{}/{}_{}", folder, kind, firstFile));
    return paths;
}

const std::vector<std::string> levels = filesOf("Level");
const std::vector<std::string> tutorials = filesOf("Toturial");

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::vector<std::string> files = levels;
    files.insert(files.end(), tutorials.begin(), tutorials.end());
    fuzz::useOwnContent(argc, argv, files);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::text(data, size);
    const std::size_t mark = input.find(solutionMark);
    const std::string level = input.substr(0, mark);
    const std::string solution = mark == std::string::npos ? "" : input.substr(mark + solutionMark.size());
    const std::optional<dediv_erid::LevelFile> file = dediv_erid::parseLevel(level, solution);
    if (!file) return 0;
    if (file->width < 1 || file->height < 1 || file->blocks.empty()) fuzz::finding("an empty board was taken");
    for (const int block : file->blocks) {
        if (block < 0 || block >= file->width * file->height) fuzz::finding("a block lies off the board");
    }

    for (const std::string& path : levels) fuzz::writeContent(path, level);
    for (const std::string& path : tutorials) fuzz::writeContent(path, solution);
    fuzz::playAfresh("DedivEridPuzlle", {});
    return 0;
}
