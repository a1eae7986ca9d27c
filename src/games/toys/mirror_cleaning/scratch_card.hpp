#pragma once

#include "engine/core/object.hpp"
#include "engine/render/render_target.hpp"

#include <map>

namespace fb::mirror_cleaning {

class EraseProgress;
class MirrorCleaningMain;
class ScratchCardManager;

/// How one mirror's dirt is wiped.
struct MultipleTexuterWorking {
    /// The image that shows the dirt.
    Ref<Object> SourceCard;
    float brushScale = 1;
    bool isEraseMode = true;
};

/// A picture that the finger rubs away, or paints back. Its mask holds how much of each pixel is gone.
class ScratchCard : public Component {
public:
    enum class ScratchMode { Erase, Restore };
    /// The picture's pixels for each pixel of the mask.
    enum class Quality { High = 1, Medium = 2, Low = 4 };

    /// Sets the card up for the chosen mirror, or for any.
    void ChangeTroughBtn();
    void MultiTexWorkingCaller(int index);
    void Init();

    ScratchMode Mode() const { return _mode; }
    void setMode(ScratchMode mode);
    /// Whether the mask was drawn on in this frame, and whether a finger is on the card.
    bool IsScratched() const;
    bool IsScratching() const { return scratching_; }

    /// Positions are pixels of the picture, from its bottom left.
    Vec2 GetScratchPosition(Vec2 screenPoint) const;
    void ScratchHole(Vec2 position) { ScratchLine(position, position); }
    void ScratchLine(Vec2 from, Vec2 to);
    void ClearInstantly() { fillMask(0); }
    void FillInstantly() { fillMask(1); }
    /// These two take effect in the next frame.
    void Clear() { isFirstFrame = true; }
    void ResetMaskTexture();
    std::shared_ptr<Texture> GetScratchTexture() const { return MaskTexture->readBack(); }
    void SetScratchTexture(const Texture& texture);

    /// Holds an image, a sprite or a flat mesh.
    Ref<Object> Surface;
    std::shared_ptr<RenderTarget> MaskTexture;
    Quality MaskQuality = Quality::High;
    Brush Eraser;
    Vec2 BrushScale{1};
    bool InputEnabled = true;
    /// Lets every finger scratch, and not only the first.
    bool isOnTouch = false;

    std::vector<MultipleTexuterWorking> multipleTexuterWorkings;
    Ref<EraseProgress> progress;
    Ref<ScratchCardManager> manager;
    Ref<MirrorCleaningMain> toy;

private:
    void awake() override;
    void update() override;
    void followFingers();
    void GetScratchBounds();
    void fill();
    void fillMask(float value);
    void CompleteProgress();

    ScratchMode _mode = ScratchMode::Restore;
    /// The picture in the surface's own space, so that no change of scale can put a touch in the wrong place.
    Rect area_;
    Vec2 imageSize{0};
    std::map<int, Vec2> fingers_;
    std::uint64_t scratchedInFrame_ = 0;
    bool scratching_ = false;
    bool isFirstFrame = true;
    bool isGameStart = false;
};

/// Gives a card its surface, picture and brush.
class ScratchCardManager : public Component {
public:
    enum class ScratchCardRenderType { MeshSurface, SpriteSurface, CanvasSurface };

    void Init();
    void SetEraseTexture(const Sprite& texture) { Card->Eraser.shape = texture; }
    void ResetScratchCard() { Card->ResetMaskTexture(); }
    /// Makes the surface show its picture through the card's mask.
    void bindMask() const;

    Ref<ScratchCard> Card;
    ScratchCard::ScratchMode Mode = ScratchCard::ScratchMode::Erase;
    ScratchCardRenderType RenderType = ScratchCardRenderType::CanvasSurface;
    Ref<Object> MeshCard, SpriteCard, ImageCard;
    Sprite ScratchSurfaceSprite;
    /// Leaves the pixels whose alpha is below the cut-off out of the progress.
    bool ScratchSurfaceSpriteHasAlpha = true;
    float MaskProgressCutOffValue = 0.33f;
    /// A round brush if empty.
    Sprite EraseTexture;
    Vec2 EraseTextureScale{1};
};

} // namespace fb::mirror_cleaning
