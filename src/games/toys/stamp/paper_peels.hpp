#pragma once

#include "games/toys/stamp/apply_stencil.hpp"

#include <array>

namespace fb::stamp {

/// Deals sheets of covered stickers, and a new one whenever the last cover is off. It sits on the main camera.
class PaperPeelsScripts : public Component {
public:
    using Layout = std::vector<Ref<Object>>;

    /// Counts one peeled cover.
    void ScrtachFun();

    int FullCount = 0;
    int CurrentCount = 0;

    /// The stickers. Each one's first child is its cover.
    std::vector<Ref<Object>> obj;
    std::vector<Ref<Animator>> AnimPaperAnim;
    Layout Pos1, pos2, pos3;
    std::array<Sprite, 3> Bg;
    Ref<Image> bgImage;
    /// Whatever is put back in its place for each sheet.
    std::vector<Ref<Object>> BasedTransform;

private:
    void start() override;
    void ActiveRandomSticker();
    const Layout& OnBasedOnRamdomValue(int sheet) const { return sheet == 0 ? Pos1 : sheet == 1 ? pos2 : pos3; }
    void IsTourialOn();
    Routine ReplayCo();

    std::vector<Vec2> baseInitialPos;
};

void buildStickerScene(Object& scene);

} // namespace fb::stamp
