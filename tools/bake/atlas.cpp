/*
 * Packs pictures into pages and records where each one lies. Large or solitary pictures get a page
 * to themselves; the rest wait while page after page is filled, until none are left. Painting then
 * copies the pixels with their edges repeated into the margins, and the manifest entries point
 * inside those margins. A slot carries its picture's index throughout, because one page may take
 * only some of the slots.
 */
#include "bake/atlas.hpp"

#include "engine/assets/baked_files.hpp"

#include <stb_rect_pack.h>

#include <algorithm>

namespace fb::bake {

namespace {

constexpr int pageLimit = 2048;
/// Each sprite's edge is repeated this far outwards, so that filtering and the first mipmaps never meet a neighbour.
constexpr int bleed = 4;
/// Backdrops get their own page, so that a scene does not decode those that it does not show.
constexpr int largestSharedArea = 500'000;

/// A slot's `id` is the index of its picture.
using Slots = std::vector<stbrp_rect>;

struct Page {
    int width = 0;
    int height = 0;
    // Distance from a slot's edge to its picture; 0 when the picture has the page to itself.
    int margin = 0;
    Slots slots;
};

Page fillPage(Slots slots, int width) {
    stbrp_context packer;
    // With one node for each pixel of width, the packer need not round widths up to a coarser
    // grid.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, pageLimit, nodes.data(), width);
    stbrp_pack_rects(&packer, slots.data(), static_cast<int>(slots.size()));

    Page page{.margin = bleed};
    for (const stbrp_rect& slot : slots) {
        if (!slot.was_packed) continue;
        page.width = std::max(page.width, slot.x + slot.w);
        page.height = std::max(page.height, slot.y + slot.h);
        page.slots.push_back(slot);
    }
    return page;
}

Page smallestPage(const Slots& slots) {
    constexpr int step = 128;
    Page best = fillPage(slots, pageLimit);
    for (int width = pageLimit - step; width > 0; width -= step) {
        const Page page = fillPage(slots, width);
        // A narrower page wins only if it holds every slot in less area. When one page cannot hold
        // them all, the full-width page stays, with as many as it took.
        if (page.slots.size() == slots.size() && page.width * page.height < best.width * best.height) best = page;
    }
    return best;
}

std::vector<Page> layOut(const std::vector<Picture>& pictures) {
    // Rounds up to a multiple of 4 and adds 4 on both sides: 10 becomes 12, then 20.
    const auto padded = [](int size) { return (size + bleed - 1) / bleed * bleed + 2 * bleed; };
    std::vector<Page> pages;
    Slots waiting;
    for (int id = 0; id < std::ssize(pictures); ++id) {
        const int width = pictures[id].image.width;
        const int height = pictures[id].image.height;
        if (pictures[id].wantsOwnPage || width * height > largestSharedArea ||
            padded(std::max(width, height)) > pageLimit) {
            pages.push_back({width, height, 0, {{.id = id, .w = width, .h = height}}});
        } else {
            waiting.push_back({.id = id, .w = padded(width), .h = padded(height)});
        }
    }
    // This ends because every waiting slot fits an empty page, so each round places at least one.
    while (!waiting.empty()) {
        pages.push_back(smallestPage(waiting));
        for (const stbrp_rect& placed : pages.back().slots) {
            std::erase_if(waiting, [&](const stbrp_rect& slot) { return slot.id == placed.id; });
        }
    }
    return pages;
}

Pixel premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest value: 3 at alpha 128 is 1.51 and gives 2, not 1.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

std::vector<Pixel> paint(const Page& page, const std::vector<Picture>& pictures) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(page.width) * page.height);
    for (const stbrp_rect& slot : page.slots) {
        const Image& image = pictures[slot.id].image;
        for (int y = 0; y < slot.h; ++y) {
            // Rows are stored in reverse, and clamping repeats the edge. With a margin of 4 and a
            // height of 10, y from 0 to 4 reads row 9, and y from 13 on reads row 0.
            const int row = image.height - 1 - std::clamp(y - page.margin, 0, image.height - 1);
            for (int x = 0; x < slot.w; ++x) {
                const int column = std::clamp(x - page.margin, 0, image.width - 1);
                pixels[(slot.y + y) * page.width + slot.x + x] = premultiplied(image.at(column, row));
            }
        }
    }
    return pixels;
}

} // namespace

assets::Manifest packPages(const Cache& cache, const std::string& folder, const std::vector<Picture>& pictures) {
    assets::Manifest manifest;
    for (const Page& page : layOut(pictures)) {
        const std::string file = cache.store(assets::encodePage(paint(page, pictures), page.width), ".page");
        for (const stbrp_rect& slot : page.slots) {
            const Picture& picture = pictures[slot.id];
            assets::SpriteEntry& entry = manifest.sprites[folder + "/" + picture.name] = picture.entry;
            entry.page = file;
            entry.pageWidth = page.width;
            entry.pageHeight = page.height;
            entry.x = slot.x + page.margin;
            entry.y = slot.y + page.margin;
            entry.width = picture.image.width;
            entry.height = picture.image.height;
            entry.opaque = picture.image.opaque();
        }
    }
    return manifest;
}

} // namespace fb::bake
