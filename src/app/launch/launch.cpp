#include "app/launch/launch.h"

#include "app/device/save_trouble_notice.h"
#include "backend/api/api_service.h"
#include "data/config/build_configs.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_config.h"
#include "local_backend/backend_store.h"
#include "local_backend/local_backend.h"
#include "platform/data_folder.h"
#include "platform/notices.h"

namespace {

// In the data folder. With no lookup service configured, it answers the country lookup too.
std::string StartLocalBackend(const std::string& testerContent) {
    const auto& folder = Services::Get<DataFolder>().Path();
    LocalBackend::Settings settings = LocalBackend::GameSettings(folder);
    settings.testerContent = testerContent;
    const LocalBackend& backend = Services::Provide<LocalBackend>(std::make_unique<LocalBackend>(std::move(settings)));
    if (const Shared<BuildConfigs> configs = BuildConfigs::NullableInstance();
        configs && configs->API_GET_COUNTRY.empty())
        configs->API_GET_COUNTRY = backend.CountryAddress();
    return backend.Address();
}

// Why it does not, read in the player's language when told; the error's own words are in the log.
void TellServerNotStarted(Notices::Value why) {
    Services::Get<Notices>().Add("Default/server_not_started", "{} Until then the game plays without its server.",
                                 {std::move(why)});
}

}  // namespace

void LaunchGame(const LaunchOptions& options) {
    if (!options.offline && options.server.empty()) {
        // A server that cannot start leaves the game to play on the save alone, as it does with no network.
        try {
            APIService::getInstance().API_ENDPOINT = StartLocalBackend(options.backendContent);
        } catch (const BackendFileError& error) {
            Log::Warning("The local backend does not start: {}", error.what());
            TellServerNotStarted({"Default/server_cannot_open",
                                  "The local server cannot open its file {}. Make sure that the file and its folder "
                                  "can be written to and that the disk has free space, then start the game again.",
                                  {error.File().string()}});
        } catch (const std::exception& error) {
            Log::Warning("The local backend does not start: {}", error.what());
            TellServerNotStarted({"Default/server_cannot_start", "The local server cannot start."});
        }
    } else if (!options.offline) {
        APIService::getInstance().API_ENDPOINT = options.server;
    }
    SaveTroubleNotice::getInstance();
    Scenes::Load(SceneConfig::SCENE_SPLASH);
}
