/*
 * Paints with the pointer into a texture that covers the screen at a reduced size. Hovering gives
 * focus, and each held frame in focus lays dabs from the last position to the present one. Colours
 * are looked up by the manager's selectedChawk, so penColour needs an entry for each chalk, and
 * both it and HostCanvas must be set before Init runs.
 */
#include "games/toys/blackboard/mouse_draw.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/render/system.hpp"
#include "engine/ui/space.hpp"
#include "games/toys/blackboard/drawing_manager.hpp"
#include "platform/device.hpp"

#include <filesystem>

namespace fb::blackboard {
namespace {

constexpr float dabSpacing = 2;

// Multiplies the colour by its alpha: a full channel at alpha 0.2 becomes 51, as does the alpha
// itself.
Pixel pixelOf(Color color) {
    const auto byte = [&](float channel) { return static_cast<std::uint8_t>(roundToInt(channel * color.a * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

std::string timeStamp() {
    const Date day = clock::today();
    const auto second = static_cast<int>(clock::timeOfDay());
    // Hour 0 becomes 12, and 13 becomes 1.
    const int hourOfTwelve = (second / 3600 + 11) % 12 + 1;
    return fmt::format("{:02}{:02}{:02}_{:02}{:02}{:02}", day.year % 100, day.month, day.day, hourOfTwelve,
                       second / 60 % 60, second % 60);
}

} // namespace

// From 0 to 5 with a spacing of 2 it gives 0, 2, 4 and 5. Equal points give just the second, which
// also avoids a division by zero. The spacing must be above zero, or the loop would not end.
std::vector<Vec2> MouseDraw::GetLinearPositions(Vec2 first, Vec2 second, float spacing) {
    std::vector<Vec2> path;
    if (const float way = distance(first, second); way > spacing) {
        for (float along = 0; along < way; along += spacing) path.push_back(first + (second - first) * along / way);
    }
    path.push_back(second);
    return path;
}

std::vector<Vec2> MouseDraw::GetNeighbouringPixels(Vec2 textureSize, Vec2 position, int radius) {
    std::vector<Vec2> square;
    // The range leaves out +radius: 4 gives 8 by 8 pixels, and 0 gives none.
    for (int i = -radius; i < radius; ++i) {
        for (int j = -radius; j < radius; ++j) {
            const Vec2 pixel = glm::floor(position + Vec2{i, j});
            if (pixel.x > 0 && pixel.y > 0 && pixel.x < textureSize.x && pixel.y < textureSize.y)
                square.push_back(pixel);
        }
    }
    return square;
}

void MouseDraw::Init() {
    m_scaleFactor = 2 * HostCanvas->scaleFactor();
    // A canvas scale of 1.5 on a screen of 1080 by 1920 gives a factor of 3 and a painting of 360
    // by 640.
    const Vec2 size = screen::size() / m_scaleFactor;
    // The fill reads the image's tint, so it must come before the pen's colour replaces that tint.
    texture_ = Texture::create(roundToInt(size.x), roundToInt(size.y), pixelOf(m_image->color()));
    m_image->setSprite(texture_).setColor(penColour.at(DrawingManager::instance->selectedChawk));
}

void MouseDraw::update() {
    if (IsInFocus) {
        SetPenPointerPosition(input::position());
        if (input::held()) WritePixels(input::position());
    }
    // Outside the focus test, so that a release elsewhere ends the line too. Leaving and coming
    // back with the finger down joins the two places.
    if (input::released()) m_lastPos.reset();
}

void MouseDraw::WritePixels(Vec2 screenPosition) {
    const Pixel paint = pixelOf(IsEraser ? eraseColour : penColour.at(DrawingManager::instance->selectedChawk));
    const Vec2 position = screenPosition / m_scaleFactor;
    for (const Vec2& dab : GetLinearPositions(m_lastPos.value_or(position), position, dabSpacing)) {
        for (const Int2 pixel : GetNeighbouringPixels(texture_->size(), dab, penRadius))
            texture_->setPixel(pixel.x, pixel.y, paint);
    }
    m_lastPos = position;
}

void MouseDraw::ClearTexture() {
    texture_->fill(pixelOf(m_image->color()));
}

void MouseDraw::SetPenColour(Color colour) {
    penColour.at(DrawingManager::instance->selectedChawk) = colour;
}

void MouseDraw::TogglePenPointerVisibility(bool visible) {
    if (penPointer) penPointer->object().setActive(visible);
    input::setCursorVisible(!visible);
}

void MouseDraw::SetPenPointerPosition(Vec2 screenPosition) {
    penPointer->object().setPosition(ui::screenToWorld(object(), screenPosition));
}

void MouseDraw::onDisable() {
    if (IsInFocus) setFocus(false);
}

void MouseDraw::setFocus(bool inFocus) {
    IsInFocus = inFocus;
    TogglePenPointerVisibility(inFocus);
}

void MouseDraw::ExportSketch(const std::string& directory, const std::string& fileName) const {
    render::Screenshot sketch{.width = texture_->width(), .height = texture_->height(), .rgb = {}};
    // The painting's rows count from the bottom, a picture file's from the top.
    for (int y = sketch.height - 1; y >= 0; --y) {
        for (int x = 0; x < sketch.width; ++x) {
            const Pixel pixel = texture_->pixel(x, y);
            sketch.rgb.insert(sketch.rgb.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    const std::filesystem::path folder = std::filesystem::absolute(directory) / "Pixel Drawings";
    std::filesystem::create_directories(folder);
    sketch.savePng((folder / fmt::format("{}_{}.png", fileName, timeStamp())).string());
    platform::device().openFolder(folder.string());
}

} // namespace fb::blackboard
