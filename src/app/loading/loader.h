#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"
#include "foundation/bundles/asset_bundle.h"

// For developers, nothing of the game calls it: opens test bundles without the asset host. The level bundle lies in
// the package as "level_1" and brings the scene "Level_1"; the level-design bundles come from the folder that a
// desktop build writes them to. While held, their files take the place of the shipped ones.
class Loader : public Component {
public:
    void OnCreate() override;
    void LoadABFromStreamingAsset();
    void LoadLevelDesign();
    // Then the bundle that the levels share.
    void LoadLevelDesign_Share();
    void OnLoadLevelDesignComplete() {}

    // Where the desktop build writes its bundles: AssetBundles/ in the package's folder unless set.
    std::filesystem::path m_BundleFolder;
    Shared<AssetBundle> m_Level, m_LevelDesign, m_LevelDesignShare;

private:
    Routine LoadLevel();
    static Shared<AssetBundle> OpenFromFolder(const std::filesystem::path& folder, const std::string& name);
};
