#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/render/bitmap.h"

// One GET for the bytes of an address. The callback gets success, the address and the body.
struct ImageDownloadRequest {
    std::string url;
    Action<bool, const std::string&, const std::string&> dataCallback;

    void StartDownload() const;
};

enum class ImageCacheStatus { Loaded, LoadOk, LoadFail };

// Pictures by address, each downloaded once and then read from the data folder.
namespace ImageCacheLoader {

std::optional<Bitmap> FindCached(const std::string& url);
// Gives none, and caches nothing, for a failed request, a body that is no picture, or a picture of which neither side
// reaches `minSize`.
void DownloadPicture(const std::string& url, int minSize, Action<const std::optional<Bitmap>&> done);

void CheckCacheOrDownload(const std::string& url, Action<ImageCacheStatus> done = {});
void DownloadImage(const std::string& url, Action<ImageCacheStatus> done = {});

}  // namespace ImageCacheLoader

namespace ImageCacheMgr {

// Fetches the tutorial's portraits ahead of need, once for each installation.
void LoadCache();

}  // namespace ImageCacheMgr

// The address of a path, such as "/images/shop/gold.png", on the asset host. Empty when no host is configured.
std::string AssetHostUrl(std::string_view path);
