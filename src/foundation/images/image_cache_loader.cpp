/*
 * Fetches pictures over HTTP, caches them by address and reports through callbacks.
 * CheckCacheOrDownload asks FindCached first and otherwise goes on to DownloadImage, which turns
 * the picture or its absence from DownloadPicture into a status. DownloadPicture decodes the body,
 * checks the size, stores the picture and only then hands it over. ImageDownloadRequest makes the
 * request beneath them and can be used by itself when no cache is wanted.
 */
#include "foundation/images/image_cache_loader.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "foundation/bundles/assets_host.h"
#include "foundation/util/image_cache.h"
#include "platform/http_client.h"
#include "platform/preferences.h"

void ImageDownloadRequest::StartDownload() const {
    // An empty address fails without a request, and the callback then runs before StartDownload
    // returns.
    if (url.empty()) return CallIfSet(dataCallback, false, url, "");
    // The handler keeps its own copy of the request, since the original may be a temporary, as in
    // DownloadPicture, that is gone when the response comes.
    Services::Get<HttpClient>().Send({.url = url}, [request = *this](const HttpResponse& response) {
        CallIfSet(request.dataCallback, response.IsSuccess(), request.url, response.IsSuccess() ? response.body : "");
    });
}

// The cache only saves a download, so a disk that fails it is no reason to go without the picture.
namespace ImageCacheLoader {

std::optional<Bitmap> FindCached(const std::string& url) {
    try {
        return MyUtils::LoadImageCache(url);
    } catch (const std::system_error& error) {
        Log::Warning("{}", error.what());
        // A disk error gives the same answer as a picture that was never stored, so callers simply
        // go on to download it.
        return std::nullopt;
    }
}

// `done` is called directly here, not through CallIfSet, so callers have to pass one.
void DownloadPicture(const std::string& url, int minSize, Action<const std::optional<Bitmap>&> done) {
    const auto onBody = [=](bool success, const std::string& address, const std::string& body) {
        const std::optional<Bitmap> picture = success ? Bitmap::Decode(body) : std::nullopt;
        // The longer side decides: with a minSize of 64, a picture of 80 by 20 passes and one of
        // 60 by 60 does not. Zero lets every decoded picture through.
        if (!picture || std::max(picture->width, picture->height) < minSize) return done(std::nullopt);
        try {
            MyUtils::CacheImage(*picture, address);
        } catch (const std::system_error& error) {
            Log::Warning("{}", error.what());
        }
        done(picture);
    };
    ImageDownloadRequest{url, onBody}.StartDownload();
}

void CheckCacheOrDownload(const std::string& url, Action<ImageCacheStatus> done) {
    // Loaded means that the cache had it, LoadOk that it has just been downloaded. On a hit `done`
    // runs before this returns.
    FindCached(url) ? CallIfSet(done, ImageCacheStatus::Loaded) : DownloadImage(url, std::move(done));
}

void DownloadImage(const std::string& url, Action<ImageCacheStatus> done) {
    DownloadPicture(url, 0, [done](const std::optional<Bitmap>& picture) {
        CallIfSet(done, picture ? ImageCacheStatus::LoadOk : ImageCacheStatus::LoadFail);
    });
}

}  // namespace ImageCacheLoader

void ImageCacheMgr::LoadCache() {
    constexpr const char* kDoneKey = "pref_load_cache_images_18";
    Preferences& preferences = Services::Get<Preferences>();
    if (preferences.GetInt(kDoneKey) > 0) return;
    for (const char* path : {"/images/Character/default.png", "/images/Character/knight.png"}) {
        ImageCacheLoader::CheckCacheOrDownload(AssetHostUrl(path));
    }
    preferences.SetInt(kDoneKey, 1);
}

std::string AssetHostUrl(std::string_view path) {
    const std::string host = AssetsHost::Get();
    // The two are joined as they stand, with no slash put between them.
    return host.empty() ? "" : host + std::string(path);
}
