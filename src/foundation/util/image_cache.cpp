/*
 * Stores bitmaps as PNG files and reads them back, by file name or by the address they came from.
 * The address functions hash the URL into a file name and then use the named ones.
 */
#include "foundation/util/image_cache.h"

#include "engine/core/services.h"
#include "foundation/util/encodings.h"
#include "foundation/util/simple_log.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace {

// Resolved in the data folder's Cache place.
std::filesystem::path CachePath(const std::string& fileName) {
    return Services::Get<DataFolder>().Resolve(std::filesystem::path("CachedImages") / fileName,
                                               DataFolder::Place::Cache);
}

}  // namespace

namespace MyUtils {

std::string SaveTextureToFile(const Bitmap& texture, const std::string& fileName) {
    const std::filesystem::path path = CachePath(fileName);
    Files::WriteAtomically(path, texture.EncodePng());
    return path;
}

std::optional<Bitmap> GetTextureFromFile(const std::string& fileName) {
    const std::optional<std::string> bytes = Files::Read(CachePath(fileName));
    if (!bytes) return std::nullopt;
    // A file that cannot be decoded still gives a bitmap, so none means only that there was no
    // file to read.
    return Bitmap::Decode(*bytes).value_or(Bitmap(1, 1));
}

std::string CacheImage(const Bitmap& texture, const std::string& url) {
    return SaveTextureToFile(texture, Md5Sum(url));
}

std::optional<Bitmap> LoadImageCache(const std::string& url) {
    // Must be the same hash as in CacheImage, or saved pictures would not be found.
    const std::string fileName = Md5Sum(url);
    SimpleLog::Log(fmt::format("Load image cache: {} from file: {}", url, CachePath(fileName).string()));
    return GetTextureFromFile(fileName);
}

void ClearAllCachedImages() {
    const std::filesystem::path folder = CachePath("");
    SimpleLog::Log("Delete all cached images: " + folder.string());
    // Removes the folder itself too, and does nothing when it is missing.
    std::filesystem::remove_all(folder);
}

}  // namespace MyUtils
