/*
 * Draws each frame into an off-screen picture, which can then be copied to the window or read back
 * as a screenshot. The draw functions call `Output::begin`, fill the frame it returns and call
 * `Output::draw`, which sorts out the textures, then draws the sheets, then the picture.
 * `countDraw` adds to the statistics of that same shared `Output`. `present` and `screenshot` read
 * the picture, so a frame must have been begun before them.
 */
#include "engine/render/system.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/detail/frame.hpp"
#include "engine/render/detail/gl/batch_drawer.hpp"
#include "engine/render/detail/gl/surface.hpp"
#include "engine/render/detail/gl/texture_cache.hpp"
#include "engine/render/detail/renderer_list.hpp"
#include "engine/render/detail/scene_painting.hpp"
#include "engine/render/painter.hpp"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <stdexcept>

namespace fb::render {
namespace {

constexpr int referenceLayers = 3;

/// The frame in hand and the surfaces that it is drawn on.
class Output {
public:
    // The surfaces are kept from frame to frame and made again only when the size changes. The
    // sheets go with the picture because they take their size from it. A side of 0 or less becomes
    // 1.
    Frame& begin(Int2 size) {
        size = glm::max(size, 1);
        if (!picture_ || picture_->size() != size) {
            picture_.emplace(size);
            sheets_.clear();
        }
        stats = {};
        textures_.beginFrame(static_cast<float>(std::min(size.x, size.y)) <= screen::shortSide / 2);
        frame_.begin(size);
        return frame_;
    }

    FrameStats draw(bool sceneChanged) {
        // Freeing comes before uploading, so that the pictures of two scenes are never held together.
        markTextures(frame_.list);
        for (const Frame::Sheet& sheet : frame_.sheets) markTextures(sheet.list);
        textures_.releaseUnused(sceneChanged);
        if (sceneChanged) sheets_.clear();

        gl::Surface& picture = begun();
        std::vector<GLuint> sheetTextures;
        for (const Frame::Sheet& sheet : frame_.sheets) {
            // `sheetTextures` holds the sheets drawn so far, so its size is also the index of the
            // next surface. At the third sheet it is 2: surface 2 is made if it is missing, and
            // the sheet can draw with the textures of sheets 0 and 1, but not with its own.
            if (sheets_.size() == sheetTextures.size()) sheets_.emplace_back(picture.size());
            gl::Surface& surface = sheets_[sheetTextures.size()];
            surface.begin(colors::clear);
            drawer_.draw(sheet.list, sheetTextures);
            sheetTextures.push_back(surface.texture());
        }
        picture.begin(frame_.background, frame_.needsDepth);
        drawer_.draw(frame_.list, sheetTextures);
        frame_.begin(picture.size());
        stats.textures = textures_.count();
        return stats;
    }

    /// Makes the last frame the one that is read from, and gives its size.
    Int2 bindForReading() const {
        if (!picture_) throw std::logic_error("No frame has been drawn yet");
        glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_->framebuffer());
        return picture_->size();
    }

    FrameStats stats;
    std::pair<Ref<Object>, std::string> lastScene;

private:
    gl::Surface& begun() {
        if (!picture_) throw std::logic_error("No frame has begun");
        return *picture_;
    }

    void markTextures(const DrawList& list) {
        for (const Batch& batch : list.batches()) {
            if (batch.state.texture) textures_.willUse(*batch.state.texture);
        }
    }

    gl::TextureCache& textures_ = gl::resource<gl::TextureCache>();
    gl::BatchDrawer drawer_;
    Frame frame_;
    std::optional<gl::Surface> picture_;
    std::vector<gl::Surface> sheets_;
};

Sprite referencePicture(Int2 size) {
    const auto texture = Texture::create(size.x, size.y);
    std::uint8_t shade = 0;
    // The byte wraps after 255, so red climbs from 0 to 127 and starts over. An alpha of 160 keeps
    // every layer see-through, so that each one has to be blended.
    for (Pixel& pixel : texture->edit()) pixel = {static_cast<std::uint8_t>(++shade / 2), 40, 90, 160};
    return texture;
}

} // namespace

void advance() {
    RendererList::current().announceInvisible();
}

FrameStats drawFrame(int width, int height) {
    auto& output = gl::resource<Output>();
    paintScene(output.begin({width, height}));
    // The root is new with each run, and the name with each scene. A reload keeps the pictures that it will show again.
    const std::pair<Ref<Object>, std::string> scene{scenes::root(), scenes::activeName()};
    // `exchange` stores this scene and hands back the one before, so a change is reported for one
    // frame only.
    return output.draw(std::exchange(output.lastScene, scene) != scene);
}

FrameStats drawReferenceFrame(int width, int height) {
    struct Reference {
        Sprite picture;
    };
    Sprite& picture = gl::resource<Reference>().picture;
    // The picture is kept between calls, so that filling its pixels is not part of every measured
    // frame.
    if (picture.pixelSize() != Vec2(width, height)) picture = referencePicture({width, height});

    auto& output = gl::resource<Output>();
    const View wholeScreen;
    Painter painter(output.begin({width, height}), wholeScreen);
    // The matrices of a default view are identities, so world positions are clip positions, and -1
    // to 1 covers the whole frame.
    for (int layer = 0; layer < referenceLayers; ++layer) painter.sprite(picture, {Vec2(-1), Vec2(1)});
    return output.draw(false);
}

void present(const Viewport& viewport) {
    const Int2 size = gl::resource<Output>().bindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The blit touches only the viewport, so clearing the window to black first is what makes the
    // bars.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // A frame of the viewport's own size is copied pixel for pixel; any other is stretched and
    // smoothed.
    glBlitFramebuffer(0, 0, size.x, size.y, viewport.x, viewport.y, viewport.x + viewport.width,
                      viewport.y + viewport.height, GL_COLOR_BUFFER_BIT,
                      size == Int2(viewport.width, viewport.height) ? GL_NEAREST : GL_LINEAR);
}

void finish() {
    glFinish();
}

Screenshot screenshot() {
    const Int2 size = gl::resource<Output>().bindForReading();
    std::vector<Pixel> pixels(static_cast<std::size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    Screenshot shot{.width = size.x, .height = size.y};
    shot.rgb.reserve(pixels.size() * 3);
    // OpenGL gives the bottom row first, so the rows are taken from the last to the first. Alpha
    // is dropped on the way.
    for (int y = size.y - 1; y >= 0; --y) {
        for (const Pixel pixel : std::span(pixels).subspan(static_cast<std::size_t>(y) * size.x, size.x)) {
            shot.rgb.insert(shot.rgb.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    return shot;
}

void Screenshot::savePng(const std::string& path) const {
    // Trying every row filter takes most of the time and saves little.
    constexpr int differenceFromAbove = 2;
    stbi_write_force_png_filter = differenceFromAbove;
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
        throw std::runtime_error(fmt::format("Cannot write the picture {}", path));
    }
}

void releaseGraphics() {
    gl::releaseResources();
}

} // namespace fb::render

void fb::gl::countDraw(int triangles) {
    render::FrameStats& stats = resource<render::Output>().stats;
    ++stats.drawCalls;
    stats.triangles += triangles;
}
