#include "foundation/loading/splash_loader.h"

#include "backend/api/api_service.h"
#include "data/config/config_values.h"
#include "foundation/loaders/remote_images.h"

namespace {

void Load(const Ref<Node>& image, const char* configKey, const char* folder) {
    const std::string name = DBHelper::GetConfigString(configKey, "");
    if (name.empty() || !image) return;
    GameUtils::LoadImageOrUrl(
        *image, name, fmt::format("Images/{}", folder),
        fmt::format("{}/images/{}/{}.png", APIService::getInstance().ASSETS_ENDPOINT, folder, name));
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
