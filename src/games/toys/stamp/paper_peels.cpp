/*
 * Runs the sticker table as a loop: it deals a random sheet, counts the covers as they come off,
 * celebrates the last one and deals again. The number of places in the chosen layout sets how many
 * stickers are shown and how many peels end the round.
 */
#include "games/toys/stamp/paper_peels.hpp"

#include "engine/core/random.hpp"
#include "engine/settings/settings.hpp"
#include "kit/effects.hpp"
#include "shell/shell.hpp"

namespace fb::stamp {
namespace {
constexpr const char* tutorialShownKey = "PaperToturialShow";
}

void PaperPeelsScripts::start() {
    for (const Ref<Object>& part : BasedTransform) baseInitialPos.push_back(part->rect().anchoredPosition());
    ActiveRandomSticker();
    after(0.7f, &PaperPeelsScripts::IsTourialOn);
}

void PaperPeelsScripts::ActiveRandomSticker() {
    // Layouts differ in length: after a sheet of 12, a sheet of 9 must leave three stickers
    // hidden.
    for (const Ref<Object>& sticker : obj) sticker->setActive(false);
    Extentions::Shuffle(obj);
    const int sheet = dice().range(0, static_cast<int>(Bg.size()));
    bgImage->setSprite(Bg[sheet]);
    // The cover, child 0, is switched on separately below because a peeled cover hides itself, not
    // its sticker.
    const Layout& places = OnBasedOnRamdomValue(sheet);
    FullCount = static_cast<int>(places.size());
    for (int i = 0; i < FullCount; ++i)
        obj.at(i)->setPosition(places[i]->position()).setActive(true).child(0).setActive(true);
}

void PaperPeelsScripts::IsTourialOn() {
    if (settings::getInt(tutorialShownKey) != 0) return;
    settings::setInt(tutorialShownKey, 1);
    // AnimPaperAnim keeps the order of building while obj is shuffled, so an index into one says
    // nothing about the other. A cover is in play if its parent sticker is active.
    const auto dealt =
        std::ranges::find_if(AnimPaperAnim, [](const auto& cover) { return cover->object().parent()->activeSelf(); });
    if (dealt != AnimPaperAnim.end()) (*dealt)->object().require<ApplyStencil>().PaperPealToturial();
}

void PaperPeelsScripts::ScrtachFun() {
    // Equality starts the replay on the last peel alone, such as the ninth of nine.
    if (++CurrentCount == FullCount) run(ReplayCo());
}

Routine PaperPeelsScripts::ReplayCo() {
    kit::celebrate();
    co_await seconds(1);
    CurrentCount = 0;
    for (const Ref<Animator>& cover : AnimPaperAnim) cover->setTrigger("Def");
    for (std::size_t i = 0; i < BasedTransform.size(); ++i)
        BasedTransform[i]->rect().setAnchoredPosition(baseInitialPos[i]);
    ActiveRandomSticker();
}

} // namespace fb::stamp
