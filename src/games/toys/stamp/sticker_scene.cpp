/*
 * Builds the sticker table: a sheet with three layouts of places, and twelve stickers that each
 * lie under a cover. A cover is drawn as two partly filled images, the face that is still flat and
 * the flap that is folded over, and one clip moves both so that they meet at the fold.
 * PaperPeelsScripts deals the stickers onto the places, and ApplyStencil plays the clip.
 */
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/stamp/paper_peels.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::stamp {
namespace {

constexpr int stickerCount = 12;
constexpr float coverSize = 264;
/// How much of a cover is turned over before it is touched.
constexpr float curl = 0.15f;
constexpr float peelTime = 0.45f;

/// The flap is the cover's mirror image in the fold, so the two are circles that are cut along the same line.
Clip peelClip(Image& face, Image& flap, Object& sticker) {
    // Holds the sticker in a Ref of its own, as the clip calls this long after the function's
    // reference parameter is gone.
    const auto sparkle = [sticker = Ref(sticker)] {
        kit::burst(sticker, {.kind = kit::Burst::Sparkles, .radius = 240, .count = 12});
        kit::bump(sticker);
    };
    // The flap mirrors the face in the fold, so it moves twice as far as the fold does. The fold
    // drops by 0.85 of 264, which is 224.4, and the flap by 448.8, from 184.8 to -264. Fills and
    // offset share the same key times to stay in step.
    const float travel = 2 * coverSize * (1 - curl);
    return Clip("PeelPaper")
        .value<float>(face, &Image::fillAmount, &Image::setFillAmount, {{0, 1 - curl}, {peelTime, 0}})
        .value<float>(flap, &Image::fillAmount, &Image::setFillAmount, {{0, curl}, {peelTime, 1}})
        .alpha(flap, {{peelTime - 0.1f, 1}, {peelTime + 0.15f, 0}})
        .on(flap)
        .offset({{0, {0, 0}}, {peelTime, {0, -travel}}})
        .event(peelTime, sparkle);
}

void addSticker(Object& sheet, PaperPeelsScripts& toy, int index) {
    Object& sticker =
        addImage(sheet, "Sticker", fmt::format("stamp/sticker{}", index), {.size = Vec2{coverSize + 4}}).object();
    // Must be the sticker's first child, because dealing a sheet switches child 0 back on. The
    // turn makes the fold, level in the cover's own space, run diagonally, and the hint hand moves
    // across it.
    Object& cover = addBox(sticker, "Cover", {.size = Vec2{coverSize}}).setLocalAngle(-45);
    const Sprite face = fmt::format("stamp/cover_{}", kit::brightHues[index % kit::brightHues.size()].name);
    Image& front = addImage(cover, "Face", face, fillParent(), {.fill = Fill::FromBottom, .fillAmount = 1 - curl});
    // Puts the top of the flap's filled strip on the fold: centre 184.8, lower edge 52.8, plus
    // 39.6 of fill gives 92.4, which is also where the face ends.
    const Place turnedOver{.at = {0, coverSize * (1 - 2 * curl)}, .size = Vec2{coverSize}};
    Image& flap = addImage(cover, "Flap", "stamp/flap", turnedOver, {.fill = Fill::FromBottom, .fillAmount = curl});

    auto& stencil = cover.add<ApplyStencil>();
    stencil.TutorialPositions = {cover, addBox(cover, "Corner", {.anchor = anchor::top})};
    stencil.HandIndi = kit::hand(sticker, {.path = {{80, 80}, {-80, -80}}});
    // ApplyStencil plays the clip by its name, PeelPaper, and ReplayCo fires Def on the covers
    // before a new deal.
    toy.AnimPaperAnim.emplace_back(
        cover.add<Animator>().addState(peelClip(front, flap, sticker)).onTrigger("Def", Clip()));
    toy.obj.emplace_back(sticker);
    kit::popInWhenShown(sticker);
}

/// Centred rows with so many places each.
PaperPeelsScripts::Layout addLayout(Object& sheet, const std::vector<int>& rows) {
    constexpr float pitch = 300;
    const auto centred = [](int index, int count) {
        // Three in a row lie at -300, 0 and 300, two at -150 and 150.
        return pitch * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
    };
    PaperPeelsScripts::Layout places;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < rows[row]; ++column) {
            // The row is negated so that the first one is at the top.
            const Vec2 at{centred(column, rows[row]), -centred(row, static_cast<int>(rows.size()))};
            places.emplace_back(addBox(sheet, "Place", {.at = at}));
        }
    }
    return places;
}

} // namespace

void buildStickerScene(Object& scene) {
    // The component has to be on the main camera, since ApplyStencil::start looks for it there.
    auto& toy = addCamera(scene, {.size = 5}).object().add<PaperPeelsScripts>();
    addBackdrop(scene, "stamp/sticker_desk");
    addNextGameIcon(scene);

    Canvas& canvas = addCanvas(scene, "Table", {.mode = CanvasMode::Camera});
    kit::pill(canvas, "Prompt", "Drag to peel", {.at = {0, -110}, .size = {480, 110}, .anchor = anchor::top});
    toy.Bg = {"stamp/sheet_sky", "stamp/sheet_amber", "stamp/sheet_violet"};
    toy.bgImage = addImage(canvas, "Sheet", toy.Bg[0], {.at = {0, -20}});
    Object& sheet = toy.bgImage->object();
    toy.BasedTransform = {sheet};
    // They hold 12, 10 and 9 places and belong to the sheets in Bg in that order. None may have
    // more places than stickerCount, or dealing runs past the stickers.
    toy.Pos1 = addLayout(sheet, {3, 3, 3, 3});
    toy.pos2 = addLayout(sheet, {2, 3, 3, 2});
    toy.pos3 = addLayout(sheet, {3, 2, 3, 1});
    for (int index = 0; index < stickerCount; ++index) addSticker(sheet, toy, index);
}

} // namespace fb::stamp
