/*
 * Turns level resource names into paths in one compiled folder, and lists that folder back as
 * resource names. Record loading goes through the raw text lookup, so a name refused there gives a
 * null record. Both directions share a single folder source, obtained through Services.
 */
#include "data/levels/level_files.h"

#include <algorithm>

#include "data/catalogue/worlds/room_model.h"
#include "engine/assets/folder_source.h"
#include "engine/core/services.h"

namespace {

constexpr std::string_view kResourceFolder = "LevelDesign/Level/";
constexpr std::string_view kExtension = ".json";

// Where the build puts the expanded levels, beside the other compiled content.
struct ExpandedLevels {
    FolderSource folder{Package::Folder() / "compiled" / "levels"};
};

FolderSource& Folder() {
    return Services::Get<ExpandedLevels>().folder;
}

}  // namespace

namespace LevelFiles {

std::optional<std::string> FindLevelData(std::string_view resourceName) {
    if (!Package::Key(resourceName).starts_with(Package::Key(kResourceFolder))) return std::nullopt;
    // The prefix is cut by its length and the extension added: "LevelDesign/Level/StoryMode/Map1"
    // becomes "StoryMode/Map1.json".
    const std::string name = std::string(resourceName.substr(kResourceFolder.size())) + std::string(kExtension);
    // Names come from tables and saves; none may lead out of the folder.
    if (name.starts_with('/') || name.find("..") != name.npos || name.find('\0') != name.npos) return std::nullopt;
    return Folder().Has(name) ? Folder().Read(name) : std::nullopt;
}

Shared<RoomModel> LoadLevelRecord(std::string_view resourceName) {
    std::optional<std::string> data = FindLevelData(resourceName);
    if (!data) return nullptr;
    auto room = MakeShared<RoomModel>();
    room->ParseData(*data);
    // The move comes after parsing because it gives the text away.
    room->m_EnemyData = std::move(*data);
    return room;
}

std::vector<std::string> AllLevelNames() {
    std::vector<std::string> names;
    for (const std::string& file : Folder().List("")) {
        if (!Package::Key(file).ends_with(kExtension)) continue;
        // Undoes the mapping in FindLevelData, so each listed name can be passed back to it.
        names.push_back(std::string(kResourceFolder) + file.substr(0, file.size() - kExtension.size()));
    }
    // Sorts by key, not by raw spelling.
    std::ranges::sort(names, {}, [](const std::string& name) { return Package::Key(name); });
    return names;
}

}  // namespace LevelFiles
