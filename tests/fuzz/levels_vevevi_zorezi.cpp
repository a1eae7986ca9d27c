// Vevevi Zorezi's level files: a heading line for each level, and its pieces on the indented lines below.
#include "engine/assets/asset_error.hpp"
#include "fuzz/fuzz.hpp"
#include "games/shooting/vevevi_zorezi/levels.hpp"
#include "games/shooting/vevevi_zorezi/pieces.hpp"

#include <cmath>

using namespace fb;
using namespace fb::vevevi_zorezi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<Level> levels;
    try {
        levels = parseLevels(fuzz::text(data, size), "vevevi_zorezi/levels/first.txt");
    } catch (const AssetError&) {
        return 0;
    }
    for (const Level& level : levels) {
        if (level.number < 1 || level.number > levelCount) fuzz::finding("a level's number is out of range");
        for (const Piece& piece : level.pieces) {
            const PieceKind* kind = findPieceKind(piece.kind);
            if (!kind || piece.numbers.size() != kind->numberCount) fuzz::finding("a piece was taken malformed");
            for (const float number : piece.numbers) {
                if (!std::isfinite(number)) fuzz::finding("a piece lies nowhere");
            }
        }
    }
    return 0;
}
