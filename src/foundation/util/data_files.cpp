/*
 * Saves and reads strings as files in a folder inside the data folder. Every path is built by
 * PathOf and resolved by the DataFolder service, and both save overloads write through the same
 * helper. The overloads without a folder use the default one.
 */
#include "foundation/util/data_files.h"

#include "engine/core/services.h"
#include "foundation/util/simple_log.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace {

const std::string kDefaultFolder = "Data";

std::filesystem::path PathOf(const std::string& folder, const std::string& fileName) {
    return Services::Get<DataFolder>().Resolve(std::filesystem::path(folder) / fileName);
}

void Save(std::string_view data, const std::filesystem::path& path) {
    SimpleLog::Log("Save string from file: " + path.string());
    Files::WriteAtomically(path, data);
}

}  // namespace

namespace MyUtils {

void SaveStringToFile(std::string_view data, const std::string& fileName) {
    Save(data, PathOf(kDefaultFolder, fileName));
}

// The path is resolved inside the try block, so a folder or name that cannot be resolved also ends
// in a warning and false.
bool SaveStringToFile(std::string_view data, const std::string& directoryPath, const std::string& fileName) {
    try {
        Save(data, PathOf(directoryPath, fileName));
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Save string fail: {}", error.what());
        return false;
    }
}

std::optional<std::string> ReadStringFromFile(const std::string& fileName) {
    return ReadStringFromFile(kDefaultFolder, fileName);
}

std::optional<std::string> ReadStringFromFile(const std::string& directoryPath, const std::string& fileName) {
    const std::filesystem::path path = PathOf(directoryPath, fileName);
    // Logged before the read, so the path shows up even when the file is missing.
    SimpleLog::Log("Read string from file: " + path.string());
    return Files::Read(path);
}

bool IsFileExist(const std::string& fileName) {
    return std::filesystem::exists(PathOf(kDefaultFolder, fileName));
}

std::string GetFilePath() {
    // Joining an empty name leaves a separator at the end of the folder.
    return PathOf(kDefaultFolder, "");
}

}  // namespace MyUtils
