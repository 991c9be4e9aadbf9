/*
 * Reads a picture name from the configuration for the splash and for the logo, and hands each to
 * the image loader with an app folder and a remote address.
 */
#include "foundation/loading/splash_loader.h"

#include "data/config/config_values.h"
#include "foundation/bundles/assets_host.h"
#include "foundation/loaders/remote_images.h"

namespace {

void Load(const Ref<Node>& image, const char* configKey, const char* folder) {
    const std::string name = DBHelper::GetConfigString(configKey, "");
    if (name.empty() || !image) return;
    // For the name "winter" in "Splash", the remote path ends in /images/Splash/winter.png.
    GameUtils::LoadImageOrUrl(*image, name, fmt::format("Images/{}", folder),
                              fmt::format("{}/images/{}/{}.png", AssetsHost::Get(), folder, name));
}

}  // namespace

void SplashLoader::UpdateUI() {
    LoadSplashImage();
    LoadLogoImage();
}

void SplashLoader::LoadSplashImage() {
    Load(imgSplash, "splash_img", "Splash");
}

void SplashLoader::LoadLogoImage() {
    Load(imgLogo, "logo_img", "Logo");
}
