#include <fstream>
#include <sstream>

#include "engine/core/services.h"
#include "engine/reflect/json_value.h"
#include "platform/data_folder.h"
#include "platform/remote_config.h"
#include "playtest/command.h"

namespace {

// Sets one remote switch as a tester would: in the data folder's remote configuration file, which is then fetched.
void SetRemote(Stage&, Arguments& arguments) {
    const std::string key = arguments.Word();
    const std::string value = arguments.Rest();
    const auto path = Services::Get<DataFolder>().Resolve(RemoteConfig::kFileName);
    Json config = Json::Object();
    if (std::ifstream file(path); file) {
        std::stringstream text;
        text << file.rdbuf();
        config = Json::Parse(text.str());
    }
    config.Set(key, Json(value));
    std::ofstream(path) << config.Dump(2);
    if (!Services::Get<RemoteConfig>().FetchAndActivate()) Fail("the remote configuration was not read");
}

const CommandRegistrar kCommands[] = {
    {"remote", SetRemote},
};

}  // namespace
