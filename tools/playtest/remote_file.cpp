/*
 * Keeps the remote switches as JSON text in one file, whose path both functions resolve in the
 * same way. A caller changes a switch by reading the whole object, setting a key and writing the
 * whole object back, since writing replaces the file.
 */
#include "playtest/remote_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/services.h"
#include "platform/data_folder.h"
#include "platform/remote_config.h"

namespace {

std::filesystem::path RemoteFilePath() {
    return Services::Get<DataFolder>().Resolve(RemoteConfig::kFileName);
}

}  // namespace

Json ReadRemoteFile() {
    std::ifstream file(RemoteFilePath());
    // A file that cannot be opened counts as having no switches, so the first one can be set in a
    // fresh data folder.
    if (!file) return Json::Object();
    std::stringstream text;
    text << file.rdbuf();
    return Json::Parse(text.str());
}

void WriteRemoteFile(const Json& switches) {
    const auto path = RemoteFilePath();
    // An output stream creates the file but not its folders. The stream below is a temporary,
    // closed at the end of its statement, so the text is written out before the caller goes on to
    // fetch it.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << switches.Dump(2);
}
