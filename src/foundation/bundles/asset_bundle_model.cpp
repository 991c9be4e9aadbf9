#include "foundation/bundles/asset_bundle_model.h"

#include "engine/core/services.h"
#include "foundation/util/encodings.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"

namespace {

std::filesystem::path CacheFolder() {
    return Services::Get<DataFolder>().Resolve("Bundles");
}

void Remove(const std::filesystem::path& path) {
    std::error_code stays;  // A cache that cannot be cleared only takes room.
    std::filesystem::remove_all(path, stays);
}

}  // namespace

int AssetBundleModel::GetLastAvailableVersionCode() const {
    return Services::Get<Preferences>().GetInt("last_version_" + m_Name, -1);
}

void AssetBundleModel::SaveLastAvailableVersionCode() const {
    Services::Get<Preferences>().SetInt("last_version_" + m_Name, m_VersionCode);
}

// Hero bundles are named by the backend's tables, so no name goes into a path as it stands.
std::filesystem::path AssetBundleModel::GetCacheFormat() const {
    return CacheFolder() / MyUtils::Md5Sum(m_Name) / MyUtils::Md5Sum(m_URL);
}

bool AssetBundleModel::IsCached() const {
    std::error_code unreadable;
    return GetLastAvailableVersionCode() == m_VersionCode && std::filesystem::exists(GetCacheFormat(), unreadable);
}

void AssetBundleModel::ClearCache() const {
    Remove(GetCacheFormat().parent_path());
}

void AssetBundleModel::ClearAllCaches() {
    Remove(CacheFolder());
}
