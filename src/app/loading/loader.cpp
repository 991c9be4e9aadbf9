/*
 * Opens test bundles from the package or from a folder and holds them in members. The level's
 * scene loads only if its bundle opened, while the level-design steps run through to
 * OnLoadLevelDesignComplete even when a file cannot be read, leaving that member null.
 */
#include "app/loading/loader.h"

#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"

namespace {

constexpr const char* kLevelBundle = "level_1";
constexpr const char* kLevelScene = "Level_1";

}  // namespace

void Loader::OnCreate() {
    // A folder that was set before creation is kept.
    if (m_BundleFolder.empty()) m_BundleFolder = Package::Folder() / "AssetBundles";
}

void Loader::LoadABFromStreamingAsset() {
    StartRoutine(LoadLevel());
}

Routine Loader::LoadLevel() {
    // A frame later, as a bundle read from the package would arrive.
    co_await NextFrame();
    const std::optional<std::string> bytes = Package::Find(kLevelBundle);
    // Stored before the scene loads, so the bundle is held by then. It is null when the package
    // lacks the file.
    m_Level = bytes ? AssetBundle::Open(kLevelBundle, *bytes) : nullptr;
    if (!m_Level) {
        Log::Info("Failed to load AssetBundle!");
        co_return;
    }
    Scenes::Load(kLevelScene);
}

void Loader::LoadLevelDesign() {
    m_LevelDesign = OpenFromFolder(m_BundleFolder, "leveldesign");
    LoadLevelDesign_Share();
}

void Loader::LoadLevelDesign_Share() {
    m_LevelDesignShare = OpenFromFolder(m_BundleFolder, "leveldesign_share");
    OnLoadLevelDesignComplete();
}

Shared<AssetBundle> Loader::OpenFromFolder(const std::filesystem::path& folder, const std::string& name) {
    const std::optional<std::string> bytes = Files::Read(folder / name);
    return bytes ? AssetBundle::Open(name, *bytes) : nullptr;
}
