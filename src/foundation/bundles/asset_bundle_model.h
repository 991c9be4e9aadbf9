#pragma once

#include <filesystem>
#include <string>

#include "engine/core/shared.h"

class AssetBundle;

// One bundle that the game wants: where to get which version, and what the device has of it.
struct AssetBundleModel {
    std::string m_Name;
    std::string m_Group;
    std::string m_URL;
    int m_VersionCode = 1;
    int64_t m_FileSize = 0;
    Shared<AssetBundle> m_AssetBundle;

    // The version that last loaded; -1 when none has.
    int GetLastAvailableVersionCode() const;
    void SaveLastAvailableVersionCode() const;

    // The cache file. It is named after the address, so each version has its own.
    std::filesystem::path GetCacheFormat() const;
    bool IsCached() const;
    // Removes every cached version of the bundle.
    void ClearCache() const;
    static void ClearAllCaches();
};
