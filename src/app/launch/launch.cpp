#include "app/launch/launch.h"

#include "backend/api/api_service.h"
#include "data/config/build_configs.h"
#include "engine/core/services.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_config.h"
#include "local_backend/local_backend.h"
#include "platform/data_folder.h"

namespace {

// In the data folder. With no lookup service configured, it answers the country lookup too.
std::string StartLocalBackend() {
    const auto& folder = Services::Get<DataFolder>().Path();
    const LocalBackend& backend =
        Services::Provide<LocalBackend>(std::make_unique<LocalBackend>(LocalBackend::GameSettings(folder)));
    if (const Shared<BuildConfigs> configs = BuildConfigs::NullableInstance();
        configs && configs->API_GET_COUNTRY.empty())
        configs->API_GET_COUNTRY = backend.CountryAddress();
    return backend.Address();
}

}  // namespace

void LaunchGame(const LaunchOptions& options) {
    if (!options.offline) {
        APIService::getInstance().API_ENDPOINT = options.server.empty() ? StartLocalBackend() : options.server;
    }
    Scenes::Load(SceneConfig::SCENE_SPLASH);
}
