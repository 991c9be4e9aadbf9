/*
 * Puts a portrait, downloaded or default, into one image and keeps the medal hidden.
 */
#include "home/profile/avatar.h"

#include "engine/ui/ui_image.h"
#include "foundation/images/remote_image.h"
#include "foundation/loaders/images.h"

namespace {

constexpr int kMinPictureSize = 6;
constexpr char kDefaultPortrait[] = "Knight";

}  // namespace

void Avatar::LoadAvatar(const std::string& url) {
    if (!image) return;
    // The loader is attached to the image's node on first use and kept for later pictures.
    if (!remoteImage) remoteImage = image->GetNode().GetOrAdd<RemoteImage>();
    remoteImage->LoadImageFromURL(url, kMinPictureSize, {}, false);
}

void Avatar::LoadDefault() {
    if (image) image->SetSprite(GameUtils::LoadHeroAva(kDefaultPortrait));
}

void Avatar::SetMedal(int) {
    if (medal) medal->GetNode().SetActive(false);
}
