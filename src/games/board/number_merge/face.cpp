/*
 * Builds a block's face from its value: a baked picture, named for instance number_merge/block_8,
 * with the number as text on top. The text is a child of the picture, so it moves, scales and
 * hides with it.
 */
#include "games/board/number_merge/face.hpp"

#include "engine/ui/ui.hpp"
#include "kit/palette.hpp"

namespace fb::number_merge {

Sprite blockPicture(int value) {
    return "number_merge/block_" + std::to_string(value);
}

Image& addFace(ObjectArg parent, int value, Vec2 at) {
    Image& face = addImage(parent, "Face", blockPicture(value), {.at = at, .size = Vec2{blockSide}});
    addText(face, "Number", std::to_string(value), {.at = {0, 8}, .size = {146, 120}},
            {.size = 88, .wrap = false, .shadow = {.color = kit::ink.lip.withAlpha(0.35f)}});
    return face;
}

} // namespace fb::number_merge
