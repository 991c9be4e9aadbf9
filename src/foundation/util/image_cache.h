#pragma once

#include <optional>
#include <string>

#include "engine/render/bitmap.h"

// Downloaded and captured pictures, kept as PNG files in "CachedImages/" of the data folder. Failures throw.
namespace MyUtils {

// Returns the file's path.
std::string SaveTextureToFile(const Bitmap& texture, const std::string& fileName);
// None for a missing file, and one clear pixel for a file that is no picture.
std::optional<Bitmap> GetTextureFromFile(const std::string& fileName);

// The same, under the MD5 of the address that the picture came from.
std::string CacheImage(const Bitmap& texture, const std::string& url);
std::optional<Bitmap> LoadImageCache(const std::string& url);

void ClearAllCachedImages();

}  // namespace MyUtils
