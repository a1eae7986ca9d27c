/*
 * Allocates a pixel vector and asks for huge pages before its memory is first written.
 */
#include "engine/assets/pixel_buffer.hpp"

#include <sys/mman.h>

#include <memory>

namespace fb::assets {

std::vector<Pixel> pixelBuffer(std::size_t count) {
    std::vector<Pixel> pixels;
    pixels.reserve(count);
#ifdef MADV_HUGEPAGE
    constexpr std::size_t largePage = 2 << 20;
    void* start = pixels.data();
    std::size_t bytes = count * sizeof(Pixel);
    // `align` moves `start` up to a 2 MiB boundary and shrinks `bytes` to match, or returns null
    // if no whole large page fits. The advice must come before `resize`, which touches all the
    // memory.
    if (std::align(largePage, largePage, start, bytes)) madvise(start, bytes / largePage * largePage, MADV_HUGEPAGE);
#endif
    pixels.resize(count);
    return pixels;
}

} // namespace fb::assets
