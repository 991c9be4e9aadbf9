#include "engine/core/services.h"
#include "platform/remote_config.h"
#include "playtest/command.h"
#include "playtest/remote_file.h"

namespace {

// Sets one remote switch as a tester would: in the data folder's remote configuration file, which is then fetched.
void SetRemote(Stage&, Arguments& arguments) {
    const std::string key = arguments.Word();
    const std::string value = arguments.Rest();
    Json config = ReadRemoteFile();
    config.Set(key, Json(value));
    WriteRemoteFile(config);
    if (!Services::Get<RemoteConfig>().FetchAndActivate()) Fail("the remote configuration was not read");
}

const CommandRegistrar kCommands[] = {
    {"remote", SetRemote},
};

}  // namespace
