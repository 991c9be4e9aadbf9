/*
 * Puts pictures fetched by address on a UI image or a sprite renderer. LoadImageFromURL first
 * restores the node's own picture, then shows a cached copy at once or waits for a download;
 * either way Show sets the sprite and reports success. RemoteSprite is simpler: it makes one
 * request at its start and does not use the cache.
 */
#include "foundation/images/remote_image.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "foundation/images/image_cache_loader.h"

void RemoteImage::OnStart() {
    KeepOrigin();
}

void RemoteImage::KeepOrigin() {
    // Once kept, the origin is not overwritten, so a later call made while a downloaded picture is
    // showing leaves it alone.
    if (!m_OriginSprite) m_OriginSprite = GetNode().Require<UiImage>().GetSprite();
}

void RemoteImage::LoadImageFromURL(const std::string& url, int minSize, Action<bool> callback, bool inheritBorder) {
    m_Callback = std::move(callback);
    m_URL = url;
    m_InheritBorder = inheritBorder;
    // Before its first frame an address that answers at once would otherwise be taken for the picture it started with.
    KeepOrigin();
    // Clears away the picture of an earlier address while the new one loads. It also means that an
    // inherited border comes from the original sprite, since Show takes it from the one in place.
    if (m_OriginSprite) GetNode().Require<UiImage>().SetSprite(m_OriginSprite);
    if (url.empty()) return CallIfSet(m_Callback, false);
    if (const std::optional<Bitmap> cached = ImageCacheLoader::FindCached(url)) return Show(url, *cached);

    ImageCacheLoader::DownloadPicture(url, minSize, Bind(this, [this, url](const std::optional<Bitmap>& picture) {
                                          if (!picture) return CallIfSet(m_Callback, false);
                                          // Another call may have changed m_URL during the
                                          // download; a late answer for the old address must not
                                          // cover the newer picture.
                                          if (url == m_URL) Show(url, *picture);
                                      }));
}

void RemoteImage::LoadImageFromCache(const std::string& url) {
    // A miss leaves the image as it is and calls nothing.
    if (const std::optional<Bitmap> cached = ImageCacheLoader::FindCached(url)) Show(url, *cached);
}

void RemoteImage::Show(const std::string& url, const Bitmap& picture) {
    UiImage& image = GetNode().Require<UiImage>();
    image.SetSprite(Sprite::FromBitmap(url, picture, m_InheritBorder ? image.GetSprite() : Sprite()));
    CallIfSet(m_Callback, true);
}

void RemoteSprite::OnStart() {
    const auto show = [this](bool, const std::string& address, const std::string& body) {
        // The renderer keeps its sprite unless the body yields a new one. A failed request arrives
        // with an empty body, so the success flag is not looked at.
        if (const Sprite sprite = Sprite::FromImage(address, body))
            GetNode().Require<SpriteRenderer>().SetSprite(sprite);
    };
    ImageDownloadRequest{url, Bind(this, show)}.StartDownload();
}
