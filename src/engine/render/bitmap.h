#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// Pixels in memory, top row first, with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    // From the bytes of a PNG or JPEG file, made smaller if a side is longer than `longestSide`.
    static std::optional<Bitmap> Decode(std::string_view bytes, int longestSide = 2048);
    // Takes the surface over. None gives an empty bitmap.
    static Bitmap FromSurface(SDL_Surface* surface);

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    std::string EncodePng() const;
    // False when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};
