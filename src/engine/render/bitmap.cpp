/*
 * Moves pictures between PNG or JPEG bytes, SDL surfaces and a plain vector of pixels. Surfaces
 * that come in are converted to one byte order and copied, while shrinking and encoding lay a
 * short-lived surface over the vector itself. A picture that fails to load or encode comes back as
 * an empty value, not as an exception.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include <SDL_image.h>

namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePointer Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

// A surface over the bitmap's own pixels.
SurfacePointer Borrow(const Bitmap& bitmap) {
    // The surface does not own these pixels: freeing it leaves the vector alone, and the bitmap
    // must outlive it. Stretching writes through it into `smaller`.
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                                  32, bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int longestSide) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    Bitmap bitmap = FromSurface(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                                : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                                    : nullptr);
    SDL_RWclose(stream);
    if (bitmap.pixels.empty()) return std::nullopt;

    const int64_t side = std::max(bitmap.width, bitmap.height);
    if (side <= longestSide) return bitmap;
    // With a limit of 2048, 4000 by 1000 becomes 2048 by 512. The product is taken in 64 bits, and
    // a very thin picture keeps at least one pixel.
    const auto shrunk = [&](int64_t length) { return std::max(1, static_cast<int>(length * longestSide / side)); };
    Bitmap smaller(shrunk(bitmap.width), shrunk(bitmap.height));
    SDL_SoftStretchLinear(Borrow(bitmap).get(), nullptr, Borrow(smaller).get(), nullptr);
    return smaller;
}

Bitmap Bitmap::FromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    // The inner owner lasts to the end of this statement, so the source is freed whether or not
    // the conversion works.
    const SurfacePointer rgba = Own(SDL_ConvertSurfaceFormat(Own(surface).get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return {};
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows of a surface may be padded, so they are found by its pitch and copied one at a
        // time.
        const char* row = static_cast<const char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // Room for pixels that do not compress at all.
    std::string bytes(pixels.size() * 5 + height + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool encoded = !pixels.empty() && IMG_SavePNG_RW(Borrow(*this).get(), stream, 0) == 0;
    bytes.resize(encoded ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    return !bytes.empty() && std::ofstream(file, std::ios::binary).write(bytes.data(), bytes.size()).flush().good();
}
