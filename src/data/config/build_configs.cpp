/*
 * Parses the packaged build settings in the constructor of a service and hands out that service's
 * shared object.
 */
#include "data/config/build_configs.h"

#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/reflect/json.h"

namespace {

constexpr std::string_view kResource = "BuildConfig/BuildConfigs.json";

struct LoadedConfigs {
    LoadedConfigs() {
        try {
            // A missing file is parsed as the JSON text "null", which ends in an empty pointer.
            configs = FromJson<Shared<BuildConfigs>>(Package::Find(kResource).value_or("null"), JsonRules::Strict);
        } catch (const JsonError& error) {
            // The error stops here and configs stays empty, so callers see the same result as for
            // a missing file.
            Log::Error("{}: {}", kResource, error.what());
        }
    }

    Shared<BuildConfigs> configs;
};

}  // namespace

Shared<BuildConfigs> BuildConfigs::NullableInstance() {
    return Services::Get<LoadedConfigs>().configs;
}
