#include "app/launch/launch.h"

#include "engine/core/services.h"
#include "local_backend/local_backend.h"
#include "platform/data_folder.h"

void LaunchGame(const LaunchOptions& given) {
    LaunchOptions options = given;
    if (options.server.empty() && !options.offline) {
        const auto& folder = Services::Get<DataFolder>().Path();
        options.server =
            Services::Provide<LocalBackend>(std::make_unique<LocalBackend>(LocalBackend::GameSettings(folder)))
                .Address();
    }
    // TODO(app): connect the backend at options.server and load the splash scene.
}
